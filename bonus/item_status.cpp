#include "bonus/item_status.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "bonus/map_layout.h"
#include "bonus/bonus.h"
#include "diagnostics/binio.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"

PieceRecord ItemStatus[ITEM_RECORDS];
PieceRecord StarStatus[ITEM_RECORDS];
LevelRecord LevelStatus[ITEM_RECORDS];
LevelRecord LevelShown[ITEM_RECORDS];
const int32_t ShopSlotKind[SHOP_PIECES] = {0, 44, 50, 43, 41, 45, 47, 52, 51, 42, 49};
MapPoint MapPoints[MAP_POINTS];
uint8_t MapExtra[MAP_EXTRA_BYTES];

namespace {

const char* const kItemsFile = "/Saves/Items.dat";
const char* const kStarsFile = "/Saves/ItemsS.dat";
const char* const kLevelsFile = "/Saves/ItemsB.dat";
const char* const kMapFile = "/apo.dat";

const int SHOP_PIECE_RESERVED = 64;
const int LEVEL_RECORD_RESERVED = 8;

// True once MapPoints came from apo.dat. Only then is the table written
// back: a missing or damaged shipped file is never replaced by a table the
// game did not read from it.
bool mapTableLoaded = false;

// Column (0..4) and row (0..1) of slot or key s in the shop's rows of five.
int SlotColumn(int s) { return (s - 1) % 5; }
int SlotRow(int s) { return s <= 5 ? 0 : 1; }
// The star places zig-zag: odd places stand 12 pixels lower.
int StarDrop(int place) { return place % 2 == 1 ? 12 : 0; }

// Mark m = 1..3 of a slot: x from the item's column, y from its row.
const double kBlueMarkX[LEVEL_MARKS] = {0, 192, 178, 192};
const double kGoldMarkX[LEVEL_MARKS] = {0, 288, 302, 288};
const double kMarkY[LEVEL_MARKS] = {0, 196, 214, 231};

}  // namespace

// ---- Home positions ---------------------------------------------------------

DesignPoint ItemHome(int slot) {
    return {216.0 + 190 * SlotColumn(slot), 191.0 + 197 * SlotRow(slot)};
}

DesignPoint KeyHome(int key) {
    return {650.0 + 85 * SlotColumn(key), 602.0 + 87 * SlotRow(key)};
}

DesignPoint BlueStarHome(int place) { return {244 + 60.5 * (place - 1), 619.0 + StarDrop(place)}; }

DesignPoint GoldStarHome(int place) { return {244 + 60.5 * (place - 1), 712.0 + StarDrop(place)}; }

DesignPoint BlueMarkHome(int mark, int slot) {
    return {kBlueMarkX[mark] + 190 * SlotColumn(slot), kMarkY[mark] + 197 * SlotRow(slot)};
}

DesignPoint GoldMarkHome(int mark, int slot) {
    return {kGoldMarkX[mark] + 190 * SlotColumn(slot), kMarkY[mark] + 197 * SlotRow(slot)};
}

// ---- Byte forms --------------------------------------------------------------

namespace {

void WritePiece(ByteWriter& w, const ShopPiece& p) {
    w.Bool16(p.Flag);
    w.I32(p.Colour);
    w.F64(p.HomeX);
    w.F64(p.HomeY);
    w.F64(p.X);
    w.F64(p.Y);
    w.Zeros(SHOP_PIECE_RESERVED);
}

// ByteReader::Bool16 reads anything but -1 as False; a stored Boolean
// that is neither 0 nor -1 means the bytes are not what the game wrote.
bool ReadFlag(ByteReader& r, bool* flag) {
    int16_t v = r.I16();
    *flag = v == -1;
    return v == 0 || v == -1;
}

// Reads one piece; false when its flag is not a Boolean.
bool ReadPiece(ByteReader& r, ShopPiece* p) {
    bool flagOk = ReadFlag(r, &p->Flag);
    p->Colour = r.I32();
    p->HomeX = r.F64();
    p->HomeY = r.F64();
    p->X = r.F64();
    p->Y = r.F64();
    r.Skip(SHOP_PIECE_RESERVED);
    return flagOk;
}

void WriteMarks(ByteWriter& w, const DesignPoint (&marks)[LEVEL_MARKS][SHOP_PIECES]) {
    for (const auto& row : marks)
        for (const DesignPoint& point : row) {
            w.F64(point.X);
            w.F64(point.Y);
        }
}

void ReadMarks(ByteReader& r, DesignPoint (&marks)[LEVEL_MARKS][SHOP_PIECES]) {
    for (auto& row : marks)
        for (DesignPoint& point : row) {
            point.X = r.F64();
            point.Y = r.F64();
        }
}

}  // namespace

