// The main loop: the menu, the game loop with its hourglass tick and cheat
// level keys, and the application end.
#pragma once

// Runs until the application ends; returns after "Application End.".
void MainLoop();
// The close request of the window: hands it to the main loop while one
// runs. True when the window may unload at once.
bool HandleCloseRequest();
// The resize event: gives the window back its own size.
void HandleResize();


// One pass of the game loop's hourglass tick: TimeLeft loses 1 / LevelSeconds.
void TickHourglass();
// One cheat level step, delta +1 (Up) or -1 (Down), within 1..65.
void CheatLevelStep(int delta);

