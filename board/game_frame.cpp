#include "board/game_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "board/board.h"
#include "board/board_draw.h"
#include "board/bonus_hooks.h"
#include "board/debug_line.h"
#include "board/fill.h"
#include "board/hud.h"
#include "board/level.h"
#include "board/level_end.h"
#include "board/match.h"
#include "board/moves.h"
#include "board/points_texts.h"
#include "board/swap.h"
#include "board/transition.h"
#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/maths.h"
#include "graphics/backgrounds.h"
#include "graphics/buttons.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "screens/credits.h"
#include "screens/players.h"
#include "screens/tips.h"
#include "sound/sfx.h"

bool TimeUp = false;
bool GameOverShowing = false;
bool AllGold = false;
bool LevelComplete = false;
bool LevelCompleteAnim = false;
int32_t LevelCompleteFrame = 1;
int32_t LevelCompletePulse = 1;
double LevelCompletePending = 0;
int32_t HighlightTurns = 0;
double HighlightAngle = 0;
double FrameRate = 0, FrameRateAvg = 0;
int32_t LifeSlot[LIFE_SLOT_COUNT + 1] = {};
double LifeProgress[LIFE_SLOT_COUNT + 1] = {};
double LifeOffset[LIFE_SLOT_COUNT + 1] = {};

