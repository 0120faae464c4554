// The item status of every player: reset, the three item files and apo.dat.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "board/bonus_hooks.h"
#include "bonus/item_status.h"
#include "bonus/map_layout.h"
#include "diagnostics/binio.h"
#include "screens/players.h"
#include "test_helpers.h"

namespace {

// Paths relative to the home folder for GamePath; each begins with "/Saves/", seven characters,
// which the log check strips off to leave the bare file name.
const char* const kItems = "/Saves/Items.dat";
const char* const kStars = "/Saves/ItemsS.dat";
const char* const kLevels = "/Saves/ItemsB.dat";

// A piece with every field set from `salt`, all of it possible.
void FillPiece(ShopPiece& piece, int salt) {
    // Values stay inside the ranges the loader accepts: Colour 1 to 10, HomeX under 1200. The
    // fractions such as 1/3 cannot be held exactly, so a round trip that changed any bit would
    // show. For salt 5: Flag true, Colour 6, HomeX 5.333…, HomeY 35.1.
    piece.Flag = salt % 2 == 1;
    piece.Colour = 1 + salt % 10;
    piece.HomeX = salt % 1200 + 1.0 / 3;
    piece.HomeY = salt * 7 % 1000 + 0.1;
    piece.X = salt * 13 % 1200 + 0.7;
    piece.Y = salt * 3 % 1000 + 1.0 / 7;
}

// Every field of all eleven records, different for each seed.
void FillEveryRecord(int seed) {
    // Star Dragged takes only 0, 3 or 14, and item Dragged (p + seed) % 11 stays 0 to 10; the
    // damage test expects 11 for items and 7 for stars to be rejected.
    const int stars[] = {0, 3, 14};
    for (int p = 0; p < ITEM_RECORDS; ++p) {
        for (int k = 0; k < SHOP_PIECES; ++k) {
            // The offsets of 11, 22 and 33 give each of the four piece arrays its own salt, so a
            // field read from the wrong array shows.
            int salt = seed * 1000 + p * 44 + k;
            FillPiece(ItemStatus[p].First[k], salt);
            FillPiece(ItemStatus[p].Second[k], salt + 11);
            FillPiece(StarStatus[p].First[k], salt + 22);
            FillPiece(StarStatus[p].Second[k], salt + 33);
            // Levels stay 0 to 3; the damage test expects 4 and -1 to be rejected.
            LevelStatus[p].BlueLevel[k] = int16_t((p + k + seed) % 4);
            LevelStatus[p].GoldLevel[k] = int16_t((p * k + seed) % 4);
            for (int m = 0; m < LEVEL_MARKS; ++m) {
                LevelStatus[p].BlueMarks[m][k] = {m * 100 + k * 10 + p + 1.0 / 3, k * 50 + p + seed + 0.2};
                LevelStatus[p].GoldMarks[m][k] = {m * 90 + k * 11 + p + 0.6, k * 40 + p + seed + 1.0 / 9};
            }
        }
        ItemStatus[p].Dragged = (p + seed) % 11;
        StarStatus[p].Dragged = stars[(p + seed) % 3];
    }
}

// Records are written with the same writers the files use, so comparing bytes compares every
// field, doubles bit for bit. One PieceRecord is 2248 bytes, eleven give 24728.
std::vector<uint8_t> Bytes(const PieceRecord (&records)[ITEM_RECORDS]) {
    ByteWriter w;
    for (const PieceRecord& rec : records) WritePieceRecord(w, rec);
    return w.bytes;
}

// One LevelRecord is 1460 bytes, eleven give 16060.
std::vector<uint8_t> Bytes(const LevelRecord (&records)[ITEM_RECORDS]) {
    ByteWriter w;
    for (const LevelRecord& rec : records) WriteLevelRecord(w, rec);
    return w.bytes;
}

std::vector<uint8_t> Bytes(const LevelRecord& rec) {
    ByteWriter w;
    WriteLevelRecord(w, rec);
    return w.bytes;
}

std::vector<uint8_t> Bytes(const PieceRecord& rec) {
    ByteWriter w;
    WritePieceRecord(w, rec);
    return w.bytes;
}

std::vector<uint8_t> FileBytes(const std::string& relative) {
    std::vector<uint8_t> bytes;
    ReadWholeFile(GamePath(relative), &bytes);
    return bytes;
}

// at() throws on an offset past the end, so a wrong patch offset cannot quietly grow the file.
void Patch(std::vector<uint8_t>& bytes, size_t offset, const ByteWriter& w) {
    for (size_t i = 0; i < w.bytes.size(); ++i) bytes.at(offset + i) = w.bytes[i];
}

void PatchI16(std::vector<uint8_t>& bytes, size_t offset, int16_t v) {
    ByteWriter w;
    w.I16(v);
    Patch(bytes, offset, w);
}

void PatchI32(std::vector<uint8_t>& bytes, size_t offset, int32_t v) {
    ByteWriter w;
    w.I32(v);
    Patch(bytes, offset, w);
}

void PatchF64(std::vector<uint8_t>& bytes, size_t offset, double v) {
    ByteWriter w;
    w.F64(v);
    Patch(bytes, offset, w);
}

// A reader placed at `offset` of a file's bytes.
ByteReader At(const std::vector<uint8_t>& bytes, size_t offset) {
    ByteReader r(bytes);
    r.Skip(offset);
    return r;
}

// A map table whose every point lies on the screen and whose trailing block
// counts up, so a byte that moves shows.
std::vector<uint8_t> ShippedMapTable() {
    // Each point is two I32s (8 bytes) and x = i * 12, y = 1000 - i * 9 keep every point on the
    // screen. The test below sees 808 point bytes followed by 808 extra bytes, 1616 in all. Each
    // extra byte is i * 7 + 3 cut to 8 bits.
    ByteWriter w;
    for (int i = 0; i < MAP_POINTS; ++i) {
        w.I32(i * 12);
        w.I32(1000 - i * 9);
    }
    for (int i = 0; i < MAP_EXTRA_BYTES; ++i) w.U8(uint8_t(i * 7 + 3));
    return w.bytes;
}

}  // namespace

