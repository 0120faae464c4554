// The board model, level loading, fill and falls, matching and scoring, and
// the move scan.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "board/cellfile.h"
#include "board/swap.h"
#include "board_fixture.h"
#include "diagnostics/clock.h"
#include "graphics/backgrounds.h"

namespace {

// Time in milliseconds fed to the move scan through SetClockSource. Each test that installs it
// passes nullptr when done.
double fakeNow = 0;
double FakeClock() { return fakeNow; }

}  // namespace

// Rows hold 11 cells. A cell's neighbours lie at offsets 11 (straight down) and 5 and 6 (the
// diagonals), and the cases check that row wrapping, the same cell and indexes off the board are
// refused.
TEST(BoardModel, NeighboursOnTheStandardGrid) {
    StartBoard(FullLevel());
    struct Case {
        int a, b;
        bool neighbours;
    } cases[] = {
        {0, 5, false},   // offset 5, but opposite ends of the row
        {5, 11, false},  // offset 6, wraps to the next row
        {5, 10, true},   // 10 is the lower-left neighbour of 5
        {0, 11, true},   {0, 6, true},  {6, 12, true}, {6, 11, true},
        {57, 57, false},  // never its own neighbour
        {0, -5, false},   // outside the array: no touching Cells
        {110, 121, false},
        {0, 22, false},   // two rows apart
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNeighbour(c.a, c.b), c.neighbours) << c.a << " " << c.b;
    // IsNear refuses indexes off the board on either side, -1 and 501.
    EXPECT_FALSE(IsNear(-1, 0));
    EXPECT_FALSE(IsNear(0, 501));
}

TEST(BoardModel, NeighbourLimitHoldsAtOtherResolutions) {
    StartBoard(FullLevel());
    // The scale factor is 800 / 1280 = 0.625, so the board origin at x 200 moves to 125.
    SetScreenFactors(800, 600);
    SetBoardLayout();
    EXPECT_TRUE(IsNeighbour(5, 10));
    EXPECT_FALSE(IsNeighbour(0, 5));
    EXPECT_DOUBLE_EQ(BoardOriginX, 200 * 0.625);
    // The screen factors and board layout are shared globals, so they are put back to 1280 x 1024
    // for the tests that follow.
    SetScreenFactors(1280, 1024);
    SetBoardLayout();
}

TEST(BoardModel, StagesAndItemValues) {
    struct {
        int level, stage;
    } stages[] = {{1, 1}, {8, 1}, {9, 2}, {17, 2}, {18, 3}, {53, 6}, {54, 7}, {65, 7}};
    // Stage 1 holds levels 1 to 8, stages 2 to 6 hold nine levels each (up to 53), and stage 7
    // holds 54 to 65.
    for (auto s : stages) EXPECT_EQ(StageOf(s.level), s.stage) << s.level;
    // The caption counts levels within their stage: 8 levels in stage 1,
    // nine in stages 2..6, twelve in stage 7.
    struct {
        int level;
        const char* caption;
    } captions[] = {{1, "Stage: 1 Level: 1"}, {8, "Stage: 1 Level: 8"},  {9, "Stage: 2 Level: 1"},
                    {17, "Stage: 2 Level: 9"}, {53, "Stage: 6 Level: 9"}, {65, "Stage: 7 Level: 12"}};
    for (auto c : captions) EXPECT_EQ(StageCaption(c.level), c.caption);
    // Jewels are kinds 1 to 40 and bonus items 41 to 60. Keys, 71 to 80, also count as bonus
    // items.
    EXPECT_TRUE(IsJewel(1) && IsJewel(40) && !IsJewel(41) && !IsJewel(0));
    EXPECT_TRUE(IsBonus(41) && IsBonus(60) && !IsBonus(61) && !IsBonus(70));
    EXPECT_TRUE(IsKey(71) && IsKey(80) && IsBonus(75) && !IsKey(81));
    // Kinds 61 to 70 and kind 0 hold no item.
    EXPECT_TRUE(IsItem(16) && IsItem(45) && IsItem(72) && !IsItem(65) && !IsItem(0));
}

