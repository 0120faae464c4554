#include "bonus/effects.h"

#include <algorithm>
#include <cmath>

#include "board/board_draw.h"
#include "bonus/bonus.h"
#include "bonus/item_status.h"
#include "diagnostics/clock.h"
#include "diagnostics/maths.h"
#include "diagnostics/random.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/textures.h"
#include "sound/sfx.h"

BonusEffect BonusEffects[MAX_EFFECTS];
TrailPoint BombTrail[BOMB_ARMS][TRAIL_POINTS];
int32_t GunTargets[BOARD_CELLS];
int32_t LastHit = -1;

namespace {

constexpr double BOMB_DEGREES_PER_STEP = 15;  // per 35 ms
constexpr double BOMB_RING_DEGREES = 130;     // one ring further out per 130 degrees
constexpr double BOMB_RING_PERCENT = 6;       // a ring is 6 percent of the screen
constexpr double CORE_REACH_PERCENT = 50;     // a cannonball flies half the screen height
constexpr int FIRE_TEXTURE = 67;
constexpr int CORE_TEXTURE = GEM_CORE + 1;
constexpr int RAINBOW_TEXTURE = GEM_RAINBOW_PARTICLE + 1;
// After a pause longer than this (a tip, a level's flight) the particles
// go on from where they were instead of catching up all at once.
constexpr double MAX_CATCH_UP_MS = 100;

struct EffectClock {
    double lastMove = -1;  // clock of the last 15 ms step; -1 before the first frame
};
EffectClock effectClock;

int GoldLevelOfSlot(int slot) { return GoldLevelOf(ShopSlotKind[slot]); }

// Screen point of a cell's home, with the items' spread.
void HomePoint(int c, double* x, double* y) {
    *x = ItemScreenX(Cells[c].Pos.HomeX);
    *y = ItemScreenY(Cells[c].Pos.HomeY);
}

BonusEffect& NewEffect(int source, EffectKind kind) {
    BonusEffect& e = BonusEffects[FindFreeEffect()];
    e = BonusEffect();
    e.Used = true;
    e.Kind = kind;
    e.Source = source;
    HomePoint(source, &e.StartX, &e.StartY);
    e.CurX = e.StartX;
    e.CurY = e.StartY;
    return e;
}

void NewFlight(int source, EffectKind kind, double targetX, double targetY, int target) {
    BonusEffect& e = NewEffect(source, kind);
    e.P1 = targetX;
    e.P2 = targetY;
    e.Target = target;
}

void NewFlightToCell(int source, EffectKind kind, int target) {
    double x, y;
    HomePoint(target, &x, &y);
    NewFlight(source, kind, x, y, target);
}

void LaunchBomb(int source) {
    int level = std::max(0, std::min(GoldLevelOfSlot(1), 3));
    static const SfxId sounds[4] = {SFX_BON_BOMB1, SFX_BON_BOMB2, SFX_BON_BOMB3, SFX_BON_BOMB4};
    PlaySfx(sounds[level]);
    double power = level / 2.0 + 1 + (level == 3 ? 0.5 : 0);  // 1, 1.5, 2, 3 rings' worth
    for (int arm = 0; arm < BOMB_ARMS; ++arm) {
        BonusEffect& e = NewEffect(source, EFFECT_BOMB);
        e.P1 = power;
        e.P2 = arm;
    }
    for (auto& trail : BombTrail)
        for (TrailPoint& p : trail) p = TrailPoint{-100 * PercentX, -100 * PercentY, 0, 0};
}

// Every idle item of the kind the seismic gem was swapped with.
void LaunchRainbow(int source) {
    int kind = Cells[source].ParentGem;
    for (int c = 1; c < BOARD_CELLS; ++c) {
        const CellRecord& cell = Cells[c];
        if (IsItem(cell.Gem) && cell.Gem > 0 && cell.isExists && cell.Disappear == CELL_IDLE && cell.Gem == kind)
            NewFlightToCell(source, EFFECT_RAINBOW, c);
    }
}

void LaunchGun(int source) {
    int shots = (std::max(GoldLevelOfSlot(2), 0) + 1) * 2;
    PickGunTargets(source, shots);
    for (int j = 1; j <= GunTargets[0]; ++j) NewFlightToCell(source, EFFECT_GUN, GunTargets[j]);
}

// Six cannonballs fan out, the first straight down the screen.
void LaunchCore(int source) {
    static const double angles[6] = {0, 0.35 * PI, 0.65 * PI, PI, -0.35 * PI, -0.65 * PI};
    double x, y;
    HomePoint(source, &x, &y);
    double reach = CORE_REACH_PERCENT * PercentY;
    for (double a : angles) NewFlight(source, EFFECT_CORE, x + reach * std::sin(a), y + reach * std::cos(a), 0);
}

// Bomb and cannonball: a cell under the particle is set off, unless the
// previous test (of any particle) found the same cell.
void HitTest(double x, double y, int source) {
    int c = CellAtPoint(std::nearbyint(x), std::nearbyint(y));
    int previous = LastHit;
    LastHit = c;
    if (c != previous && c >= 0) HitCell(c, source);
}

void MoveCore(BonusEffect& e) {
    e.Progress += 1.0 / CORE_TICKS;
    if (e.Progress >= 1 - 1e-9) {  // sixty steps of 1/60 may fall a hair short of 1
        // It has flown its way and simply ends, on or off the board.
        e.Used = false;
        e.Progress = 0;
        return;
    }
    e.CurX = e.StartX + (e.P1 - e.StartX) * e.Progress;
    e.CurY = e.StartY + (e.P2 - e.StartY) * e.Progress;
    e.Colour = ColorARGB(Clamp255((1 - e.Progress) * 255), 255, 255, 255);
    HitTest(e.CurX, e.CurY, e.Source);
}

// A shot hops to its target; a seismic gem particle wobbles there. Both
// set off their target cell on arrival.
void MoveToTarget(BonusEffect& e) {
    bool gun = e.Kind == EFFECT_GUN;
    double d = std::hypot(e.P1 - e.StartX, e.P2 - e.StartY);
    double steps = gun ? d * 0.7 / PercentX + 15 : d * 0.5 / PercentX + 25;
    e.Progress += 1 / steps;
    if (e.Progress >= 1) {
        e.Used = false;
        e.Progress = 0;
        HitCell(e.Target, e.Source);
        return;
    }
    double along = std::sin(e.Progress * PI / 2);
    e.CurX = e.StartX + (e.P1 - e.StartX) * along;
    e.CurY = e.StartY + (e.P2 - e.StartY) * along;
    if (gun) {
        e.CurY -= 3 * PercentY * std::sin(e.Progress * PI);
    } else {
        e.CurX += 2 * PercentY * std::sin(2 * PI * e.Progress);
        e.CurY += 2 * PercentY * std::sin(4 * PI * e.Progress);
    }
    e.Colour = 0xFFFFFFFFu;
}

void PushTrailPoint(int arm, const BonusEffect& e) {
    if (arm < 0 || arm >= BOMB_ARMS) return;
    TrailPoint* trail = BombTrail[arm];
    for (int i = TRAIL_POINTS - 1; i > 0; --i) trail[i] = trail[i - 1];
    trail[0] = TrailPoint{e.CurX, e.CurY, e.Colour, 2 * PI * Rnd()};
}

void StepBombArm(BonusEffect& e) {
    e.Progress += BOMB_DEGREES_PER_STEP * FrameScale;
    if (e.Progress > e.P1 * BOMB_RING_DEGREES - 5) {
        e.Progress = 0;
        e.Used = false;
        return;
    }
    double t = e.Progress / BOMB_RING_DEGREES;
    double n = std::floor(t), f = t - n;
    // The radius stays near a ring for most of each 130 degrees and moves
    // on quickly at its ends.
    double r = (std::pow(2 * f - 1, 9) + 1) / 2 + n + 0.5;
    double theta = (e.Progress + (e.P2 == 1 ? 120 : e.P2 == 2 ? -120 : 0)) * DEGREE;
    e.CurX = e.StartX + BOMB_RING_PERCENT * PercentX * r * std::sin(theta);
    e.CurY = e.StartY + BOMB_RING_PERCENT * PercentY * r * std::cos(theta);
    PushTrailPoint(int(e.P2), e);
}

// Sprite scale of a picture drawn `cells` cells wide.
double CellScaleX(double cells) { return cells * 96.0 / TextureSize * ScaleX; }
double CellScaleY(double cells) { return cells * 96.0 / TextureSize * ScaleY; }

bool TrailPointDrawn(const TrailPoint& p) { return !(p.X < 0 && p.Y < 0); }  // off screen until drawn

void DrawFire(double x, double y, double size, double alpha, uint32_t rgb, double turn) {
    uint32_t colour = (rgb & 0x00FFFFFFu) | (uint32_t(Clamp255(alpha)) << 24);
    DrawCentred(GemTextures[FIRE_TEXTURE], x, y, CellScaleX(size), CellScaleY(size), turn, colour);
}

// The arm's fire: the newest point small and bright, each older one a
// little larger and fainter (age i = 1..30: size 0.2 / 0.95^(i-1) of a
// cell, alpha (31 - i) / 30). Between two points a frame apart the fire is
// filled in, so the trail is one streak at any frame rate. Oldest first,
// so the newest flame lies on top.
void DrawTrail(int arm) {
    if (arm < 0 || arm >= BOMB_ARMS) return;
    const TrailPoint* trail = BombTrail[arm];
    for (int i = TRAIL_POINTS; i >= 1; --i) {
        const TrailPoint& p = trail[i - 1];
        if (!TrailPointDrawn(p)) continue;
        double size = 0.2 / std::pow(0.95, i - 1), alpha = (31 - i) * 255.0 / 30;
        DrawFire(p.X, p.Y, size, alpha, p.Colour, p.Turn);
        if (i == 1 || !TrailPointDrawn(trail[i - 2])) continue;
        const TrailPoint& newer = trail[i - 2];
        double gapPx = std::hypot(newer.X - p.X, newer.Y - p.Y);
        int fills = std::min(4, int(gapPx / (size * 96 * ScaleX * 0.4)));
        for (int k = 1; k <= fills; ++k) {
            double t = double(k) / (fills + 1);  // 0 at this point, 1 at the newer one
            DrawFire(p.X + (newer.X - p.X) * t, p.Y + (newer.Y - p.Y) * t, size * (1 - t * 0.05),
                     alpha + t * 255.0 / 30, p.Colour, p.Turn + t * 2.1);
        }
    }
}

void DrawParticle(const BonusEffect& e) {
    switch (e.Kind) {
        case EFFECT_BOMB: DrawTrail(int(e.P2)); break;
        case EFFECT_CORE:
            DrawCentred(GemTextures[CORE_TEXTURE], e.CurX, e.CurY, CellScaleX(1), CellScaleY(1), 0, e.Colour);
            break;
        case EFFECT_GUN:
            DrawCentred(GemTextures[CORE_TEXTURE], e.CurX, e.CurY, CellScaleX(0.5), CellScaleY(0.5), 0, e.Colour);
            break;
        case EFFECT_RAINBOW:
            DrawCentred(GemTextures[RAINBOW_TEXTURE], e.CurX, e.CurY, CellScaleX(1), CellScaleY(1), 0, e.Colour);
            break;
        default: break;
    }
}

}  // namespace

