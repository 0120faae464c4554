// Bonus items, keys and stars on the board.
#pragma once

// Fills the board's bonus hook table (board/bonus_hooks.h) with this
// layer's procedures; the start-up sequence calls it once.
void InstallBonusHooks();

// A top cell has just received a new jewel; may turn it into a bonus item
// or a key.
void SpawnBonusRolls(int cell);
// A matched item in the cell starts to vanish; a bonus item or key takes
// effect (a jewel does nothing). x, y: its drawn position in level units.
void PickUpBonus(int gem, double x, double y, int cell);
// The sun is applied to the clicked cell.
void ApplySun(int cell);
// A right click gives an armed hook or sun back to the player's store.
void ReturnStoredHook();
void ReturnStoredSun();
// Rebuilds the bonus chances from the current player's locks and levels.
void ComputeBonusChances();
