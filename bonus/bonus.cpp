/*
 * Decides when a cleared cell turns into a bonus and carries out what picking one up does.
 * ComputeBonusChances fills BonusChance from the current player's unlocked shop items, and
 * SpawnBonusRolls reads it for a two-stage roll per cell. PickUpBonus acts at once for instant
 * kinds and launches a floating text or icon in a free FloatTexts slot. UpdateFloatTexts moves it,
 * and on arrival it stores a kept bonus, starts the rum, or pays the text's points or seconds.
 * InstallBonusHooks hands these functions to the board through BonusHooks.
 */
#include "bonus/bonus.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "board/board.h"
#include "board/board_draw.h"
#include "board/bonus_hooks.h"
#include "board/game_frame.h"
#include "board/swap.h"
#include "bonus/effects.h"
#include "bonus/item_status.h"
#include "bonus/keys.h"
#include "bonus/shop.h"
#include "bonus/stored.h"
#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/random.h"
#include "graphics/buttons.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "screens/players.h"
#include "screens/tips.h"
#include "sound/sfx.h"

// Indexed by gem kind for the acceptance percent; CHANCE_BASE_RATE and CHANCE_KIND_COUNT hold the
// first roll's rate and the number of kinds drawn.
double BonusChance[BONUS_CHANCES];
FloatText FloatTexts[MAX_FLOAT_TEXTS];
int32_t PickUpCounts[BONUS_GEM_LIMIT];

