// The saved game: progress numbers in the profile, the board in dumpN.dat.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <limits>

#include "board/bonus_hooks.h"
#include "board/cellfile.h"
#include "diagnostics/binio.h"
#include "screens/high_scores.h"
#include "screens/players.h"
#include "screens/saved_game.h"
#include "test_helpers.h"

namespace {

// Only checks that stat succeeds. The item-status hook also uses it to see whether the board file
// is already on disk.
bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    ReadWholeFile(path, &bytes);
    return bytes;
}

// Writes all MAX_CELLS cells in order, the same form the board file holds, so the two can be
// compared byte for byte.
std::vector<uint8_t> BoardBytes() {
    ByteWriter w;
    for (const CellRecord& c : Cells) WriteCellRecord(w, c);
    return w.bytes;
}

// A board with something of every kind on it, cells past the board included.
void FillSampleBoard() {
    // Items repeat every 8 cells, bubbles every 9 and ground every 2, so the board holds a spread
    // of values the loader accepts. Only cells below BOARD_CELLS exist.
    const int32_t items[] = {0, 1, 16, 40, 41, 60, 71, 80};
    for (int i = 0; i < MAX_CELLS; ++i) {
        CellRecord& c = Cells[i];
        c.isExists = i < BOARD_CELLS;
        c.Gem = items[i % 8];
        c.Ice = i % 9;
        c.Gnd = i % 2;
        c.GridX = 48.0 * (i % 11);
        c.GridY = 56.0 * (i / 11);
        c.Pos.DrawY = -12.5;
        // Only cell 7 links to a partner, cell 8. The load must bring this link back.
        c.Parent = i == 7 ? 8 : NO_CELL;
        c.Phase = 0.001 * i;
        c.Reserved5[15] = uint8_t(i);
    }
}

// Shared between CountItemStatusSave and the SaveDump test, which resets the counter before each
// case.
int itemStatusSaves = 0;
bool boardWasWrittenFirst = false;

// Installed as BonusHooks.SaveItemStatus. It records whether dump3.dat already exists when the
// item status is saved, which shows the board was written first.
void CountItemStatusSave() {
    ++itemStatusSaves;
    boardWasWrittenFirst = Exists(GamePath("/saves/dump3.dat"));
}

// Slot 3 is the current player, with the game numbers of a running game.
void PlaySlot3(int maxLevelBefore, int level) {
    // Sets the running-game globals that SaveDump copies into slot 3's record. The earlier highest
    // level is a separate argument, so a test can see how the save updates it.
    Players[3].Name = "Cleo";
    Players[3].MaxLevel = maxLevelBefore;
    Players[0].CurrentPlayer = 3;
    CurrentLevel = level;
    Score = 31337;
    Lives = 4;
    TimeLeft = 0.375;
    LevelSeconds = 241;
}

}  // namespace

TEST(SavedGame, SaveDumpKeepsTheProgressInTheProfileAndTheBoardInItsFile) {
    struct Case {
        int maxBefore, level, maxAfter;
    } cases[] = {
        {9, 7, 9},  // back at level 7 after reaching 9: the highest level stays
        {3, 8, 8},
        {0, 0, 0},  // a finished game stores level 0 and offers no continuation
    };
    for (const Case& c : cases) {
        // SaveDump must create the saves folder itself.
        std::string home = MakeTempHome();  // a fresh installation: no "saves" folder
        ResetPlayers();
        itemStatusSaves = 0;
        BonusHooks.SaveItemStatus = CountItemStatusSave;
        FillSampleBoard();
        PlaySlot3(c.maxBefore, c.level);

        ASSERT_TRUE(SaveDump());
        EXPECT_EQ(itemStatusSaves, 1);
        EXPECT_TRUE(boardWasWrittenFirst) << "the item status follows the board";
        std::vector<uint8_t> dump = FileBytes(home + "/saves/dump3.dat");
        // The file holds 501 cells of 330 bytes each: 501 * 330 = 165330.
        ASSERT_EQ(dump.size(), 165330u);
        EXPECT_EQ(dump, BoardBytes());

        ResetPlayers();
        ASSERT_TRUE(LoadPlayers());
        const PlayerRecord& p = Players[3];
        EXPECT_EQ(p.Level, c.level);
        // The highest level becomes the larger of the old highest level and the current one:
        // max(9, 7) = 9 and max(3, 8) = 8.
        EXPECT_EQ(p.MaxLevel, c.maxAfter) << "level " << c.level << " after " << c.maxBefore;
        EXPECT_EQ(p.Score, 31337);
        EXPECT_EQ(p.Lives, 4);
        EXPECT_DOUBLE_EQ(p.TimeLeft, 0.375);
        EXPECT_DOUBLE_EQ(p.LevelSeconds, 241);
    }
}

