// The frame's floating-text pass: the score texts rising from cleared
// cells, the hint arrow between the hinted pair, the parrot's arrows, and
// the cheat item keys.
#pragma once

// Advances every score text by the 10 ms steps that have passed since the
// last call.
void StepPointsTexts();
// Draws the visible score texts and, at both hinted cells' turns, the hint
// arrow; while the parrot's display is on, an arrow on every listed move.
void DrawPointsTexts();
// In cheat mode a held key puts an item into the selected cell.
void CheatItemKeys();
// Starts the 10 ms text timer afresh (level start).
void ResetPointsTexts();
