/*
 * Runs the game after the intro. Each outer pass resets the shared state the game screen reads,
 * shows the main menu, starts the level, then repeats GamePass until the player leaves to the menu
 * or quits, and saves the game in progress afterwards. GamePass pumps events, runs GameFrame and
 * the hourglass tick on their own intervals, and renders only when something set NeedRender.
 * HandleCloseRequest depends on MainLoopRunning: while the loop runs, a close only sets QuitApp so
 * the loop can end and save.
 */
#include "shell/main_loop.h"

#include "board/board.h"
#include "board/bonus_hooks.h"
#include "board/fill.h"
#include "board/game_frame.h"
#include "board/level.h"
#include "board/moves.h"
#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/config.h"
#include "diagnostics/ini.h"
#include "diagnostics/log.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/window.h"
#include "graphics/window_style.h"
#include "screens/saved_game.h"
#include "screens/screen_flow.h"
#include "shell/logo.h"
#include "sound/music.h"
#include "sound/sfx.h"

namespace {


void PreparePass() {
    ResetSfxOnce(SFX_EV_MENU_CLICK);
    // A button already held as the pass starts latches input, so it is not read as a new press.
    InputLatch = Input.Buttons[BUTTON_RIGHT] || (Input.Buttons[BUTTON_LEFT] && AppActive);
    LeaveToMenu = false;
    ClockTickInterval = 1000;
    ClockRunning = true;
    GameFrameEnabled = true;
    ResetLevelFlow();
    MainLoopRunning = true;
    FrameInterval = 0;
    SelectedCell = NO_SELECTION;
}

void CheatLevelKeys() {
    if (!CheatMode || InputLatch) return;
    if (IsKeyDown(KEY_UP))
        CheatLevelStep(+1);
    else if (IsKeyDown(KEY_DOWN))
        CheatLevelStep(-1);
}

// One pass of the game loop; false when it is to end.
bool GamePass() {
    DoEvents();
    NeedRender = false;
    UpdateActive();
    if (Input.Resized) HandleResize();
    if (!Input.Minimised && AppActive) {
        // FrameInterval is 0 from PreparePass, so a frame runs on any pass where the clock has
        // moved past LastFrameTime.
        if (LastFrameTime + FrameInterval < Clock() && GameFrameEnabled) GameFrame();
        // With ClockTickInterval at 1000, the hourglass loses one step per second of Clock.
        if (LastClockTick + ClockTickInterval < Clock() && ClockRunning) {
            LastClockTick = Clock();
            TickHourglass();
        }
        CheatLevelKeys();
        // Releasing both arrow keys clears the latch, so a held cheat key steps the level only
        // once.
        if (!IsKeyDown(KEY_LEFT) && !IsKeyDown(KEY_RIGHT)) InputLatch = false;
        if (LeaveToMenu) return false;
        if (QuitApp) return false;
    } else if (QuitApp) {
        return false;
    }
    if (NeedRender) RenderScene();
    return true;
}

// The saved game: the progress in the profiles, the board in its file and
// the player's collection (a quit that interrupts a game included).
void SaveGameInProgress() { SaveDump(); }

void ApplicationEnd() {
    FreeAllSfx();
    ReleaseGraphics();
    WriteRunLog("MainForm", "Application End.");
}

}  // namespace

void TickHourglass() {
    // TimeLeft falls by one LevelSeconds-th per tick: with LevelSeconds 120, each tick removes
    // 1/120, clamped at 0.
    if (LevelSeconds > 0) TimeLeft -= 1 / LevelSeconds;
    if (TimeLeft < 0) TimeLeft = 0;
}

void CheatLevelStep(int delta) {
    LevelTransition(0);
    CurrentLevel += delta;
    InputLatch = true;
    LevelComplete = false;
    BetweenLevels();
    StartLevel();
}

bool HandleCloseRequest() {
    Input.CloseRequested = false;
    MainFormStyle.TopMost(false);
    QuitApp = true;
    // True means no main loop will act on QuitApp, so the caller must end the program itself.
    return !MainLoopRunning;
}

void HandleResize() {
    Input.Resized = false;
    if (Input.Minimised || d3dpp.Windowed == 0 || FormOuterWidth <= 0) return;
    Platform.SetWindowOuterSize(FormOuterWidth, FormOuterHeight);
}

void MainLoop() {
    TraceEnter("MainLoop");
    ReadConfigFile(&Config);
    BonusHooks.LoadItemStatus();
    CheatCode = ReadIniValue("data.ini", "Cheat Mode Code");
    RunIntro();
    while (!QuitApp) {
        PreparePass();
        DoEvents();
        TraceEnter("MainLoop CP1");
        goMainMenu();
        TraceExit("CP2");
        if (QuitApp) break;
        BeginLevelPlay();
        CurrentScreen = SCREEN_GAME;
        while (GamePass()) {
        }
        SaveGameInProgress();
        if (QuitApp) break;
        PlaySfx(SFX_EV_MENU_CLICK);
    }
    ApplicationEnd();
    TraceExit("OK");
}

