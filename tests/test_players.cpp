// Player records and players.dat.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "diagnostics/binio.h"
#include "screens/players.h"
#include "test_helpers.h"

namespace {

// Only checks that stat succeeds, so a folder at the path counts as existing too.
bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Stores v little-endian in the four bytes from at. The cast to uint32_t keeps the shift well
// defined for negatives, so -1 becomes four 0xFF bytes. The vector must already hold at + 4 bytes.
void PutI32(std::vector<uint8_t>& bytes, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(uint32_t(v) >> (8 * i));
}

// Copies the double's bit pattern and stores its eight bytes low byte first, the order the file
// uses for its doubles.
void PutF64(std::vector<uint8_t>& bytes, size_t at, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) bytes[at + i] = uint8_t(bits >> (8 * i));
}

// Where a field starts, counted from the first byte after a record's name.
enum FieldOffset : size_t {
    // Score is 404 bytes after the name, which is what the record test reads with Skip(2 + 4 +
    // 404). The other offsets step from it in bytes: four for each integer, eight for each double.
    AT_SCORE = 404,
    AT_MAX_LEVEL = 404 + 4,
    AT_LEVEL = 404 + 8,
    AT_LIVES = 404 + 12,
    AT_CURRENT_PLAYER = 404 + 20,
    AT_TIME_LEFT = 404 + 24,
    AT_LEVEL_SECONDS = 404 + 32,
    AT_COUNTERS = 404 + 40,
    AT_SHOW_TIPS = 404 + 64,
    // TipShown holds two bytes per tip, so tip n starts at AT_TIP_SHOWN + 2n. Writing 0x7F at +
    // 201 sets the high byte of tip 100's flag.
    AT_TIP_SHOWN = 404 + 66,
};
// An empty name is only its 2-byte length, so slot 0's fields start at byte 2. Slot 0's whole
// record is 674 bytes, so slot 1 begins at byte 674.
constexpr size_t kSlot0 = 2;           // slot 0 has no name
constexpr size_t kSlot1Name = 674;     // slot 1's name length, then "Anna"
// Slot 1's fields start after the 2-byte length (4) and the four letters: byte 680.
constexpr size_t kAnna = 674 + 2 + 4;  // slot 1's fields

// Profiles with Anna in slot 1 as the current player, saved to players.dat.
std::vector<uint8_t> SaveAnna() {
    // Every value is inside the loader's ranges, so the file loads before any damage is applied.
    // Level 12, lives 2 and slot 1 each fit in one low byte, which the offset checks read.
    Players[1].Name = "Anna";
    Players[1].Level = Players[1].MaxLevel = 12;
    Players[1].Lives = 2;
    Players[1].TimeLeft = 0.5;
    Players[1].LevelSeconds = 200;
    Players[0].CurrentPlayer = 1;
    // The file goes under the temporary home from MakeTempHome, which every caller runs first.
    SavePlayers();
    std::vector<uint8_t> bytes;
    ReadWholeFile(GamePath("/saves/players.dat"), &bytes);
    return bytes;
}

}  // namespace

