// Bonus items on the board: how often each kind appears in a new jewel's
// cell, what picking one up does, and the floating text or icon that every
// pick-up sends across the screen (whose arrival pays chests and clocks,
// stores shuffles, parrots, hooks and suns, and starts the rum).
#pragma once

#include <cstdint>
#include <string>

#include "screens/players.h"

// Item values of the bonus kinds (Cells().Gem); keys are 70 + colour.
enum BonusGem : int32_t {
    GEM_CHEST = 41,
    GEM_LIFE = 42,
    GEM_CLOCK = 43,
    GEM_BOMB = 44,
    GEM_RAINBOW = 45,   // the seismic gem
    GEM_SHUFFLE = 46,
    GEM_PARROT = 47,
    GEM_RUM = 48,
    GEM_CORE = 49,      // the cannonball
    GEM_GUN = 50,
    GEM_HOOK = 51,
    GEM_SUN = 52,
    GEM_RAINBOW_PARTICLE = 53,  // picture of the seismic gem's particles; never on the board
    GEM_BLUE_STAR = 54,
    GEM_GOLD_STAR = 55,
    GEM_KEY_BASE = 70,  // key of colour k is 70 + k
};
constexpr int FIRST_BONUS_GEM = GEM_CHEST;
constexpr int LAST_DRAWN_BONUS = GEM_SUN;  // kinds 41..52 are drawn; 54 and 55 follow them
constexpr int BONUS_GEM_LIMIT = 81;        // Gem values 0..80

// BonusChance: entry 0 the number of kinds a draw chooses among (12 or 14),
// entry 20 the base rate factor, entries 41..55 the acceptance percent of
// each kind.
constexpr int BONUS_CHANCES = 101;
constexpr int CHANCE_KIND_COUNT = 0;
constexpr int CHANCE_BASE_RATE = 20;
extern double BonusChance[BONUS_CHANCES];

// The current player's counter of a stored bonus or of the rum
// (StoredCounter, screens/players.h).
int32_t& BonusCounter(StoredCounter which);

// One floating text or icon in flight from a picked-up item to its target.
constexpr int MAX_FLOAT_TEXTS = 101;
constexpr int FLOAT_TEXT_MS = 1000;
struct FloatText {
    int32_t StartX = 0, StartY = 0;    // screen pixels where it starts
    int32_t TargetX = 0, TargetY = 0;  // screen pixels it flies to
    bool Used = false;
    int32_t Duration = FLOAT_TEXT_MS;
    double Progress = 0;               // 0..1 of its lifetime
    double StartTime = 0;              // clock ms when created
    std::string Text;                  // empty for kinds that show nothing
    bool IsIcon = false;               // draw the item's picture instead of the text
    int32_t Kind = 0;                  // the Gem value picked up
    int32_t Cell = 0;                  // the cell it came from
    double Scale = 0;
    uint32_t Colour = 0xFFFFFFFFu;
    float Red = 255, Green = 255, Blue = 255, Alpha = 255;
    double DrawX = 0, DrawY = 0;       // where it is drawn now
    double Fly = 1;                    // 1 -> 0 while it flies to its target
};
extern FloatText FloatTexts[MAX_FLOAT_TEXTS];

// Items picked up since the last reset, by Gem value (the autoplay report
// reads it).
extern int32_t PickUpCounts[BONUS_GEM_LIMIT];

// Fills the board's bonus hook table (board/bonus_hooks.h) with this
// layer's procedures; the start-up sequence calls it once.
void InstallBonusHooks();

// Rebuilds BonusChance from the current player's locks and blue levels.
void ComputeBonusChances();
// The kind a draw r in [0, 1) picks among `kinds` kinds: 41..52, then 54
// and 55 (53 is never drawn).
int BonusKindOf(double r, int kinds);
// A top cell has just received a new jewel: the bonus roll, then the ten
// key rolls, may turn it into a bonus item or a key (tip 5 then points at it).
void SpawnBonusRolls(int cell);
// A matched item in the cell starts to vanish at (x, y) level units: a
// bonus item or key takes effect and sends its floating text or icon off.
void PickUpBonus(int gem, double x, double y, int cell);
// Gold level (0..3) of the shop item that makes bonus `kind`; 0 for kinds
// that are no shop item.
int GoldLevelOf(int kind);
// The chest's text for a gold level: "+1000 Points" .. "+8000 Points".
std::string ChestText(int goldLevel);
// The clock's seconds and text for a gold level: 30 "+30 seconds", 60
// "+1 minute", 90 "+90 seconds", 120 "+2 minutes".
int ClockSeconds(int goldLevel);
std::string ClockText(int goldLevel);

// One frame of every floating text: it rises, then flies to its target;
// on arrival its award is paid.
void UpdateFloatTexts();
// Draws the floating texts and icons where UpdateFloatTexts left them.
void DrawFloatTexts();
// The level is left: every text still in flight arrives at once (its
// award is not lost) and the slots are freed.
void SettleFloatTexts();

// The frame's bonus flights: the floating texts, then the particles of the
// effects (update); their pictures (draw).
void UpdateBonusFlights();
void DrawBonusFlights();
// A level begins: nothing of an earlier board is still in flight or armed,
// and the rum clock starts afresh.
void BeginBonusLevel();
// The board is left between levels: the texts in flight arrive at once, the
// particles end, the rum ends and an armed hook or sun goes back.
void EndBonusLevel();

// In cheat mode, a right-button press puts a random bonus of the drawable
// kinds into the selected cell; once per press.
void CheatBonus();

// Bonus items, float texts and pick-up counts back to a fresh start.
void ResetBonusItems();