namespace {

constexpr int SHOP_KINDS = 12;          // kinds 41..52
constexpr int SHOP_AND_STAR_KINDS = 14; // kinds 41..52, 54, 55
constexpr double BASE_RATE = 4.0;       // the base rate with every item locked
constexpr double RATE_PER_ITEM = 1.2;   // every unlocked item divides it by this
constexpr double FLOAT_RISE_END = 0.7;  // the part of its life a text rises before it flies
constexpr double FLOAT_ICON_PX = 96;    // design pixels of an icon at scale 0

struct CheatLatch {
    bool rightHeld = false;
};
CheatLatch cheat;

// The Flag of the current player's Second status for the slot marks it locked.
bool LockedForPlayer(int slot) { return ItemStatus[CurrentPlayerSlot()].Second[slot].Flag; }

// Acceptance percent of an unlocked shop item: 10, 20, 30 or 40 by its blue level.
double ItemChance(int slot) {
    int blue = LevelStatus[CurrentPlayerSlot()].BlueLevel[slot];
    return 10.0 * (std::max(blue, 0) + 1);
}

// Returns 0 when no shop slot sells the kind, and GoldLevelOf then gives gold level 0.
int SlotOfKind(int kind) {
    for (int s = 1; s <= SHOP_SLOTS; ++s)
        if (ShopSlotKind[s] == kind) return s;
    return 0;
}

// The screen point of a design point, rounded.
int DesignX(double x) { return RoundHalfEven(x * ScaleX); }
int DesignY(double y) { return RoundHalfEven(y * ScaleY); }

// Where a floating icon of a stored bonus lands: the button's place in the
// HUD column moved by (50, 50) design pixels.
void SlotPoint(const ButtonRecord& b, int32_t* x, int32_t* y) {
    // A slot outside the HUD column is clamped to its nearest end.
    int slot = std::max(0, std::min(UNIT_COUNT - 1, int(b.Slot)));
    *x = RoundHalfEven(Units[slot].X + 50 * ScaleX);
    *y = RoundHalfEven(Units[slot].Y + 50 * ScaleY);
}

void ButtonCentre(const ButtonRecord& b, double* x, double* y) {
    *x = (b.HitRect.left + b.HitRect.right) / 2.0;
    *y = (b.HitRect.top + b.HitRect.bottom) / 2.0;
}

// Returns -1 when all MAX_FLOAT_TEXTS slots are in use.
int FreeFloatText() {
    for (int k = 0; k < MAX_FLOAT_TEXTS; ++k)
        if (!FloatTexts[k].Used) return k;
    return -1;
}

void SetColour(FloatText& t, double red, double green, double blue) {
    t.Red = float(red);
    t.Green = float(green);
    t.Blue = float(blue);
}

void TargetDesign(FloatText& t, double x, double y) {
    t.TargetX = DesignX(x);
    t.TargetY = DesignY(y);
}

int Rnd256() { return int(std::floor(Rnd() * 256)); }
int Rnd192() { return int(std::floor(Rnd() * 192)); }

// The immediate action, sound, text, target and colour of each kind.
void ApplyPickUpRow(FloatText& t, int kind, int cell) {
    int gold = GoldLevelOf(kind);
    // The icons of kept things and the keys start a little below the cell.
    bool lowered = kind == GEM_SHUFFLE || kind == GEM_PARROT || kind == GEM_RUM || kind == GEM_HOOK ||
                   kind == GEM_SUN || kind == GEM_BLUE_STAR || kind == GEM_GOLD_STAR || IsKey(kind);
    // Moves the start down by 2 percent of the screen height, rounded.
    if (lowered) t.StartY = RoundHalfEven(t.StartY + 2 * PercentY);
    switch (kind) {
        case GEM_CHEST:
            PlaySfx(SFX_BON_TREASURE);
            // The chest and clock texts match rows of PayTextAward, so their points and seconds
            // are paid only when the text lands.
            t.Text = ChestText(gold);
            TargetDesign(t, 50, 50);
            SetColour(t, 255, 255, 128);
            break;
        case GEM_LIFE:
            PlaySfx(SFX_BON_LIFE);
            // The life is added at pick-up, not on arrival.
            Lives += 1;
            StartLifeGain();
            t.Text = "+1 LIFE";
            TargetDesign(t, 640, 50);
            SetColour(t, 255, 128, 255);
            break;
        case GEM_CLOCK:
            PlaySfx(SFX_BON_CLOCK);
            t.Text = ClockText(gold);
            TargetDesign(t, 50, 900);
            SetColour(t, 128, 255, 255);
            break;
        case GEM_BOMB:
            LaunchEffect(cell, EFFECT_BOMB);  // plays the bomb of its level
            t.Text.clear();
            TargetDesign(t, 50, 900);
            SetColour(t, 128, 255, 255);
            break;
        case GEM_RAINBOW:
            PlaySfx(SFX_BON_RESO);
            LaunchEffect(cell, EFFECT_RAINBOW);
            t.Text.clear();
            TargetDesign(t, 50, 900);
            SetColour(t, Rnd256(), Rnd256(), Rnd256());
            break;
        case GEM_SHUFFLE:
        case GEM_PARROT:
        case GEM_HOOK:
        case GEM_SUN: {
            PlaySfx(kind == GEM_HOOK ? SFX_BON_ANC : SFX_BON_PICK);
            const ButtonRecord& b = kind == GEM_SHUFFLE  ? btnShuffle
                                    : kind == GEM_PARROT ? btnParrot
                                    : kind == GEM_HOOK   ? btnHook
                                                         : btnSun;
            t.Text.clear();
            t.IsIcon = true;
            // Kept bonuses fly to their button's HUD slot and are stored by Arrive.
            SlotPoint(b, &t.TargetX, &t.TargetY);
            break;
        }
        case GEM_RUM:
            PlaySfx(SFX_BON_RUM);
            t.Text.clear();
            t.IsIcon = true;
            TargetDesign(t, RUM_POINT_X, RUM_POINT_Y);
            break;
        case GEM_CORE:
        case GEM_GUN:
            PlaySfx(kind == GEM_CORE ? SFX_BON_PUSH : SFX_BON_GUN);
            LaunchEffect(cell, kind == GEM_CORE ? EFFECT_CORE : EFFECT_GUN);
            t.Text.clear();
            TargetDesign(t, 50, 900);
            SetColour(t, Rnd192(), Rnd256(), Rnd192());
            break;
        case GEM_BLUE_STAR:
        case GEM_GOLD_STAR:
            PlaySfx(kind == GEM_GOLD_STAR ? SFX_BON_COIN_GOLD : SFX_BON_COIN_BLUE);
            PickUpStar(kind == GEM_GOLD_STAR);
            t.Text.clear();
            t.IsIcon = true;
            TargetDesign(t, 0, 1024);
            break;
        default:
            if (!IsKey(kind)) break;  // a kind with no row keeps its "EMPTY"
            PlaySfx(SFX_BON_KEY);
            // Keys are numbered from GEM_KEY_BASE.
            PickUpKey(kind - GEM_KEY_BASE);
            t.Text = KeyText(kind - GEM_KEY_BASE);
            KeyTextColour(kind - GEM_KEY_BASE, &t.Red, &t.Green, &t.Blue);
            TargetDesign(t, 0, 1024);
            break;
    }
}

int Lower(char c) { return std::tolower(static_cast<unsigned char>(c)); }

// The texts compare without regard to case ("+2 minutes" pays as "+2 Minutes").
bool SameText(const std::string& a, const char* b) {
    size_t n = 0;
    // Walks b: a shorter a or any differing letter fails, and the final test rejects an a with
    // extra characters.
    for (; b[n]; ++n)
        if (n >= a.size() || Lower(a[n]) != Lower(b[n])) return false;
    return n == a.size();
}

// Time is added so that the seconds already used stay used: the hourglass
// grows by s seconds and the seconds left by exactly s.
void AddSeconds(double s) {
    // Skipped when the hourglass would become zero or negative, which would make the division
    // below meaningless.
    if (LevelSeconds + s <= 0) return;
    // TimeLeft is the fraction of LevelSeconds still left. With 120 s at 0.5, adding 30 gives (60
    // + 30) / 150 = 0.6, that is 90 of 150 seconds.
    TimeLeft = (TimeLeft * LevelSeconds + s) / (LevelSeconds + s);
    LevelSeconds += s;
}

void PayTextAward(const std::string& text) {
    static const struct {
        const char* text;
        int points;
        int seconds;
    } awards[] = {{"+1000 Points", 1000, 0}, {"+2000 Points", 2000, 0}, {"+4000 Points", 4000, 0},
                  {"+8000 Points", 8000, 0}, {"+30 Seconds", 0, 30},    {"+1 Minute", 0, 60},
                  {"+90 Seconds", 0, 90},    {"+2 Minutes", 0, 120}};
    // "EMPTY" and empty texts match no row and pay nothing. The rows' texts all differ, so at most
    // one row pays.
    for (const auto& a : awards) {
        if (!SameText(text, a.text)) continue;
        AddScore(a.points);
        if (a.seconds) AddSeconds(a.seconds);
    }
}

void StoreAndExplain(StoredCounter counter, int tip, const ButtonRecord& b) {
    // The counter belongs to the current player, and the tip appears at the button's centre.
    BonusCounter(counter) += 1;
    double x, y;
    ButtonCentre(b, &x, &y);
    ShowTipAt(tip, x, y, false, false);
}

// What the arrival of a text or icon brings.
void Arrive(FloatText& t) {
    t.Used = false;
    switch (t.Kind) {
        case GEM_SHUFFLE: StoreAndExplain(STORED_SHUFFLES, 7, btnShuffle); break;
        case GEM_PARROT: StoreAndExplain(STORED_PARROTS, 8, btnParrot); break;
        case GEM_RUM: StartRum(); break;
        case GEM_HOOK: StoreAndExplain(STORED_HOOKS, 10, btnHook); break;
        case GEM_SUN: StoreAndExplain(STORED_SUNS, 11, btnSun); break;
        default: break;
    }
    PayTextAward(t.Text);
}

uint32_t FloatColour(const FloatText& t) {
    // Alpha fades from 255 at progress 0 to 63 at the end; the colour channels are clamped to
    // 0..255.
    return ColorARGB(Clamp255(RoundHalfEven((1 - t.Progress) * 192 + 63)), Clamp255(t.Red), Clamp255(t.Green),
                     Clamp255(t.Blue));
}

// A long text at full size would run off the screen: it is drawn smaller,
// so that it always fits within the board's width.
double FittedTextScale(const std::string& text, double scale) {
    double width = BitmapTextWidth(text, scale);
    double room = 760 * ScaleX;
    // For example, a text 1000 pixels wide with 760 pixels of room is drawn at 0.76 of its scale.
    return width > room && width > 0 ? scale * room / width : scale;
}

void DrawFloatText(const FloatText& t) {
    if (t.IsIcon) {
        if (t.Kind < 0 || t.Kind + 1 >= GEM_TEXTURE_COUNT) return;
        // The icon's side grows with Scale: scale 0 gives 96 × 1.1 design pixels and scale 1.5
        // gives 96 × 2.6.
        double side = FLOAT_ICON_PX * (t.Scale + 1.1) / TextureSize;
        DrawCentred(GemTextures[t.Kind + 1], t.DrawX, t.DrawY, side * ScaleX, side * ScaleY, 0, t.Colour);
        return;
    }
    if (t.Text.empty()) return;
    double scale = FittedTextScale(t.Text, t.Scale);
    // Kept inside the screen, however close to an edge the item was.
    double half = BitmapTextWidth(t.Text, scale) / 2;
    double w = d3dpp.BackBufferWidth, h = d3dpp.BackBufferHeight;
    // A text wider than the back buffer is centred; otherwise its centre is clamped so both ends
    // stay on screen.
    double x = half * 2 < w ? std::max(half, std::min(w - half, t.DrawX)) : w / 2;
    double halfHeight = 40 * ScaleY * scale;
    double y = std::max(halfHeight, std::min(h - halfHeight, t.DrawY));
    Rect box = MakeRect(RoundHalfEven(x - 50 * ScaleX), RoundHalfEven(y - 10 * ScaleY),
                        RoundHalfEven(x + 50 * ScaleX), RoundHalfEven(y + 10 * ScaleY));
    // A dark copy a little down and right keeps the text readable over
    // the jewels; the text itself is lit by a paler second pass.
    int32_t alpha = int32_t(t.Colour >> 24);
    // The shadow offset grows with the text scale but is never less than one pixel.
    int32_t drop = std::max(1, RoundHalfEven(3 * scale * ScaleY));
    Rect shadow = MakeRect(box.left + drop, box.top + drop, box.right + drop, box.bottom + drop);
    uint32_t dark = ColorARGB(alpha * 3 / 4, 0, 0, 0);
    DrawBitmapText(t.Text, shadow, scale, dark, dark, 0, ALIGN_CENTRE, false);
    uint32_t pale = ColorARGB(alpha / 3, 255, 255, 255);
    DrawBitmapText(t.Text, box, scale, t.Colour, pale, 0, ALIGN_CENTRE, false);
}

}  // namespace