TEST(Players, RecordLayoutAndFileRoundTrip) {
    MakeTempHome();
    ResetPlayers();
    // After ResetPlayers no slot is chosen, and slot 0 serves as the current record.
    EXPECT_EQ(CurrentPlayerSlot(), 0);
    EXPECT_TRUE(CurrentPlayerRecord().ShowTips) << "the stand-in player has tips on";

    PlayerRecord& anna = Players[3];
    anna.Name = "Anna";
    anna.Score = 12345;
    anna.MaxLevel = 9;
    anna.Level = 9;
    anna.Lives = 2;
    anna.TimeLeft = 0.25;
    anna.LevelSeconds = 181;
    anna.BonusCounters[4] = -7;
    anna.ShowTips = false;
    anna.TipShown[3] = anna.TipShown[100] = true;
    Players[0].CurrentPlayer = 3;

    ByteWriter one;
    WritePlayerRecord(one, anna);
    // A record with an empty name is 674 bytes, and each name character adds one: 674 + 4 for
    // Anna.
    ASSERT_EQ(one.bytes.size(), 674u + 4);
    EXPECT_EQ(one.bytes[0], 4);  // name length
    ByteReader at(one.bytes);
    at.Skip(2 + 4 + 404);
    EXPECT_EQ(at.I32(), 12345);

    ASSERT_TRUE(SavePlayers());
    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadWholeFile(GamePath("/saves/players.dat"), &file));
    // There are eleven records of 674 bytes, and only Anna's name adds bytes: 11 * 674 + 4 = 7418.
    EXPECT_EQ(file.size(), 11 * 674u + 4);

    // Memory is cleared first, so everything checked below can only have come from the file.
    ResetPlayers();
    ASSERT_TRUE(LoadPlayers());
    EXPECT_EQ(CurrentPlayerSlot(), 3);
    EXPECT_EQ(CurrentPlayerRecord().Name, "Anna");
    EXPECT_FALSE(Players[3].ShowTips);
    EXPECT_TRUE(Players[3].TipShown[100]);
    // Only the tips set at 3 and 100 come back true. A neighbour such as 2 stays false.
    EXPECT_FALSE(Players[3].TipShown[2]);
    EXPECT_DOUBLE_EQ(Players[3].TimeLeft, 0.25);
    ByteWriter again;
    // Players is walked in slot order. SavePlayers must write in that order for the bytes to
    // match.
    for (const PlayerRecord& p : Players) WritePlayerRecord(again, p);
    EXPECT_EQ(again.bytes, file) << "byte for byte";
}

TEST(Players, ShortOrMissingFileLeavesFreeSlots) {
    MakeTempHome();
    ResetPlayers();
    EXPECT_FALSE(LoadPlayers());
    EXPECT_EQ(CurrentPlayerSlot(), 0);
    EXPECT_TRUE(Players[1].Name.empty());

    // Length 3, little-endian, then three letters. Every other field of the record is missing.
    std::vector<uint8_t> bytes = {3, 0, 'B', 'o', 'b'};  // a name and nothing else
    WriteWholeFile(GamePath("/saves/players.dat"), bytes);
    EXPECT_FALSE(LoadPlayers());
    EXPECT_TRUE(Players[0].Name.empty());
    // A failed load clears records to zeros. This differs from ResetPlayers, whose current record
    // has tips on.
    EXPECT_FALSE(Players[0].ShowTips) << "cleared records are all zeros";

    // The file holds enough bytes for a 200-character name, so only the 15-character name rule can
    // refuse it.
    std::vector<uint8_t> longName = {200, 0};  // a name longer than 15 characters
    longName.resize(3000, 'x');
    WriteWholeFile(GamePath("/saves/players.dat"), longName);
    EXPECT_FALSE(LoadPlayers());
}

TEST(Players, NameFilterRemovesEveryCopyAndCutsAt15) {
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Anna", "Anna"},
        {"A#n#n#a", "Anna"},                          // the same sign three times, all at once
        {"*A_n~n=a$\"<>{}|^`", "Anna"},               // every other sign goes too
        {"Tab\tNew\nLine", "TabNewLine"},
        {"Caf\xc3\xa9 au lait", "Caf au lait"},       // letters outside A..Z are not names
        {"abcdefghijklmnop", "abcdefghijklmno"},      // the 16th character is dropped
        {"#abcdefghijklmnop", "abcdefghijklmno"},     // removed first, then cut
        {"[]()@!,.;'?/\\%&:", "[]()@!,.;'?/\\%&"},  // 16 of the allowed signs
        {" +-Zz09", " +-Zz09"},
        {"", ""},
    };
    // FilterName drops each disallowed character wherever it occurs, then keeps the first 15
    // characters that remain.
    for (const Case& c : cases) EXPECT_EQ(FilterName(c.typed), c.kept) << c.typed;

    for (char sign : std::string("[]()@!,.;'?/\\%&:+- ")) EXPECT_TRUE(IsNameCharacter(sign)) << sign;
    // All 256 char values are compared with the rule: ASCII letters, digits and the listed signs,
    // nothing else. The ch != 0 test is needed because strchr also finds the terminating null.
    for (int code = 0; code < 256; ++code) {
        char ch = char(code);
        bool alnum = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
        bool sign = ch != 0 && std::strchr("[]()@!,.;'?/\\%&:+- ", ch) != nullptr;
        EXPECT_EQ(IsNameCharacter(ch), alnum || sign) << code;
    }

    // IsAcceptableName does not filter. It needs 1 to 15 characters, each passing IsNameCharacter.
    EXPECT_TRUE(IsAcceptableName("Anna"));
    EXPECT_TRUE(IsAcceptableName("abcdefghijklmno"));
    EXPECT_FALSE(IsAcceptableName("")) << "an empty name is never accepted";
    EXPECT_FALSE(IsAcceptableName("abcdefghijklmnop"));
    EXPECT_FALSE(IsAcceptableName("An#na"));
}

