// The menu loop and the way the screens follow one another: from the main
// menu to a new or continued game, the options, the high scores, the
// players and the help pages, and back.
#pragma once

// The menu loop. Returns with a game prepared (level loaded, board, score,
// lives and hourglass set; InputLatch set so the click on "Play" does not
// reach the board) or with QuitApp set.
void goMainMenu();
// A new game for the current player: his collection and bonuses reset, the
// score of his previous game entered into the high scores, level 1 loaded
// and flown in. False (and a run.log line) when level 1 cannot be loaded.
bool StartNewGame();
// The current player's saved game: his level loaded, then his saved board,
// score, lives, hourglass and collection. False when the level cannot be
// loaded.
bool ContinueSavedGame();
