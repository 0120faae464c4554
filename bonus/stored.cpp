/*
 * Runs the four stored-bonus buttons and the rum each frame. UpdateBonusButtons sets each button's
 * state and, on the first held frame over a usable button, spends one from its counter and acts;
 * DrawBonusButtons then draws the states it left. The rum counts its seconds in RUM_SECONDS:
 * RumFrame calls RumCheck once per RUM_CHECK_MS, and each check spends a second and tries one
 * RumSwap. Each change to RumActive is copied into the current player's record.
 */
#include "bonus/stored.h"

#include <cmath>

#include "board/board.h"
#include "board/game_frame.h"
#include "board/moves.h"
#include "board/swap.h"
#include "bonus/bonus.h"
#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/maths.h"
#include "diagnostics/random.h"
#include "graphics/buttons.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/textures.h"
#include "screens/players.h"
#include "screens/tips.h"
#include "sound/sfx.h"

bool RumTicking = false;
double LastRumTick = 0;
double RumStart = 0;
int BonusButtonShows[BB_COUNT] = {BUTTON_UNAVAILABLE, BUTTON_UNAVAILABLE, BUTTON_UNAVAILABLE, BUTTON_UNAVAILABLE};

namespace {

constexpr int WAITING_FOR_CELL = 500;  // SelectedCell while the hook or sun waits for its first cell
constexpr double RUM_WOBBLE_MS_PER_DEGREE = 5;  // one wobble takes 1.8 s

// Any value past the first three maps to the sun's button, as CounterOf maps it to the sun's
// counter.
ButtonRecord& ButtonOf(BonusButton b) {
    switch (b) {
        case BB_PARROT: return btnParrot;
        case BB_SHUFFLE: return btnShuffle;
        case BB_HOOK: return btnHook;
        default: return btnSun;
    }
}

StoredCounter CounterOf(BonusButton b) {
    switch (b) {
        case BB_PARROT: return STORED_PARROTS;
        case BB_SHUFFLE: return STORED_SHUFFLES;
        case BB_HOOK: return STORED_HOOKS;
        default: return STORED_SUNS;
    }
}

// Each button's own condition: the parrot not while its arrows show, the
// hook and sun not while already armed.
bool OwnCondition(BonusButton b) {
    switch (b) {
        case BB_PARROT: return !ShowAllMoves;
        case BB_HOOK: return !HookMode;
        case BB_SUN: return !SunMode;
        default: return true;
    }
}

void Act(BonusButton b) {
    switch (b) {
        case BB_PARROT: ShowMovesWithParrot(); break;
        case BB_SHUFFLE: Reshuffle(); break;
        case BB_HOOK:
            HookMode = true;
            SelectedCell = WAITING_FOR_CELL;
            break;
        case BB_SUN:
            SunMode = true;
            SelectedCell = WAITING_FOR_CELL;
            break;
        default: break;
    }
}

int UpdateButton(BonusButton b) {
    ButtonRecord& button = ButtonOf(b);
    int32_t& counter = BonusCounter(CounterOf(b));
    bool over = IsOverButton(button);
    if (over && BonusButtonUsable(b)) {
        if (IsButtonHeld()) {
            // The counter drops only on the frame the press begins, so holding the button down
            // spends one bonus, not one per frame.
            if (!button.Pressed) {
                counter -= 1;
                Act(b);
            }
            button.Pressed = true;
            InputLatch = true;
            return BUTTON_PRESSED;
        }
        button.Pressed = false;
        return BUTTON_HOVERED;
    }
    button.Pressed = false;
    // A button that is unusable only because the board is busy still shows normal; it shows
    // unavailable with none stored, or for the parrot while its arrows show.
    bool spent = counter < 1 || (b == BB_PARROT && ShowAllMoves);
    return spent ? BUTTON_UNAVAILABLE : BUTTON_NORMAL;
}

// Swapping a and b is a rum swap: two different jewels at rest side by
// side whose exchange forms no line.
bool RumPairFits(int a, int b) {
    if (!IsNeighbour(a, b) || b < 0 || b >= BOARD_CELLS) return false;
    const CellRecord &x = Cells[a], &y = Cells[b];
    for (const CellRecord* c : {&x, &y})
        if (!IsJewel(c->Gem) || c->Disappear != CELL_IDLE || !c->isAvailable || !c->isExists || c->Move ||
            c->Front)
            return false;
    return x.Gem != y.Gem && !SwapWouldMatch(a, b);
}

void KeepRumFlagInRecord() { CurrentPlayerRecord().BonusFlag = RumActive; }

}  // namespace

bool BonusButtonUsable(BonusButton b) {
    return BoardIdle && BonusCounter(CounterOf(b)) >= 1 && OwnCondition(b);
}

void UpdateBonusButtons() {
    for (int b = 0; b < BB_COUNT; ++b) BonusButtonShows[b] = UpdateButton(BonusButton(b));
}

void DrawBonusButtons() {
    for (int b = 0; b < BB_COUNT; ++b) DrawButton(ButtonOf(BonusButton(b)), BonusButtonShows[b]);
}

