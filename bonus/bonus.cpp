#include "bonus/bonus.h"

#include "board/bonus_hooks.h"
#include "board/swap.h"
#include "bonus/item_status.h"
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
    BonusHooks.LoadItemStatus = LoadItemStatus;
    BonusHooks.SaveItemStatus = SaveItemStatus;
    BonusHooks.ResetItemStatus = ResetItemStatus;
    BonusHooks.ResetBonusProgress = ResetBonusProgress;
    BonusHooks.LoadMapPoints = LoadMapPoints;
}

void SpawnBonusRolls(int) {}

void PickUpBonus(int, double, double, int) {}

void ApplySun(int) { SunMode = false; }

void ReturnStoredHook() {}

void ReturnStoredSun() {}

// The chances come with the bonus items; until then there is nothing to rebuild.
void ComputeBonusChances() {}
