// The player selection screen: choose a player, add a new one, delete one.
#pragma once

// The screen; "OK" saves the profiles and reads the chosen player's saved
// board, Escape leaves without saving.
void ChangePlayer();
// Asks for confirmation and removes the player of slot 1..10.
void DeletePlayer(int slot);
// The first slot without a name, 0 when all ten are taken.
int FirstFreeSlot();