TEST(SavedGame, SavedNumbersAreAlwaysOnesTheLoadTakesBack) {
    MakeTempHome();
    // SaveDump pulls each number into the range LoadPlayers accepts: level 70 becomes 65, lives
    // become MAX_SAVED_LIVES, an hourglass of 1.25 becomes 1.0 and NaN level seconds become 0. A
    // save therefore never writes a profile the loader would set aside.
    PlaySlot3(0, 70);
    Lives = 5000;
    TimeLeft = 1.25;
    LevelSeconds = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(SaveDump());
    ResetPlayers();
    ASSERT_TRUE(LoadPlayers());
    EXPECT_EQ(Players[3].Level, 65);
    // The highest level follows the clamped level, not 70.
    EXPECT_EQ(Players[3].MaxLevel, 65);
    EXPECT_EQ(Players[3].Lives, MAX_SAVED_LIVES);
    EXPECT_DOUBLE_EQ(Players[3].TimeLeft, 1.0);
    EXPECT_DOUBLE_EQ(Players[3].LevelSeconds, 0);
}

TEST(SavedGame, LoadDumpRestoresTheBoardAndRestoreProgressTheNumbers) {
    MakeTempHome();
    FillSampleBoard();
    PlaySlot3(12, 10);
    ASSERT_TRUE(SaveDump());
    std::vector<uint8_t> saved = BoardBytes();

    // Cells and globals are cleared, so the checks pass only if LoadDump and RestoreProgress bring
    // them back.
    ResetBoardState();
    Score = Lives = CurrentLevel = 0;
    ASSERT_TRUE(LoadDump());
    EXPECT_EQ(BoardBytes(), saved) << "all 501 cells, byte for byte";
    EXPECT_EQ(Cells[7].Parent, 8);

    // RestoreProgress must replace these with the saved 241 and 0.375.
    LevelSeconds = 99;  // as a fresh level load leaves them
    TimeLeft = 1;
    RestoreProgress();
    EXPECT_EQ(CurrentLevel, 10);
    EXPECT_EQ(Score, 31337);
    // The shown score and lives are set to the restored values as well, not left from before.
    EXPECT_EQ(ScoreShown, 31337);
    EXPECT_EQ(Lives, 4);
    EXPECT_DOUBLE_EQ(LivesShown, 4);
    EXPECT_DOUBLE_EQ(TimeLeft, 0.375);
    EXPECT_DOUBLE_EQ(LevelSeconds, 241);
}

TEST(SavedGame, WithoutABoardFileOrAPlayerTheCellsStayAsTheyAre) {
    MakeTempHome();
    FillSampleBoard();
    std::vector<uint8_t> before = BoardBytes();
    // MakeTempHome leaves CurrentPlayer at 0, so there is no slot to load from.
    EXPECT_FALSE(LoadDump()) << "no current player";
    PlaySlot3(0, 1);
    EXPECT_FALSE(LoadDump()) << "a player who never saved";
    EXPECT_EQ(BoardBytes(), before);

    Players[0].CurrentPlayer = 0;
    // With CurrentPlayer at 0, SaveDump fails and no dump0.dat is written.
    EXPECT_FALSE(SaveDump()) << "no slot, so no board file";
    EXPECT_FALSE(Exists(GamePath("/saves/dump0.dat")));
}

