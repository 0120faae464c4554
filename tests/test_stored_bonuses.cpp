// The four stored-bonus buttons and what they do (shuffle, parrot, hook,
// sun), the give-back of an armed hook or sun, and the rum's swaps.
#include <gtest/gtest.h>

#include <cmath>

#include "board/game_frame.h"
#include "board/moves.h"
#include "bonus/stored.h"
#include "bonus_fixture.h"
#include "diagnostics/app_state.h"
#include "diagnostics/random.h"
#include "graphics/buttons.h"

namespace {

// The fixture adds the bonus-button layout and the state flags that the button code reads each
// frame on top of the bonus board.
class StoredBonusTest : public BonusBoardTest {
  protected:
    // PrepareButtons must run before any test points at a button, because PointAtButton reads the
    // hit rectangles it sets. The flags then give an active window, a released input latch and a
    // resting board, so a press is acted on unless a test clears one of them.
    void SetUp() override {
        BonusBoardTest::SetUp();
        PrepareButtons();
        AppActive = true;
        InputLatch = false;
        BoardIdle = NothingFalling = NothingFellBefore = true;
    }
    // Lets the left button go, so a held button from one test cannot reach the next through the
    // shared Input.
    void TearDown() override {
        Input.Buttons[BUTTON_LEFT] = false;
        BonusBoardTest::TearDown();
    }
    // Indexes an array kept in enum order (parrot, shuffle, hook, sun), so the BonusButton values
    // must run from 0 to BB_COUNT - 1 in that order.
    ButtonRecord& Button(BonusButton b) {
        ButtonRecord* buttons[BB_COUNT] = {&btnParrot, &btnShuffle, &btnHook, &btnSun};
        return *buttons[b];
    }
    void PointAtButton(BonusButton b) {
        // The centre uses integer division: a rectangle from left 100 to right 141 puts the
        // pointer at x 120.
        const Rect& r = Button(b).HitRect;
        Input.PointerX = (r.left + r.right) / 2;
        Input.PointerY = (r.top + r.bottom) / 2;
    }
    // One frame of the buttons with the left button held or not; the main
    // loop lets the input latch go after every pass.
    void ButtonFrame(bool held) {
        Input.Buttons[BUTTON_LEFT] = held;
        UpdateBonusButtons();
        InputLatch = false;
    }
    // One frame held and then one released; the action happens on the held frame, as the
    // four-states test shows by the counter dropping there.
    void Press(BonusButton b) {
        PointAtButton(b);
        ButtonFrame(true);
        ButtonFrame(false);
    }
    // Button 1 is the default left click and 2 the right click that gives an armed bonus back; the
    // true argument means the pointer is inside the window, as IgnoredClicks shows with false.
    void ClickCell(int cell, int button = 1) {
        HoverCell = cell;
        MouseClick(button, true);
    }
};

}  // namespace

// For each of the four buttons, walks through every display state and checks that a stored count
// of 2 drops to 1 on the first held frame and stays there while the button is held.
TEST_F(StoredBonusTest, AButtonShowsItsFourStatesAndActsOncePerPress) {
    struct Case {
        BonusButton button;
        StoredCounter counter;
    } const cases[] = {{BB_PARROT, STORED_PARROTS}, {BB_SHUFFLE, STORED_SHUFFLES},
                       {BB_HOOK, STORED_HOOKS},     {BB_SUN, STORED_SUNS}};
    for (const Case& c : cases) {
        // A fresh, full board for each case, so a shuffle or parrot from the previous case leaves
        // nothing behind.
        StartBoard(FullLevel());
        FillBoard();
        // Clears the modes an earlier case may have armed (hook, sun or the parrot's arrows),
        // since these would block or change the button.
        HookMode = SunMode = ShowAllMoves = false;
        BoardIdle = true;
        BonusCounter(c.counter) = 0;
        PointAtButton(c.button);
        ButtonFrame(false);
        EXPECT_EQ(BonusButtonShows[c.button], BUTTON_UNAVAILABLE) << "nothing stored";
        ButtonFrame(true);
        EXPECT_EQ(BonusButtonShows[c.button], BUTTON_UNAVAILABLE) << "a press on nothing does nothing";

        BonusCounter(c.counter) = 2;
        // Moves the pointer to 0,0, off the button, so the button shows NORMAL and not HOVERED.
        Input.PointerX = Input.PointerY = 0;
        ButtonFrame(false);
        EXPECT_EQ(BonusButtonShows[c.button], BUTTON_NORMAL);
        PointAtButton(c.button);
        ButtonFrame(false);
        EXPECT_EQ(BonusButtonShows[c.button], BUTTON_HOVERED);
        ButtonFrame(true);
        EXPECT_EQ(BonusButtonShows[c.button], BUTTON_PRESSED);
        EXPECT_EQ(BonusCounter(c.counter), 1) << "one spent";
        // A second held frame with no release in between does not spend another bonus: the action
        // needs a new press.
        ButtonFrame(true);
        EXPECT_EQ(BonusCounter(c.counter), 1) << "held: no second action";
        // Releases the button, so the next case starts with it up.
        ButtonFrame(false);
    }
}

