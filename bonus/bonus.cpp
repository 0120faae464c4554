#include "bonus/bonus.h"

#include "board/bonus_hooks.h"
#include "board/swap.h"
#include "bonus/shop.h"

// The bonus rolls and pick-ups come with the bonus items; until then every
// new item stays a plain jewel and a pick-up does nothing.

void InstallBonusHooks() {
    BonusHooks.SpawnBonusRolls = SpawnBonusRolls;
    BonusHooks.PickUpBonus = PickUpBonus;
    BonusHooks.ApplySun = ApplySun;
    BonusHooks.ReturnStoredHook = ReturnStoredHook;
    BonusHooks.ReturnStoredSun = ReturnStoredSun;
    BonusHooks.ShopScreen = ShopScreen;
}

void SpawnBonusRolls(int) {}

void PickUpBonus(int, double, double, int) {}

void ApplySun(int) { SunMode = false; }

void ReturnStoredHook() {}

void ReturnStoredSun() {}
