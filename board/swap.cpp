/*
 * Turns mouse input into cell selection and drives the swap of two items as a phase machine
 * stepped once per frame. PollBoardMouse latches button presses and turns a drag onto another cell
 * into a second click. LeftClick selects a cell and, on a differing neighbour, calls StartSwap.
 * SwapStep then walks the phases: lift, exchange by sliding (or by orbiting under rum), set down,
 * resolve. A swap that made no line is set down and run again backwards with SwapBack set. Clicks
 * act only while the board is idle and nothing fell this frame or the frame before.
 */
#include "board/swap.h"

#include <cmath>

#include "board/board.h"
#include "board/bonus_hooks.h"
#include "board/fill.h"
#include "board/match.h"
#include "diagnostics/log.h"
#include "diagnostics/maths.h"
#include "graphics/screen.h"
#include "screens/tips.h"
#include "sound/sfx.h"

int HoverCell = NO_CELL;
int DragStartCell = -1;
bool LeftLatch = false, RightLatch = false;
bool NothingFellBefore = true;
bool SwapActive = false;
int SwapPhase = SWAP_NONE;
int SwapA = 0, SwapB = 0;
bool SwapBack = false;
double SwapCentreX = 0, SwapCentreY = 0;
double SwapRadius = 0, SwapOffset = 0, SwapAngle = 0, SwapSpin = 0;
int SwapGemA = 0, SwapGemB = 0;
int SwapCount = 0;
bool HookMode = false;
bool HookSwapping = false;
bool SunMode = false;
bool RumActive = false;