// Run for slot 4 and for slot 0. Every record is filled and snapshotted first, so the test shows
// both what the reset sets for the current player and that no other player's bytes change.
TEST(ItemStatus, NewGameGivesOnlyTheCurrentPlayerAFreshCollection) {
    for (int slot : {4, 0}) {
        SCOPED_TRACE("current player " + std::to_string(slot));
        MakeTempHome();
        ResetItemStatusState();
        FillEveryRecord(1);
        Players[0].CurrentPlayer = slot;
        std::vector<std::vector<uint8_t>> before;
        for (int p = 0; p < ITEM_RECORDS; ++p) {
            before.push_back(Bytes(ItemStatus[p]));
            before.push_back(Bytes(StarStatus[p]));
            before.push_back(Bytes(LevelStatus[p]));
        }

        BonusHooks.ResetItemStatus();

        const PieceRecord& items = ItemStatus[slot];
        const PieceRecord& stars = StarStatus[slot];
        const LevelRecord& levels = LevelStatus[slot];
        // Slots count from 1; the piece at index 0 is not part of the shop.
        for (int s = 1; s <= SHOP_SLOTS; ++s) {
            EXPECT_TRUE(items.Second[s].Flag) << "item " << s << " locked";
            EXPECT_EQ(items.Second[s].Colour, s) << "by the key of its own colour";
            EXPECT_FALSE(items.First[s].Flag) << "key " << s << " not found";
            EXPECT_EQ(items.First[s].Colour, s);
            EXPECT_EQ(levels.BlueLevel[s], 0);
            EXPECT_EQ(levels.GoldLevel[s], 0);
            for (const ShopPiece* piece : {&items.First[s], &items.Second[s]}) {
                EXPECT_EQ(piece->X, piece->HomeX);
                EXPECT_EQ(piece->Y, piece->HomeY);
            }
        }
        for (int j = 1; j <= STAR_PLACES; ++j) {
            EXPECT_FALSE(stars.First[j].Flag) << "blue place " << j;
            EXPECT_FALSE(stars.Second[j].Flag) << "gold place " << j;
            EXPECT_EQ(stars.Second[j].X, stars.Second[j].HomeX);
        }
        // Fixed positions sampled from the fresh layout, so a change to the layout arithmetic
        // shows.
        struct Home {
            const char* piece;
            double x, y, wantX, wantY;
        } homes[] = {
            {"item 1", items.Second[1].HomeX, items.Second[1].HomeY, 216, 191},
            {"item 7", items.Second[7].HomeX, items.Second[7].HomeY, 406, 388},
            {"key 10", items.First[10].HomeX, items.First[10].HomeY, 990, 689},
            {"blue place 2", stars.First[2].X, stars.First[2].Y, 304.5, 619},
            {"gold place 3", stars.Second[3].X, stars.Second[3].Y, 365, 724},
            {"blue mark (2, 6)", levels.BlueMarks[2][6].X, levels.BlueMarks[2][6].Y, 178, 411},
            {"gold mark (3, 10)", levels.GoldMarks[3][10].X, levels.GoldMarks[3][10].Y, 1048, 428},
        };
        for (const Home& h : homes) {
            EXPECT_EQ(h.x, h.wantX) << h.piece;
            EXPECT_EQ(h.y, h.wantY) << h.piece;
        }
        // The shop's copy of the current player's levels must equal the reset record.
        EXPECT_EQ(Bytes(LevelShown[slot]), Bytes(levels));
        for (int p = 0; p < ITEM_RECORDS; ++p) {
            if (p == slot) continue;
            EXPECT_EQ(Bytes(ItemStatus[p]), before[3 * p]) << "items of player " << p;
            EXPECT_EQ(Bytes(StarStatus[p]), before[3 * p + 1]) << "stars of player " << p;
            EXPECT_EQ(Bytes(LevelStatus[p]), before[3 * p + 2]) << "levels of player " << p;
        }
        EXPECT_EQ(FileBytes(kItems), Bytes(ItemStatus)) << "the fresh collection is written at once";
    }
}