void WritePieceRecord(ByteWriter& w, const PieceRecord& rec) {
    for (const ShopPiece& p : rec.First) WritePiece(w, p);
    for (const ShopPiece& p : rec.Second) WritePiece(w, p);
    w.I32(rec.Dragged);
}

bool ReadPieceRecord(ByteReader& r, PieceRecord* out, const char** why) {
    PieceRecord rec;
    bool flagsOk = true;
    for (ShopPiece& p : rec.First) flagsOk = ReadPiece(r, &p) && flagsOk;
    for (ShopPiece& p : rec.Second) flagsOk = ReadPiece(r, &p) && flagsOk;
    rec.Dragged = r.I32();
    if (!r.ok) {
        *why = "it ends inside a record";
        return false;
    }
    if (!flagsOk) {
        *why = "a flag is neither 0 nor -1";
        return false;
    }
    *out = rec;
    return true;
}

void WriteLevelRecord(ByteWriter& w, const LevelRecord& rec) {
    for (int16_t level : rec.BlueLevel) w.I16(level);
    for (int16_t level : rec.GoldLevel) w.I16(level);
    WriteMarks(w, rec.BlueMarks);
    WriteMarks(w, rec.GoldMarks);
    w.Zeros(LEVEL_RECORD_RESERVED);
}

bool ReadLevelRecord(ByteReader& r, LevelRecord* out, const char** why) {
    LevelRecord rec;
    for (int16_t& level : rec.BlueLevel) level = r.I16();
    for (int16_t& level : rec.GoldLevel) level = r.I16();
    ReadMarks(r, rec.BlueMarks);
    ReadMarks(r, rec.GoldMarks);
    r.Skip(LEVEL_RECORD_RESERVED);
    if (!r.ok) {
        *why = "it ends inside a record";
        return false;
    }
    *out = rec;
    return true;
}

// ---- Checks of the values read -------------------------------------------------