namespace {


// Orbit ends once SwapAngle has grown half a turn past this value.
double orbitStartAngle = 0;  // SwapAngle when the orbiting exchange began

// Also requires NothingFellBefore, so a click is refused on the frame right after falling stops.
bool BoardSettled() { return BoardIdle && NothingFalling && NothingFellBefore; }

void DrawItemAt(int cell, double x, double y) {
    Cells[cell].Pos.DrawX = x;
    Cells[cell].Pos.DrawY = y;
}

void DrawBothAtHome() {
    DrawItemAt(SwapA, Cells[SwapA].Pos.HomeX, Cells[SwapA].Pos.HomeY);
    DrawItemAt(SwapB, Cells[SwapB].Pos.HomeX, Cells[SwapB].Pos.HomeY);
}

void BeginPhaseStart() {
    PlaySfx(SwapBack ? SFX_EV_GAME_WRONG : SFX_EV_GAME_SWAP);
    CellRecord &a = Cells[SwapA], &b = Cells[SwapB];
    a.Front = b.Front = true;
    a.Fronter = false;
    b.Fronter = true;  // the cell clicked first is drawn on top
    SwapCentreX = (a.Pos.HomeX + b.Pos.HomeX) / 2;
    SwapCentreY = (a.Pos.HomeY + b.Pos.HomeY) / 2;
    // The radius is half the distance between the two homes. A slide runs the offset from +radius
    // to -radius, so each item travels exactly to the other's home.
    SwapRadius = std::hypot(a.Pos.HomeX - SwapCentreX, a.Pos.HomeY - SwapCentreY);
    SwapGemA = a.Gem;
    SwapGemB = b.Gem;
    SwapPhase = SWAP_LIFT;
}

void Lift() {
    CellRecord& b = Cells[SwapB];
    // Lift runs for a single frame: the first-clicked item grows by one step, capped at 8 scaled
    // pixels, and the phase moves straight on to the exchange.
    b.Pos.Size += 4 * ScaleX * FrameScale;
    if (b.Pos.Size >= 8 * ScaleX) b.Pos.Size = 8 * ScaleX;
    // The angle puts x through sine and y through cosine, matching how SlideStraight and Orbit
    // place the items.
    SwapAngle = std::atan2(Cells[SwapA].Pos.HomeX - SwapCentreX, Cells[SwapA].Pos.HomeY - SwapCentreY);
    orbitStartAngle = SwapAngle;
    SwapOffset = SwapRadius;
    SwapSpin = 0;
    SwapPhase = SWAP_EXCHANGE;
}

void Exchange() {
    DrawBothAtHome();
    Cells[SwapA].Gem = SwapGemB;
    Cells[SwapB].Gem = SwapGemA;
    // The gems are exchanged before marking, so the test sees the board as it would stand after
    // the swap.
    bool matched = MarkSwapMatches();
    // A swap is kept if it made a line, is already the return trip, involves a bonus, or was made
    // under rum or by the hook. Otherwise it is set down and sent back.
    bool refused = !matched && !SwapBack && !IsBonus(Cells[SwapA].Gem) &&
                   !IsBonus(Cells[SwapB].Gem) && !RumActive && !HookSwapping;
    SwapPhase = refused ? SWAP_REFUSED_SET_DOWN : SWAP_SET_DOWN;
}

// The items slide through each other along the line between the cells.
void SlideStraight() {
    // For example, homes 48 units apart give a radius of 24 and 48 units to travel, so at
    // FrameScale 1 the slide takes seven frames.
    SwapOffset -= 7 * FrameScale;
    double vx = SwapOffset * std::sin(SwapAngle), vy = SwapOffset * std::cos(SwapAngle);
    DrawItemAt(SwapA, SwapCentreX + vx, SwapCentreY + vy);
    DrawItemAt(SwapB, SwapCentreX - vx, SwapCentreY - vy);
    if (SwapOffset <= -SwapRadius) Exchange();
}

// The rum's swaps: the items circle round their midpoint, speeding up.
void Orbit() {
    // The speed grows by a degree each frame, so the angle advances 1, 2, 3 degrees and so on. At
    // FrameScale 1, half a turn takes 19 frames, since 1+…+19 = 190.
    SwapSpin += DEGREE * FrameScale;
    SwapAngle += SwapSpin;
    double vx = SwapRadius * std::sin(SwapAngle), vy = SwapRadius * std::cos(SwapAngle);
    DrawItemAt(SwapA, SwapCentreX + vx, SwapCentreY + vy);
    DrawItemAt(SwapB, SwapCentreX - vx, SwapCentreY - vy);
    if (SwapAngle - orbitStartAngle >= PI) Exchange();
}

// Lowers the lifted item; true once it is down and both cells are free.
bool SetDown() {
    CellRecord& b = Cells[SwapB];
    // Only SwapB was lifted, so only its size shrinks. Both cells become available again once it
    // reaches zero.
    b.Pos.Size -= 4 * ScaleX * FrameScale;
    if (b.Pos.Size > 0) return false;
    b.Pos.Size = 0;
    for (int cell : {SwapA, SwapB}) {
        Cells[cell].isAvailable = true;
        Cells[cell].Front = false;
        Cells[cell].Fronter = false;
    }
    return true;
}

// A bonus swapped with an item is set off with that item as its partner.
void SetOffBonus(int bonusCell, int partnerCell) {
    CellRecord& bonus = Cells[bonusCell];
    // Acts only when bonusCell holds a bonus and the other cell holds an item; the partner's gem
    // is stored alongside its cell number.
    if (!IsBonus(bonus.Gem) || !IsItem(Cells[partnerCell].Gem)) return;
    bonus.Parent = partnerCell;
    bonus.ParentGem = Cells[partnerCell].Gem;
    bonus.Disappear = CELL_MATCHED;
}

void Resolve() {
    SwapPhase = SWAP_NONE;
    SwapActive = false;
    // A finished return shows tip 3 at the cell clicked second.
    if (SwapBack) ShowTip(3, SwapA, true, false);
    SetOffBonus(SwapA, SwapB);
    SetOffBonus(SwapB, SwapA);
    RumActive = false;
    // Line finding runs after both bonuses are marked CELL_MATCHED; new items then spawn at the
    // top.
    FindMatches();
    SpawnAtTop();
    HookSwapping = false;
}

void StartReturn() {
    // The return reuses SwapA and SwapB. BeginPhaseStart reads the gems afresh, so the exchange
    // puts them back. A return is not counted in SwapCount.
    SwapBack = true;
    SwapActive = true;
    Cells[SwapA].isAvailable = false;
    Cells[SwapB].isAvailable = false;
    SwapPhase = SWAP_START;
}

bool ValidCell(int c) { return c >= 0 && c < MAX_CELLS; }

void LeftClick() {
    if (!ValidCell(HoverCell)) return;
    CellRecord& hover = Cells[HoverCell];
    // Sun mode applies to any existing cell once the board has settled, before the availability
    // and selection checks below.
    if (SunMode && hover.isExists && BoardSettled()) {
        BonusHooks.ApplySun(HoverCell);
        return;
    }
    if (!hover.isExists || !hover.isAvailable || !BoardSettled()) return;
    ShowTip(0, HoverCell, false, false);

    // Clicking the selected cell again clears the selection.
    if (SelectedCell == HoverCell) {
        SelectedCell = NO_SELECTION;
        return;
    }
    // In hook mode the two cells need not be neighbours and ice is not checked. A swap starts only
    // when the gems differ and the selected cell exists, and HookSwapping then keeps it from being
    // refused.
    if (HookMode && SelectedCell < NO_CELL) {
        if (hover.Gem != Cells[SelectedCell].Gem && Cells[SelectedCell].isExists) {
            PlaySfx(SFX_BON_ANC);
            HookMode = false;
            HookSwapping = true;
            StartSwap(HoverCell, SelectedCell);
        }
        return;
    }
    // A neighbour holding the same gem becomes the new selection instead of being swapped.
    bool partner = IsNeighbour(HoverCell, SelectedCell) && hover.Ice == 0 && IsItem(hover.Gem);
    if (partner) {
        if (hover.Gem != Cells[SelectedCell].Gem) {
            StartSwap(HoverCell, SelectedCell);
            SelectedCell = NO_SELECTION;
        } else {
            PlaySfx(SFX_EV_GAME_CLICK);
            SelectedCell = HoverCell;
        }
    } else if (IsItem(hover.Gem) && hover.Ice == 0) {
        PlaySfx(SFX_EV_GAME_CLICK);
        SelectedCell = HoverCell;
    }
}

// Cancels an armed hook or sun and hands the stored bonus back.
void RightClick() {
    if (HookMode) {
        HookMode = false;
        HookSwapping = false;
        BonusHooks.ReturnStoredHook();
    }
    if (SunMode) {
        SunMode = false;
        BonusHooks.ReturnStoredSun();
    }
}

}  // namespace

