/*
 * Defines the shared flags with their start values and maps each ScreenId to a name and back
 * through one table; ResetAppState puts every flag back to the values given here.
 */
#include "diagnostics/app_state.h"

bool QuitApp = false;
bool LeaveToMenu = false;
bool AppActive = true;
bool NeedRender = false;
bool InputLatch = false;
bool EscLatch = false;
bool MainLoopRunning = false;
std::string CheatCode;
bool CheatMode = false;
std::string DebugText;
std::string DebugLine;
int NewGameLevel = 1;
double LastFrameTime = 0;
double FrameInterval = 0;
bool GameFrameEnabled = true;
double ClockTickInterval = 1000;
double LastClockTick = 0;
bool ClockRunning = false;
ScreenId CurrentScreen = SCREEN_NONE;

namespace {

// Indexed by ScreenId, so its order must follow the enum; entry 0 belongs to SCREEN_NONE.
const char* const screenNames[SCREEN_COUNT] = {
    "",     "logo", "intro", "menu",   "names", "players", "options",
    "scores", "help", "dialog", "game", "tip",   "shop",    "credits",
};

}  // namespace

const char* ScreenName(ScreenId id) {
    if (id < 0 || id >= SCREEN_COUNT) return "";
    return screenNames[id];
}

ScreenId ScreenByName(const std::string& name) {
    // The search starts at 1 so SCREEN_NONE is never returned; any unknown name gives
    // SCREEN_COUNT.
    for (int i = 1; i < SCREEN_COUNT; ++i)
        if (name == screenNames[i]) return ScreenId(i);
    return SCREEN_COUNT;
}

// A new flag above needs the same start value here too.
void ResetAppState() {
    QuitApp = LeaveToMenu = NeedRender = InputLatch = EscLatch = false;
    AppActive = true;
    MainLoopRunning = false;
    CheatCode.clear();
    CheatMode = false;
    DebugText.clear();
    DebugLine.clear();
    NewGameLevel = 1;
    LastFrameTime = 0;
    FrameInterval = 0;
    GameFrameEnabled = true;
    ClockTickInterval = 1000;
    LastClockTick = 0;
    ClockRunning = false;
    CurrentScreen = SCREEN_NONE;
}
