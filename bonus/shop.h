// The between-levels screen: the map of the stages and the shop, where
// found keys unlock bonus items and stars raise their levels.
#pragma once

#include <cstdint>
#include <string>

#include "bonus/item_status.h"

// The screen's view.
enum ShopScreenMode : int { SHOP_MAP_VIEW = 0, SHOP_SHOP_VIEW = 1, SHOP_LEAVE = 2 };

// A level mark's flight: a star flying to its mark (Dir 1) or a mark flying
// back to a free star place (Dir -1); T runs 1 -> 0.
struct MarkAnim {
    double Angle = 0;  // radians
    double Size = 0;   // design pixels
    double T = 0;
    double Dir = 0;
};

extern int ScreenMode;   // SHOP_MAP_VIEW, SHOP_SHOP_VIEW, SHOP_LEAVE
extern int ButtonState;  // 1 normal, 2 the left button is down (pressed pictures)
extern bool Clicked;     // a press was let go in this pass
extern double GrabDX, GrabDY;       // the pointer's place in the dragged piece, screen pixels
extern int KeyTarget, StarTarget;   // the item slot under a dragged key or star, 0 none
extern bool BlueRoomBack, GoldRoomBack;  // a star of that colour can be taken back
// Per player, mark level 1..3, slot 1..10, colour (0 blue, 1 gold).
extern MarkAnim MarkAnims[ITEM_RECORDS][4][SHOP_SLOTS + 1][2];
extern DesignPoint MarkStart[ITEM_RECORDS][4][SHOP_SLOTS + 1][2];

// The screen, opening on the map (or the shop); blocking. Leaving saves the
// item status; the program ending leaves at once without saving.
void ShopScreen(bool startInShop);
// One frame of the shop view: the cheat keys, take-backs, items with their
// texts and marks, dragged stars and keys, their drops, and the marks' flights.
void ShopFrame();

// The text an item slot 1..10 shows now (its colour and shadow too): the
// lock texts, or the description, or the statistics while the pointer is
// near it.
void ShopItemText(int slot, std::string* text, uint32_t* colour, uint32_t* shadow);
// "Chance: " and the chance with a decimal point, then what the slot's gold level does.
std::string ShopStatistics(int slot);

// The screen's buttons' centres, design pixels (the map, the shop, leave).
extern const DesignPoint ShopButtonCentres[3];

// One drag: from a piece's grab point to an item's centre, design pixels.
struct ShopDrag {
    double FromX = 0, FromY = 0, ToX = 0, ToY = 0;
};
constexpr int MAX_SHOP_DRAGS = 32;
// What the bot does in the shop, in order: every found key onto a locked
// item of its colour; the blue stars onto the unlocked item whose bonus it
// picked up most; the gold stars onto the bomb first, then onto the other
// unlocked items in slot order (no item above level 3). The drags made.
int PlanShopDrags(ShopDrag* out, int capacity);

void ResetShop();
