// Selection by click and drag, the animated swap and the return of a
// refused swap.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "board/swap.h"
#include "board_fixture.h"

namespace {

void StartSwapBoard() {
    StartBoard(FullLevel());
    FillBoard();
}

// The first PollBoardMouse argument is the button state, and the third must be true for the click
// to count, since IgnoredClicks shows false there as an inactive window.
void Press(int cell) {
    HoverCell = cell;
    PollBoardMouse(true, false, true, true);
}

void Release() { PollBoardMouse(false, false, true, true); }

void Click(int cell) {
    Press(cell);
    Release();
}

// Runs frames until the swap is over; returns the phases seen in order.
std::vector<int> RunSwap(int maxFrames = 200) {
    // A phase is recorded only when it changes, so a phase that lasts several frames appears once;
    // every frame steps the swap and then runs a cell pass.
    std::vector<int> phases;
    for (int f = 0; f < maxFrames && SwapActive; ++f) {
        if (phases.empty() || phases.back() != SwapPhase) phases.push_back(SwapPhase);
        SwapStep();
        RunCellPass();
    }
    return phases;
}

// Two neighbouring cells with different jewels whose exchange forms no line.
bool FindRefusedPair(int* a, int* b) {
    for (int i = 0; i < BOARD_CELLS; ++i)
        for (int d : {11, 5, 6}) {
            int n = i + d;
            // Skips cells off the board, pairs that IsNeighbour rejects, and equal kinds, since
            // StartSwap refuses equal items.
            if (n >= BOARD_CELLS || !IsNeighbour(i, n) || Cells[i].Gem == Cells[n].Gem) continue;
            if (!SwapWouldMatch(i, n)) {
                *a = i;
                *b = n;
                return true;
            }
        }
    return false;
}

}  // namespace

// A second click on the same cell deselects it. A click on an equal neighbour, or on a far cell,
// moves the selection without starting a swap.
TEST(Selection, ClicksSelectMoveAndDeselect) {
    StartSwapBoard();
    Click(40);
    EXPECT_EQ(SelectedCell, 40);
    Click(40);
    EXPECT_EQ(SelectedCell, NO_SELECTION) << "a second click deselects";

    Cells[40].Gem = Cells[51].Gem = 3;  // 51 is below 40: equal neighbours
    Click(40);
    Click(51);
    EXPECT_EQ(SelectedCell, 51) << "an equal neighbour takes the selection";
    EXPECT_FALSE(SwapActive);

    Click(90);
    EXPECT_EQ(SelectedCell, 90) << "a far cell is selected instead";
    EXPECT_FALSE(SwapActive);
}

TEST(Selection, IgnoredClicks) {
    LevelSpec spec = FullLevel();
    spec.types[30] = 0;  // hole
    spec.types[31] = 3;  // two bubbles
    StartBoard(spec);
    FillBoard();
    ResetSwap();
    Click(30);
    EXPECT_EQ(SelectedCell, NO_SELECTION) << "a hole";
    Click(31);
    EXPECT_EQ(SelectedCell, NO_SELECTION) << "a jewel in bubbles";
    // A fall in the last frame blocks selection until NothingFellBefore is set again.
    NothingFellBefore = false;
    Click(40);
    EXPECT_EQ(SelectedCell, NO_SELECTION) << "something fell last frame";
    NothingFellBefore = true;
    Cells[40].isAvailable = false;
    Click(40);
    EXPECT_EQ(SelectedCell, NO_SELECTION) << "the cell is busy";
    Cells[40].isAvailable = true;
    HoverCell = 40;
    // A false second argument stands for a pointer outside the window, so the click is ignored.
    MouseClick(1, false);
    EXPECT_EQ(SelectedCell, NO_SELECTION) << "the pointer is outside the window";
    HoverCell = 40;
    PollBoardMouse(true, false, false, true);
    EXPECT_EQ(SelectedCell, NO_SELECTION) << "the window is inactive";
}

