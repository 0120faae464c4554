/*
 * Saves and restores a game in progress. SaveDump clamps the progress into the current profile,
 * writes the profiles, then writes every cell record to the player's dump file. LoadDump reads
 * that file through ReadSaveFile and parses and checks each cell into a temporary vector. It
 * copies that vector into Cells only when every cell passes, and sets the file aside otherwise.
 * RestoreProgress copies the profile's numbers back into the game globals.
 */
#include "screens/saved_game.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/bonus_hooks.h"
#include "board/level.h"
#include "diagnostics/binio.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"
#include "screens/players.h"
#include "screens/save_files.h"

namespace {

constexpr int MAX_BUBBLES = 8;  // the deepest nesting a level can hold

// Positions, sizes and angles of a saved cell lie far inside this: a board
// spans about 600 level units, and anything beyond would only overflow
// where it is turned into screen pixels.
constexpr double MAX_CELL_MAGNITUDE = 1e6;

// False for NaN, an infinity or any value whose magnitude exceeds MAX_CELL_MAGNITUDE; for example
// 1e6 passes and 1000001 fails.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v) || std::fabs(v) > MAX_CELL_MAGNITUDE) return false;
    return true;
}

// Only the seven listed cell states pass; any other stored number fails the cell.
bool KnownState(int32_t state) {
    switch (state) {
        case CELL_IDLE: case CELL_MATCHED: case CELL_VANISHING: case CELL_SCORE_REMOVED:
        case CELL_SCORE_BUBBLE: case CELL_RESHUFFLE_LEAVING: case CELL_RESHUFFLE_RESET: return true;
        default: return false;
    }
}

// The checks of one cell's values; the reason of the first that fails.
bool CheckCell(const CellRecord& c, int index, std::string* reason) {
    const std::string where = "cell " + std::to_string(index) + ": ";
    // Item 0 is accepted besides any value IsItem accepts. The checks run in this order, and only
    // the first failure writes reason.
    bool itemKnown = c.Gem == 0 || IsItem(c.Gem);
    if (!itemKnown)
        *reason = where + "item " + std::to_string(c.Gem) + " is no item of the game";
    else if (c.Ice < 0 || c.Ice > MAX_BUBBLES)
        *reason = where + std::to_string(c.Ice) + " bubbles";
    else if (c.Gnd != 0 && c.Gnd != 1)
        *reason = where + "ground " + std::to_string(c.Gnd);
    else if (c.Parent < 0 || c.Parent >= MAX_CELLS)
        *reason = where + "partner cell " + std::to_string(c.Parent);
    else if (c.ParentGem != 0 && !IsItem(c.ParentGem))
        *reason = where + "partner item " + std::to_string(c.ParentGem) + " is no item of the game";
    else if (!KnownState(c.Disappear))
        *reason = where + "state " + std::to_string(c.Disappear);
    else if (c.colFade < 0 || c.colFade > 255)
        *reason = where + "bubble fade " + std::to_string(c.colFade) + " outside 0..255";
    else if (!Finite({c.GridX, c.GridY, c.LevelX, c.LevelY, c.Pos.HomeX, c.Pos.HomeY, c.Pos.DrawX, c.Pos.DrawY,
                      c.Pos.ToX, c.Pos.ToY, c.Pos.VX, c.Pos.VY, c.Pos.Size, c.Phase, c.Rotation, c.GoldFlash,
                      c.FrameDone}))
        *reason = where + "a position or angle is not a finite number within a million";
    else
        return true;
    return false;
}

