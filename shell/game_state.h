// The whole game's state at once: every module's reset, and the hooks
// through which lower folders reach upper ones.
#pragma once

// Sets the hooks the start-up sequence sets: the board's layout follows
// the screen factors, and the board reaches the bonus layer.
void InstallGameHooks();

// Back to the state of a fresh start, module by module from the ground up,
// with the start-up hooks installed. The installed platform, the audio
// layer and the installation directory stay as they are (tests choose
// them). Every test fixture starts here.
void ResetGameState();

// The same for every module but the board and the bonus layer, whose large
// records cost more to clear than a small file takes to read: for runs that
// never reach the board (settings files, screens outside the game, scripts).
void ResetStateOutsideTheBoard();
