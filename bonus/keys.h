// Keys and stars: the ten coloured keys that may replace a new jewel (one
// of each colour a level at most, only colours the player has not found,
// each from its own lowest level on), the blue and gold stars, and what
// picking them up keeps in the player's item status.
#pragma once

#include <cstdint>
#include <string>

constexpr int KEY_ROLLS = 10;
constexpr int KEY_ODDS = 50;  // a roll places its key once in fifty

// One key roll: its colour 1..10 and the lowest level it can happen at.
struct KeyRoll {
    int colour;
    int lowestLevel;
};
// The rolls in the order they are made.
extern const KeyRoll KeyRolls[KEY_ROLLS];

// The ten key rolls for a cell that has just received a new jewel; each
// success overwrites the cell with its key and marks the colour as placed
// in this level.
void RollKeys(int cell);
// True when the current player holds a key of colour 1..10.
bool KeyFound(int colour);
// True when some star place of the colour (blue or gold) is empty.
bool StarRoom(bool gold);

// "Red Key Revealed" .. "Tan Key Revealed" for colour 1..10.
std::string KeyText(int colour);
// The text colour of a key's floating text (red, green, blue 0..255).
void KeyTextColour(int colour, float* red, float* green, float* blue);

// A key of colour 1..10 is picked up: the current player has found it.
void PickUpKey(int colour);
// A star is picked up: the first empty place of its colour gets it; with
// every place full it is lost. Returns the place 1..6, or 0.
int PickUpStar(bool gold);