TEST(Players, RemovePlayerClearsTheSlotAndPicksTheNearestNamedSlot) {
    struct Case {
        std::vector<int> named;
        int current;
        int removed;
        int nowCurrent;
    } cases[] = {
        {{4, 5, 6}, 5, 5, 4},     // equal distance: the lower slot
        {{5, 9}, 5, 5, 9},
        {{5}, 5, 5, 0},           // the only player: nobody is current
        {{1, 5, 10}, 5, 5, 1},
        {{3, 5, 6}, 5, 5, 6},     // nearer above than below
        {{2, 5, 7}, 2, 5, 2},     // another player's removal keeps the current one
    };
    // When the current player is removed, the current slot moves to the named slot nearest by
    // number, and the lower one wins a tie. For {1, 5, 10}, slot 1 is 4 away and slot 10 is 5
    // away.
    for (const Case& c : cases) {
        MakeTempHome();
        ResetPlayers();
        for (int slot : c.named) Players[slot].Name = "P" + std::to_string(slot);
        Players[0].CurrentPlayer = c.current;
        PlayerRecord& gone = Players[c.removed];
        gone.Score = 900;
        gone.Lives = 4;
        gone.MaxLevel = 8;
        gone.Level = 8;
        // Fields beyond the visible ones are set as well, so the sum check below covers them.
        gone.Spare = 3;
        gone.Reserved[100] = 5;
        gone.ShowTips = false;
        gone.TipShown[7] = true;

        ASSERT_TRUE(RemovePlayer(c.removed));
        EXPECT_EQ(Players[0].CurrentPlayer, c.nowCurrent) << "removing " << c.removed;
        EXPECT_TRUE(gone.Name.empty());
        // None of these fields is negative here, so the sum is 0 only if each one was cleared.
        EXPECT_EQ(gone.Score + gone.Lives + gone.MaxLevel + gone.Spare + gone.Reserved[100], 0);
        // A cleared slot gets tips switched back on.
        EXPECT_TRUE(gone.ShowTips);
        EXPECT_FALSE(gone.TipShown[7]);
        EXPECT_EQ(gone.Level, 8) << "the level is not among the fields a removal clears";

        // The reload shows that RemovePlayer saved players.dat itself.
        ResetPlayers();
        ASSERT_TRUE(LoadPlayers()) << "the removal was saved";
        EXPECT_EQ(Players[0].CurrentPlayer, c.nowCurrent);
        EXPECT_TRUE(Players[c.removed].Name.empty());
    }
    // Slot 0 is not a player and 11 is past the last slot, so only slots 1 to 10 can be removed.
    EXPECT_FALSE(RemovePlayer(0));
    EXPECT_FALSE(RemovePlayer(11));
}