// While the board is busy the press is ignored: nothing is spent, and the button shows NORMAL
// rather than PRESSED.
TEST_F(StoredBonusTest, ButtonsWaitForTheBoardToRest) {
    BonusCounter(STORED_SHUFFLES) = 1;
    BoardIdle = false;
    PointAtButton(BB_SHUFFLE);
    ButtonFrame(true);
    EXPECT_EQ(BonusCounter(STORED_SHUFFLES), 1);
    EXPECT_EQ(BonusButtonShows[BB_SHUFFLE], BUTTON_NORMAL);
}

TEST_F(StoredBonusTest, TheShuffleRenewsEveryIdleCellButCellZero) {
    BonusCounter(STORED_SHUFFLES) = 1;
    // Ice 1 puts cell 30 in bubbles, which keeps it out of the shuffle.
    Cells[30].Ice = 1;
    Press(BB_SHUFFLE);
    for (int i = 1; i < BOARD_CELLS; ++i) {
        if (!Cells[i].isExists || i == 30) continue;
        EXPECT_EQ(Cells[i].Disappear, CELL_RESHUFFLE_LEAVING) << i;
    }
    // Cell 0 is left out of the shuffle even though the loop above starts at 1.
    EXPECT_EQ(Cells[0].Disappear, CELL_IDLE);
    EXPECT_EQ(Cells[30].Disappear, CELL_IDLE) << "a jewel in bubbles stays";
}

TEST_F(StoredBonusTest, TheParrotShowsEveryMoveAndIsBlockedWhileItsArrowsShow) {
    BonusCounter(STORED_PARROTS) = 2;
    Press(BB_PARROT);
    EXPECT_TRUE(ShowAllMoves);
    EXPECT_EQ(BonusCounter(STORED_PARROTS), 1);
    ASSERT_GT(ParrotPairs, 0);
    // The text is half the pair count, rounded by nearbyint in the default to-nearest-even mode.
    // For example, 7 pairs gives 3.5 and shows 4, while 5 pairs gives 2.5 and shows 2.
    EXPECT_EQ(MovesText, std::to_string(int(std::nearbyint(ParrotPairs / 2.0))));
    // The parrot arrays are read from 1 up to ParrotPairs, and each listed swap must form a line.
    for (int k = 1; k <= ParrotPairs; ++k) EXPECT_TRUE(SwapWouldMatch(ParrotFrom[k], ParrotTo[k]));

    Press(BB_PARROT);
    EXPECT_EQ(BonusCounter(STORED_PARROTS), 1) << "blocked while the arrows show";
    Input.PointerX = Input.PointerY = 0;
    ButtonFrame(false);
    EXPECT_EQ(BonusButtonShows[BB_PARROT], BUTTON_UNAVAILABLE);

    // A busy board followed by one move scan clears ShowAllMoves, which frees the parrot button
    // for the last stored parrot.
    BoardIdle = false;  // the next move
    MoveScanFrame();
    EXPECT_FALSE(ShowAllMoves);
    BoardIdle = true;
    Press(BB_PARROT);
    EXPECT_EQ(BonusCounter(STORED_PARROTS), 0);
}

TEST_F(StoredBonusTest, TheHookSwapsAnyTwoItemsAndARightClickGivesItBack) {
    BonusCounter(STORED_HOOKS) = 1;
    Press(BB_HOOK);
    EXPECT_TRUE(HookMode);
    // A SelectedCell of 500 marks a hook that is armed but has no first cell chosen yet.
    EXPECT_EQ(SelectedCell, 500) << "waiting for its first cell";
    EXPECT_EQ(BonusCounter(STORED_HOOKS), 0);
    // A right click on a cell disarms the hook and returns the spent hook to the counter.
    ClickCell(40, 2);
    EXPECT_FALSE(HookMode);
    EXPECT_EQ(BonusCounter(STORED_HOOKS), 1) << "given back";

    Press(BB_HOOK);
    // Cells 2 and 104 get different kinds, so that the exchange shows in the final check even
    // though the cells are not neighbours.
    Cells[2].Gem = 1;
    Cells[104].Gem = 2;
    ClickCell(2);
    EXPECT_EQ(SelectedCell, 2);
    ClickCell(104);
    ASSERT_TRUE(SwapActive) << "far apart, yet swapped";
    EXPECT_TRUE(HookSwapping);
    EXPECT_FALSE(HookMode);
    // At most 300 steps; the loop stops as soon as SwapActive clears.
    for (int f = 0; f < 300 && SwapActive; ++f) SwapStep();
    EXPECT_EQ(Cells[2].Gem, 2);
    EXPECT_EQ(Cells[104].Gem, 1) << "never refused, line or not";
    EXPECT_FALSE(HookSwapping);
    EXPECT_EQ(BonusCounter(STORED_HOOKS), 0);
}