// A PieceRecord is 11 pieces of First (0 to 1121), 11 of Second (1122 to 2243), then Dragged as
// I32 at 2244. A piece is 102 bytes: I16 flag (-1 or 0), I32 colour, then F64 HomeX at 6, HomeY at
// 14, X at 22, Y at 30, and 64 zero bytes. A LevelRecord holds BlueLevel I16s from 0, GoldLevel
// from 22, BlueMarks from 44 and GoldMarks from 748, in rows of 176 bytes of 16-byte (X, Y) pairs.
TEST(ItemStatus, FilesHoldTheRecordsAtTheirOffsets) {
    MakeTempHome();
    FillEveryRecord(2);
    ItemStatus[3].Dragged = 9;
    StarStatus[3].Dragged = 16;
    BonusHooks.SaveItemStatus();
    std::vector<uint8_t> items = FileBytes(kItems), stars = FileBytes(kStars), levels = FileBytes(kLevels);
    ASSERT_EQ(items.size(), 24728u);
    ASSERT_EQ(stars.size(), 24728u);
    ASSERT_EQ(levels.size(), 16060u);

    // For player 3: 3 * 2248 + 2244 = 8988.
    EXPECT_EQ(At(items, 3 * 2248 + 2244).I32(), 9) << "Dragged of player 3";
    EXPECT_EQ(At(stars, 3 * 2248 + 2244).I32(), 16);
    ByteReader key5 = At(items, 7 * 2248 + 5 * 102);
    EXPECT_EQ(key5.I16(), ItemStatus[7].First[5].Flag ? -1 : 0);
    EXPECT_EQ(key5.I32(), ItemStatus[7].First[5].Colour);
    EXPECT_EQ(key5.F64(), ItemStatus[7].First[5].HomeX);
    // Offset 22 inside the piece skips flag, colour and home to reach X; Y and the reserved bytes
    // follow it.
    ByteReader item4 = At(items, 2 * 2248 + 1122 + 4 * 102 + 22);
    EXPECT_EQ(item4.F64(), ItemStatus[2].Second[4].X);
    EXPECT_EQ(item4.F64(), ItemStatus[2].Second[4].Y);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(item4.U8(), 0) << "reserved byte " << i;
    EXPECT_EQ(At(stars, 10 * 2248 + 1122 + 6 * 102 + 30).F64(), StarStatus[10].Second[6].Y);

    EXPECT_EQ(At(levels, 9 * 1460 + 22 + 2 * 6).I16(), LevelStatus[9].GoldLevel[6]);
    EXPECT_EQ(At(levels, 4 * 1460 + 2 * 10).I16(), LevelStatus[4].BlueLevel[10]);
    ByteReader gold = At(levels, 1 * 1460 + 748 + 176 * 2 + 16 * 5);
    EXPECT_EQ(gold.F64(), LevelStatus[1].GoldMarks[2][5].X);
    EXPECT_EQ(gold.F64(), LevelStatus[1].GoldMarks[2][5].Y);
    EXPECT_EQ(At(levels, 10 * 1460 + 44 + 176 * 3 + 16 * 10 + 8).F64(), LevelStatus[10].BlueMarks[3][10].Y);
}

