// The particles of the bomb, the seismic gem, the gun and the cannonball:
// what they target, how far they reach, what they hit, and which of them
// hold the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "bonus/effects.h"
#include "bonus_fixture.h"
#include "board/game_frame.h"
#include "diagnostics/app_state.h"
#include "diagnostics/random.h"

namespace {

// Counts the records of the shared BonusEffects table that are in use and of the given kind,
// adding one per match. The bomb test's frame loop also uses the count as a flag, going on while
// any record of that kind is alive.
int UsedEffects(EffectKind kind) {
    int n = 0;
    for (const BonusEffect& e : BonusEffects) n += e.Used && e.Kind == kind;
    return n;
}

// Gives the screen point of a cell's grid position. The hit tests and the CellAtPoint checks use
// this point as the cell's centre.
void CellCentre(int c, double* x, double* y) {
    *x = TileScreenX(Cells[c].GridX);
    *y = TileScreenY(Cells[c].GridY);
}

// Board distance in cells between the centres of two cells.
double CellsApart(int a, int b) {
    // Dividing by 56 turns grid units into cells. For example, two cells 112 grid units apart in
    // one direction give 2.0, and a diagonal neighbour gives √2 ≈ 1.41.
    return std::hypot(Cells[a].GridX - Cells[b].GridX, Cells[a].GridY - Cells[b].GridY) / 56.0;
}

// The result includes the cell that launched the effect when that cell was marked CELL_MATCHED
// itself, so callers erase it before they measure anything.
std::set<int> ActivatedCells() {
    std::set<int> hit;
    for (int c = 0; c < BOARD_CELLS; ++c)
        if (Cells[c].Disappear == CELL_MATCHED) hit.insert(c);
    return hit;
}

}  // namespace

// For each gold level, a bomb at the centre of a full board runs until its arms end. The test then
// checks the last angle an arm reached, the farthest it moved from its start and the band of
// distances the hit cells lie in.
TEST_F(BonusBoardTest, ABombSweepsFurtherWithEachGoldLevel) {
    struct Case {
        int gold;
        double sweep;      // degrees each arm turns before it ends
        double maxRadius;  // in rings (6 percent of the screen)
        // nearest and farthest are the lower and upper bounds that the farthest hit cell must fall
        // between.
        double nearest, farthest;  // how far, in cells, the farthest cell hit lies
    } const cases[] = {
        {0, 125, 1.24, 1.0, 1.1}, {1, 190, 2.0, 1.9, 2.1}, {2, 255, 2.24, 1.9, 2.6}, {3, 385, 3.24, 2.9, 3.6}};
    const int bomb = 57;  // the middle of the board
    for (const Case& c : cases) {
        // Each case starts a fresh, filled level, so cells that the previous gold level matched do
        // not count again.
        StartBoard(FullLevel());
        FillBoard();
        // HitCell skips cells that are not available, so every cell is made available here so that
        // the sweep can reach all of them.
        for (int i = 0; i < BOARD_CELLS; ++i) Cells[i].isAvailable = true;
        // Gold level of item 1, which is the bomb, as its launch kind shows.
        SetGoldLevel(1, c.gold);
        Cells[bomb].Gem = GEM_BOMB;
        Cells[bomb].Disappear = CELL_MATCHED;
        LaunchEffect(bomb, EFFECT_BOMB);
        // One bomb launches three arm records.
        ASSERT_EQ(UsedEffects(EFFECT_BOMB), 3);
        EXPECT_TRUE(EffectsHoldBoard());
        FrameScale = 0.1;  // fine steps: the sweep's end shows to 1.5 degrees
        double lastSweep = 0, maxRadius = 0;
        // The 2000-frame cap only guards the loop. The loop stops once no bomb record is in use.
        for (int frame = 0; frame < 2000 && UsedEffects(EFFECT_BOMB); ++frame) {
            StepBombArms();
            MoveEffects();
            for (const BonusEffect& e : BonusEffects) {
                // Only in-use records with P2 equal to zero are measured. lastSweep keeps their
                // Progress from the last frame in which one was still alive.
                if (!e.Used || e.P2 != 0) continue;
                lastSweep = e.Progress;
                // The radius is measured in rings: each offset is divided by 6 percent of its
                // screen axis. For example, an arm 12·PercentX right of its start and level with
                // it gives 2.0.
                maxRadius = std::max(maxRadius, std::hypot((e.CurX - e.StartX) / (6 * PercentX),
                                                           (e.CurY - e.StartY) / (6 * PercentY)));
            }
        }
        // Once the arms are gone, nothing of the bomb holds the board.
        EXPECT_FALSE(EffectsHoldBoard()) << "gold level " << c.gold;
        EXPECT_NEAR(lastSweep, c.sweep, 1.6) << "gold level " << c.gold;
        EXPECT_NEAR(maxRadius, c.maxRadius, 0.05) << "gold level " << c.gold;
        std::set<int> hit = ActivatedCells();
        hit.erase(bomb);
        double farthest = 0;
        for (int h : hit) farthest = std::max(farthest, CellsApart(h, bomb));
        // Six is the smallest count accepted at any gold level, even gold 0, whose farthest hit
        // lies 1.0 to 1.1 cells away.
        EXPECT_GE(hit.size(), 6u) << "gold level " << c.gold << ": at least the ring round the bomb";
        EXPECT_LE(farthest, c.farthest) << "gold level " << c.gold;
        EXPECT_GE(farthest, c.nearest) << "gold level " << c.gold;
        // Every cell the arms set off records the bomb cell as its parent.
        for (int h : hit) EXPECT_EQ(Cells[h].Parent, bomb);
    }
    // FrameScale is shared state, so it goes back to 1 for the tests that follow.
    FrameScale = 1;
}