TEST(LevelLoading, KindListsAndTimeLimit) {
    struct Case {
        std::vector<int> allowed;
        std::vector<int> expected;
    } cases[] = {
        {{}, {1, 2}},
        {{7}, {1, 2}},
        {{3, 5, 9}, {3, 5, 9}},
        {{16, 1, 40}, {1, 16}},   // kind 40 has no picture
        {{3, 17}, {1, 2}},        // one kind with a picture is too few
        {{17, 18, 40}, {1, 2}},
    };
    // Allowed kinds that have no picture (such as 40) are dropped, and the rest come out in
    // ascending order; when fewer than two remain, the list falls back to {1, 2}.
    for (const Case& c : cases) {
        LevelSpec spec = FullLevel();
        spec.kinds = c.allowed;
        StartBoard(spec);
        ASSERT_EQ(KindCount, int(c.expected.size()));
        for (size_t k = 0; k < c.expected.size(); ++k) EXPECT_EQ(KindList[k], c.expected[k]);
        // Each cell must be filled only from the resulting list.
        for (int i = 0; i < BOARD_CELLS; ++i) {
            bool inList = false;
            for (int kind : c.expected) inList = inList || Cells[i].Gem == kind;
            EXPECT_TRUE(inList) << "cell " << i << " holds " << Cells[i].Gem;
        }
    }
    EXPECT_DOUBLE_EQ(LevelSeconds, 180);  // LevelTimeLimit 179
    EXPECT_DOUBLE_EQ(TimeLeft, 1.0);
}

TEST(LevelLoading, OnlyMinusOneAllowsAKind) {
    StartBoard(FullLevel());
    ByteWriter info;
    // The info file holds 40 two-byte flags and then a four-byte time limit, 84 bytes in all.
    // Kinds 1 to 3 are written as 1 and kinds 4 to 6 as -1; only the -1 entries count, so the list
    // starts at kind 4.
    for (int k = 0; k < 40; ++k) info.I16(k < 3 ? 1 : (k < 6 ? -1 : 0));
    info.I32(59);
    WriteWholeFile(GamePath("levels/lvl1.dat2"), info.bytes);
    ASSERT_TRUE(LoadLevel(1));
    ASSERT_EQ(KindCount, 3);
    EXPECT_EQ(KindList[0], 4);
    // A limit of 59 gives 60 seconds, one more than the stored value.
    EXPECT_DOUBLE_EQ(LevelSeconds, 60);
}

TEST(LevelLoading, CellsHolesBubblesAndTopCells) {
    LevelSpec spec = FullLevel();
    // Type 0 and any negative type make a hole. A positive type t gives a cell with t - 1 bubbles,
    // so type 4 gives 3.
    spec.types[57] = 0;   // a hole in the middle
    spec.types[46] = -1;  // a negative type is a hole too
    spec.types[30] = 4;   // a jewel in 3 bubbles
    StartBoard(spec);
    EXPECT_FALSE(Cells[57].isExists);
    EXPECT_FALSE(Cells[46].isExists);
    EXPECT_TRUE(Cells[30].isExists);
    EXPECT_EQ(Cells[30].Ice, 3);
    EXPECT_EQ(Cells[31].Ice, 0);
    // Cell 68 is 57 + 11, the cell straight below the hole.
    EXPECT_TRUE(Cells[68].isUpper) << "the cell below a hole is a top cell";
    EXPECT_FALSE(Cells[69].isUpper);
    EXPECT_FALSE(Cells[57].isUpper) << "a hole is no top cell";
    // Top cells: row 0 (11 cells), and the cells below each hole.
    std::vector<int> upper(UpperCells, UpperCells + UpperCount + 1);
    // Top cells: row 0 (11 cells) and 68 below the hole 57; 57 itself is
    // below the hole 46 but is a hole too.
    EXPECT_EQ(upper.size(), 12u);
    // UpperCount is the last index rather than the count, hence the + 1 when copying. The 12
    // entries are the 11 cells of row 0 plus cell 68.
    EXPECT_NE(std::find(upper.begin(), upper.end(), 68), upper.end());

    const CellRecord& c = Cells[12];
    int x, y;
    // A freshly loaded cell starts with both its home and drawn positions at its grid position.
    GridOf(12, &x, &y);
    EXPECT_EQ(c.GridX, x);
    EXPECT_EQ(c.Pos.HomeY, y);
    EXPECT_EQ(c.Pos.DrawY, y);
    EXPECT_EQ(c.Parent, NO_CELL);
    EXPECT_EQ(c.ParentGem, 1);
    EXPECT_EQ(c.colFade, 255);
    EXPECT_EQ(c.TileColours[2], 0x999999);
    EXPECT_EQ(c.ItemColours[0], 0xFFFFFF);
    EXPECT_TRUE(c.Phase >= 0 && c.Phase < 2 * M_PI);
    EXPECT_EQ(CellFx[12].BaseX, x);
    // Level 1 uses background 1.
    EXPECT_EQ(CurrentBackground(), 1);
}