namespace {

// A top-left corner on the design screen (which also rules out NaN and infinity).
bool OnDesignScreen(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && x >= 0 && x <= DESIGN_WIDTH && y >= 0 && y <= DESIGN_HEIGHT;
}

bool PieceOnScreen(const ShopPiece& p) { return OnDesignScreen(p.HomeX, p.HomeY) && OnDesignScreen(p.X, p.Y); }

// A piece of a record that was never set up is all zeros.
bool BlankPiece(const ShopPiece& p) {
    return !p.Flag && p.Colour == 0 && p.HomeX == 0 && p.HomeY == 0 && p.X == 0 && p.Y == 0;
}

bool ColourPossible(const ShopPiece& p) {
    return (p.Colour >= COLOUR_RED && p.Colour <= COLOUR_TAN) || BlankPiece(p);
}

const char* CheckPositions(const PieceRecord& rec) {
    for (int k = 0; k < SHOP_PIECES; ++k)
        if (!PieceOnScreen(rec.First[k]) || !PieceOnScreen(rec.Second[k])) return "a piece lies off the screen";
    return nullptr;
}

// Keys and items: colours 1..10 (or a blank piece), a dragged key 0..10.
const char* CheckKeysAndItems(const PieceRecord& rec) {
    if (const char* why = CheckPositions(rec)) return why;
    for (int s = 1; s <= SHOP_SLOTS; ++s)
        if (!ColourPossible(rec.First[s]) || !ColourPossible(rec.Second[s])) return "a colour is outside 1..10";
    if (rec.Dragged < 0 || rec.Dragged > SHOP_SLOTS) return "the dragged key is outside 0..10";
    return nullptr;
}

// Star places: a dragged star is 0, blue j or gold 10 + j.
const char* CheckStarPlaces(const PieceRecord& rec) {
    if (const char* why = CheckPositions(rec)) return why;
    int d = rec.Dragged;
    bool blue = d >= 1 && d <= STAR_PLACES;
    bool gold = d >= GOLD_STAR_DRAGGED + 1 && d <= GOLD_STAR_DRAGGED + STAR_PLACES;
    if (d != 0 && !blue && !gold) return "the dragged star is not a star place";
    return nullptr;
}

bool LevelPossible(int16_t level) { return level >= 0 && level <= MAX_ITEM_LEVEL; }

const char* CheckLevels(const LevelRecord& rec) {
    for (int s = 0; s < SHOP_PIECES; ++s)
        if (!LevelPossible(rec.BlueLevel[s]) || !LevelPossible(rec.GoldLevel[s])) return "a level is outside 0..3";
    for (int m = 0; m < LEVEL_MARKS; ++m)
        for (int s = 0; s < SHOP_PIECES; ++s) {
            const DesignPoint& blue = rec.BlueMarks[m][s];
            const DesignPoint& gold = rec.GoldMarks[m][s];
            if (!OnDesignScreen(blue.X, blue.Y) || !OnDesignScreen(gold.X, gold.Y))
                return "a level mark lies off the screen";
        }
    return nullptr;
}

// ---- Whole files ------------------------------------------------------------------

enum FileRead { FILE_MISSING, FILE_UNREADABLE, FILE_WRONG_SIZE, FILE_READ };

std::string SizeReason(size_t found, size_t wanted) {
    return "it holds " + std::to_string(found) + " bytes instead of " + std::to_string(wanted);
}

// Reads a file that must hold exactly `size` bytes. A file of any other
// size is not read at all, so an oversized one costs nothing.
FileRead ReadFixedSizeFile(const std::string& path, size_t size, std::vector<uint8_t>* bytes, std::string* why) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return FILE_MISSING;
    if (size_t(st.st_size) != size) {
        *why = SizeReason(size_t(st.st_size), size);
        return FILE_WRONG_SIZE;
    }
    if (!ReadWholeFile(path, bytes, why)) return FILE_UNREADABLE;
    if (bytes->size() != size) {  // it changed between the two looks
        *why = SizeReason(bytes->size(), size);
        return FILE_WRONG_SIZE;
    }
    return FILE_READ;
}

// Decodes the eleven records of a file and checks each; "" when all are
// possible, else the reason naming the first bad record.
template <typename Record>
std::string DecodeRecords(const std::vector<uint8_t>& bytes, Record (&out)[ITEM_RECORDS],
                          bool (*read)(ByteReader&, Record*, const char**), const char* (*check)(const Record&)) {
    ByteReader r(bytes);
    for (int p = 0; p < ITEM_RECORDS; ++p) {
        const char* why = nullptr;
        if (read(r, &out[p], &why)) why = check(out[p]);
        if (why) return "record " + std::to_string(p) + ": " + why;
    }
    return "";
}

// Replaces `records` with the file's content when the whole file is usable.
// A missing file leaves them as they are; so does an unusable one, which is
// set aside first.
template <typename Record>
void LoadRecordFile(const char* name, Record (&records)[ITEM_RECORDS], size_t fileBytes,
                    bool (*read)(ByteReader&, Record*, const char**), const char* (*check)(const Record&)) {
    std::string path = GamePath(name);
    std::vector<uint8_t> bytes;
    std::string why;
    FileRead got = ReadFixedSizeFile(path, fileBytes, &bytes, &why);
    if (got == FILE_MISSING) return;
    if (got == FILE_UNREADABLE) {
        WriteRunLog("LoadItemStatus()", "Can't read " + path);
        return;
    }
    Record decoded[ITEM_RECORDS];
    if (got == FILE_READ) why = DecodeRecords(bytes, decoded, read, check);
    if (!why.empty()) {
        SetAsideBadFile(path, "LoadItemStatus()", why);
        return;
    }
    for (int p = 0; p < ITEM_RECORDS; ++p) records[p] = decoded[p];
}

