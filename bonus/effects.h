// The particles of the bomb, the seismic gem, the gun and the cannonball:
// launched when one of them is picked up, moved on a fixed 15 ms step, and
// setting off the cells they hit (a jewel vanishes and gilds its tile, a
// bonus or key is picked up in turn).
#pragma once

#include <cstdint>

#include "board/board.h"

enum EffectKind : int32_t { EFFECT_NONE = 0, EFFECT_BOMB, EFFECT_RAINBOW, EFFECT_GUN, EFFECT_CORE };

constexpr int MAX_EFFECTS = 1001;       // BonusEffects 0..1000
constexpr int BOMB_ARMS = 3;
constexpr int TRAIL_POINTS = 30;        // drawn points each bomb arm leaves behind
constexpr double EFFECT_STEP_MS = 15;   // the particles' motion step
constexpr int MAX_TARGET_DRAWS = 1000;  // random draws a gun may make for its targets
constexpr int CORE_TICKS = 60;          // steps a cannonball flies

// One particle. The bomb's arms keep their power and arm number in P1, P2
// and their sweep angle in Progress; the others their target point in P1,
// P2 and their way along the path (0..1) in Progress.
struct BonusEffect {
    bool Used = false;
    double StartX = 0, StartY = 0;  // screen point of the source cell
    double P1 = 0, P2 = 0;
    double CurX = 0, CurY = 0;      // screen point now
    double Progress = 0;
    EffectKind Kind = EFFECT_NONE;
    uint32_t Colour = 0xFFFFFFFFu;
    int32_t Source = 0;             // cell of the bonus that launched it
    int32_t Target = 0;             // target cell (seismic gem, gun), else 0
};
extern BonusEffect BonusEffects[MAX_EFFECTS];

// The last points of each bomb arm, newest first, each with the random turn
// its fire sprite is drawn at.
struct TrailPoint {
    double X = 0, Y = 0;
    uint32_t Colour = 0;
    double Turn = 0;
};
extern TrailPoint BombTrail[BOMB_ARMS][TRAIL_POINTS];

// Entry 0 the number of targets of the last volley, entries 1..n the cells.
extern int32_t GunTargets[BOARD_CELLS];
// The cell the previous hit test found, so that two tests in a row never
// hit the same cell twice.
extern int32_t LastHit;

// "bomb", "rainbow", "gun", "core" ("" for none).
const char* EffectKindName(EffectKind kind);

// The first free record; with all in use record 0 is taken over.
int FindFreeEffect();
// Sends off the particles of a bonus picked up in cell `source`.
void LaunchEffect(int source, EffectKind kind);
// Up to `shots` different cells for a gun: items on tiles not yet gold,
// idle and settled. Fills GunTargets.
void PickGunTargets(int source, int shots);
// The board cell whose centre lies within 37/64 of a cell of the screen
// point (x, y); the last such cell in index order, or -1.
int CellAtPoint(double x, double y);
// Sets off cell c as hit by a particle from `source`, when it can still be
// hit (it exists, rests idle and holds an item).
void HitCell(int c, int source);

// One frame of the bomb arms: each sweeps on by 15 degrees per 35 ms and
// leaves a point of its trail.
void StepBombArms();
// One 15 ms step of every particle: motion, hit tests, ends.
void MoveEffects();
// The frame's part: the bomb arms, then every 15 ms step due since the last.
void UpdateEffects();
// Draws every particle and the bombs' fiery trails.
void DrawEffects();
// True while a bomb arm or a seismic gem particle is on the board: the
// board stays busy until they are gone.
bool EffectsHoldBoard();
// Every particle ends at once (a new level starts).
void ClearEffects();

void ResetBonusEffects();
