#include "board/level.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board/board.h"
#include "diagnostics/binio.h"
#include "diagnostics/log.h"
#include "diagnostics/maths.h"
#include "diagnostics/paths.h"
#include "diagnostics/random.h"
#include "graphics/backgrounds.h"
#include "graphics/screen.h"

namespace {


int ClampLevel(int n) { return n < 1 ? 1 : (n > LEVEL_COUNT ? LEVEL_COUNT : n); }

// Reads a level file that must hold at least `size` bytes.
bool ReadLevelFile(const std::string& name, size_t size, std::vector<uint8_t>* bytes) {
    std::string path = GamePath(name);
    std::string why;
    if (!ReadWholeFile(path, bytes, &why)) {
        WriteRunLog("LoadLevel", "Can't open level file " + path + ": " + why);
        return false;
    }
    if (bytes->size() < size) {
        WriteRunLog("LoadLevel", "Level file too short: " + path + " (" +
                                     std::to_string(bytes->size()) + " of " + std::to_string(size) +
                                     " bytes)");
        return false;
    }
    return true;
}

void BuildKindList(const LevelInfoRecord& info) {
    KindCount = 0;
    for (int i = 0; i < MAX_KINDS; ++i)
        if (info.Allowed[i]) KindList[KindCount++] = i + 1;
    if (KindCount < 2) {
        KindList[0] = 1;
        KindList[1] = 2;
        KindCount = 2;
    }
}

void ResetCellText(int i) {
    PointsText& fx = CellFx[i];
    fx.Visible = false;
    fx.Alpha = 255;
    fx.BaseX = Cells[i].Pos.HomeX;
    fx.BaseY = Cells[i].Pos.HomeY;
    fx.RiseSpeed = 0;
    fx.RiseAccel = 0;
}

// Every cell starts the level afresh: a hole holds nothing at all, so no
// item, gold tile or floating text of the previous level lingers in it.
void SetUpCell(int i, const LevelCellRecord& rec) {
    CellRecord& c = Cells[i];
    c = CellRecord();
    c.isExists = rec.Type >= 1;
    c.Pos.HomeX = c.Pos.DrawX = c.Pos.ToX = c.GridX = c.LevelX = rec.X;
    c.Pos.HomeY = c.Pos.DrawY = c.Pos.ToY = c.GridY = c.LevelY = rec.Y;
    ResetCellText(i);
    if (!c.isExists) return;
    c.Gem = KindList[RndIndex(KindCount)];
    c.isAvailable = true;
    for (int32_t& colour : c.ItemColours) colour = 0xFFFFFF;
    for (int32_t& colour : c.TileColours) colour = 0x999999;
    c.Phase = Rnd() * 2 * PI;
    c.Pos.Size = -40 * ScaleX;  // items grow in when the level starts
}

void FindUpperCells(const LevelCellRecord layout[]) {
    int entries = 0;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        CellRecord& c = Cells[i];
        // A hole is never a top cell: a flag left over from the previous
        // level would otherwise take a place in UpperCells.
        c.isUpper = c.isExists && !(i >= 11 && Cells[i - 11].isExists);
        if (c.isUpper) {
            if (entries < MAX_UPPER_CELLS) {
                UpperCells[entries++] = i;
            } else {
                WriteRunLog("LoadLevel", "More than 101 top cells; cell " + std::to_string(i) +
                                             " gets no new items");
            }
        }
        c.Ice = layout[i].Type >= 2 ? layout[i].Type - 1 : 0;
        c.colFade = 255;
    }
    UpperCount = entries - 1;
}

}  // namespace

std::string LevelLayoutName(int n) { return "\\levels\\lvl" + std::to_string(ClampLevel(n)) + ".dat"; }

std::string LevelInfoName(int n) { return "\\levels\\lvl" + std::to_string(ClampLevel(n)) + ".dat2"; }

bool ParseLevelLayout(const uint8_t* bytes, size_t size, LevelCellRecord out[LEVEL_RECORDS]) {
    if (size < size_t(LEVEL_LAYOUT_BYTES)) return false;
    ByteReader r(bytes, LEVEL_LAYOUT_BYTES);
    for (int i = 0; i < LEVEL_RECORDS; ++i) {
        out[i].X = r.I32();
        out[i].Y = r.I32();
        out[i].Type = r.I32();
    }
    return r.ok;
}