int32_t& BonusCounter(StoredCounter which) { return CurrentPlayerRecord().BonusCounters[which]; }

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
    BonusHooks.UpdateBonusButtons = UpdateBonusButtons;
    BonusHooks.DrawBonusButtons = DrawBonusButtons;
    BonusHooks.CheatBonus = CheatBonus;
    BonusHooks.UpdateBonusFlights = UpdateBonusFlights;
    BonusHooks.DrawBonusFlights = DrawBonusFlights;
    BonusHooks.EffectsHoldBoard = EffectsHoldBoard;
    BonusHooks.RumFrame = RumFrame;
    BonusHooks.DrawRum = DrawRum;
    BonusHooks.BeginBonusLevel = BeginBonusLevel;
    BonusHooks.EndBonusLevel = EndBonusLevel;
}

void ComputeBonusChances() {
    // Every kind starts at 0, so a kind not set below can never be accepted.
    std::fill(std::begin(BonusChance), std::end(BonusChance), 0.0);
    BonusChance[CHANCE_BASE_RATE] = BASE_RATE;
    bool anyUnlocked = false;
    for (int s = 1; s <= SHOP_SLOTS; ++s) {
        if (LockedForPlayer(s)) continue;
        anyUnlocked = true;
        BonusChance[ShopSlotKind[s]] = ItemChance(s);
        // With every slot locked the rate stays 4. Each unlocked slot divides it by 1.2, so three
        // unlocked slots give 4 / 1.728, about 2.31.
        BonusChance[CHANCE_BASE_RATE] /= RATE_PER_ITEM;
    }
    // These four are set whether or not their slots are unlocked.
    BonusChance[GEM_SHUFFLE] = 5;
    BonusChance[GEM_RUM] = 5;
    BonusChance[GEM_BLUE_STAR] = 3;
    BonusChance[GEM_GOLD_STAR] = 3;
    // Stars can only be drawn once some item is unlocked.
    BonusChance[CHANCE_KIND_COUNT] = anyUnlocked ? SHOP_AND_STAR_KINDS : SHOP_KINDS;
}

