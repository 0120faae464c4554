#include "screens/screen_flow.h"

#include <algorithm>

#include "board/board.h"
#include "board/bonus_hooks.h"
#include "board/game_frame.h"
#include "board/level.h"
#include "diagnostics/app_state.h"
#include "diagnostics/log.h"
#include "graphics/screen.h"
#include "graphics/window.h"
#include "screens/dialog.h"
#include "screens/help.h"
#include "screens/high_scores.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/options.h"
#include "screens/player_select.h"
#include "screens/players.h"
#include "screens/saved_game.h"
#include "screens/tips.h"
#include "screens/widgets.h"
#include "sound/music.h"
#include "sound/sfx.h"

namespace {

bool HasSavedGame() {
    const PlayerRecord& p = CurrentPlayerRecord();
    return !p.Name.empty() && p.MaxLevel > 0;
}

// "Play": continue the saved game or begin a new one; true with a game prepared.
bool Play() {
    bool ready = false;
    if (HasSavedGame()) {
        int answer = AskDialog("Continue saved game|or start new one?", 10 * PercentX, 10 * PercentY, "Continue",
                               "New Game", false);
        if (answer == 1) ready = ContinueSavedGame();
        if (answer == 2) ready = StartNewGame();
    } else {
        ready = StartNewGame();
    }
    InputLatch = true;
    return ready;
}

// Options, high scores, players and the help pages: a press on the region
// runs its screen, then the menu goes on.
void RunScreenOf(int code) {
    InputLatch = true;
    PlaySfx(SFX_EV_MENU_CLICK);
    switch (code) {
        case MENU_HIGH_SCORES: ShowHighScores(); break;
        case MENU_CHANGE_PLAYER: ChangePlayer(); break;
        case MENU_HOW_TO_PLAY: HowToPlay(); break;
        case MENU_OPTIONS: Options(); break;
        default: break;
    }
    ResetSfxOnce(SFX_EV_MENU_CLICK);
    RenderInterval = 10;
    CurrentScreen = SCREEN_MENU;
}

void StartMenuMusic() {
    FadeMusAll(-0.01, 0);
    PlayMusic(0, 0.05, 0, false);
}

// One pass of the menu loop; true when it is to return.
bool MenuPass() {
    if (!StartMenuPass()) return false;
    if (RedrawDue()) {
        UpdateMainMenu();
        DrawMainMenu();
    }
    if (MouseClicked(1) && HoveredItem == MENU_PLAY && Play()) return true;
    for (int code : {MENU_OPTIONS, MENU_HIGH_SCORES, MENU_CHANGE_PLAYER, MENU_HOW_TO_PLAY}) {
        if (!ClickAvailable() || HoveredItem != code) continue;
        if (code == MENU_OPTIONS) MenuGlow[MENU_OPTIONS] = 0;
        RunScreenOf(code);
    }
    if (ClickAvailable() && HoveredItem == MENU_EXIT) {
        StopSfx(SFX_EV_MENU_OVER);
        QuitApp = true;
        return true;
    }
    FinishMenuPass();
    return QuitApp;
}

}  // namespace

void goMainMenu() {
    CurrentScreen = SCREEN_MENU;
    RenderInterval = 10;
    RenderEnabled = true;
    LoadPlayers();
    if (CurrentPlayerRecord().Name.empty()) {
        Players[0].CurrentPlayer = 1;
        EnterPlayerName(1, false);
        CurrentScreen = SCREEN_MENU;
    }
    TraceEnter("goMainMenu CP1");
    StartMenuMusic();
    while (!QuitApp && !MenuPass()) {
    }
}

bool StartNewGame() {
    LoadTips();
    BonusHooks.ResetItemStatus();
    Lives = 3;
    LivesShown = 3.0;
    PlayerRecord& player = CurrentPlayerRecord();
    Score = player.Score;
    BonusHooks.ResetBonusProgress();
    EnterHighScore(player.Name, Score);
    // The old game is over: its score is in the table and it can no longer
    // be continued, even if this new game never reaches a save.
    player.Score = 0;
    player.Level = player.MaxLevel = 0;
    Score = ScoreShown = 0;
    CurrentLevel = std::max(1, std::min(LEVEL_COUNT, NewGameLevel));
    if (!LoadLevel(CurrentLevel)) {
        WriteRunLog("goMainMenu", "A new game cannot start: level " + std::to_string(CurrentLevel) + " cannot be loaded");
        return false;
    }
    SelectedCell = NO_SELECTION;
    CurrentScreen = SCREEN_GAME;
    LevelTransition(1);  // the board flies in with the stage's music
    return true;
}

bool ContinueSavedGame() {
    LoadTips();
    int level = std::max(1, std::min(LEVEL_COUNT, int(CurrentPlayerRecord().Level)));
    if (!LoadLevel(level)) {
        WriteRunLog("goMainMenu", "The saved game cannot go on: level " + std::to_string(level) +
                                      " cannot be loaded");
        return false;
    }
    double levelSeconds = LevelSeconds;
    RestoreProgress();
    CurrentLevel = level;
    if (LevelSeconds <= 0) LevelSeconds = levelSeconds;  // a profile without the level's length
    LoadDump();
    BonusHooks.LoadItemStatus();
    FadeMusAll(-0.1, 0);
    PlayMusic(MP3onStage(StageOf(CurrentLevel)), 0.1, 0, false);
    return true;
}