bool InsideTile(int i, double levelX, double levelY) {
    double dx = std::fabs(levelX - Cells[i].GridX), dy = std::fabs(levelY - Cells[i].GridY);
    double h = TILE_HALF_HEIGHT + TILE_EDGE_SLACK, w = TILE_HALF_WIDTH + TILE_EDGE_SLACK;
    // The sides slant inwards: at dy = 0 a point up to 33.5 units across is inside, at dy = 28
    // only up to 17.5.
    return dy <= h && dx <= w - dy * (TILE_HALF_WIDTH / 2) / TILE_HALF_HEIGHT;
}

void UpdateHoverCell(double pointerX, double pointerY) {
    HoverCell = NO_CELL;
    // There are 64 level units per cell width in pixels. With a zero or negative scale no cell is
    // hovered.
    double unitX = ScaleX * CellPixels / 64, unitY = ScaleY * CellPixels / 64;  // pixels per level unit
    if (unitX <= 0 || unitY <= 0) return;
    double x = (pointerX - BoardOriginX) / unitX, y = (pointerY - BoardOriginY) / unitY;
    // The tiles tessellate the board, so the tile under a point is the one
    // whose cell point is nearest, if the point lies inside it at all.
    int nearest = -1;
    double best = 0;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        double dx = x - Cells[i].GridX, dy = y - Cells[i].GridY;
        double d = dx * dx + dy * dy;
        // Ties go to the lower cell number, since only a strictly nearer cell replaces the best.
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    if (nearest >= 0 && InsideTile(nearest, x, y)) HoverCell = nearest;
}