namespace {

constexpr uint32_t HUD_SHADE = 0x77777777u;
constexpr uint32_t TIME_COLOUR = 0xFFEEDDAAu;

struct FrameState {
    double lastPulseStep = 0;
    int32_t lastTimeoutSecond = -1;
    bool firstRate = true;
    // A mouse button still held from before the frame took over (a level
    // start, a closed tip) acts on nothing until it is let go.
    bool ignoreHeldButtons = false;
    int menuButtonState = BUTTON_NORMAL;
    int highlightButtonState = BUTTON_NORMAL;
};

FrameState fs;

void AdvanceScoreShown() {
    for (int k = 0; k < 7; ++k) {
        if (ScoreShown < Score) ScoreShown++;
        else if (ScoreShown > Score) ScoreShown--;
    }
}

void StepLevelCompletePulse() {
    LevelCompleteFrame++;
    if (LevelCompleteFrame > 18) {
        LevelCompleteFrame -= 18;
        LevelCompleteAnim = false;
        if (LevelCompletePending == 1.0) {
            ShowTip(4, 57, false, true);
            if (TipOn || TipAlpha > 0) {
                LevelCompleteAnim = true;  // the pulse goes on while the tip is open
            } else {
                bool lastLevel = CurrentLevel >= LEVEL_COUNT;
                bool newStage = !lastLevel && StageOf(CurrentLevel + 1) > StageOf(CurrentLevel);
                PlaySfx(lastLevel ? SFX_COMPLETE_GAME : newStage ? SFX_COMPLETE_STAGE : SFX_COMPLETE_LEVEL);
                if (lastLevel)
                    GameCompleted();
                else
                    NextLevel();
            }
        }
    }
    LevelCompletePulse = int32_t(std::floor(std::sin((LevelCompleteFrame - 1) * 10 * PI / 180) * 17)) + 1;
}

// The life-gain slots: a new heart slides in beside the row; once it is
// home the shown lives count it. With no slot running, the hearts show the
// lives the game holds.
void StepLifeSlots() {
    bool active = false;
    for (int k = 1; k <= LIFE_SLOT_COUNT; ++k) {
        if (LifeSlot[k] != 1) continue;
        LifeProgress[k] += 0.02 * FrameScale;
        double p = std::min(1.0, LifeProgress[k]);
        LifeOffset[k] = 2 * std::sin(2 * PI * std::pow(p, 5) / 3) / std::sqrt(3.0);
        if (LifeProgress[k] >= 1) {
            LifeSlot[k] = 0;
            LifeProgress[k] = LifeOffset[k] = 0;
            LivesShown += 1;
        } else {
            active = true;
        }
    }
    if (!active) LivesShown = Lives;
}

// One heart of the row at place j (0 the leftmost) of a row of `hearts`.
void DrawHeart(double j, int hearts) {
    constexpr double size = 90 * 0.75;
    double left = d3dpp.BackBufferWidth / 2.0 - hearts * size * ScaleX / 2 - 6 * ScaleX;
    Rect r = MakeRect(RoundHalfEven(left + j * size * ScaleX), RoundHalfEven(16 * ScaleY),
                      RoundHalfEven(left + (j + 1) * size * ScaleX), RoundHalfEven((16 + size) * ScaleY));
    DrawTextureInRect(GemTextures[43], r, 1, -1, 0);
}

// The hearts in a row centred at the top, with the hearts still sliding in
// from the last one's place. They are drawn over the board, so a board that
// reaches the top edge never hides them.
void DrawHearts() {
    int hearts = int(std::min(std::max(LivesShown, 0.0), 8.0));
    for (int j = 0; j < hearts; ++j) DrawHeart(j, hearts);
    int sliding = 0;
    for (int k = 1; k <= LIFE_SLOT_COUNT; ++k)
        if (LifeSlot[k] == 1 && hearts + sliding < 8) DrawHeart(hearts - 1 + sliding++ + LifeOffset[k], hearts);
}

// The menu and highlight buttons follow the pointer; a press on the
// highlight button lights the tiles not yet gold for two pulses.
void UpdateButtons() {
    fs.menuButtonState = MenuButtonState(btnMainMenu);
    bool acted = false;
    fs.highlightButtonState = HighlightButtonState(btnShowFree, &acted);
    if (acted) {
        PlaySfx(SFX_BON_SIGN);
        HighlightTurns = 2;
    }
    BonusHooks.UpdateBonusButtons();
}

void DrawButtons() {
    DrawButton(btnMainMenu, fs.menuButtonState);
    DrawButton(btnShowFree, fs.highlightButtonState);
    BonusHooks.DrawBonusButtons();
}

void HandleLeaveKeys() {
    if (IsKeyDown(KEY_ESCAPE)) {
        if (!EscLatch) {
            EscLatch = true;
            LeaveToMenu = true;
        }
    } else {
        EscLatch = false;
    }
}

void DrawHudTexts() {
    int32_t s = RoundHalfEven(TimeLeft * LevelSeconds);
    if (s < 30 && s % 2 == 1) PlaySfxOnce(SFX_EV_GAME_TIMEOUT);
    if (s % 2 == 0) ResetSfxOnce(SFX_EV_GAME_TIMEOUT);
    DrawBitmapText(TimeLeftText(), ScaledRect(8, 972, 178, 1010), 0.25, TIME_COLOUR, TIME_COLOUR, 0, ALIGN_CENTRE,
                   false);
    DrawBitmapText("Score: " + std::to_string(ScoreShown), ScaledRect(40, 8, 325, 40), 0.55, 0xFFFFFFFFu,
                   HUD_SHADE, 0, ALIGN_LEFT, false);
    DrawBitmapText("Lives: " + std::to_string(RoundHalfEven(LivesShown)), ScaledRect(40, 48, 325, 80), 0.55,
                   0xFFFFFFFFu, HUD_SHADE, 0, ALIGN_LEFT, false);
    DrawBitmapText(CurrentStageCaption(), ScaledRect(950, 8, 1235, 40), 0.55, 0xFFFFFFFFu, HUD_SHADE, 0,
                   ALIGN_CENTRE, false);
    DrawBitmapText("Moves Available: " + MovesText, ScaledRect(950, 48, 1235, 80), 0.55, 0xFFFFFFFFu, HUD_SHADE,
                   0, ALIGN_CENTRE, false);
}

void StepHighlight() {
    if (HighlightTurns > 0) {
        HighlightAngle += 36 * FrameScale;
        while (HighlightAngle > 360) {
            HighlightAngle -= 360;
            HighlightTurns--;
        }
        HighlightGrey = int(std::floor(127 * std::sin(HighlightAngle * PI / 180) + 128));
    }
    if (HighlightTurns <= 0) HighlightTurns = 0;
}

void CellPass() {
    for (int i = 0; i < BOARD_CELLS; ++i) {
        CellStep(i);
        GrowInStep(i);
        FallStep(i);
        const CellRecord& c = Cells[i];
        bool settled = NothingFellBefore && NothingFalling && BoardIdle;
        if (!(settled && (c.Gnd != 0 || !c.isExists))) AllGold = false;
    }
}

void ShrinkOut() {
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (!Cells[i].isExists) continue;
        Cells[i].Pos.Size -= 4 * ScaleX * FrameScale;
        if (Cells[i].Pos.Size < -40 * ScaleX) {
            Cells[i].Pos.Size = 0;
            Cells[i].Gem = 0;
            LevelCompleteAnim = true;
            LevelCompletePending = 1.0;
            return;
        }
    }
}

}  // namespace