// A refused swap passes phases 1 to 3, then 6 and 7, then runs 1 to 5 back, ending with both kinds
// home, both cells available, the drawing flags off and b at its home height.
TEST(Swapping, RefusedSwapTravelsBack) {
    StartSwapBoard();
    int a, b;
    ASSERT_TRUE(FindRefusedPair(&a, &b));
    int gemA = Cells[a].Gem, gemB = Cells[b].Gem;
    Click(a);
    Click(b);
    ASSERT_TRUE(SwapActive);
    EXPECT_EQ(SwapA, b) << "SwapA is the cell clicked second";
    std::vector<int> phases = RunSwap();
    std::vector<int> expected = {1, 2, 3, 6, 7, 1, 2, 3, 4, 5};
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(Cells[a].Gem, gemA);
    EXPECT_EQ(Cells[b].Gem, gemB);
    EXPECT_TRUE(SwapBack);
    EXPECT_TRUE(Cells[a].isAvailable && Cells[b].isAvailable);
    EXPECT_FALSE(Cells[a].Front || Cells[b].Fronter);
    EXPECT_DOUBLE_EQ(Cells[b].Pos.DrawY, Cells[b].Pos.HomeY);
    EXPECT_EQ(Cells[a].Pos.Size, 0);
}

// Swapping 6 with 11 brings kind 9 into 11, which completes column 0, 11, 22.
TEST(Swapping, SwapThatFormsALineIsAccepted) {
    StartSwapBoard();
    // Column 0: 0 and 22 hold kind 9; 11 holds 8 and its neighbour 6 holds 9.
    Place(9, {0, 22, 6});
    Cells[11].Gem = 8;
    Click(6);
    Click(11);
    std::vector<int> phases = RunSwap();
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(SwapBack);
    // The line 0, 11, 22 was marked at the exchange and scored since.
    for (int pass = 0; pass < 100; ++pass) RunCellPass();
    EXPECT_EQ(Cells[0].Gnd, 1);
    EXPECT_EQ(Cells[11].Gnd, 1);
    EXPECT_EQ(Cells[22].Gnd, 1);
    EXPECT_GE(Score, 75);
}

// Putting a bomb (45) into a pair that would be refused makes the swap accepted: it ends in
// SWAP_RESOLVE without travelling back.
TEST(Swapping, BonusSwapIsAcceptedAndSetOff) {
    StartSwapBoard();
    int a, b;
    ASSERT_TRUE(FindRefusedPair(&a, &b));
    Cells[a].Gem = 45;  // a bomb
    Click(a);
    Click(b);
    // Read after the clicks but before any step, so this is still b's own item, which the exchange
    // then moves to a.
    int partnerGem = Cells[b].Gem;
    std::vector<int> phases;
    for (int f = 0; f < 100 && SwapActive; ++f) {
        phases.push_back(SwapPhase);
        SwapStep();
    }
    EXPECT_EQ(phases.back(), SWAP_RESOLVE);
    EXPECT_FALSE(SwapBack);
    // The bomb now sits in b, set off with a's item as partner.
    EXPECT_EQ(Cells[b].Gem, 45);
    EXPECT_EQ(Cells[b].Disappear, CELL_MATCHED);
    EXPECT_EQ(Cells[b].Parent, a);
    EXPECT_EQ(Cells[b].ParentGem, partnerGem);
}

// Moving onto the neighbour with the button held starts the swap. Further held frames do not start
// another, and the release clears both the selection and DragStartCell.
TEST(Swapping, DragSwapsExactlyOnce) {
    StartSwapBoard();
    int a, b;
    ASSERT_TRUE(FindRefusedPair(&a, &b));
    Press(a);
    EXPECT_EQ(SelectedCell, a);
    HoverCell = b;  // drag onto the neighbour, button still down
    PollBoardMouse(true, false, true, true);
    EXPECT_TRUE(SwapActive);
    int started = SwapA;
    for (int f = 0; f < 5; ++f) PollBoardMouse(true, false, true, true);
    Release();
    EXPECT_EQ(SwapA, started);
    EXPECT_EQ(SelectedCell, NO_SELECTION);
    EXPECT_EQ(DragStartCell, -1);
}