bool ParseLevelInfo(const uint8_t* bytes, size_t size, LevelInfoRecord* out) {
    if (size < size_t(LEVEL_INFO_BYTES)) return false;
    ByteReader r(bytes, LEVEL_INFO_BYTES);
    for (bool& allowed : out->Allowed) allowed = r.Bool16();
    out->LevelTimeLimit = r.I32();
    return r.ok;
}

namespace {

bool CoordInRange(int32_t v) { return v >= -MAX_LEVEL_COORD && v <= MAX_LEVEL_COORD; }

void AddNote(std::string* notes, const std::string& note) { *notes += (notes->empty() ? "" : "; ") + note; }

}  // namespace

bool CheckLevelValues(LevelCellRecord layout[LEVEL_RECORDS], LevelInfoRecord* info, std::string* reason,
                      std::string* changed) {
    changed->clear();
    if (info->LevelTimeLimit < 0 || info->LevelTimeLimit >= MAX_LEVEL_SECONDS) {
        *reason = "time limit " + std::to_string(info->LevelTimeLimit) + " outside 0.." +
                  std::to_string(MAX_LEVEL_SECONDS - 1);
        return false;
    }
    // Only cells 0..115 are read; the records after them are ignored whole.
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (!CoordInRange(layout[i].X) || !CoordInRange(layout[i].Y)) {
            *reason = "cell " + std::to_string(i) + " at " + std::to_string(layout[i].X) + ", " +
                      std::to_string(layout[i].Y) + " outside -" + std::to_string(MAX_LEVEL_COORD) + ".." +
                      std::to_string(MAX_LEVEL_COORD);
            return false;
        }
    }
    // A jewel kind without a picture would be an invisible jewel.
    std::string dropped;
    for (int k = JEWEL_IMAGES; k < MAX_KINDS; ++k) {
        if (!info->Allowed[k]) continue;
        info->Allowed[k] = false;
        dropped += (dropped.empty() ? "" : " ") + std::to_string(k + 1);
    }
    if (!dropped.empty()) AddNote(changed, "kinds without a picture left out: " + dropped);
    // More bubbles than the ring can show would also be more than a saved
    // board may hold.
    int deep = 0;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (layout[i].Type <= MAX_LEVEL_BUBBLES + 1) continue;
        layout[i].Type = MAX_LEVEL_BUBBLES + 1;
        ++deep;
    }
    if (deep > 0) AddNote(changed, std::to_string(deep) + " cell(s) with more than 8 bubbles hold 8");
    return true;
}

int LoadedLevel = 0;

bool LoadLevel(int n) {
    for (bool& found : KeysFoundInLevel) found = false;
    n = ClampLevel(n);

    // Both files are read and checked before the board is touched, so a bad
    // level leaves the game in a state the caller can still leave cleanly.
    std::vector<uint8_t> layoutBytes, infoBytes;
    if (!ReadLevelFile(LevelLayoutName(n), LEVEL_LAYOUT_BYTES, &layoutBytes)) return false;
    if (!ReadLevelFile(LevelInfoName(n), LEVEL_INFO_BYTES, &infoBytes)) return false;
    static LevelCellRecord layout[LEVEL_RECORDS];
    LevelInfoRecord info;
    ParseLevelLayout(layoutBytes.data(), layoutBytes.size(), layout);
    ParseLevelInfo(infoBytes.data(), infoBytes.size(), &info);
    // Level files are shipped data: a bad one is reported, never renamed.
    std::string reason, changed;
    if (!CheckLevelValues(layout, &info, &reason, &changed)) {
        WriteRunLog("LoadLevel", "Can't use level " + std::to_string(n) + " (" + GamePath(LevelLayoutName(n)) +
                                     ", " + GamePath(LevelInfoName(n)) + "): " + reason);
        return false;
    }
    if (!changed.empty()) WriteRunLog("LoadLevel", "Level " + std::to_string(n) + ": " + changed);

    TimeLeft = 1.0;
    LevelSeconds = double(info.LevelTimeLimit) + 1;
    BuildKindList(info);
    for (int i = 0; i < BOARD_CELLS; ++i) SetUpCell(i, layout[i]);
    FindUpperCells(layout);
    LoadBackground(StageOf(n));
    LoadedLevel = n;
    return true;
}