std::string TimeLeftText() {
    char text[32];
    // In 64 bits: the minutes times 60 must not overflow at the ends of the range.
    int64_t s = RoundHalfEven(TimeLeft * LevelSeconds);
    int64_t m = int64_t(std::floor(double(s) / 60.0));
    std::snprintf(text, sizeof text, "Time Left: %02d:%02d", int(m % 100), int(s - 60 * m));
    return text;
}

namespace {

// Mouse polling on the board. A button still held from the screen before
// (a level start, a closed tip) is ignored until it is let go.
void PollMouse() {
    bool left = Input.Buttons[BUTTON_LEFT], right = Input.Buttons[BUTTON_RIGHT];
    if (InputLatch) {
        if (left || right) {
            LeftLatch = LeftLatch || left;
            RightLatch = RightLatch || right;
            return;
        }
        InputLatch = false;
    }
    bool inside = Input.PointerX >= 0 && Input.PointerY >= 0 && Input.PointerX < d3dpp.BackBufferWidth &&
                  Input.PointerY < d3dpp.BackBufferHeight;
    PollBoardMouse(left, right, AppActive, inside || d3dpp.Windowed == 0);
}

void DrawNoMovesBanner() {
    if (!NoMovesShowing) return;
    if (ReshufflePhase)
        DrawCentreBanner("RESHUFFLING", 0x00E000, 2);
    else
        DrawCentreBanner("NO MORE MOVES", 0xE08000, 2);
}

// While a button held from before the frame took over stays down, the
// input latch holds it off the board and the buttons; the main loop
// releases the latch after every pass, so it is renewed here.
void IgnoreButtonsHeldFromBefore() {
    if (!fs.ignoreHeldButtons) return;
    if (Input.Buttons[BUTTON_LEFT] || Input.Buttons[BUTTON_RIGHT])
        InputLatch = true;
    else
        fs.ignoreHeldButtons = false;
}

// Tip 2: almost every tile is gold and the whole board rests.
void AlmostDoneTip() {
    int plain = 0;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        const CellRecord& c = Cells[i];
        if (!c.isExists) continue;
        if (!BoardIdle || !c.isAvailable || c.Disappear != CELL_IDLE || c.Move || CellFx[i].Visible) return;
        if (c.Gnd == 0) ++plain;
    }
    if (plain >= 1 && plain <= 3)
        ShowTipAt(2, (btnShowFree.HitRect.left + btnShowFree.HitRect.right) / 2.0,
                  (btnShowFree.HitRect.top + btnShowFree.HitRect.bottom) / 2.0, false, true);
}

}  // namespace

void GameFrame() {
    const int64_t presentedBefore = FramesPresented;
    AdvanceScoreShown();
    ClearScreen(0xFF000000u);
    if (LevelCompleteAnim && Clock() - fs.lastPulseStep > 30) {
        fs.lastPulseStep = Clock();
        StepLevelCompletePulse();
    }
    double now = Clock();
    FrameScale = (now - LastFrameTime) / 35;
    LastFrameTime = now;
    int32_t alpha = 255;
    DrawFullScreen(BackgroundTextures[StageOf(CurrentLevel)], alpha, 1);
    IgnoreButtonsHeldFromBefore();
    DrawHourglass();
    StepLifeSlots();
    UpdateButtons();
    DrawButtons();
    // A completed level is won, whatever the hourglass does meanwhile.
    TimeUp = TimeLeft <= 0 && !LevelComplete;
    HandleLeaveKeys();
    if (MenuButtonClicked(btnMainMenu)) {
        ShowTipAt(13, (btnMainMenu.HitRect.left + btnMainMenu.HitRect.right) / 2.0,
                  (btnMainMenu.HitRect.top + btnMainMenu.HitRect.bottom) / 2.0, false, true);
        LeaveToMenu = true;
    }
    DrawHudTexts();
    NothingFellBefore = NothingFalling;
    BoardIdle = !TimeUp;
    // A bomb's arms and a seismic gem's particles hold the board until they are gone.
    if (BonusHooks.EffectsHoldBoard()) BoardIdle = false;
    NothingFalling = true;
    AllGold = true;
    StepHighlight();
    CellPass();
    if (AllGold) {
        LevelComplete = true;
        BoardIdle = false;
    }
    if (LevelComplete && !BoardIdle) ShrinkOut();
    if (!GrowInRunning) GrowIn = false;
    if (NothingFalling && BoardIdle) {
        FindMatches();
        SpawnAtTop();
    }
    UpdateHoverCell(Input.PointerX, Input.PointerY);
    PollMouse();
    // A board at rest ends the chain: the next match scores as a first one.
    if (BoardIdle && NothingFalling && NothingFellBefore) Cascade = 0;
    StepSelectionWobble();
    StepHintOverlay();
    DrawBoard();
    DrawHearts();
    SwapStep();
    StepPointsTexts();
    DrawPointsTexts();
    CheatItemKeys();
    BonusHooks.CheatBonus();
    BonusHooks.UpdateBonusFlights();
    BonusHooks.DrawBonusFlights();
    MoveScanFrame();
    DrawNoMovesBanner();
    if (TimeUp) {
        BoardIdle = false;
        TimeUpStep();
    }
    // The bottle is drawn before the rum's tip can freeze the picture.
    BonusHooks.DrawRum();
    BonusHooks.RumFrame();
    GlowAngle += 3 * FrameScale;
    UpdateDebugLine(CurrentPlayerRecord().BonusCounters[RUM_SECONDS]);
    AlmostDoneTip();
    if (TipAlpha > 0 || TipOn) RunTip();
    // A screen of its own ran inside this frame (a tip, a level's flight):
    // the click that closed it stays with it.
    if (FramesPresented != presentedBefore) fs.ignoreHeldButtons = true;
    NeedRender = true;
    double elapsed = Clock() - LastFrameTime;
    FrameRate = elapsed > 0 ? std::round(1000 / elapsed) : 0;
    FrameRateAvg = fs.firstRate ? FrameRate : (9 * FrameRateAvg + FrameRate) / 10;
    fs.firstRate = false;
}