// The current player is 6, so only LevelShown[6] should follow the load.
TEST(ItemStatus, SaveThenLoadReproducesEveryRecordBitForBit) {
    MakeTempHome();
    Players[0].CurrentPlayer = 6;
    FillEveryRecord(3);
    std::vector<uint8_t> items = Bytes(ItemStatus), stars = Bytes(StarStatus), levels = Bytes(LevelStatus);

    // With no files present the load changes nothing and reports nothing, so no run.log is
    // created.
    BonusHooks.LoadItemStatus();  // no files yet: the records stay as they are
    EXPECT_EQ(Bytes(ItemStatus), items);
    EXPECT_EQ(Bytes(LevelStatus), levels);
    EXPECT_FALSE(GameFileExists("run.log")) << "a fresh installation has no item files; nothing to report";

    BonusHooks.SaveItemStatus();
    // Clearing memory between save and load makes sure the loaded values came from the files.
    ResetItemStatusState();
    BonusHooks.LoadItemStatus();
    EXPECT_EQ(Bytes(ItemStatus), items);
    EXPECT_EQ(Bytes(StarStatus), stars);
    EXPECT_EQ(Bytes(LevelStatus), levels);
    EXPECT_EQ(Bytes(LevelShown[6]), Bytes(LevelStatus[6])) << "the shop's copy follows the load";
    EXPECT_EQ(Bytes(LevelShown[5]), Bytes(LevelRecord())) << "only the current player's";
    EXPECT_EQ(FileBytes(kItems), items);
    EXPECT_FALSE(GameFileExists("run.log"));
}