TEST(LevelLoading, ClampsTheLevelNumber) {
    StartBoard(FullLevel());
    LevelSpec last = FullLevel();
    last.timeLimit = 89;
    WriteLevelFiles(65, last);
    // Level numbers above 65 load level 65's files (89 plus 1 gives 90 seconds, on background 7),
    // and 0 loads level 1.
    ASSERT_TRUE(LoadLevel(70));
    EXPECT_DOUBLE_EQ(LevelSeconds, 90);
    EXPECT_EQ(CurrentBackground(), 7);
    ASSERT_TRUE(LoadLevel(0));
    EXPECT_DOUBLE_EQ(LevelSeconds, 180);
    EXPECT_EQ(CurrentLevel, 1) << "the caller sets CurrentLevel";
}

TEST(LevelLoading, MissingOrShortFilesAreReportedAndLeaveTheBoard) {
    StartBoard(FullLevel());
    Cells[3].Gem = 9;
    KeysFoundInLevel[4] = true;
    // No files were written for level 2, so the load fails and the log names the missing layout
    // file.
    EXPECT_FALSE(LoadLevel(2));
    std::string log = ReadTextFile(GamePath("run.log"));
    EXPECT_NE(log.find("lvl2.dat"), std::string::npos) << log;

    // 6011 bytes is not a whole number of 12-byte cell records.
    std::vector<uint8_t> shortLayout(6011, 0);
    WriteWholeFile(GamePath("levels/lvl3.dat"), shortLayout);
    WriteLevelFiles(4, FullLevel());
    // 83 bytes, one fewer than the 84 that an info file takes.
    WriteWholeFile(GamePath("levels/lvl4.dat2"), std::vector<uint8_t>(83, 0xFF));
    EXPECT_FALSE(LoadLevel(3));
    EXPECT_FALSE(LoadLevel(4));
    log = ReadTextFile(GamePath("run.log"));
    EXPECT_NE(log.find("lvl3.dat"), std::string::npos);
    EXPECT_NE(log.find("lvl4.dat2"), std::string::npos);
    // Cell 3 keeps the gem set before the failed loads.
    EXPECT_EQ(Cells[3].Gem, 9) << "a failed load leaves the board alone";
    EXPECT_FALSE(KeysFoundInLevel[4]);
}

TEST(LevelLoading, ValuesOutsideTheirRangesAreRefusedOrBroughtIn) {
    const int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* what;
        // -1 leaves the layout file as written; otherwise cell's 12-byte record is replaced.
        int cell;            // the cell whose record changes, -1 none
        int32_t x, y, type;  // its record
        int timeLimit;
        bool loads;
        int ice;             // bubbles of the cell when it loads
        const char* logged;  // part of the run.log line
    } cases[] = {
        {"hourglass that never runs", -1, 0, 0, 0, -1, false, 0, "time limit -1 outside 0..3599"},
        {"time limit at the integer limit", -1, 0, 0, 0, kMin, false, 0, "time limit"},
        {"hour and more", -1, 0, 0, 0, 3600, false, 0, "time limit 3600"},
        {"longest level", -1, 0, 0, 0, 3599, true, 0, ""},
        {"x at the integer limit", 5, kMax, 0, 1, 179, false, 0, "cell 5 at 2147483647, 0 outside"},
        {"y at the integer limit", 7, 0, kMin, 1, 179, false, 0, "cell 7 at 0, -2147483648"},
        {"a hole far away", 9, 0, 5000, 0, 179, false, 0, "cell 9"},
        {"type 200", 30, 48, 112, 200, 179, true, 8, "1 cell(s) with more than 8 bubbles hold 8"},
        {"type at the integer limit", 30, 48, 112, kMax, 179, true, 8, "more than 8 bubbles"},
        {"eight bubbles", 30, 48, 112, 9, 179, true, 8, ""},
        {"type 0 is a hole", 30, 48, 112, 0, 179, true, 0, ""},
        {"lowest type is a hole", 30, 48, 112, kMin, 179, true, 0, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh board and marks cell 3, so a refused load can be seen to
        // leave it unchanged.
        StartBoard(FullLevel());
        Cells[3].Gem = 9;
        LevelSpec spec = FullLevel();
        spec.timeLimit = c.timeLimit;
        WriteLevelFiles(2, spec);
        if (c.cell >= 0) {
            std::vector<uint8_t> bytes;
            ReadWholeFile(GamePath("levels/lvl2.dat"), &bytes);
            ByteWriter rec;
            rec.I32(c.x);
            rec.I32(c.y);
            rec.I32(c.type);
            // Records are 12 bytes each, x, y and type as 32-bit integers; for cell 30 this
            // overwrites bytes 360 to 371.
            std::copy(rec.bytes.begin(), rec.bytes.end(), bytes.begin() + 12 * c.cell);
            WriteWholeFile(GamePath("levels/lvl2.dat"), bytes);
        }
        EXPECT_EQ(LoadLevel(2), c.loads) << c.what;
        std::string log = ReadTextFile(GamePath("run.log"));
        // An empty logged text matches any log, because find of an empty string returns 0.
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << ": " << log;
        if (!c.loads) {
            EXPECT_EQ(Cells[3].Gem, 9) << c.what << ": a refused level leaves the board alone";
            continue;
        }
        if (c.cell >= 0) {
            // Large types are capped at 8 bubbles, and the lowest type becomes a hole with none.
            EXPECT_EQ(Cells[c.cell].Ice, c.ice) << c.what;
        }
        EXPECT_GE(LevelSeconds, 1) << c.what;
    }
}

