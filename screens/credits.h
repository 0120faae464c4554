// The congratulations and credits screen after the last level.
#pragma once

// The lines that scroll up the screen, "|" separated (the harness reports them).
extern const char* const CreditsText;

// Clears the saved game (level and highest level 0, profiles saved), then
// scrolls the credits until a click, which leaves for the menu.
void GameCompleted();