TEST(SavedGame, DamagedBoardFileIsSetAsideAndTheCellsStay) {
    using Damage = std::function<void(std::vector<uint8_t>&)>;
    // Builds a damage that changes one cell in memory and writes the whole board again. The file
    // keeps its exact length and only that field is out of range. ResetBoardState later replaces
    // the changed Cells.
    auto cell = [](int i, std::function<void(CellRecord&)> change) {
        return Damage([=](std::vector<uint8_t>& bytes) {
            change(Cells[i]);
            bytes = BoardBytes();
        });
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        Damage damage;
    } cases[] = {
        {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"one byte over", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"half a board", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"item 61", cell(20, [](CellRecord& c) { c.Gem = 61; })},
        {"item 70", cell(20, [](CellRecord& c) { c.Gem = 70; })},
        {"item 81", cell(499, [](CellRecord& c) { c.Gem = 81; })},
        {"item -1", cell(0, [](CellRecord& c) { c.Gem = -1; })},
        {"9 bubbles", cell(30, [](CellRecord& c) { c.Ice = 9; })},
        {"-1 bubbles", cell(30, [](CellRecord& c) { c.Ice = -1; })},
        {"ground 2", cell(40, [](CellRecord& c) { c.Gnd = 2; })},
        {"partner cell 501", cell(41, [](CellRecord& c) { c.Parent = 501; })},
        {"grid position NaN", cell(115, [=](CellRecord& c) { c.GridX = nan; })},
        {"drawn position infinite",
         cell(3, [](CellRecord& c) { c.Pos.DrawY = std::numeric_limits<double>::infinity(); })},
        {"drawn position 1e300", cell(3, [](CellRecord& c) { c.Pos.DrawX = 1e300; })},
        {"size -1e7", cell(4, [](CellRecord& c) { c.Pos.Size = -1e7; })},
        {"partner item 99", cell(5, [](CellRecord& c) { c.ParentGem = 99; })},
        {"state 7", cell(6, [](CellRecord& c) { c.Disappear = 7; })},
        {"state at the integer limit",
         cell(6, [](CellRecord& c) { c.Disappear = std::numeric_limits<int32_t>::min(); })},
        {"bubble fade 256", cell(7, [](CellRecord& c) { c.colFade = 256; })},
        {"bubble fade -1", cell(7, [](CellRecord& c) { c.colFade = -1; })},
    };
    for (const Case& c : cases) {
        std::string home = MakeTempHome();
        FillSampleBoard();
        PlaySlot3(5, 5);
        ASSERT_TRUE(SaveDump());
        std::vector<uint8_t> bytes = FileBytes(home + "/saves/dump3.dat");
        c.damage(bytes);
        WriteWholeFile(home + "/saves/dump3.dat", bytes);

        ResetBoardState();
        // This value differs from the reset state, so a load that was partly applied would show in
        // the comparison.
        Cells[9].Gem = 5;  // the freshly loaded level a continued game starts from
        std::vector<uint8_t> fresh = BoardBytes();
        EXPECT_FALSE(LoadDump()) << c.what;
        EXPECT_EQ(BoardBytes(), fresh) << c.what;
        // The bad board file is moved to dump3.dat.bad with its bytes unchanged.
        EXPECT_FALSE(Exists(home + "/saves/dump3.dat")) << c.what;
        EXPECT_EQ(FileBytes(home + "/saves/dump3.dat.bad"), bytes) << c.what;
        EXPECT_NE(ReadTextFile(home + "/run.log").find("-> LoadDump * Set aside"), std::string::npos)
            << c.what;
    }
}

TEST(SavedGame, AFailedWriteKeepsThePreviousFile) {
    struct Case {
        const char* file;
        const char* place;  // of the run.log line
    } cases[] = {
        {"/saves/players.dat", "SavePlayers"},
        {"/debug.dat", "SavePlayers"},
        {"/saves/dump3.dat", "SaveDump"},
        {"/saves/hs.dat", "SaveHighScores"},
    };
    // In each case a folder at the file's .tmp name makes the write fail. The old file must stay
    // byte for byte, the failure must be logged with the writer's name and the path, and both
    // loaders must still accept what is on disk.
    for (const Case& c : cases) {
        std::string home = MakeTempHome();
        FillSampleBoard();
        PlaySlot3(0, 2);
        ASSERT_TRUE(SaveDump());
        // This creates hs.dat, so every case has an earlier file to keep.
        ASSERT_TRUE(ResetHighScores());
        std::vector<uint8_t> old = FileBytes(home + c.file);

        // The folder cannot take the new file: the temporary name beside it
        // is a folder with something inside (folder permissions do not stop
        // the root user the tests may run as).
        ASSERT_EQ(mkdir((home + c.file + ".tmp").c_str(), 0755), 0);
        WriteTextFile(home + c.file + ".tmp/keep", "x");
        // These changes make each new file differ from the old one, so an unchanged file shows the
        // write did not happen.
        CurrentLevel = 3;
        Cells[0].Gem = 40;
        BonusStats[0] = 77;
        // && stops at the first failure. For the board, players.dat and debug.dat the failure
        // comes from SaveDump. For hs.dat, SaveDump succeeds and SaveHighScores is the one that
        // fails.
        EXPECT_FALSE(SaveDump() && SaveHighScores()) << c.file;
        // A new high score is entered after the failed saves, and hs.dat must still hold its old
        // bytes afterwards.
        EnterHighScore("Dan", 999999);

        EXPECT_EQ(FileBytes(home + c.file), old) << c.file << " is as it was";
        std::string log = ReadTextFile(home + "/run.log");
        EXPECT_NE(log.find("-> " + std::string(c.place) + " * Can't write " + home + c.file), std::string::npos)
            << log;
        ResetPlayers();
        EXPECT_TRUE(LoadPlayers()) << c.file << ": what is on disk still loads";
        EXPECT_TRUE(LoadHighScores()) << c.file;
    }
}