const char* EffectKindName(EffectKind kind) {
    switch (kind) {
        case EFFECT_BOMB: return "bomb";
        case EFFECT_RAINBOW: return "rainbow";
        case EFFECT_GUN: return "gun";
        case EFFECT_CORE: return "core";
        default: return "";
    }
}

int FindFreeEffect() {
    for (int i = 0; i < MAX_EFFECTS; ++i)
        if (!BonusEffects[i].Used) return i;
    BonusEffects[0].Used = false;
    return 0;
}

void LaunchEffect(int source, EffectKind kind) {
    if (source < 0 || source >= BOARD_CELLS) return;
    switch (kind) {
        case EFFECT_BOMB: LaunchBomb(source); break;
        case EFFECT_RAINBOW: LaunchRainbow(source); break;
        case EFFECT_GUN: LaunchGun(source); break;
        case EFFECT_CORE: LaunchCore(source); break;
        default: break;
    }
}

void PickGunTargets(int, int shots) {
    int candidates[BOARD_CELLS];
    int m = 0;
    for (int c = 0; c < BOARD_CELLS; ++c) {
        const CellRecord& cell = Cells[c];
        if (IsItem(cell.Gem) && cell.isExists && cell.isAvailable && cell.Disappear == CELL_IDLE && cell.Gnd == 0)
            candidates[m++] = c;
    }
    int n = std::min(m, std::max(shots, 0));
    n = std::min(n, BOARD_CELLS - 1);
    int chosen[BOARD_CELLS];
    int count = 0, draws = 0;
    while (count < n && draws < MAX_TARGET_DRAWS) {
        int i = RndIndex(m);
        ++draws;
        if (std::find(chosen, chosen + count, i) != chosen + count) continue;
        chosen[count] = i;
        GunTargets[++count] = candidates[i];
    }
    GunTargets[0] = count;
}

