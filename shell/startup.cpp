/*
 * Starts the application in a fixed order and then hands control to the main loop. Form_Load
 * clears the logs and opens sound first; a sound failure returns at once, before any trace is
 * entered. It then applies the configured sound and music options and creates the graphics device.
 * Next it loads music, shows the logo, and loads effects and textures behind a loading screen.
 * Finally it sets the board constants, loads level 1 and runs MainLoop, returning 0 when MainLoop
 * returns. Each failure after the trace is entered goes through StartupError, which logs the error
 * number, sets QuitApp and StartupFailure, and returns EXIT_STARTUP_FAILED.
 */
#include "shell/startup.h"

#include <cmath>

#include "board/board.h"
#include "board/bonus_hooks.h"
#include "board/level.h"
#include "diagnostics/app_state.h"
#include "diagnostics/config.h"
#include "diagnostics/log.h"
#include "graphics/device.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "shell/game_state.h"
#include "shell/logo.h"
#include "shell/main_loop.h"
#include "sound/music.h"
#include "sound/sfx.h"

// Holds the reason for a failed start. It is cleared at the top of each Form_Load and stays empty
// when start-up succeeds.
std::string StartupFailure;

namespace {

// The one error path: the critical line, the quit flag, and the reason.
int StartupError(int number, const std::string& reason) {
    WriteRunLog("ROOTFORM", "Error Number Returned: " + std::to_string(number), true);
    QuitApp = true;
    StartupFailure = reason;
    // Closes the trace opened by TraceEnter in Form_Load, since every call here comes after that
    // point.
    TraceExit("OK");
    return EXIT_STARTUP_FAILED;
}

bool InitializeGeometry() {
    // Tiles are drawn as textured quads built per frame from the cell
    // positions; nothing has to be prepared ahead.
    return true;
}

void PrepareBoardConstants() {
    CurrentLevel = 1;
    CellPixels = 96;
    BoardOriginX = 200 * ScaleX;
    BoardOriginY = 90 * ScaleY;
}

}  // namespace

int Form_Load() {
    StartupFailure.clear();
    ClearLogs();
    SoundInitResult sound = InitSound();
    // These two returns skip StartupError because no trace has been entered yet.
    if (sound == SOUND_INIT_BAD_VERSION) {
        StartupFailure = "An incorrect version of BASS.DLL was loaded";
        return EXIT_STARTUP_FAILED;
    }
    if (sound == SOUND_INIT_FAILED) {
        StartupFailure = "Can't initialize digital sound system";
        return EXIT_STARTUP_FAILED;
    }
    TraceEnter("Form_Load()");
    InstallGameHooks();
    Score = ScoreShown = 0;
    ReadConfigFile(&Config);
    BonusHooks.LoadMapPoints();
    SetSfxVolume(Config.SoundVolume);
    SetSfxOptions(Config.SoundOn, Config.SoundVolume);
    SetMusicOptions(Config.MusicOn, Config.MusicVolume);
    MainLoopRunning = false;
    WriteRunLog("Form_Load()", "Application Start...");

    if (!InitializeGraphics()) return StartupError(ERROR_DEVICE, "cannot create the graphics device");
    PreLoadMusic();
    if (!LoadLogo()) return StartupError(ERROR_FILE_NOT_FOUND, "cannot load picture " + LastTextureError);
    LoadLogoSFX();
    ShowLogo();
    FreeLogoLayers();
    loadAllSFX();
    LoadPBar();
    // The loading-screen redraw is installed only while textures load and is removed again right
    // after.
    SetProgressRedraw(DrawLoadingScreen);
    if (!LoadTextures()) return StartupError(ERROR_FILE_NOT_FOUND, "cannot load picture " + LastTextureError);
    SetProgressRedraw(nullptr);
    if (!InitializeGeometry()) {
        WriteRunLog("Funtions - InitializeGeometry", "Can't Define objects.");
        return StartupError(ERROR_DEVICE, "cannot define the board geometry");
    }
    CreateTextFonts();
    PrepareBoardConstants();
    if (!QuitApp && !LoadLevel(1))
        return StartupError(ERROR_FILE_NOT_FOUND,
                            "cannot load level 1 (" + LevelLayoutName(1) + ", " + LevelInfoName(1) + ")");
    // The back buffer's diagonal in pixels: for example, 1920x1080 gives sqrt(3686400 + 1166400),
    // about 2203.
    ScreenDiagonal = std::sqrt(double(d3dpp.BackBufferWidth) * d3dpp.BackBufferWidth +
                               double(d3dpp.BackBufferHeight) * d3dpp.BackBufferHeight);
    SetBoardLayout();
    FreeGameLogos();
    MainLoop();
    TraceExit("OK");
    return 0;
}
