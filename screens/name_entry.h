// The name entry screen: the player types his name, filtered by the name
// rules as he types.
#pragma once

// Asks for the name of the player in slot 1..10. On "OK" or Enter with a
// name the slot gets it, tips on and none shown yet, and becomes the current
// player (the profiles are saved by the screen or game that follows); true.
// With cancelAllowed the player may leave with "CANCEL" or Escape: false,
// nothing changed.
bool EnterPlayerName(int slot, bool cancelAllowed);
