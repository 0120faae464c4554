/*
 * Keys and stars of the current player's collection. RollKeys makes the ten KeyRolls in table
 * order for a cell that has just been filled, and each hit that is allowed replaces the cell's Gem
 * with GEM_KEY_BASE plus the colour. Picking pieces up sets flags in ItemStatus (keys, row First)
 * or StarStatus (stars) of CurrentPlayerSlot(). KeyFound and StarRoom read those same flags, so a
 * key already found is never rolled again.
 */
#include "bonus/keys.h"

#include "board/board.h"
#include "bonus/bonus.h"
#include "bonus/item_status.h"
#include "diagnostics/random.h"

// Lettuce comes first, at level 4; orange last, at level 56.
const KeyRoll KeyRolls[KEY_ROLLS] = {{COLOUR_LETTUCE, 4}, {COLOUR_RED, 6},      {COLOUR_CYAN, 8},
                                     {COLOUR_VIOLET, 13}, {COLOUR_MAGENTA, 16}, {COLOUR_BLUE, 23},
                                     {COLOUR_YELLOW, 29}, {COLOUR_TAN, 36},     {COLOUR_GREEN, 46},
                                     {COLOUR_ORANGE, 56}};

namespace {

// Pick-up text and its tint (0..255 per channel), indexed by colour number; entry 0 is the
// fallback for any colour outside 1..10.
struct KeyLook {
    const char* text;
    float red, green, blue;
};

// By colour number 1..10; the pick-up text calls violet "Purple".
const KeyLook kKeyLooks[COLOUR_COUNT] = {
    {"", 255, 255, 255},
    {"Red Key Revealed", 255, 192, 192},
    {"Orange Key Revealed", 255, 224, 160},
    {"Yellow Key Revealed", 255, 255, 160},
    {"Lettuce Key Revealed", 192, 255, 160},
    {"Green Key Revealed", 160, 255, 160},
    {"Cyan Key Revealed", 160, 255, 255},
    {"Blue Key Revealed", 160, 192, 255},
    {"Purple Key Revealed", 192, 160, 255},
    {"Magenta Key Revealed", 255, 160, 255},
    {"Tan Key Revealed", 255, 192, 160},
};

bool ValidColour(int colour) { return colour >= COLOUR_RED && colour <= COLOUR_TAN; }

// Blue places are the First row and gold places the Second row of the current player's star
// record; only entries 1..6 are used.
ShopPiece* StarPlaces(bool gold) {
    PieceRecord& stars = StarStatus[CurrentPlayerSlot()];
    return gold ? stars.Second : stars.First;
}

}  // namespace

bool KeyFound(int colour) { return ValidColour(colour) && ItemStatus[CurrentPlayerSlot()].First[colour].Flag; }

bool StarRoom(bool gold) {
    const ShopPiece* places = StarPlaces(gold);
    for (int j = 1; j <= STAR_PLACES; ++j)
        if (!places[j].Flag) return true;
    return false;
}

void RollKeys(int cell) {
    if (cell < 0 || cell >= MAX_CELLS) return;
    for (const KeyRoll& roll : KeyRolls) {
        // Every roll draws, whether or not its key can come, so the rolls
        // that follow stay the same.
        bool hit = RndIndex(KEY_ODDS) == 0;
        // A hit still places nothing below the roll's lowest level, for a found key, or for a
        // colour already placed in this level. Later hits overwrite the same cell: if lettuce and
        // red both hit at level 10, the cell ends red and both colours are marked as placed.
        if (!hit || CurrentLevel < roll.lowestLevel || KeyFound(roll.colour) || KeysFoundInLevel[roll.colour])
            continue;
        Cells[cell].Gem = GEM_KEY_BASE + roll.colour;
        KeysFoundInLevel[roll.colour] = true;
    }
}

std::string KeyText(int colour) { return ValidColour(colour) ? kKeyLooks[colour].text : ""; }

void KeyTextColour(int colour, float* red, float* green, float* blue) {
    // An invalid colour gets entry 0, plain white.
    const KeyLook& look = kKeyLooks[ValidColour(colour) ? colour : 0];
    *red = look.red;
    *green = look.green;
    *blue = look.blue;
}

void PickUpKey(int colour) {
    if (ValidColour(colour)) ItemStatus[CurrentPlayerSlot()].First[colour].Flag = true;
}

int PickUpStar(bool gold) {
    ShopPiece* places = StarPlaces(gold);
    // Places are tried 1..6 in order, so a star always takes the lowest empty place; with all six
    // full nothing changes.
    for (int j = 1; j <= STAR_PLACES; ++j) {
        if (places[j].Flag) continue;
        places[j].Flag = true;
        return j;
    }
    return 0;
}