// StartSwap refuses an empty cell, a cell paired with itself, and equal items, and it ignores a
// new pair while a swap runs.
TEST(Swapping, StartSwapRefusesBadPairsAndASecondSwap) {
    StartSwapBoard();
    Cells[1].Gem = 0;
    StartSwap(1, 7);
    EXPECT_FALSE(SwapActive) << "an empty cell";
    StartSwap(2, 2);
    EXPECT_FALSE(SwapActive);
    Cells[3].Gem = Cells[9].Gem;
    StartSwap(3, 9);
    EXPECT_FALSE(SwapActive) << "equal items";
    Cells[40].Gem = 1;
    Cells[51].Gem = 2;
    StartSwap(40, 51);
    ASSERT_TRUE(SwapActive);
    StartSwap(60, 71);
    EXPECT_EQ(SwapA, 40) << "a running swap refuses another";
}

TEST(Hover, AnyPointInsideATileHoversIt) {
    for (auto size : {std::pair<int, int>{1280, 1024}, {800, 600}}) {
        SetScreenFactors(size.first, size.second);
        StartSwapBoard();
        SetScreenFactors(size.first, size.second);
        SetBoardLayout();
        double cx = TileScreenX(Cells[57].GridX), cy = TileScreenY(Cells[57].GridY);
        // The radius scales with width: at 800 wide it is 32 × 800 / 1280 = 20 px.
        double r = 32 * size.first / 1280.0;  // 32 px at 1280 x 1024
        for (int deg = 0; deg < 360; deg += 15) {
            UpdateHoverCell(cx + r * std::cos(deg * M_PI / 180), cy + r * std::sin(deg * M_PI / 180));
            EXPECT_EQ(HoverCell, 57) << size.first << " px wide, " << deg << " degrees";
        }
        // A point far outside the board hovers no cell.
        UpdateHoverCell(5, 5);
        EXPECT_EQ(HoverCell, NO_CELL) << "far outside the board";
    }
    // Between two neighbours there is no gap: every point of the straight
    // way from one cell point to the other hovers one of the two.
    for (int d : {11, 5, 6}) {
        // Uses the layout left by the loop's last size, 800 by 600, and samples the line between
        // the two centres in steps of 0.01.
        double ax = TileScreenX(Cells[57].GridX), ay = TileScreenY(Cells[57].GridY);
        double bx = TileScreenX(Cells[57 + d].GridX), by = TileScreenY(Cells[57 + d].GridY);
        for (double t = 0; t <= 1; t += 0.01) {
            UpdateHoverCell(ax + t * (bx - ax), ay + t * (by - ay));
            EXPECT_TRUE(HoverCell == 57 || HoverCell == 57 + d) << "axis " << d << " at " << t;
        }
    }
}

TEST(Hover, ASlowDragOntoANeighbourSwapsOnce) {
    StartSwapBoard();
    int a, b;
    ASSERT_TRUE(FindRefusedPair(&a, &b));
    double ax = TileScreenX(Cells[a].GridX), ay = TileScreenY(Cells[a].GridY);
    double bx = TileScreenX(Cells[b].GridX), by = TileScreenY(Cells[b].GridY);
    double length = std::hypot(bx - ax, by - ay);
    int swaps = 0;
    bool wasActive = false;
    // The extra 0.1 keeps the end point s == length inside the loop despite rounding.
    for (double s = 0; s <= length + 0.1; s += 6) {  // 6 px a frame, button held all the way
        UpdateHoverCell(ax + (bx - ax) * s / length, ay + (by - ay) * s / length);
        PollBoardMouse(true, false, true, true);
        if (SwapActive && !wasActive) ++swaps;
        wasActive = SwapActive;
    }
    for (int f = 0; f < 10; ++f) PollBoardMouse(true, false, true, true);
    Release();
    EXPECT_EQ(swaps, 1);
    // The cell dragged onto becomes SwapA, just as the second click does.
    EXPECT_EQ(SwapA, b);
    EXPECT_EQ(SwapB, a);
}

TEST(Swapping, RumSwapsOrbitAndAreNeverRefused) {
    StartSwapBoard();
    int a, b;
    ASSERT_TRUE(FindRefusedPair(&a, &b));
    // With the rum on, the same refused pair runs phases 1 to 5 with no return, and the swap uses
    // up the rum.
    RumActive = true;
    StartSwap(a, b);
    std::vector<int> phases = RunSwap();
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(RumActive) << "the rum is spent on this swap";
}