int BonusKindOf(double r, int kinds) {
    // r in [0,1) picks one of `kinds` consecutive offsets from FIRST_BONUS_GEM with equal chance.
    // Offsets past LAST_DRAWN_BONUS step over one kind.
    int k = int(std::floor(r * kinds)) + FIRST_BONUS_GEM;
    if (k > LAST_DRAWN_BONUS) k += 1;  // 53 is never drawn
    return k;
}

int GoldLevelOf(int kind) {
    int slot = SlotOfKind(kind);
    if (slot == 0) return 0;
    return std::max(0, int(LevelStatus[CurrentPlayerSlot()].GoldLevel[slot]));
}

std::string ChestText(int goldLevel) {
    // The level is clamped to 0..MAX_ITEM_LEVEL; level 2 gives 1000 << 2, "+4000 Points".
    return "+" + std::to_string(1000 << std::max(0, std::min(goldLevel, int(MAX_ITEM_LEVEL)))) + " Points";
}

// Level 0 gives 30 seconds, 1 gives 60, 2 gives 90 and 3 gives 120.
int ClockSeconds(int goldLevel) { return 30 * (std::max(0, std::min(goldLevel, int(MAX_ITEM_LEVEL))) + 1); }

std::string ClockText(int goldLevel) {
    // The minute texts are written in lower case and still match the award rows, because SameText
    // ignores case.
    switch (ClockSeconds(goldLevel)) {
        case 60: return "+1 minute";
        case 120: return "+2 minutes";
        default: return "+" + std::to_string(ClockSeconds(goldLevel)) + " seconds";
    }
}