int CellAtPoint(double x, double y) {
    int result = -1;
    float radius = float(CellPixels * ScaleX * 37 / 64);
    for (int c = 1; c < BOARD_CELLS; ++c) {
        if (!Cells[c].isExists) continue;
        double cx = Cells[c].GridX * CellPixels * ScaleX / 64 + BoardOriginX;
        double cy = Cells[c].GridY * CellPixels * ScaleY / 64 + BoardOriginY;
        if (std::hypot(cx - x, cy - y) < radius) result = c;
    }
    return result;
}

void HitCell(int c, int source) {
    if (c < 0 || c >= BOARD_CELLS || source < 0 || source >= MAX_CELLS) return;
    CellRecord& cell = Cells[c];
    // A cell already going, swapping, falling or empty has nothing to set
    // off: hitting it again would pick its item up twice or gild a tile
    // whose item is still on its way.
    if (!cell.isExists || cell.Disappear != CELL_IDLE || !cell.isAvailable || cell.Move || !IsItem(cell.Gem))
        return;
    cell.Parent = source;
    cell.ParentGem = Cells[source].Gem;
    cell.Disappear = CELL_MATCHED;
}

void StepBombArms() {
    for (BonusEffect& e : BonusEffects)
        if (e.Used && e.Kind == EFFECT_BOMB) StepBombArm(e);
}