TEST_F(StoredBonusTest, TheSunGildsAnyTileAndARightClickGivesItBack) {
    BonusCounter(STORED_SUNS) = 1;
    Press(BB_SUN);
    EXPECT_TRUE(SunMode);
    ClickCell(40, 2);
    EXPECT_FALSE(SunMode);
    EXPECT_EQ(BonusCounter(STORED_SUNS), 1);

    Press(BB_SUN);
    // Ice 2 checks that the sun also clears a double bubble along with the item.
    Cells[40].Ice = 2;  // a jewel in two bubbles
    ClickCell(40);
    EXPECT_FALSE(SunMode);
    EXPECT_EQ(Cells[40].Gem, 0);
    EXPECT_EQ(Cells[40].Ice, 0) << "the bubbles go with the item";
    // The gilded ground (Gnd 1) appears only after a cell pass, not at the click.
    RunCellPass();
    EXPECT_EQ(Cells[40].Gnd, 1);
}

TEST_F(StoredBonusTest, AnArmedHookOrSunGoesBackWhenTheBoardIsLeft) {
    BonusCounter(STORED_HOOKS) = 1;
    BonusCounter(STORED_SUNS) = 1;
    Press(BB_HOOK);
    Press(BB_SUN);
    EXPECT_EQ(BonusCounter(STORED_HOOKS), 0);
    EXPECT_EQ(BonusCounter(STORED_SUNS), 0);
    // Leaving the level disarms both the hook and the sun and returns each to its counter.
    EndBonusLevel();
    EXPECT_FALSE(HookMode || SunMode);
    EXPECT_EQ(BonusCounter(STORED_HOOKS), 1);
    EXPECT_EQ(BonusCounter(STORED_SUNS), 1);
}

TEST_F(StoredBonusTest, ARumSwapNeverFormsALineAndStands) {
    // The fixed seed makes the 400 attempts repeatable. RumSwap may decline an attempt, so at
    // least 21 must start for the test to pass.
    SeedRandom(4);
    int started = 0;
    for (int attempt = 0; attempt < 400; ++attempt) {
        ResetSwap();
        BoardIdle = NothingFalling = true;
        if (!RumSwap()) continue;
        ++started;
        ASSERT_TRUE(SwapActive);
        EXPECT_TRUE(RumActive);
        EXPECT_TRUE(IsNeighbour(SwapA, SwapB));
        EXPECT_FALSE(SwapWouldMatch(SwapA, SwapB));
        int a = SwapA, b = SwapB, gemA = Cells[a].Gem, gemB = Cells[b].Gem;
        for (int f = 0; f < 300 && SwapActive; ++f) SwapStep();
        EXPECT_EQ(Cells[a].Gem, gemB) << "it orbits and stands without a line";
        EXPECT_EQ(Cells[b].Gem, gemA);
        EXPECT_FALSE(RumActive) << "its end spends the flag";
        EXPECT_EQ(Cells[a].Disappear, CELL_IDLE);
        // Refills the board so the next attempt starts from a full board.
        FillBoard();
    }
    EXPECT_GT(started, 20);
}

TEST_F(StoredBonusTest, TheRumLastsThirtyChecksThenEnds) {
    // StartRum sets the count to 30. Each check, one RUM_CHECK_MS apart, takes one away, and the
    // 31st check ends the rum and clears the player's BonusFlag.
    StartRum();
    EXPECT_EQ(BonusCounter(RUM_SECONDS), 30);
    for (int second = 1; second <= 30; ++second) {
        AdvanceClock(RUM_CHECK_MS);
        RumFrame();
        // A check may start a rum swap; clearing its phase and active flag keeps a running swap
        // from blocking the next check.
        SwapPhase = SWAP_NONE;  // the swap is not run here
        SwapActive = false;
        EXPECT_EQ(BonusCounter(RUM_SECONDS), 30 - second);
    }
    AdvanceClock(RUM_CHECK_MS);
    RumFrame();
    EXPECT_FALSE(RumActive);
    EXPECT_FALSE(CurrentPlayerRecord().BonusFlag);

    StartRum();
    // With the level-complete animation running, a single check drops the remaining seconds
    // straight to 0.
    LevelCompleteAnim = true;
    RumCheck();
    EXPECT_EQ(BonusCounter(RUM_SECONDS), 0) << "a completed level ends the rum";
    // Cleared so the shared flag does not reach later tests.
    LevelCompleteAnim = false;
}