void SpawnBonusRolls(int cell) {
    if (cell < 0 || cell >= MAX_CELLS) return;
    // Chances never computed leave the base at 0, which becomes 1. With a kind count of 0 the
    // first roll cannot pass, so only keys are rolled.
    if (BonusChance[CHANCE_BASE_RATE] == 0) BonusChance[CHANCE_BASE_RATE] = 1.0;
    bool blueRoom = StarRoom(false), goldRoom = StarRoom(true);
    CountBonusStat(0);
    // The rolls compare in single precision, as the game always has.
    float r = float(Rnd());
    // The first roll passes with base × kinds percent; with every item locked that is 4 × 12 = 48
    // percent.
    if (r * 100.0f < float(BonusChance[CHANCE_BASE_RATE] * BonusChance[CHANCE_KIND_COUNT])) {
        int k = BonusKindOf(Rnd(), int(BonusChance[CHANCE_KIND_COUNT]));
        double w = k < BONUS_CHANCES ? BonusChance[k] : 0;
        // A life gets rarer the more lives are held: with 2 lives its percent is divided by 3. A
        // clock is divided likewise by TimeLeft × 4, rounded, plus 1.
        if (k == GEM_LIFE) w /= std::max(Lives, 0) + 1;
        if (k == GEM_CLOCK) w /= std::max(int(std::nearbyint(TimeLeft * 4)), 0) + 1;
        CountBonusStat(k);
        if (float(Rnd()) * 100.0f < float(w)) {
            CountBonusStat(k - 40);
            bool starFits = (k == GEM_BLUE_STAR && blueRoom) || (k == GEM_GOLD_STAR && goldRoom);
            // Kinds below the blue star are always placed. A star is placed only when StarRoom
            // reported room for its colour before the rolls.
            if (k < GEM_BLUE_STAR || starFits) Cells[cell].Gem = k;
        }
    }
    // Keys roll on every call, whether or not a bonus was placed. A bonus in the cell then shows
    // tip 5.
    RollKeys(cell);
    if (IsBonus(Cells[cell].Gem)) ShowTip(5, cell, false, false);
}