bool ParseDump(const std::vector<uint8_t>& bytes, std::vector<CellRecord>* cells, std::string* reason) {
    // The file must hold exactly MAX_CELLS records of CELL_RECORD_BYTES each, 165330 bytes. cells
    // must already have MAX_CELLS entries, as LoadDump sizes it.
    if (bytes.size() != size_t(DUMP_FILE_BYTES)) {
        *reason = std::to_string(bytes.size()) + " bytes, not " + std::to_string(DUMP_FILE_BYTES);
        return false;
    }
    ByteReader r(bytes);
    for (int i = 0; i < MAX_CELLS; ++i) {
        if (!ReadCellRecord(r, &(*cells)[i])) {
            *reason = "cell " + std::to_string(i) + " ends early";
            return false;
        }
        // Parsing stops at the first bad cell, but the records before it are already in cells;
        // that is why the caller parses into a copy.
        if (!CheckCell((*cells)[i], i, reason)) return false;
    }
    return true;
}

// Game values brought into the ranges the profile reader accepts, so a
// save never writes a file the next load would have to set aside.
void StoreProgress(PlayerRecord& p) {
    p.Score = Score;
    p.Lives = std::clamp<int32_t>(Lives, 0, MAX_SAVED_LIVES);
    p.Level = std::clamp<int32_t>(CurrentLevel, 0, LEVEL_COUNT);
    // MaxLevel is only ever raised here, never lowered.
    if (p.MaxLevel < p.Level) p.MaxLevel = p.Level;
    // A NaN or infinite TimeLeft saves as a full 1.0. A finite one is clamped, so 1.4 becomes 1.0
    // and -0.2 becomes 0.
    p.TimeLeft = std::isfinite(TimeLeft) ? std::clamp(TimeLeft, 0.0, 1.0) : 1.0;
    // A non-positive or non-finite LevelSeconds saves as 0. ContinueSavedGame treats 0 as a
    // profile without the level's length and keeps the loaded level's own value.
    p.LevelSeconds = (std::isfinite(LevelSeconds) && LevelSeconds > 0) ? std::min(LevelSeconds, MAX_SAVED_LEVEL_SECONDS) : 0.0;
}

}  // namespace

std::string DumpFileName(int slot) { return "/saves/dump" + std::to_string(slot) + ".dat"; }

bool SaveDump() {
    int slot = CurrentPlayerSlot();
    StoreProgress(CurrentPlayerRecord());
    // The profiles are written even without a current player. The board write below comes before
    // && saved, so a failed profile write does not skip it.
    bool saved = SavePlayers();
    if (slot > 0) {
        ByteWriter w;
        w.bytes.reserve(DUMP_FILE_BYTES);  // one buffer, not a copy per doubling of 160 KB
        for (const CellRecord& c : Cells) WriteCellRecord(w, c);
        saved = WriteSaveFile(GamePath(DumpFileName(slot)), w.bytes, "SaveDump") && saved;
    } else {
        WriteRunLog("SaveDump", "No current player; the board is not saved");
        saved = false;
    }
    // The item status is saved in both branches and does not change the result.
    BonusHooks.SaveItemStatus();
    return saved;
}

bool LoadDump() {
    int slot = CurrentPlayerSlot();
    if (slot == 0) return false;
    std::string path = GamePath(DumpFileName(slot));
    std::vector<uint8_t> bytes;
    if (ReadSaveFile(path, DUMP_FILE_BYTES, "LoadDump", &bytes) != SAVE_FILE_READ) return false;
    std::vector<CellRecord> cells(MAX_CELLS);
    std::string reason;
    if (!ParseDump(bytes, &cells, &reason)) {
        SetAsideBadFile(path, "LoadDump", reason);
        return false;
    }
    // Cells changes only here, after every record has passed its checks.
    std::copy(cells.begin(), cells.end(), Cells);
    return true;
}

void RestoreProgress() {
    const PlayerRecord& p = CurrentPlayerRecord();
    // The values are copied as stored, with no range checks. ContinueSavedGame overwrites
    // CurrentLevel with its clamped level afterwards.
    CurrentLevel = p.Level;
    Score = ScoreShown = p.Score;
    TimeLeft = p.TimeLeft;
    LevelSeconds = p.LevelSeconds;
    Lives = p.Lives;
    LivesShown = p.Lives;
}
