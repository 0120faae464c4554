// Raising tips, their quadrants, and the balloon's fade, check box and close click.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "diagnostics/app_state.h"
#include "graphics/draw.h"
#include "graphics/null_platform.h"
#include "screens/players.h"
#include "screens/tips.h"

namespace {

void StartTips() {
    StartBoard(FullLevel());
    // The exact alpha values checked below assume a FrameScale of 1.
    FrameScale = 1;
}

// One pass of the tip display: its input, then its picture.
void Pass() {
    UpdateTip();
    DrawTip();
}

void PointerAt(int x, int y, bool down) {
    Input.PointerX = x;
    Input.PointerY = y;
    Input.Buttons[BUTTON_LEFT] = down;
}

}  // namespace

// ShowTip returns true and raises the tip at once at full alpha, unarmed, with its X taken from
// cell 57's item. It returns false, changing nothing, for a tip already shown to the player or
// when tips are off.
TEST(Tips, RaisedOnlyWhenWantedAndDeferredByOneRun) {
    StartTips();
    EXPECT_TRUE(ShowTip(0, 57, false, false));
    EXPECT_TRUE(TipOn);
    EXPECT_EQ(TipAlpha, 1.0);
    EXPECT_FALSE(TipArmed);
    EXPECT_EQ(TipIndex, 0);
    EXPECT_EQ(TipStyle, 1);
    EXPECT_EQ(TipText, Tips[0].Text);
    EXPECT_DOUBLE_EQ(TipX, ItemScreenX(Cells[57].Pos.DrawX));
    RunTip();  // the first run only arms a deferred tip
    EXPECT_TRUE(TipArmed);
    EXPECT_EQ(TipAlpha, 1.0);

    CurrentPlayerRecord().TipShown[4] = true;
    EXPECT_FALSE(ShowTip(4, 57, false, true)) << "already shown to this player";
    CurrentPlayerRecord().ShowTips = false;
    EXPECT_FALSE(ShowTip(3, 57, true, false)) << "tips are off";
    EXPECT_EQ(TipIndex, 0) << "nothing changed";
}

// Quadrants split at x 880 and y 330 in design pixels: 0 is above and left, 1 is right, 2 is below
// and 3 is both. At 800 wide the split is 880 × 800 / 1280 = 550.
TEST(Tips, QuadrantsSplitAtDesignPoint880x330) {
    StartTips();
    struct {
        double x, y;
        int q;
    } cases[] = {{100, 100, 0}, {879, 329, 0}, {880, 100, 1}, {100, 330, 2}, {1200, 1000, 3}};
    for (auto c : cases) EXPECT_EQ(TipQuadrant(c.x, c.y), c.q) << c.x << "," << c.y;
    SetScreenFactors(800, 600);
    EXPECT_EQ(TipQuadrant(560, 100), 1);  // 880 design pixels are 550 here
    EXPECT_EQ(TipQuadrant(540, 100), 0);
    SetScreenFactors(1280, 1024);
}

TEST(Tips, FadeCheckBoxAndCloseClick) {
    StartTips();
    ShowTipAt(3, 200, 200, true, false);  // top-left quadrant: X = 200 - 6.5 %, D = 50
    // X and Y repeat the balloon's top-left corner, so the click points below can be placed
    // relative to it.
    double X = 200 - 6.5 * PercentX, Y = 200 - PercentY;
    int outsideX = 1200, outsideY = 900;

    PointerAt(outsideX, outsideY, true);
    Pass();
    // One pass after the raise, alpha is 51, and ten more passes bring it to 255.
    EXPECT_EQ(TipAlpha, 51);
    EXPECT_TRUE(TipOn) << "a click before full opacity does not close";
    PointerAt(outsideX, outsideY, false);
    for (int i = 0; i < 10; ++i) Pass();
    EXPECT_EQ(TipAlpha, 255);

    // The check box sits 97 right and 131 down from the corner.
    int checkX = int(X + 97), checkY = int(Y + 56 + 50 + 25);
    PointerAt(checkX, checkY, true);
    Pass();
    EXPECT_FALSE(CurrentPlayerRecord().ShowTips) << "the check box switches tips off";
    EXPECT_TRUE(TipOn) << "and does not close the tip";
    PointerAt(checkX, checkY, false);
    Pass();

    int insideX = int(X + 300), insideY = int(Y + 200);
    PointerAt(insideX, insideY, true);
    Pass();
    EXPECT_TRUE(TipOn) << "a click on the body does not close";
    PointerAt(insideX, insideY, false);
    Pass();

    // Once the tip is fully opaque, a click outside the body closes it, and the alpha fades to 0
    // within ten passes.
    PointerAt(outsideX, outsideY, true);
    Pass();
    EXPECT_FALSE(TipOn) << "a click outside the body closes a full tip";
    PointerAt(outsideX, outsideY, false);
    for (int i = 0; i < 10 && TipAlpha > 0; ++i) Pass();
    EXPECT_EQ(TipAlpha, 0);

    // The close mark at the balloon's top right closes it too.
    ShowTipAt(13, 200, 200, false, false);
    // Ten passes bring the new tip to full opacity, which the close click needs before it counts.
    for (int i = 0; i < 10; ++i) Pass();
    int closeX = int(X + 380), closeY = int(Y + 52 + 50 + 20);
    PointerAt(closeX, closeY, true);
    Pass();
    EXPECT_FALSE(TipOn) << "a click on the close mark closes the tip";
}