TEST(Fill, NoLineIsLeftEvenWithTwoKinds) {
    // Three seeds with only two kinds, where avoiding every line is hardest.
    for (uint64_t seed : {1u, 2u, 3u}) {
        LevelSpec spec = FullLevel();
        spec.kinds = {1, 2};
        StartBoard(spec, seed);
        FillBoard();
        EXPECT_FALSE(BoardHasLine()) << "seed " << seed;
        for (int i = 0; i < BOARD_CELLS; ++i) ASSERT_TRUE(Cells[i].Gem == 1 || Cells[i].Gem == 2);
    }
}

TEST(Fill, ItemsFallWithTheirBubblesAndHolesStopFalls) {
    LevelSpec spec = FullLevel();
    spec.types[24] = 0;  // a hole in column 4 at row 2
    StartBoard(spec);
    FillBoard();
    // Empty cell 35 (below the hole) and cell 13 (in column 4 above the hole).
    Cells[35].Gem = 0;
    Cells[13].Gem = 0;
    // Column 2: cell 23 empty, cell 12 holds a jewel in two bubbles.
    Cells[23].Gem = 0;
    Cells[12].Ice = 2;
    int gem12 = Cells[12].Gem;
    // Three passes are enough for the item in cell 12 to start, pass halfway and arrive in the
    // empty cell 23 below it.
    for (int pass = 0; pass < 3; ++pass) {
        RunCellPass();
        if (pass == 0) {
            // The fall begins on the very first pass.
            EXPECT_TRUE(Cells[12].Move);
        }
    }
    EXPECT_EQ(Cells[23].Gem, gem12);
    EXPECT_EQ(Cells[23].Ice, 2) << "the bubbles fall with the item";
    EXPECT_EQ(Cells[12].Ice, 0);
    EXPECT_NE(Cells[35].Gem, 0) << "the cell below a hole is refilled from the top";
    EXPECT_NE(Cells[13].Gem, 0);
    EXPECT_FALSE(Cells[24].isExists);
}

