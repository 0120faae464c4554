/*
 * Holds the bonus layer's hooks, with a default for each entry that does nothing, so the board
 * runs without bonuses. The default draw of the bonus buttons shows the four stored-bonus buttons
 * as unavailable. ResetBonusHooks copies the defaults back over whatever was installed.
 */
#include "board/bonus_hooks.h"

#include "graphics/buttons.h"

namespace {

void NoRolls(int) {}
void NoPickUp(int, double, double, int) {}
void NoSun(int) {}
void NoGiveBack() {}
void NoShop(bool) {}
void Nothing() {}
bool NothingHolds() { return false; }

// Without the bonus layer nothing is ever stored: the buttons show unavailable.
void DrawUnavailableButtons() {
    for (const ButtonRecord* b : {&btnParrot, &btnShuffle, &btnHook, &btnSun}) DrawButton(*b, BUTTON_UNAVAILABLE);
}

// Entries are positional and follow BonusHookTable's field order; NoGiveBack serves both return
// hooks, and NothingHolds never holds the board.
constexpr BonusHookTable kNoBonuses = {NoRolls, NoPickUp, NoSun,   NoGiveBack,   NoGiveBack,
                                       NoShop,  Nothing,  Nothing, Nothing,      Nothing,
                                       Nothing, Nothing,  DrawUnavailableButtons, Nothing,
                                       Nothing, Nothing,  NothingHolds,           Nothing,
                                       Nothing, Nothing,  Nothing};

}  // namespace

BonusHookTable BonusHooks = kNoBonuses;

void ResetBonusHooks() { BonusHooks = kNoBonuses; }
