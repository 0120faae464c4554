// The stored bonuses and the rum. Shuffles, parrots, hooks and suns wait in
// the current player's record until he spends them through the four bonus
// buttons of the game screen: the shuffle renews the free jewels, the
// parrot points out every available move, the hook swaps any two items
// however far apart, the sun gilds any tile. The rum swaps jewels by itself
// about once a second while it lasts.
#pragma once

// The bonus buttons in the order they are handled.
enum BonusButton { BB_PARROT = 0, BB_SHUFFLE, BB_HOOK, BB_SUN, BB_COUNT };

// Design point the rum bottle and its tip are placed at.
constexpr double RUM_POINT_X = 64, RUM_POINT_Y = 180;
constexpr int RUM_BOTTLE_SECONDS = 30;  // seconds of rum a bottle brings
constexpr double RUM_CHECK_MS = 1000;   // the rum acts once a second

// The rum's clock: checks run while RumTicking, one each RUM_CHECK_MS
// after LastRumTick; RumStart is when the last bottle arrived.
extern bool RumTicking;
extern double LastRumTick;
extern double RumStart;

// The state each bonus button showed in the last frame (ButtonState).
extern int BonusButtonShows[BB_COUNT];

// One frame of the four buttons: a press on a usable one spends one of its
// bonus and acts; each button's state for the frame is kept for drawing.
void UpdateBonusButtons();
// Draws the four buttons in the states UpdateBonusButtons left.
void DrawBonusButtons();
// True when the button can be pressed now (enough stored, the board at
// rest, and the button's own condition).
bool BonusButtonUsable(BonusButton button);

// The parrot: every available move is listed at once and shown with arrows
// until the board next moves.
void ShowMovesWithParrot();
// The sun on a clicked cell: its item (and bubbles) go and its tile turns gold.
void ApplySun(int cell);
// A right click gives an armed hook or sun back to the player's store.
void ReturnStoredHook();
void ReturnStoredSun();

// A bottle of rum has arrived: thirty seconds of rum start.
void StartRum();
// The frame's rum: while seconds are left the rum ticks and its tip shows;
// a check runs each second.
void RumFrame();
// One second of rum: one random swap, or the end of the rum.
void RumCheck();
// One attempt at a rum swap of two neighbouring jewels that forms no line;
// true when the swap was started.
bool RumSwap();
// The wobbling rum bottle at the left of the board while rum is in force.
void DrawRum();
// The board is left: the rum ends, an armed hook or sun goes back to the store.
void EndRumAndModes();

void ResetStoredBonuses();