void MoveEffects() {
    for (BonusEffect& e : BonusEffects) {
        if (!e.Used) continue;
        switch (e.Kind) {
            case EFFECT_BOMB:
                e.Colour = 0xFFFFFFFFu;
                HitTest(e.CurX, e.CurY, e.Source);
                break;
            case EFFECT_CORE: MoveCore(e); break;
            case EFFECT_GUN:
            case EFFECT_RAINBOW: MoveToTarget(e); break;
            default: e.Used = false; break;
        }
    }
}

void UpdateEffects() {
    StepBombArms();
    double now = Clock();
    if (effectClock.lastMove < 0 || now - effectClock.lastMove > MAX_CATCH_UP_MS)
        effectClock.lastMove = now - (effectClock.lastMove < 0 ? 0 : EFFECT_STEP_MS);
    while (now - effectClock.lastMove >= EFFECT_STEP_MS) {
        effectClock.lastMove += EFFECT_STEP_MS;
        MoveEffects();
    }
}

void DrawEffects() {
    for (const BonusEffect& e : BonusEffects)
        if (e.Used) DrawParticle(e);
}

bool EffectsHoldBoard() {
    for (const BonusEffect& e : BonusEffects)
        if (e.Used && (e.Kind == EFFECT_BOMB || e.Kind == EFFECT_RAINBOW)) return true;
    return false;
}

void ClearEffects() {
    for (BonusEffect& e : BonusEffects) e = BonusEffect();
}

void ResetBonusEffects() {
    ClearEffects();
    for (auto& trail : BombTrail)
        for (TrailPoint& p : trail) p = TrailPoint();
    std::fill(std::begin(GunTargets), std::end(GunTargets), 0);
    LastHit = -1;
    effectClock = EffectClock();
}
