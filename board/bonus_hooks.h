// What the board and the screens ask of the bonus layer, which
// sits above both: the bonus layer fills the table at start-up
// (InstallBonusHooks in bonus/bonus.h). Every entry starts as a call that
// does nothing, so the board plays on its own, without bonuses, in tests.
#pragma once

struct BonusHookTable {
    // A top cell has just received a new jewel: it may become a bonus item or key.
    void (*SpawnBonusRolls)(int cell);
    // A matched item starts to vanish at (x, y) level units: a bonus takes effect.
    void (*PickUpBonus)(int gem, double x, double y, int cell);
    // The sun is applied to the clicked cell.
    void (*ApplySun)(int cell);
    // A right click gives an armed hook or sun back to the player's store.
    void (*ReturnStoredHook)();
    void (*ReturnStoredSun)();
    // The between-levels screen: the map of the stages, and the shop when asked.
    void (*ShopScreen)(bool openShop);
    // The item status files of every player (keys, shop items, stars, levels).
    void (*LoadItemStatus)();
    void (*SaveItemStatus)();
    // A fresh collection for the current player (a new game), and his
    // stored bonuses and tip flags cleared.
    void (*ResetItemStatus)();
    void (*ResetBonusProgress)();
    // The map's table of level points, read once at start-up.
    void (*LoadMapPoints)();
    // The four stored-bonus buttons of the HUD: their presses (update), then
    // their pictures (draw).
    void (*UpdateBonusButtons)();
    void (*DrawBonusButtons)();
    // In cheat mode a right-button press puts a random bonus into the selected cell.
    void (*CheatBonus)();
    // The floating bonus texts and the effects' particles: one frame of
    // motion with their arrivals and hits (update), then their pictures (draw).
    void (*UpdateBonusFlights)();
    void (*DrawBonusFlights)();
    // True while particles that hold the board (bomb, seismic gem) are on it.
    bool (*EffectsHoldBoard)();
    // The rum: its seconds and random swaps (update), its bottle (draw).
    void (*RumFrame)();
    void (*DrawRum)();
    // A level begins play; the board is left between levels.
    void (*BeginBonusLevel)();
    void (*EndBonusLevel)();
};

extern BonusHookTable BonusHooks;

// Back to the calls that do nothing.
void ResetBonusHooks();