TEST(Players, BonusStatsTravelInDebugDat) {
    std::string home = MakeTempHome();
    BonusStats[0] = 123456;
    BonusStats[100] = 77;
    ASSERT_TRUE(SavePlayers());
    std::vector<uint8_t> bytes;
    // SavePlayers writes the counters to debug.dat in the home folder, not under saves, and
    // LoadPlayers reads them back.
    ASSERT_TRUE(ReadWholeFile(home + "/debug.dat", &bytes));
    ASSERT_EQ(bytes.size(), 404u);
    // 123456 fits in three bytes, so the fourth byte is 0 and is not read.
    EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16, 123456);

    ResetPlayers();
    ASSERT_TRUE(LoadPlayers());
    EXPECT_EQ(BonusStats[0], 123456);
    EXPECT_EQ(BonusStats[100], 77);

    // Without a usable debug.dat the counters in memory stay, and the
    // profiles load all the same.
    bytes.pop_back();
    // A 403-byte debug.dat is refused. The counters keep their values in memory, the file is
    // renamed to debug.dat.bad, and LoadPlayers still succeeds.
    WriteWholeFile(home + "/debug.dat", bytes);
    BonusStats[0] = 7;
    EXPECT_TRUE(LoadPlayers());
    EXPECT_EQ(BonusStats[0], 7);
    EXPECT_TRUE(Exists(home + "/debug.dat.bad"));
    std::remove((home + "/debug.dat").c_str());
    // With no debug.dat at all the counters also stay, and the load still succeeds.
    EXPECT_TRUE(LoadPlayers());
    EXPECT_EQ(BonusStats[0], 7);

    // A counter below zero is damage as well, and one at its top stays there.
    std::vector<uint8_t> negative(404, 0);
    negative[20] = negative[21] = negative[22] = negative[23] = 0xFF;  // counter 5 = -1
    WriteWholeFile(home + "/debug.dat", negative);
    // One counter at -1 makes the whole file refused: counter 0 keeps 7 and the file is set aside
    // again.
    EXPECT_TRUE(LoadPlayers());
    EXPECT_EQ(BonusStats[0], 7);
    EXPECT_TRUE(Exists(home + "/debug.dat.bad"));
    BonusStats[3] = MAX_BONUS_STAT;
    // CountBonusStat stops at MAX_BONUS_STAT instead of going past it.
    CountBonusStat(3);
    EXPECT_EQ(BonusStats[3], MAX_BONUS_STAT);
}