void LevelTransition(int mode) { FlyBoard(mode); }

void BetweenLevels() {
    // What is still in flight arrives before the shop and the score see it.
    BonusHooks.EndBonusLevel();
    BonusHooks.ShopScreen(false);
    ResetMoveScan();
    ScoreShown = Score;
    RumActive = false;
    TimeLeft = 0;
}

void BeginLevelPlay() {
    FillBoard();
    GrowIn = GrowInRunning = true;
    SelectedCell = NO_SELECTION;
    LevelComplete = false;
    TimeUp = false;
    BannerProgress = 0;
    ResetMoveScan();
    for (int k = 0; k <= LIFE_SLOT_COUNT; ++k) {
        LifeSlot[k] = 0;
        LifeProgress[k] = LifeOffset[k] = 0;
    }
    LivesShown = Lives;
    BonusHooks.BeginBonusLevel();
    fs.ignoreHeldButtons = true;
    LastFrameTime = LastClockTick = Clock();
}

void StartLifeGain() {
    for (int k = 1; k <= LIFE_SLOT_COUNT; ++k) {
        if (LifeSlot[k] == 1) continue;
        LifeSlot[k] = 1;
        LifeProgress[k] = LifeOffset[k] = 0;
        return;
    }
    LivesShown += 1;  // every slot busy: the heart simply appears
}

void StartLevel() {
    CurrentLevel = std::max(1, std::min(LEVEL_COUNT, int(CurrentLevel)));
    if (!LoadLevel(CurrentLevel)) {
        LeaveToMenu = true;
        return;
    }
    BeginLevelPlay();
    if (LeaveToMenu) return;
    LevelTransition(1);
    // The flight took its time; the first frame after it moves by one frame.
    LastFrameTime = LastClockTick = Clock();
}

void RestartLevel() {
    LevelTransition(0);
    BetweenLevels();
    InputLatch = true;
    LevelComplete = false;
    StartLevel();
}

void NextLevel() {
    LevelCompleteAnim = false;
    LevelCompletePending = 0;
    LevelCompleteFrame = 1;
    LevelCompletePulse = 1;
    InputLatch = true;
    LevelTransition(0);
    LevelComplete = false;
    CurrentLevel++;
    BetweenLevels();
    if (CurrentLevel <= LEVEL_COUNT) StartLevel();
}

void ResetLevelFlow() {
    LevelCompleteAnim = false;
    LevelCompleteFrame = 1;
    LevelCompletePulse = 1;
}

void ResetGameFrameState() {
    TimeUp = GameOverShowing = AllGold = LevelComplete = LevelCompleteAnim = false;
    LevelCompleteFrame = LevelCompletePulse = 1;
    LevelCompletePending = 0;
    HighlightTurns = 0;
    HighlightAngle = 0;
    FrameRate = FrameRateAvg = 0;
    for (int k = 0; k <= LIFE_SLOT_COUNT; ++k) {
        LifeSlot[k] = 0;
        LifeProgress[k] = LifeOffset[k] = 0;
    }
    fs = FrameState();
}