TEST_F(BonusBoardTest, TheSeismicGemTargetsEveryIdleItemOfItsPartnersKind) {
    // The cells cycle through kinds 1 to 4, so kind 5 stands only where Place puts it.
    for (int i = 0; i < BOARD_CELLS; ++i) Cells[i].Gem = 1 + i % 4;
    Place(5, {0, 12, 40, 41, 77, 99});
    Cells[41].Disappear = CELL_VANISHING;  // already going
    Cells[40].Gem = GEM_RAINBOW;
    Cells[40].ParentGem = 5;  // it was swapped with a jewel of kind 5
    Cells[40].Disappear = CELL_MATCHED;
    LaunchEffect(40, EFFECT_RAINBOW);
    std::set<int> targets;
    for (const BonusEffect& e : BonusEffects)
        if (e.Used) targets.insert(e.Target);
    // Of the six kind-5 cells, cell 40 has become the gem itself, and cells 0 and 41 are left out,
    // which leaves three targets.
    EXPECT_EQ(targets, (std::set<int>{12, 77, 99})) << "cell 0 and a vanishing cell are never targets";

    // Clearing the table first makes sure the second set of targets comes from the second launch
    // alone.
    ClearEffects();
    Place(GEM_BOMB, {20, 30});
    Cells[40].ParentGem = GEM_BOMB;  // swapped with a bomb: the bombs are its targets
    LaunchEffect(40, EFFECT_RAINBOW);
    targets.clear();
    for (const BonusEffect& e : BonusEffects)
        if (e.Used) targets.insert(e.Target);
    EXPECT_EQ(targets, (std::set<int>{20, 30}));
}

// Two kind-5 cells give two seismic particles. The loop moves them until none holds the board,
// with 1000 steps as a cap.
TEST_F(BonusBoardTest, SeismicParticlesHoldTheBoardAndHitTheirTargetsOnArrival) {
    for (int i = 0; i < BOARD_CELLS; ++i) Cells[i].Gem = 1 + i % 4;
    Place(5, {12, 99});
    Cells[40].Gem = GEM_RAINBOW;
    Cells[40].ParentGem = 5;
    LaunchEffect(40, EFFECT_RAINBOW);
    ASSERT_EQ(UsedEffects(EFFECT_RAINBOW), 2);
    int steps = 0;
    while (EffectsHoldBoard() && steps < 1000) {
        MoveEffects();
        ++steps;
    }
    // Staying under the cap shows that the particles end by themselves.
    EXPECT_LT(steps, 1000);
    EXPECT_EQ(Cells[12].Disappear, CELL_MATCHED);
    EXPECT_EQ(Cells[99].Disappear, CELL_MATCHED);
    // A hit cell records both the gem's cell and the gem's kind as its parent.
    EXPECT_EQ(Cells[99].Parent, 40);
    EXPECT_EQ(Cells[99].ParentGem, GEM_RAINBOW);
}

