#include "board/bonus_hooks.h"

namespace {

void NoRolls(int) {}
void NoPickUp(int, double, double, int) {}
void NoSun(int) {}
void NoGiveBack() {}
void NoShop(bool) {}
void Nothing() {}

constexpr BonusHookTable kNoBonuses = {NoRolls, NoPickUp,  NoSun,   NoGiveBack, NoGiveBack, NoShop,
                                       Nothing, Nothing, Nothing, Nothing,    Nothing};

}  // namespace

BonusHookTable BonusHooks = kNoBonuses;

void ResetBonusHooks() { BonusHooks = kNoBonuses; }
