/*
 * Puts every module's globals back to their fresh-start state and installs the hooks that start-up
 * installs. ResetGameState clears the modules outside the board first, then the board, the bonus
 * layer and the shell. It installs the hooks last, so no module reset can leave them cleared.
 * ResetStateOutsideTheBoard does the same but leaves the board and bonus records as they are. Both
 * stop the harness, which takes away its pump, sleep, present and clock hooks.
 */
#include "shell/game_state.h"

#include "board/autoplay.h"
#include "board/board.h"
#include "board/board_draw.h"
#include "board/bonus_hooks.h"
#include "board/game_frame.h"
#include "board/moves.h"
#include "board/points_texts.h"
#include "board/swap.h"
#include "bonus/bonus.h"
#include "bonus/effects.h"
#include "bonus/item_status.h"
#include "bonus/map.h"
#include "bonus/shop.h"
#include "bonus/stored.h"
#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/config.h"
#include "diagnostics/random.h"
#include "graphics/backgrounds.h"
#include "graphics/buttons.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "screens/high_scores.h"
#include "screens/dialog.h"
#include "screens/main_menu.h"
#include "screens/players.h"
#include "screens/tips.h"
#include "screens/widgets.h"
#include "shell/autoplay_driver.h"
#include "shell/harness.h"
#include "shell/logo.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "sound/music.h"
#include "sound/sfx.h"

// Both resets call this last, after every module reset has run, so these hooks are always set when
// a reset returns.
void InstallGameHooks() {
    SetScreenFactorsHook(SetBoardLayout);
    InstallBonusHooks();
}

namespace {

// Every module but the board and the bonus layer, from the ground up.
void ResetModulesOutsideTheBoard() {
    // diagnostics
    ResetAppState();
    ResetClock();
    ResetRandom();
    ResetConfig();
    // sound
    ResetSfx();
    ResetMusic();
    // graphics
    ResetWindowState();
    ResetDeviceState();
    ResetScreenFactors();
    ResetDrawState();
    ResetTextureState();
    ResetBackgrounds();
    ResetTextState();
    ResetButtonState();
    // screens
    ResetPlayers();
    ResetHighScoreState();
    ResetTips();
    ResetWidgets();
    ResetMainMenu();
    ResetDialog();
}

}  // namespace

void ResetStateOutsideTheBoard() {
    ResetModulesOutsideTheBoard();
    // StopHarness takes away the harness hooks and the virtual clock source and turns pixel work
    // back on. It keeps only the exit-on-failure choice, so a test that turned it off keeps it
    // off.
    StopHarness();
    InstallGameHooks();
}

void ResetGameState() {
    ResetModulesOutsideTheBoard();
    // board
    ResetBonusHooks();
    ResetBoardState();
    ResetMoves();
    ResetSwap();
    ResetGameFrameState();
    ResetBoardDrawState();
    ResetPointsTexts();
    ResetAutoplay();
    // bonus
    ResetItemStatusState();
    ResetMap();
    ResetShop();
    ResetBonusItems();
    ResetBonusEffects();
    ResetStoredBonuses();
    // shell
    StopHarness();
    // The driver is disarmed too, so a later harness start with autoplay begins from an empty
    // DriverState.
    ResetAutoplayDriver();
    ResetLogo();
    StartupFailure.clear();
    InstallGameHooks();
}
