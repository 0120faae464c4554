/*
 * Runs the score texts that rise from cleared cells on a fixed 10 ms step, whatever the frame
 * rate, and draws them together with the hint and parrot arrows. StepPointsTexts advances each
 * cell's text through StepPointsText. DrawPointsTexts then reads CellFx and the hint and parrot
 * state kept by the move scan. ResetPointsTexts restarts the step clock, so the first step after a
 * reset waits a full 10 ms.
 */
#include "board/points_texts.h"

#include <cmath>
#include <cstdlib>

#include "board/board.h"
#include "board/board_draw.h"
#include "board/moves.h"
#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/maths.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"

namespace {


struct TextTimer {
    double last = -1;  // clock of the last 10 ms step
};
TextTimer timer;

void StepTexts() {
    double now = Clock();
    // On the first call, or after more than a second without a call, the step clock jumps to now
    // instead of replaying the missed steps. For example, after a 1500 ms pause no step runs on
    // this call.
    if (timer.last < 0 || now - timer.last > 1000) timer.last = now;  // a long pause skips ahead
    // Catches up in whole steps: 35 ms since the last step runs three steps and carries the
    // remaining 5 ms over to the next call.
    while (now - timer.last >= 10) {
        timer.last += 10;
        for (int i = 0; i < BOARD_CELLS; ++i) StepPointsText(i);
    }
}

void DrawText(int i) {
    const PointsText& fx = CellFx[i];
    if (!fx.Visible) return;
    double x = ItemScreenX(fx.ShownX), y = ItemScreenY(fx.ShownY);
    int32_t alpha = Clamp255(fx.Alpha);
    // The box is 120 design pixels wide and 40 high and sits mostly above the item's point. The
    // shadow copy is drawn 2 pixels down and right first, so the text covers it.
    Rect box = MakeRect(RoundHalfEven(x - 60 * ScaleX), RoundHalfEven(y - 30 * ScaleY),
                        RoundHalfEven(x + 60 * ScaleX), RoundHalfEven(y + 10 * ScaleY));
    Rect shadow = MakeRect(box.left + 2, box.top + 2, box.right + 2, box.bottom + 2);
    uint32_t dark = ColorARGB(alpha, 0, 0, 0);
    DrawBitmapText(fx.Text, shadow, 0.45, dark, dark, 0, ALIGN_CENTRE, false);
    DrawBitmapText(fx.Text, box, 0.45, ColorARGB(alpha, 255, 236, 140), ColorARGB(alpha / 2, 255, 160, 40),
                   0, ALIGN_CENTRE, false);
}

// Cell numbers 5 apart tilt the arrow a twelfth turn one way and 6 apart the other way; any other
// difference gives a quarter turn.
double ArrowTurn(int a, int b) {
    int apart = std::abs(a - b);
    return apart == 5 ? PI / 6 : (apart == 6 ? -PI / 6 : PI / 2);
}

void DrawArrowAt(double x, double y, double rotation) {
    double scale = 96.0 / TextureSize;
    DrawCentred(GemTextures[66], x, y, scale * ScaleX, scale * ScaleY, rotation, ColorARGB(128, 255, 255, 255));
}

bool PairOnBoard(int a, int b) { return a >= 0 && a < BOARD_CELLS && b >= 0 && b < BOARD_CELLS; }

// The arrow between the two hinted cells, pointing along their axis.
void DrawHintArrow() {
    // Cells off the board would index Cells out of range. A hint whose first cell no longer holds
    // an existing jewel draws nothing.
    if (!HintOn || !PairOnBoard(HintA, HintB)) return;
    if (!IsJewel(Cells[HintA].Gem) || !Cells[HintA].isExists) return;
    double x = (TileScreenX(Cells[HintA].GridX) + TileScreenX(Cells[HintB].GridX)) / 2;
    double y = (TileScreenY(Cells[HintA].GridY) + TileScreenY(Cells[HintB].GridY)) / 2;
    DrawArrowAt(x, y, ArrowTurn(HintA, HintB));
}

// The parrot's arrows: one between the cells of every listed move.
void DrawParrotArrows() {
    if (!ShowAllMoves) return;
    // Also bounded by MAX_MOVES, so a ParrotPairs larger than the arrays cannot read past their
    // end.
    for (int k = 1; k <= ParrotPairs && k <= MAX_MOVES; ++k) {
        int a = ParrotFrom[k], b = ParrotTo[k];
        if (!PairOnBoard(a, b) || !IsJewel(Cells[a].Gem) || !Cells[a].isExists) continue;
        // Unlike the hint arrow, these arrows are placed from the items' home positions.
        double x = (ItemScreenX(Cells[a].Pos.HomeX) + ItemScreenX(Cells[b].Pos.HomeX)) / 2;
        double y = (ItemScreenY(Cells[a].Pos.HomeY) + ItemScreenY(Cells[b].Pos.HomeY)) / 2;
        DrawArrowAt(x, y, ArrowTurn(a, b));
    }
}

}  // namespace

void StepPointsTexts() { StepTexts(); }

void DrawPointsTexts() {
    for (int i = 0; i < BOARD_CELLS; ++i) {
        DrawText(i);
        // The arrow is drawn at both hinted cells' turns: two half-opaque
        // copies make it stand out.
        if (i == HintA || i == HintB) DrawHintArrow();
    }
    DrawParrotArrows();
}

void CheatItemKeys() {
    // A key changes Cells only when the selection is a board cell. The first held key in the table
    // clears the selection either way.
    if (!CheatMode || SelectedCell < 0 || SelectedCell >= 501) return;
    struct {
        int key, gem;
    } const keys[] = {{'1', 44}, {'2', 50}, {'3', 43}, {'4', 41},     {'5', 45},     {'6', 47},
                      {'7', 52}, {'8', 51}, {'9', 42}, {'0', 49},     {KEY_F1, 46},  {KEY_F1 + 1, 45},
                      {KEY_F1 + 2, 48}, {KEY_F1 + 4, 54}, {KEY_F1 + 5, 55}};
    for (const auto& k : keys) {
        if (!IsKeyDown(k.key)) continue;
        if (SelectedCell < BOARD_CELLS) Cells[SelectedCell].Gem = k.gem;
        SelectedCell = NO_SELECTION;
        return;
    }
}

void ResetPointsTexts() { timer = TextTimer(); }