// The expected shot counts are 2, 4, 6 and 8 for gold levels 0 to 3, limited by the number of
// plain (Gnd 0) tiles. For example, with 3 plain tiles at gold 3, three shots are fired, and with
// none, no shot is fired.
TEST_F(BonusBoardTest, AGunFiresDistinctShotsAtPlainTilesOnly) {
    struct Case {
        int gold;
        int plainCells;
        int shots;
    } const cases[] = {{0, 116, 2}, {1, 116, 4}, {2, 116, 6}, {3, 116, 8}, {3, 3, 3}, {3, 0, 0}};
    // A fixed seed makes the targets chosen at random the same on every run.
    SeedRandom(2);
    for (const Case& c : cases) {
        ClearEffects();
        SetGoldLevel(2, c.gold);
        int plain = 0;
        for (int i = 0; i < BOARD_CELLS; ++i) {
            Cells[i].Disappear = CELL_IDLE;
            // The first plainCells existing cells become plain tiles and all others golden. plain
            // counts only existing cells, so holes do not use up the quota.
            Cells[i].Gnd = (Cells[i].isExists && plain < c.plainCells) ? 0 : 1;
            plain += Cells[i].isExists && Cells[i].Gnd == 0;
        }
        int gun = 60;
        Cells[gun].Gem = GEM_GUN;
        Cells[gun].Disappear = CELL_MATCHED;
        LaunchEffect(gun, EFFECT_GUN);
        int expected = std::min(c.shots, c.plainCells);
        // GunTargets[0] holds the number of targets, and the targets follow from index 1.
        ASSERT_EQ(GunTargets[0], expected) << "gold " << c.gold << ", " << c.plainCells << " plain cells";
        EXPECT_EQ(UsedEffects(EFFECT_GUN), expected);
        std::set<int> targets(GunTargets + 1, GunTargets + 1 + GunTargets[0]);
        EXPECT_EQ(int(targets.size()), expected) << "never the same cell twice";
        for (int t : targets) {
            EXPECT_EQ(Cells[t].Gnd, 0) << "never a golden tile";
            EXPECT_NE(t, gun);
        }
        // Unlike bomb arms, gun shots leave the board free.
        EXPECT_FALSE(EffectsHoldBoard()) << "shots do not hold the board";
    }
}

TEST_F(BonusBoardTest, CannonballsFlyOffTheBoardAndEndAfterTheirSixtySteps) {
    const int edge = 5;  // top of the rightmost column
    Cells[edge].Gem = GEM_CORE;
    Cells[edge].Disappear = CELL_MATCHED;
    LaunchEffect(edge, EFFECT_CORE);
    // A cannonball gem launches six balls, and they do not hold the board either.
    ASSERT_EQ(UsedEffects(EFFECT_CORE), 6);
    EXPECT_FALSE(EffectsHoldBoard());
    bool offBoard = false;
    // The loop makes CORE_TICKS − 1 moves, so the single MoveEffects after it is the one that ends
    // the balls.
    for (int step = 1; step < CORE_TICKS; ++step) {
        MoveEffects();
        for (const BonusEffect& e : BonusEffects)
            if (e.Used && CellAtPoint(e.CurX, e.CurY) < 0) offBoard = true;
    }
    EXPECT_EQ(UsedEffects(EFFECT_CORE), 6) << "still flying after 59 steps";
    EXPECT_TRUE(offBoard) << "some balls leave the board";
    MoveEffects();
    EXPECT_EQ(UsedEffects(EFFECT_CORE), 0) << "all end at the sixtieth step";
    std::set<int> hit = ActivatedCells();
    hit.erase(edge);
    // Besides the launching cell, the balls must have set off at least one cell on their way.
    EXPECT_FALSE(hit.empty());
}