void ShowMovesWithParrot() {
    PlaySfx(SFX_BON_PARROT);
    int moves = ScanAllMoves();
    // Off the idle board the scan is reset instead of its count being shown; the arrows are
    // switched on either way.
    if (BoardIdle)
        MovesText = std::to_string(moves);
    else
        ResetMoveScan();
    ShowAllMoves = true;
}

void ApplySun(int cell) {
    if (cell < 0 || cell >= BOARD_CELLS) return;
    CellRecord& c = Cells[cell];
    // A cell in the middle of a swap keeps its item: the swap would bring it back.
    if (!c.isExists || !BoardIdle || !NothingFalling || !NothingFellBefore || c.Front) return;
    // SunMode clears only past the checks above, so a refused click leaves the sun armed for
    // another cell.
    SunMode = false;
    c.Ice = 0;
    c.Pos.Size = 0;
    c.Gem = 0;
    c.isAvailable = true;
    c.Disappear = CELL_SCORE_REMOVED;  // scored and gilded by the cell pass
    BoardIdle = false;
    PlaySfx(SFX_BON_SUN);
}

void ReturnStoredHook() { BonusCounter(STORED_HOOKS) += 1; }

void ReturnStoredSun() { BonusCounter(STORED_SUNS) += 1; }

void StartRum() {
    RumTicking = true;
    RumStart = Clock();
    RumActive = true;
    // A new bottle sets the seconds to 30 rather than adding them to what is left.
    BonusCounter(RUM_SECONDS) = RUM_BOTTLE_SECONDS;
    KeepRumFlagInRecord();
}

void RumFrame() {
    if (BonusCounter(RUM_SECONDS) > 0) {
        // RumTicking is set again whenever seconds remain, so a positive counter with its clock
        // stopped starts checking on this pass.
        RumTicking = true;
        ShowTipAt(9, RUM_POINT_X * ScaleX, RUM_POINT_Y * ScaleY, false, true);
    }
    if (RumTicking && Clock() - LastRumTick >= RUM_CHECK_MS) RumCheck();
    KeepRumFlagInRecord();
}

void RumCheck() {
    LastRumTick = Clock();
    int32_t& seconds = BonusCounter(RUM_SECONDS);
    // Each check spends a second even when RumSwap finds no fitting pair, so 30 seconds give 30
    // checks but maybe fewer swaps; during the level-complete animation the rum ends at once.
    if (seconds >= 1 && !LevelCompleteAnim) {
        seconds -= 1;
        RumSwap();
        return;
    }
    seconds = 0;
    // A rum swap still circling keeps its flag until its own end clears it.
    if (!SwapActive) RumActive = false;
    RumTicking = false;
    KeepRumFlagInRecord();
}

bool RumSwap() {
    if (!BoardIdle || !NothingFalling || LevelComplete || SwapPhase != SWAP_NONE) return false;
    // A random cell and one of six fixed offsets from it; a pair that fails RumPairFits just lets
    // this second pass.
    int a = RndIndex(115);
    static const int offsets[6] = {-6, 6, -5, 5, -11, 11};
    int b = a + offsets[RndIndex(6)];
    if (!RumPairFits(a, b)) return false;
    RumActive = true;
    KeepRumFlagInRecord();
    ResetMoveScan();
    StartSwap(a, b);
    return true;
}

void DrawRum() {
    if (BonusCounter(RUM_SECONDS) <= 0) return;
    double a = Clock() / RUM_WOBBLE_MS_PER_DEGREE * DEGREE;
    double cell = 96;
    // Each side swings between 2*4/6 and 2*6/6 of a 96-pixel cell, 128 to 192 design pixels, the
    // width with sin and the height with cos, so they peak a quarter wobble apart.
    double w = 2 * (5 + std::sin(a)) / 6 * cell * ScaleX, h = 2 * (5 + std::cos(a)) / 6 * cell * ScaleY;
    SpriteDraw sd;
    sd.SrcRight = TextureSize;
    sd.SrcBottom = TextureSize;
    sd.ScaleX = float(w / TextureSize);
    sd.ScaleY = float(h / TextureSize);
    // The rum point sits a third of the way in from the bottle's left edge and at its vertical
    // middle.
    sd.TransX = float(RUM_POINT_X * ScaleX - w / 3);
    sd.TransY = float(RUM_POINT_Y * ScaleY - h / 2);
    sd.Colour = 0xFFFFFFFFu;
    DrawSprite(GemTextures[GEM_RUM + 1], sd);
}

void EndRumAndModes() {
    BonusCounter(RUM_SECONDS) = 0;
    RumActive = false;
    RumTicking = false;
    KeepRumFlagInRecord();
    // Armed bonuses are returned before the flags below are cleared; in the other order they would
    // be lost.
    if (HookMode) ReturnStoredHook();
    if (SunMode) ReturnStoredSun();
    HookMode = HookSwapping = SunMode = false;
    ShowAllMoves = false;
}

void ResetStoredBonuses() {
    // Only the rum's clock and the button states are reset; the rum's seconds and RumActive stay
    // as they are.
    RumTicking = false;
    LastRumTick = RumStart = 0;
    for (int& shows : BonusButtonShows) shows = BUTTON_UNAVAILABLE;
}