// Each case damages one file by cutting or growing it, or by patching a single field outside what
// the loader accepts. Examples: offset 1 * 2248 + 1122 + 5 * 102 + 2 is the colour of player 1's
// Second[5]; offset 0 is the flag of player 0's piece 0.
TEST(ItemStatus, DamagedFilesAreSetAsideAndLeaveTheirRecordsAsBefore) {
    using Damage = std::function<void(std::vector<uint8_t>&)>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        const char* file;
        Damage damage;
    } cases[] = {
        {"short", kItems, [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"long", kStars, [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"empty", kLevels, [](std::vector<uint8_t>& b) { b.clear(); }},
        {"level 4", kLevels, [](std::vector<uint8_t>& b) { PatchI16(b, 2 * 1460 + 2 * 3, 4); }},
        {"gold level -1", kLevels, [](std::vector<uint8_t>& b) { PatchI16(b, 10 * 1460 + 22 + 2 * 9, -1); }},
        {"colour 11", kItems, [](std::vector<uint8_t>& b) { PatchI32(b, 1 * 2248 + 1122 + 5 * 102 + 2, 11); }},
        {"key colour 0", kItems, [](std::vector<uint8_t>& b) { PatchI32(b, 8 * 2248 + 2 * 102 + 2, 0); }},
        {"item off screen", kItems, [](std::vector<uint8_t>& b) { PatchF64(b, 6 * 2248 + 1122 + 102 + 22, 1300); }},
        {"star home NaN", kStars, [=](std::vector<uint8_t>& b) { PatchF64(b, 2 * 2248 + 4 * 102 + 14, nan); }},
        {"mark above the screen", kLevels, [](std::vector<uint8_t>& b) { PatchF64(b, 748 + 176 + 16 + 8, -0.5); }},
        {"flag 5", kStars, [](std::vector<uint8_t>& b) { PatchI16(b, 1 * 2248 + 2 * 102, 5); }},
        {"unused flag 1", kItems, [](std::vector<uint8_t>& b) { PatchI16(b, 0, 1); }},
        {"dragged key 11", kItems, [](std::vector<uint8_t>& b) { PatchI32(b, 5 * 2248 + 2244, 11); }},
        {"dragged star 7", kStars, [](std::vector<uint8_t>& b) { PatchI32(b, 9 * 2248 + 2244, 7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeTempHome();
        ResetItemStatusState();
        FillEveryRecord(4);
        // The three files are written from seed 4, and those bytes are what the two intact files
        // should load back.
        SaveItemStatus();
        std::vector<uint8_t> saved[3] = {Bytes(ItemStatus), Bytes(StarStatus), Bytes(LevelStatus)};
        std::vector<uint8_t> damaged = FileBytes(c.file);
        c.damage(damaged);
        ASSERT_TRUE(WriteWholeFile(GamePath(c.file), damaged));

        // Seed 5 differs from the files, so "left as before" can be told apart from "loaded".
        FillEveryRecord(5);  // what memory holds when the files are read
        std::vector<uint8_t> inMemory[3] = {Bytes(ItemStatus), Bytes(StarStatus), Bytes(LevelStatus)};
        LoadItemStatus();

        const char* files[3] = {kItems, kStars, kLevels};
        std::vector<uint8_t> now[3] = {Bytes(ItemStatus), Bytes(StarStatus), Bytes(LevelStatus)};
        for (int f = 0; f < 3; ++f) {
            // Both sides are the same pointer constants, so comparing pointers picks out the
            // damaged file.
            bool bad = files[f] == c.file;
            EXPECT_EQ(now[f], bad ? inMemory[f] : saved[f]) << files[f] << (bad ? " left as before" : " loaded");
        }
        // The damaged file is renamed to .bad with its bytes unchanged, and run.log names both the
        // function and the file.
        EXPECT_FALSE(GameFileExists(c.file));
        EXPECT_EQ(FileBytes(std::string(c.file) + ".bad"), damaged);
        std::string log = ReadTextFile(GamePath("run.log"));
        EXPECT_NE(log.find("LoadItemStatus()"), std::string::npos) << log;
        EXPECT_NE(log.find(std::string(c.file).substr(7)), std::string::npos) << log;
    }
}

// Loading takes the points and the trailing block; saving writes the working points back while
// bytes 808 onward stay as shipped, and points that were not touched keep their bytes.
TEST(ItemStatus, ApoDatIsWrittenBackWithItsTrailingBlockUnchanged) {
    MakeTempHome();
    std::vector<uint8_t> shipped = ShippedMapTable();
    ASSERT_TRUE(WriteWholeFile(GamePath("/apo.dat"), shipped));
    BonusHooks.LoadMapPoints();
    EXPECT_EQ(MapPoints[65].X, 65 * 12);
    EXPECT_EQ(MapPoints[65].Y, 1000 - 65 * 9);
    EXPECT_EQ(MapExtra[807], uint8_t(807 * 7 + 3));

    MapPoints[66] = {123, 456};  // the map screen's working points
    MapPoints[100] = {9, 9};
    SaveItemStatus();
    std::vector<uint8_t> written = FileBytes("/apo.dat");
    ASSERT_EQ(written.size(), 1616u);
    EXPECT_TRUE(std::equal(written.begin() + 808, written.end(), shipped.begin() + 808));
    ByteReader marker = At(written, 66 * 8);
    EXPECT_EQ(marker.I32(), 123);
    EXPECT_EQ(marker.I32(), 456);
    EXPECT_EQ(At(written, 100 * 8).I32(), 9);
    EXPECT_TRUE(std::equal(written.begin(), written.begin() + 66 * 8, shipped.begin()));
}

// A table that is missing, of the wrong size or has a point off the screen is not used at all; the
// points come from the computed route layout instead and MapExtra stays zero.
TEST(ItemStatus, UnusableApoDatIsReportedLeftInPlaceAndReplacedByTheOwnLayout) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;  // null: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"short", [](std::vector<uint8_t>& b) { b.resize(808); }},
        {"long", [](std::vector<uint8_t>& b) { b.push_back(1); }},
        {"point left of the screen", [](std::vector<uint8_t>& b) { PatchI32(b, 12 * 8, -1); }},
        {"point below the screen", [](std::vector<uint8_t>& b) { PatchI32(b, 99 * 8 + 4, 1025); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeTempHome();
        ResetItemStatusState();
        // Point 7 is set first so the test shows the computed layout replaced it.
        MapPoints[7] = {70, 77};  // a layout already in memory
        std::vector<uint8_t> file = ShippedMapTable();
        if (c.damage) {
            c.damage(file);
            ASSERT_TRUE(WriteWholeFile(GamePath("/apo.dat"), file));
        }
        LoadMapPoints();
        // The game's own layout of the route takes the table's place.
        MapCentre centres[MAP_LEVEL_COUNT + 1];
        MapLevelCentres(centres);
        int x = 0, y = 0;
        MapPointCorner(centres, 7, &x, &y);
        EXPECT_EQ(MapPoints[7].X, x);
        EXPECT_EQ(MapPoints[7].Y, y);
        EXPECT_EQ(MapExtra[1], 0) << "nothing of the file is taken";
        std::string log = ReadTextFile(GamePath("run.log"));
        EXPECT_NE(log.find("LoadMapPoints()"), std::string::npos) << log;

        // Saving afterwards never renames apo.dat and never creates or rewrites it: a missing file
        // stays missing and a damaged one keeps its bytes.
        SaveItemStatus();
        EXPECT_FALSE(GameFileExists("/apo.dat.bad")) << "shipped data is never renamed";
        EXPECT_EQ(GameFileExists("/apo.dat"), bool(c.damage));
        if (c.damage) {
            EXPECT_EQ(FileBytes("/apo.dat"), file) << "nor overwritten with a table not read from it";
        }
    }
}

// A write that fails must leave the old file, must not stop the other files being written, and
// must be logged with the file name.
TEST(ItemStatus, FailedWriteKeepsTheOldFileAndIsLogged) {
    MakeTempHome();
    FillEveryRecord(6);
    SaveItemStatus();
    std::vector<uint8_t> old = FileBytes(kItems);
    // A folder where the temporary file should go makes the write fail.
    ASSERT_EQ(mkdir((GamePath(kItems) + ".tmp").c_str(), 0755), 0);

    // New values make sure the unchanged Items.dat is the old file and not a rewrite with the same
    // bytes.
    FillEveryRecord(7);
    SaveItemStatus();
    EXPECT_EQ(FileBytes(kItems), old);
    EXPECT_EQ(FileBytes(kStars), Bytes(StarStatus)) << "the other files are still written";
    std::string log = ReadTextFile(GamePath("run.log"));
    EXPECT_NE(log.find("Can't write"), std::string::npos) << log;
    EXPECT_NE(log.find("Items.dat"), std::string::npos) << log;
}

// Only the current player's bonus counters, bonus flag and tip flags are cleared. Score, name and
// the tips setting stay, and player 5 keeps 3 + 5 = 8 in every counter.
TEST(ItemStatus, NewGameClearsOnlyTheStoredBonusesRumAndTipFlags) {
    MakeTempHome();
    Players[0].CurrentPlayer = 2;
    for (int p : {2, 5}) {
        Players[p].Name = "P" + std::to_string(p);
        Players[p].Score = 1000 + p;
        Players[p].ShowTips = false;
        for (int32_t& counter : Players[p].BonusCounters) counter = 3 + p;
        Players[p].BonusFlag = true;
        for (bool& shown : Players[p].TipShown) shown = true;
    }

    BonusHooks.ResetBonusProgress();

    const PlayerRecord& mine = Players[2];
    for (int32_t counter : mine.BonusCounters) EXPECT_EQ(counter, 0);
    EXPECT_FALSE(mine.BonusFlag);
    for (bool shown : mine.TipShown) EXPECT_FALSE(shown);
    EXPECT_EQ(mine.Score, 1002) << "the rest of the profile stays";
    EXPECT_FALSE(mine.ShowTips);
    EXPECT_EQ(mine.Name, "P2");
    const PlayerRecord& other = Players[5];
    EXPECT_EQ(other.BonusCounters[4], 8) << "another player keeps his";
    EXPECT_TRUE(other.BonusFlag);
    EXPECT_TRUE(other.TipShown[100]);
}