TEST(Fill, AFallTakesTwoStepsAndGrowInTenFrames) {
    StartBoard(FullLevel());
    FillBoard();
    Cells[11].Gem = 0;
    int gem0 = Cells[0].Gem;
    RunCellPass();  // starts and moves half way
    EXPECT_TRUE(Cells[0].Move);
    // After one pass, the falling item is drawn at 28, halfway to the cell below.
    EXPECT_DOUBLE_EQ(Cells[0].Pos.DrawY, 28);
    EXPECT_FALSE(NothingFalling);
    RunCellPass();  // arrives
    EXPECT_FALSE(Cells[0].Move);
    EXPECT_EQ(Cells[11].Gem, gem0);
    EXPECT_NE(Cells[0].Gem, 0) << "the top cell is refilled at once";
    // The refilled top cell is drawn at its own home position again.
    EXPECT_DOUBLE_EQ(Cells[0].Pos.DrawY, 0);

    StartBoard(FullLevel());
    FillBoard();
    // Every cell starts shrunk to -40 * ScaleX; the grow-in must bring them back to 0 in exactly
    // ten passes.
    for (int i = 0; i < BOARD_CELLS; ++i) Cells[i].Pos.Size = -40 * ScaleX;
    GrowIn = GrowInRunning = true;
    int frames = 0;
    // The cap of 50 keeps a grow-in that never ends from hanging the test.
    while (GrowIn && frames < 50) {
        RunCellPass();
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(Cells[57].Pos.Size, 0);
}

// A board without lines, kinds 1..5, with a free kind for building lines.
void StartPlainBoard() {
    // FullLevel allows kinds 1 to 5; FillBoard leaves no line, so only the cells a test places can
    // match.
    StartBoard(FullLevel());
    FillBoard();
}

TEST(Matching, ScoresForLinesChainsAndGold) {
    struct Case {
        const char* name;
        std::initializer_list<int> line;
        bool gold;
        double cascadeBefore;
        int pointsEach;
        // matchCount is the MatchCount expected after FindMatches.
        int matchCount;
    } cases[] = {
        {"vertical line on plain tiles", {0, 11, 22}, false, 0, 25, 1},
        {"the same over gold tiles", {0, 11, 22}, true, 0, 1, 1},
        {"diagonal line (axis 6)", {0, 6, 12}, false, 0, 25, 1},
        {"diagonal line (axis 5)", {5, 10, 15}, false, 0, 25, 1},
        {"line of four", {0, 11, 22, 33}, false, 0, 38, 2},
        {"second pass of a chain", {0, 11, 22}, false, 1, 26, 1},
    };
    for (const Case& c : cases) {
        StartPlainBoard();
        // Kind 9 is outside the board's kinds 1 to 5, so the placed cells form the only line.
        Place(9, c.line);
        for (int cell : c.line) Cells[cell].Gnd = c.gold ? 1 : 0;
        Cascade = c.cascadeBefore;
        Score = 0;
        FindMatches();
        EXPECT_EQ(MatchCount, c.matchCount) << c.name;
        for (int cell : c.line) {
            EXPECT_EQ(Cells[cell].Disappear, CELL_MATCHED) << c.name;
            EXPECT_FALSE(Cells[cell].isAvailable);
        }
        // StepUntilIdle runs the removal to its end, which must take at least one step.
        EXPECT_GT(StepUntilIdle(c.line), 0) << c.name;
        // The score is the points of each cell times the cell count. For example, a line of four
        // at 38 each gives 152, and the second chain pass gives 26 * 3 = 78.
        EXPECT_EQ(Score, c.pointsEach * int(c.line.size())) << c.name;
        for (int cell : c.line) {
            // Every matched cell ends up gilded, and GoldFlash is 1 only on cells that were not
            // gold before.
            EXPECT_EQ(Cells[cell].Gnd, 1) << c.name;
            EXPECT_EQ(CellFx[cell].Text, std::to_string(c.pointsEach)) << c.name;
            EXPECT_TRUE(CellFx[cell].Visible);
            EXPECT_EQ(Cells[cell].GoldFlash, c.gold ? 0.0 : 1.0) << c.name;
        }
    }
}

TEST(Matching, LineRotationsFollowTheAxis) {
    struct {
        std::initializer_list<int> line;
        double rotation;
    } cases[] = {{{0, 11, 22}, M_PI / 2}, {{5, 10, 15}, M_PI / 6}, {{0, 6, 12}, -M_PI / 6}};
    for (auto& c : cases) {
        StartPlainBoard();
        Place(9, c.line);
        FindMatches();
        for (int cell : c.line) EXPECT_DOUBLE_EQ(Cells[cell].Rotation, c.rotation);
    }
}

TEST(Matching, WhatNeverMatches) {
    StartPlainBoard();
    Place(45, {22, 33, 44});  // three equal bonus items in a column
    Place(72, {2, 13, 24});   // three equal keys
    Place(7, {0, 5, 10});     // offsets of 5, but 0 and 5 lie at opposite ends of row 0
    Place(8, {11, 16, 21});   // 11 and 16: offset 5 wrapping a row end
    FindMatches();
    EXPECT_EQ(MatchCount, 0);
    // With no match found, the chain counter stays at 0.
    EXPECT_EQ(Cascade, 0);
}

TEST(Matching, BubblesBurstOneLayerPerMatch) {
    StartPlainBoard();
    // Three bubbles on the middle cell need four matches before the jewel itself goes.
    Cells[11].Ice = 3;
    for (int match = 1; match <= 4; ++match) {
        Place(9, {0, 11, 22});
        Score = 0;
        Cascade = 0;
        FindMatches();
        ASSERT_GT(StepUntilIdle({0, 11, 22}), 0);
        if (match <= 3) {
            EXPECT_EQ(Cells[11].Ice, 3 - match);
            EXPECT_EQ(Cells[11].Gem, 9) << "the jewel stays while a bubble bursts";
            EXPECT_EQ(Cells[11].Gnd, 0) << "a burst bubble does not gild";
            EXPECT_TRUE(Cells[11].isAvailable);
            EXPECT_EQ(Cells[11].colFade, 255);
            EXPECT_EQ(Score, 25 + 25 + 25);  // 25 each; the bubble cell adds p + 1 - 1
        } else {
            EXPECT_EQ(Cells[11].Gnd, 1) << "the fourth match removes the jewel";
        }
        // Put the removed neighbours back so the next match can form.
        for (int i = 0; i < BOARD_CELLS; ++i)
            if (Cells[i].Gem == 9 && i != 11) Cells[i].Gem = 1 + (i % 3);
        // Cells 0 and 22 lose their gold, so each round scores as a line on plain tiles.
        Cells[0].Gnd = Cells[22].Gnd = 0;
    }
}

TEST(Matching, TheScoreHoldsWithinItsRange) {
    struct Case {
        int32_t score;
        double points;
        int32_t expected;
    } cases[] = {
        {100, 25, 125},
        {MAX_SCORE - 10, 25, MAX_SCORE},
        {MAX_SCORE, 1e300, MAX_SCORE},
        {5, -1e300, 0},
        {5, std::numeric_limits<double>::quiet_NaN(), 5},
        {5, std::numeric_limits<double>::infinity(), MAX_SCORE},
    };
    // AddScore keeps Score within 0 to MAX_SCORE: +infinity goes to MAX_SCORE, -1e300 to 0, and
    // NaN leaves Score unchanged.
    for (const Case& c : cases) {
        Score = c.score;
        AddScore(c.points);
        EXPECT_EQ(Score, c.expected) << c.score << " + " << c.points;
    }
}

TEST(Matching, PointsNeverFallBelowOne) {
    StartPlainBoard();
    CellFx[0].Points = 1;
    MatchCount = 0;
    MatchPoints = 5;
    Cascade = 0;  // 1 + 0 - 1 = 0, shown and counted as 1
    // A cell's points are floored at 1.
    EXPECT_EQ(CellPoints(0), 1);
}

TEST(Matching, ReshuffleDropsIdleCellsButKeepsBubblesAndCellZero) {
    StartPlainBoard();
    Cells[40].Ice = 2;
    int gem40 = Cells[40].Gem;
    int gem0 = Cells[0].Gem;
    Reshuffle();
    // Cell 0 and the cell holding bubbles stay where they are; other cells, such as 41, leave to
    // be refilled.
    EXPECT_EQ(Cells[0].Disappear, CELL_IDLE);
    EXPECT_EQ(Cells[40].Disappear, CELL_IDLE);
    EXPECT_EQ(Cells[41].Disappear, CELL_RESHUFFLE_LEAVING);
    // Passes run until cell 41 has returned, up to 200.
    for (int pass = 0; pass < 200 && Cells[41].Disappear != CELL_IDLE; ++pass) RunCellPass();
    EXPECT_EQ(Cells[41].Disappear, CELL_IDLE);
    EXPECT_EQ(Cells[40].Gem, gem40);
    EXPECT_EQ(Cells[0].Gem, gem0);
    // The returning cell ends at its home position.
    EXPECT_DOUBLE_EQ(Cells[41].Pos.DrawY, Cells[41].Pos.HomeY);
}

// Fills the board so that no swap can form a line: a checkerboard of
// stripes along the three axes needs four kinds in a repeating pattern.
void StartBoardWithoutMoves() {
    LevelSpec spec = FullLevel();
    spec.kinds = {1, 2, 3, 4, 5, 6};
    StartBoard(spec);
    // Kinds 1 + i are all different, so no swap can line up three equal items.
    for (int i = 0; i < BOARD_CELLS; ++i) Cells[i].Gem = 1 + i;  // all different: nothing to match
}

TEST(MoveScan, CountsMovesOneCellPerFrame) {
    StartPlainBoard();
    SetClockSource(FakeClock);
    fakeNow = 1000;
    ResetMoveScan();
    int result = -1, frames = 0;
    while (result < 0 && frames < 200) {
        result = MoveScanStep();
        ++frames;
    }
    // With the clock held still, the scan ends after 115 frames.
    EXPECT_EQ(frames, 115);
    EXPECT_GT(result, 0);
    EXPECT_EQ(MovesFound % 2, 0) << "moves away from cell 0 are found from both cells";
    // Found moves are stored from index 1, and only the first MAX_MOVES of them, so MovesFound may
    // be larger than the number stored.
    for (int k = 1; k <= MovesFound && k <= MAX_MOVES; ++k) {
        EXPECT_TRUE(IsNeighbour(MoveFrom[k], MoveTo[k]));
        EXPECT_TRUE(SwapWouldMatch(MoveFrom[k], MoveTo[k]));
    }
    SetClockSource(nullptr);
}

TEST(MoveScan, PairRules) {
    StartPlainBoard();
    Cells[11].Ice = 1;
    // Cell 11 now holds a bubble, so the pair (0, 11) is refused.
    EXPECT_FALSE(CanSwapPair(0, 11)) << "a jewel in a bubble never moves";
    Cells[1].Gem = Cells[6].Gem;
    EXPECT_FALSE(CanSwapPair(1, 6)) << "equal items";
    Cells[2].Gem = 0;
    // Cell 2 has been emptied, so it cannot be swapped.
    EXPECT_FALSE(CanSwapPair(2, 8));
    Cells[3].Gem = 45;
    Cells[9].Gem = 2;
    EXPECT_TRUE(CanSwapPair(3, 9)) << "a bonus swaps with a jewel";
    EXPECT_FALSE(CanSwapPair(4, 4));
    // A cell paired with itself and an index off the board are both refused.
    EXPECT_FALSE(CanSwapPair(4, -11));
}

TEST(MoveScan, CellZeroCountsAsHalfAMove) {
    StartBoardWithoutMoves();
    // One move: swapping 0 and 11 puts kind 30 at 11, in line with 22 and 33.
    Cells[0].Gem = 30;
    Cells[22].Gem = 30;
    Cells[33].Gem = 30;
    // Swapping 0 and 11 puts 30 at 11: line 11, 22, 33.
    int result = -1;
    // Each frame scans one cell, and 200 frames is a cap well beyond the 115 the full scan took
    // above.
    for (int f = 0; f < 200 && result < 0; ++f) result = MoveScanStep();
    EXPECT_EQ(MovesFound, 1) << "found only from cell 11";
    EXPECT_EQ(result, 0) << "half a move rounds to the even neighbour";
}

TEST(MoveScan, NoMovesRunsBothBannersThenReshuffles) {
    StartBoardWithoutMoves();
    FrameScale = 1;
    int frames = 0;
    bool sawReshuffling = false;
    while (frames < 2000) {
        // The scan only advances while the board is idle, so the flag is set again before each
        // frame.
        BoardIdle = true;
        MoveScanFrame();
        sawReshuffling = sawReshuffling || ReshufflePhase;
        ++frames;
        // Cell 1 starting to leave means the reshuffle has begun, which ends the wait.
        if (Cells[1].Disappear == CELL_RESHUFFLE_LEAVING) break;
    }
    EXPECT_EQ(MovesText, "0");
    EXPECT_TRUE(sawReshuffling);
    EXPECT_FALSE(NoMovesShowing);
    EXPECT_EQ(Cells[1].Disappear, CELL_RESHUFFLE_LEAVING);
    // Cell 0 stays out of the reshuffle, as in Reshuffle's own test.
    EXPECT_EQ(Cells[0].Disappear, CELL_IDLE);
    EXPECT_LT(frames, 2000);
}

TEST(MoveScan, HintAfterTenSecondsOfRestAndBusyResets) {
    StartPlainBoard();
    SetClockSource(FakeClock);
    fakeNow = 5000;
    ResetMoveScan();
    auto runScan = [] {
        int result = -1;
        for (int f = 0; f < 200 && result < 0; ++f) {
            BoardIdle = true;
            result = MoveScanStep();
        }
        return result;
    };
    runScan();
    EXPECT_FALSE(HintOn) << "no hint before ten seconds";
    // 10001 ms after the start is just over ten seconds of rest.
    fakeNow = 5000 + 10001;
    runScan();
    EXPECT_TRUE(HintOn);
    EXPECT_TRUE(IsNeighbour(HintA, HintB));
    // A busy board restarts the scan and clears the text.
    BoardIdle = false;
    // A busy board returns -1, shows "--", clears the hint and restarts the scan at index 0.
    EXPECT_EQ(MoveScanStep(), -1);
    EXPECT_EQ(MovesText, "--");
    EXPECT_FALSE(HintOn);
    EXPECT_EQ(MoveScanIndex, 0);
    SetClockSource(nullptr);
}

TEST(CellFile, RecordIs330BytesAndRoundTrips) {
    StartPlainBoard();
    CellRecord c = Cells[37];
    c.Disappear = CELL_VANISHING;
    c.Rotation = -M_PI / 6;
    c.GoldFlash = 0.45;
    // The reserved bytes are set to values that are not zero so that the round trip must carry
    // them through.
    c.Reserved1[3] = 0x5A;
    c.Reserved5[15] = 0xA5;
    c.Pos.Reserved[1] = 2.5;
    c.Front = true;
    ByteWriter w;
    WriteCellRecord(w, c);
    ASSERT_EQ(w.bytes.size(), size_t(CELL_RECORD_BYTES));
    // Spot checks of the layout: Gem at 208, isExists at 10, GoldFlash last.
    ByteReader at(w.bytes);
    at.Skip(208);
    EXPECT_EQ(at.I32(), c.Gem);
    // isExists is written as two bytes, both 0xFF for true.
    EXPECT_EQ(w.bytes[10], 0xFF);
    EXPECT_EQ(w.bytes[11], 0xFF);
    ByteReader tail(w.bytes);
    // GoldFlash fills the last 8 bytes, 322 to 329.
    tail.Skip(322);
    EXPECT_DOUBLE_EQ(tail.F64(), 0.45);

    ByteReader r(w.bytes);
    CellRecord back;
    ASSERT_TRUE(ReadCellRecord(r, &back));
    ByteWriter again;
    WriteCellRecord(again, back);
    EXPECT_EQ(again.bytes, w.bytes) << "byte for byte";

    // One byte short of a full record must fail and leave the target unchanged, so Gem keeps its
    // default of 0.
    ByteReader shortRecord(w.bytes.data(), 329);
    CellRecord untouched;
    EXPECT_FALSE(ReadCellRecord(shortRecord, &untouched));
    EXPECT_EQ(untouched.Gem, 0);
}

TEST(ShippedLevels, EveryLevelLoads) {
    std::string gameDir = GEM_GAME_DIR;
    SetHomeDir(gameDir);
    // Skips the test when the level files have not been generated in the game folder.
    if (!GameFileExists("levels/lvl1.dat")) GTEST_SKIP() << "levels not generated in " << gameDir;
    SetScreenFactors(1280, 1024);
    for (int n = 1; n <= 65; ++n) {
        // Decoding and encoding again gives the shipped bytes back.
        std::vector<uint8_t> layoutBytes, infoBytes;
        ASSERT_TRUE(ReadWholeFile(GamePath(LevelLayoutName(n)), &layoutBytes));
        ASSERT_TRUE(ReadWholeFile(GamePath(LevelInfoName(n)), &infoBytes));
        static LevelCellRecord layout[LEVEL_RECORDS];
        LevelInfoRecord info;
        ASSERT_TRUE(ParseLevelLayout(layoutBytes.data(), layoutBytes.size(), layout));
        ASSERT_TRUE(ParseLevelInfo(infoBytes.data(), infoBytes.size(), &info));
        ByteWriter w;
        // Writing x, y and type back as 32-bit integers must rebuild the layout file byte for
        // byte.
        for (const LevelCellRecord& rec : layout) {
            w.I32(rec.X);
            w.I32(rec.Y);
            w.I32(rec.Type);
        }
        EXPECT_EQ(w.bytes, layoutBytes) << n;
        ByteWriter wi;
        // The info file is rebuilt from its two-byte allowed flags followed by the time limit.
        for (bool allowed : info.Allowed) wi.Bool16(allowed);
        wi.I32(info.LevelTimeLimit);
        EXPECT_EQ(wi.bytes, infoBytes) << n;

        ASSERT_TRUE(LoadLevel(n)) << n;
        SetBoardLayout();
        FillBoard();
        EXPECT_FALSE(BoardHasLine()) << n;
        int cells = 0;
        for (int i = 0; i < BOARD_CELLS; ++i) cells += Cells[i].isExists;
        EXPECT_GE(cells, 20) << n;
        EXPECT_GE(KindCount, 2) << n;
        // UpperCount is the last index, so UpperCount + 1 cells must fit in MAX_UPPER_CELLS.
        EXPECT_LE(UpperCount + 1, MAX_UPPER_CELLS) << n;
        EXPECT_GT(LevelSeconds, 0) << n;
    }
}

TEST(BoardModel, FloatingTextRisesFadesAndEnds) {
    StartPlainBoard();
    PointsText& fx = CellFx[20];
    fx.Visible = true;
    fx.Alpha = 255;
    fx.RiseSpeed = -0.4;
    fx.RiseAccel = 0.004;
    fx.Rise = 0;
    fx.BaseY = 100;
    StepPointsText(20);
    // One step adds the acceleration to the speed (-0.4 + 0.004) and moves the text by twice the
    // new speed, which gives 100 - 0.792, while alpha drops by 7.
    EXPECT_DOUBLE_EQ(fx.RiseSpeed, -0.396);
    EXPECT_DOUBLE_EQ(fx.ShownY, 100 - 0.792);
    EXPECT_EQ(fx.Alpha, 248);
    int steps = 1;
    while (fx.Visible && steps < 100) {
        StepPointsText(20);
        ++steps;
    }
    // After 36 steps alpha is 255 - 252 = 3; the 37th step takes it below zero, so the text hides
    // and its alpha and rise are reset.
    EXPECT_EQ(steps, 37) << "255 / 7 steps of 10 ms, then it ends";
    EXPECT_EQ(fx.Alpha, 255);
    EXPECT_EQ(fx.Rise, 0);
}