// Writes a whole file; a failure is logged and leaves the old file intact.
void WriteGameFile(const char* name, const std::vector<uint8_t>& bytes) {
    std::string path = GamePath(name);
    if (!WriteWholeFile(path, bytes)) WriteRunLog("SaveItemStatus()", "Can't write " + path);
}

template <typename Record>
void SaveRecordFile(const char* name, const Record (&records)[ITEM_RECORDS], size_t fileBytes,
                    void (*write)(ByteWriter&, const Record&)) {
    ByteWriter w;
    w.bytes.reserve(fileBytes);  // one buffer: a file is thousands of values put one at a time
    for (const Record& rec : records) write(w, rec);
    WriteGameFile(name, w.bytes);
}

// ---- The map table ------------------------------------------------------------------

// Decodes apo.dat; "" when every point lies on the design screen.
std::string DecodeMapTable(const std::vector<uint8_t>& bytes, MapPoint (&points)[MAP_POINTS],
                           uint8_t (&extra)[MAP_EXTRA_BYTES]) {
    ByteReader r(bytes);
    for (MapPoint& point : points) {
        point.X = r.I32();
        point.Y = r.I32();
    }
    for (uint8_t& b : extra) b = r.U8();
    if (!r.ok) return "it ends early";
    for (int i = 0; i < MAP_POINTS; ++i)
        if (!OnDesignScreen(points[i].X, points[i].Y)) return "point " + std::to_string(i) + " lies off the screen";
    return "";
}

std::vector<uint8_t> EncodeMapTable() {
    ByteWriter w;
    for (const MapPoint& point : MapPoints) {
        w.I32(point.X);
        w.I32(point.Y);
    }
    for (uint8_t b : MapExtra) w.U8(b);
    return w.bytes;
}

// ---- A fresh collection ---------------------------------------------------------------

void PlacePiece(ShopPiece& piece, DesignPoint home, bool flag) {
    piece.HomeX = piece.X = home.X;
    piece.HomeY = piece.Y = home.Y;
    piece.Flag = flag;
}

// Every item locked with the key of its own slot's colour, no key found.
void ResetKeysAndItems(PieceRecord& rec) {
    for (int s = 1; s <= SHOP_SLOTS; ++s) {
        PlacePiece(rec.Second[s], ItemHome(s), true);
        rec.Second[s].Colour = s;
        PlacePiece(rec.First[s], KeyHome(s), false);
        rec.First[s].Colour = s;
    }
}

void ResetStarPlaces(PieceRecord& rec) {
    for (int j = 1; j <= STAR_PLACES; ++j) {
        PlacePiece(rec.First[j], BlueStarHome(j), false);
        PlacePiece(rec.Second[j], GoldStarHome(j), false);
    }
}

void ResetLevels(LevelRecord& rec) {
    for (int s = 1; s <= SHOP_SLOTS; ++s) {
        rec.BlueLevel[s] = 0;
        rec.GoldLevel[s] = 0;
        for (int m = 1; m <= MAX_ITEM_LEVEL; ++m) {
            rec.BlueMarks[m][s] = BlueMarkHome(m, s);
            rec.GoldMarks[m][s] = GoldMarkHome(m, s);
        }
    }
}

}  // namespace

static_assert(LEVEL_MARKS == MAX_ITEM_LEVEL + 1, "one mark per level above 0");
static_assert(PIECE_FILE_BYTES == 24728 && LEVEL_FILE_BYTES == 16060 && MAP_FILE_BYTES == 1616,
              "the item files keep their sizes");

// ---- The procedures --------------------------------------------------------------------