TEST(Players, DamagedFileIsSetAsideAndEverySlotStaysFree) {
    using Damage = std::function<void(std::vector<uint8_t>&)>;
    struct Case {
        const char* what;
        Damage damage;
    } cases[] = {
        {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"one byte over", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"far too large", [](std::vector<uint8_t>& b) { b.resize(1 << 20, 0); }},
        {"name of 16 characters",
         [](std::vector<uint8_t>& b) {
             // The length says 16, and 12 bytes are inserted after the four letters to make a real
             // 16-byte name. The rest of the file stays in line, so only the length rule can
             // reject it.
             b[kSlot1Name] = 16;
             b.insert(b.begin() + kSlot1Name + 4, 12, 'x');
         }},
        {"name with a sign outside the rules", [](std::vector<uint8_t>& b) { b[kSlot1Name + 3] = '#'; }},
        {"level 66", [](std::vector<uint8_t>& b) { PutI32(b, kAnna + AT_LEVEL, 66); }},
        {"highest level -1", [](std::vector<uint8_t>& b) { PutI32(b, kAnna + AT_MAX_LEVEL, -1); }},
        {"lives -1", [](std::vector<uint8_t>& b) { PutI32(b, kAnna + AT_LIVES, -1); }},
        {"lives 1000", [](std::vector<uint8_t>& b) { PutI32(b, kAnna + AT_LIVES, 1000); }},
        {"current player 11", [](std::vector<uint8_t>& b) { PutI32(b, kSlot0 + AT_CURRENT_PLAYER, 11); }},
        {"tips flag 1", [](std::vector<uint8_t>& b) { b[kAnna + AT_SHOW_TIPS] = 1; }},
        {"tip flag 0x7F00", [](std::vector<uint8_t>& b) { b[kAnna + AT_TIP_SHOWN + 201] = 0x7F; }},
        {"hourglass 1.5", [](std::vector<uint8_t>& b) { PutF64(b, kAnna + AT_TIME_LEFT, 1.5); }},
        {"hourglass NaN",
         [](std::vector<uint8_t>& b) {
             // NaN compares false with both ends of a range, and the loader is expected to refuse
             // it all the same.
             PutF64(b, kAnna + AT_TIME_LEFT, std::numeric_limits<double>::quiet_NaN());
         }},
        {"level seconds -1", [](std::vector<uint8_t>& b) { PutF64(b, kAnna + AT_LEVEL_SECONDS, -1); }},
        {"score -1", [](std::vector<uint8_t>& b) { PutI32(b, kAnna + AT_SCORE, -1); }},
        {"score at the integer limit",
         [](std::vector<uint8_t>& b) { PutI32(b, kAnna + AT_SCORE, std::numeric_limits<int32_t>::max()); }},
        {"stored suns -3", [](std::vector<uint8_t>& b) { PutI32(b, kAnna + AT_COUNTERS, -3); }},
        {"rum seconds at the integer limit",
         [](std::vector<uint8_t>& b) {
             // Each counter is four bytes, placed at AT_COUNTERS plus four times its enum value.
             PutI32(b, kAnna + AT_COUNTERS + 4 * RUM_SECONDS, std::numeric_limits<int32_t>::max());
         }},
        {"level seconds 1e300", [](std::vector<uint8_t>& b) { PutF64(b, kAnna + AT_LEVEL_SECONDS, 1e300); }},
        {"level seconds infinite",
         [](std::vector<uint8_t>& b) {
             PutF64(b, kAnna + AT_LEVEL_SECONDS, std::numeric_limits<double>::infinity());
         }},
    };
    // Each case damages one valid file in one way and starts in its own fresh home. Every case
    // must fail the load, leave all slots free, keep the bytes unchanged as players.dat.bad and
    // log the set-aside.
    for (const Case& c : cases) {
        std::string home = MakeTempHome();
        ResetPlayers();
        std::vector<uint8_t> bytes = SaveAnna();
        ResetPlayers();
        // This shows the file was good before the damage, so the failure below comes only from the
        // change.
        ASSERT_TRUE(LoadPlayers()) << "the undamaged file loads";
        // The offsets above point at the fields they name.
        ASSERT_EQ(bytes[kAnna + AT_LEVEL], 12);
        ASSERT_EQ(bytes[kAnna + AT_LIVES], 2);
        ASSERT_EQ(bytes[kSlot0 + AT_CURRENT_PLAYER], 1);
        // Flags are two bytes, and true is stored as -1, so the high byte is 0xFF. The "tips flag
        // 1" case writes a value that is neither 0 nor -1.
        ASSERT_EQ(bytes[kAnna + AT_SHOW_TIPS + 1], 0xFF);
        ASSERT_EQ(bytes[kAnna + AT_LEVEL_SECONDS + 6], 0x69);  // 200.0 = 0x4069000000000000

        c.damage(bytes);
        WriteWholeFile(home + "/saves/players.dat", bytes);
        EXPECT_FALSE(LoadPlayers()) << c.what;
        EXPECT_EQ(CurrentPlayerSlot(), 0) << c.what;
        // An empty name together with MaxLevel 0 shows that no slot, Anna's included, was left
        // half loaded.
        for (const PlayerRecord& p : Players) EXPECT_TRUE(p.Name.empty() && p.MaxLevel == 0) << c.what;
        // The damaged file is moved away rather than copied, so players.dat no longer exists.
        EXPECT_FALSE(Exists(home + "/saves/players.dat")) << c.what;
        std::vector<uint8_t> kept;
        ReadWholeFile(home + "/saves/players.dat.bad", &kept);
        EXPECT_EQ(kept, bytes) << c.what << ": the damaged file is kept as it was";
        EXPECT_NE(ReadTextFile(home + "/run.log").find("-> LoadPlayers * Set aside"), std::string::npos)
            << c.what;
    }
}

TEST(Players, SavedNamesAreWhatTheReaderTakesBack) {
    MakeTempHome();
    // SavePlayers filters names as it writes them: the '#' is dropped and the rest is cut to 15
    // characters, giving "Toolong name fo", which the loader accepts.
    Players[2].Name = "Too#long name for a slot";
    Players[0].CurrentPlayer = 2;
    ASSERT_TRUE(SavePlayers());
    ResetPlayers();
    ASSERT_TRUE(LoadPlayers());
    EXPECT_EQ(Players[2].Name, "Toolong name fo");
}