void PickUpBonus(int gem, double x, double y, int cell) {
    int32_t sx = RoundHalfEven(TileScreenX(x)), sy = RoundHalfEven(TileScreenY(y));
    if (!IsBonus(gem)) return;
    int slot = FreeFloatText();
    if (slot < 0) return;  // every slot in flight: the pick-up has no effect at all
    FloatText& t = FloatTexts[slot];
    t = FloatText();
    t.Used = true;
    t.Duration = FLOAT_TEXT_MS;
    t.StartX = sx;
    t.StartY = sy;
    t.StartTime = Clock();
    // Rows that have a text of their own overwrite this default; the rest keep it and pay nothing
    // on arrival.
    t.Text = "EMPTY";
    t.Cell = cell;
    t.Kind = gem;
    t.DrawX = sx;
    t.DrawY = sy;
    ApplyPickUpRow(t, gem, cell);
    // Counted only for kinds within PickUpCounts' range.
    if (gem >= 0 && gem < BONUS_GEM_LIMIT) PickUpCounts[gem] += 1;
    if (IsKey(gem)) ShowTip(6, cell, false, false);
}

void UpdateFloatTexts() {
    double now = Clock();
    for (FloatText& t : FloatTexts) {
        if (!t.Used) continue;
        // A duration of 0 or less falls back to FLOAT_TEXT_MS.
        t.Progress = (now - t.StartTime) / (t.Duration > 0 ? t.Duration : FLOAT_TEXT_MS);
        if (t.Progress >= 1) {
            Arrive(t);
            continue;
        }
        t.Colour = FloatColour(t);
        // For the first 70 percent of its life a text stays at its start and grows with scale
        // (progress / 0.7)^0.3 × 1.5, already about 1.22 at progress 0.35.
        if (t.Progress < FLOAT_RISE_END) {
            double s = std::max(0.0, t.Progress / FLOAT_RISE_END);
            t.DrawX = t.StartX;
            t.DrawY = t.StartY;
            t.Scale = std::pow(s, 0.3) * 1.5;
        } else {
            // Fly then falls from 1 to 0 while the point moves straight to the target and shrinks.
            // At progress 0.85, Fly is 0.5: halfway there, at scale 0.75.
            t.Fly = 1 - (t.Progress - FLOAT_RISE_END) / (1 - FLOAT_RISE_END);
            t.DrawX = t.StartX * t.Fly + t.TargetX * (1 - t.Fly);
            t.DrawY = t.StartY * t.Fly + t.TargetY * (1 - t.Fly);
            t.Scale = t.Fly * 1.5;
        }
    }
}

void DrawFloatTexts() {
    for (const FloatText& t : FloatTexts)
        if (t.Used && t.Progress < 1) DrawFloatText(t);
}

void SettleFloatTexts() {
    // At level end every text in flight lands at once, so stored bonuses and awarded points or
    // seconds are kept.
    for (FloatText& t : FloatTexts)
        if (t.Used) Arrive(t);
}

void UpdateBonusFlights() {
    UpdateFloatTexts();
    UpdateEffects();
}

void DrawBonusFlights() {
    DrawEffects();
    DrawFloatTexts();
}

void BeginBonusLevel() {
    // A new level drops texts in flight without paying them.
    for (FloatText& t : FloatTexts) t.Used = false;
    ClearEffects();
    // A hook or sun armed in a game that was left for the menu is not carried over.
    HookMode = HookSwapping = SunMode = false;
    RumTicking = false;
    // The rum timers restart from now.
    LastRumTick = RumStart = Clock();
}

void EndBonusLevel() {
    SettleFloatTexts();
    ClearEffects();
    EndRumAndModes();
}

void CheatBonus() {
    // One grant per press: the latch clears only when the right button is up, and it is set even
    // when cheat mode is off.
    if (!Input.Buttons[BUTTON_RIGHT]) {
        cheat.rightHeld = false;
        return;
    }
    if (cheat.rightHeld) return;
    cheat.rightHeld = true;
    if (!CheatMode || SelectedCell < 0 || SelectedCell > 500) return;
    int kinds = int(BonusChance[CHANCE_KIND_COUNT]);
    if (kinds <= 0) kinds = SHOP_KINDS;
    Cells[SelectedCell].Gem = BonusKindOf(Rnd(), kinds);
}

void ResetBonusItems() {
    // Zeroes the chances, so SpawnBonusRolls places no bonus until ComputeBonusChances runs again.
    std::fill(std::begin(BonusChance), std::end(BonusChance), 0.0);
    for (FloatText& t : FloatTexts) t = FloatText();
    std::fill(std::begin(PickUpCounts), std::end(PickUpCounts), 0);
    cheat = CheatLatch();
}