void LoadItemStatus() {
    TraceEnter("LoadItemStatus()");
    LoadRecordFile(kItemsFile, ItemStatus, PIECE_FILE_BYTES, ReadPieceRecord, CheckKeysAndItems);
    LoadRecordFile(kStarsFile, StarStatus, PIECE_FILE_BYTES, ReadPieceRecord, CheckStarPlaces);
    LoadRecordFile(kLevelsFile, LevelStatus, LEVEL_FILE_BYTES, ReadLevelRecord, CheckLevels);
    int p = CurrentPlayerSlot();
    LevelShown[p] = LevelStatus[p];
    ComputeBonusChances();
    TraceExit("OK");
}

void SaveItemStatus() {
    SaveRecordFile(kItemsFile, ItemStatus, PIECE_FILE_BYTES, WritePieceRecord);
    SaveRecordFile(kStarsFile, StarStatus, PIECE_FILE_BYTES, WritePieceRecord);
    SaveRecordFile(kLevelsFile, LevelStatus, LEVEL_FILE_BYTES, WriteLevelRecord);
    // The working points 66, 99 and 100 go back as the map screen left them.
    if (mapTableLoaded) WriteGameFile(kMapFile, EncodeMapTable());
    ComputeBonusChances();
}

namespace {

// The built-in points follow from the route alone, so they are worked out
// once: sampling the route is most of what loading the map table costs.
const MapPoint (&BuiltInMapPoints())[MAP_LEVEL_COUNT + 1] {
    static MapPoint points[MAP_LEVEL_COUNT + 1];
    static bool worked = false;
    if (!worked) {
        MapCentre centres[MAP_LEVEL_COUNT + 1];
        MapLevelCentres(centres);
        for (int i = 0; i <= MAP_LEVEL_COUNT; ++i) MapPointCorner(centres, i, &points[i].X, &points[i].Y);
        worked = true;
    }
    return points;
}

}  // namespace

void UseBuiltInMapPoints() {
    for (MapPoint& point : MapPoints) point = MapPoint();
    const MapPoint (&builtIn)[MAP_LEVEL_COUNT + 1] = BuiltInMapPoints();
    for (int i = 0; i <= MAP_LEVEL_COUNT; ++i) MapPoints[i] = builtIn[i];
}

void LoadMapPoints() {
    std::string path = GamePath(kMapFile);
    std::vector<uint8_t> bytes;
    std::string why = "it is missing";
    MapPoint points[MAP_POINTS];
    uint8_t extra[MAP_EXTRA_BYTES];
    if (ReadFixedSizeFile(path, MAP_FILE_BYTES, &bytes, &why) == FILE_READ) why = DecodeMapTable(bytes, points, extra);
    // apo.dat is shipped data: a bad one is left where it is, never renamed,
    // and the map draws the game's own layout of the same route.
    if (!why.empty()) {
        WriteRunLog("LoadMapPoints()", "Can't use " + path + ": " + why + "; the map uses the game's own layout");
        UseBuiltInMapPoints();
        mapTableLoaded = false;
        return;
    }
    std::copy(std::begin(points), std::end(points), MapPoints);
    std::copy(std::begin(extra), std::end(extra), MapExtra);
    mapTableLoaded = true;
}

void ResetItemStatus() {
    int p = CurrentPlayerSlot();
    ResetKeysAndItems(ItemStatus[p]);
    ResetStarPlaces(StarStatus[p]);
    ResetLevels(LevelStatus[p]);
    LevelShown[p] = LevelStatus[p];
    SaveItemStatus();
}

void ResetBonusProgress() {
    PlayerRecord& player = CurrentPlayerRecord();
    for (int32_t& counter : player.BonusCounters) counter = 0;
    player.BonusFlag = false;
    for (bool& shown : player.TipShown) shown = false;
}

void ResetItemStatusState() {
    for (int p = 0; p < ITEM_RECORDS; ++p) {
        ItemStatus[p] = PieceRecord();
        StarStatus[p] = PieceRecord();
        LevelStatus[p] = LevelRecord();
        LevelShown[p] = LevelRecord();
    }
    for (MapPoint& point : MapPoints) point = MapPoint();
    std::fill(std::begin(MapExtra), std::end(MapExtra), 0);
    mapTableLoaded = false;
}