void PollBoardMouse(bool leftDown, bool rightDown, bool appActive, bool pointerInside) {
    // Runs before the press test. A drag onto another cell clicks it once, and clearing
    // DragStartCell stops further clicks until the next press.
    if (HoverCell != DragStartCell && LeftLatch && DragStartCell >= 0) {
        MouseClick(1, pointerInside);  // a drag onto another cell is the second click
        DragStartCell = -1;
    }
    // A press counts once, because the latch holds until release. A press while the application is
    // inactive is ignored and does not latch.
    if (leftDown && appActive && !LeftLatch) {
        LeftLatch = true;
        MouseClick(1, pointerInside);
        DragStartCell = HoverCell;
    } else if (!leftDown) {
        LeftLatch = false;
    }
    if (rightDown && !RightLatch) {
        RightLatch = true;
        MouseClick(2, pointerInside);
    } else if (!rightDown) {
        RightLatch = false;
    }
}

void MouseClick(int button, bool pointerInside) {
    TraceEnter("MouseClick");
    if (!pointerInside) return;
    if (button == 1) LeftClick();
    if (button == 2) RightClick();
}

void StartSwap(int a, int b) {
    // Ignores a cell out of range, a cell swapped with itself, and any request while a swap is
    // already running.
    if (!ValidCell(a) || !ValidCell(b) || a == b || SwapPhase != SWAP_NONE) return;
    int gemA = Cells[a].Gem, gemB = Cells[b].Gem;
    // Equal gems, non-items or gem 0 on either side start nothing.
    if (!IsItem(gemA) || !IsItem(gemB) || gemA == gemB || gemA == 0 || gemB == 0) return;
    SwapBack = false;
    SwapActive = true;
    Cells[a].isAvailable = false;
    Cells[b].isAvailable = false;
    SwapA = a;
    SwapB = b;
    SwapPhase = SWAP_START;
    SwapCount++;
}

bool MarkSwapMatches() { return MarkLines(false); }

void SwapStep() {
    if (!SwapActive) return;
    switch (SwapPhase) {
        case SWAP_START: BeginPhaseStart(); break;
        case SWAP_LIFT: Lift(); break;
        // The rum flag is read every frame, so it chooses orbit or slide while the exchange is
        // running.
        case SWAP_EXCHANGE: RumActive ? Orbit() : SlideStraight(); break;
        case SWAP_SET_DOWN:
            if (SetDown()) SwapPhase = SWAP_RESOLVE;
            break;
        case SWAP_RESOLVE: Resolve(); break;
        case SWAP_REFUSED_SET_DOWN:
            if (SetDown()) SwapPhase = SWAP_RETURN;
            break;
        case SWAP_RETURN: StartReturn(); break;
        default: break;
    }
}

// Restores every field to its start value, including SwapCount and the stored-bonus modes.
void ResetSwap() {
    HoverCell = NO_CELL;
    DragStartCell = -1;
    LeftLatch = RightLatch = false;
    NothingFellBefore = true;
    SwapActive = false;
    SwapPhase = SWAP_NONE;
    SwapA = SwapB = 0;
    SwapBack = false;
    SwapCentreX = SwapCentreY = 0;
    SwapRadius = SwapOffset = SwapAngle = SwapSpin = 0;
    SwapGemA = SwapGemB = 0;
    SwapCount = 0;
    orbitStartAngle = 0;
    HookMode = HookSwapping = SunMode = RumActive = false;
}