TEST_F(BonusBoardTest, TwoHitTestsInARowFindingOneCellActivateItOnce) {
    double x, y;
    CellCentre(40, &x, &y);
    Cells[60].Gem = GEM_CORE;
    // Two cannonballs at the same point: the first sets the cell off.
    for (int k = 0; k < 2; ++k) {
        // Both records are built by hand with the same start point, the centre of cell 40, and
        // with cell 60 as their source.
        BonusEffect& e = BonusEffects[FindFreeEffect()];
        e = BonusEffect();
        e.Used = true;
        e.Kind = EFFECT_CORE;
        e.Source = 60;
        e.StartX = e.P1 = x;
        e.StartY = e.P2 = y;
    }
    MoveEffects();
    EXPECT_EQ(Cells[40].Disappear, CELL_MATCHED);
    // Putting the cell back to idle shows whether the second pass hits it again. LastHit, which
    // stays at 40, is what stops the repeat.
    Cells[40].Disappear = CELL_IDLE;  // as if the first hit had already been taken
    MoveEffects();
    EXPECT_EQ(Cells[40].Disappear, CELL_IDLE) << "the same cell twice in a row is not hit again";
    EXPECT_EQ(LastHit, 40);
}

// HitCell leaves three kinds of cell untouched: a cell that is already vanishing, a cell whose gem
// is 0, and a cell that is not available.
TEST_F(BonusBoardTest, ACellAlreadyGoingIsNotSetOffAgain) {
    Cells[40].Gem = GEM_CHEST;
    Cells[40].Disappear = CELL_VANISHING;
    HitCell(40, 60);
    EXPECT_EQ(Cells[40].Disappear, CELL_VANISHING);
    Cells[41].Gem = 0;  // its new item is still falling in
    HitCell(41, 60);
    EXPECT_EQ(Cells[41].Disappear, CELL_IDLE);
    Cells[42].isAvailable = false;  // in a swap
    HitCell(42, 60);
    EXPECT_EQ(Cells[42].Disappear, CELL_IDLE);
}

TEST_F(BonusBoardTest, CellAtPointFindsTheCellWithinItsRadius) {
    double x, y;
    CellCentre(40, &x, &y);
    EXPECT_EQ(CellAtPoint(x, y), 40);
    // A point 20 pixels off the centre on each axis is still inside the cell's radius.
    EXPECT_EQ(CellAtPoint(x + 20, y - 20), 40);
    EXPECT_EQ(CellAtPoint(-500, -500), -1);
    CellCentre(0, &x, &y);
    // CellAtPoint never returns cell 0 or a cell that does not exist, even at its exact centre.
    EXPECT_EQ(CellAtPoint(x, y), -1) << "cell 0 is never found";
    Cells[40].isExists = false;
    CellCentre(40, &x, &y);
    EXPECT_EQ(CellAtPoint(x, y), -1) << "nor a hole";
}

// When every record is in use, FindFreeEffect takes record 0 and clears it. Only a bomb record,
// wherever it is in the table, holds the board.
TEST_F(BonusBoardTest, AFullEffectTableTakesOverTheFirstRecord) {
    for (BonusEffect& e : BonusEffects) {
        e.Used = true;
        e.Kind = EFFECT_GUN;
    }
    EXPECT_FALSE(EffectsHoldBoard());
    EXPECT_EQ(FindFreeEffect(), 0);
    EXPECT_FALSE(BonusEffects[0].Used);
    BonusEffects[MAX_EFFECTS - 1].Kind = EFFECT_BOMB;
    EXPECT_TRUE(EffectsHoldBoard()) << "a bomb arm anywhere in the table holds the board";
}

// The clock moves 15 per frame, and GameFrame runs until the arms are gone, with 200 frames as a
// cap.
TEST_F(BonusBoardTest, TheFrameKeepsTheBoardBusyWhileABombSweeps) {
    AppActive = true;
    LastFrameTime = Clock();
    LaunchEffect(57, EFFECT_BOMB);  // the bomb itself already gone: nothing else moves
    AdvanceClock(15);
    GameFrame();
    EXPECT_FALSE(BoardIdle) << "held by the arms alone";
    for (int frame = 0; frame < 200 && EffectsHoldBoard(); ++frame) {
        AdvanceClock(15);
        GameFrame();
        // On every frame, the board is never idle while effects hold it.
        EXPECT_TRUE(!EffectsHoldBoard() || !BoardIdle);
    }
    EXPECT_FALSE(EffectsHoldBoard()) << "the arms end";
}
