/*
 * Runs the shop screen shown between levels. A loop in ShopScreen draws the backgrounds, then the
 * map view or the shop view, then the three buttons, each frame until the leave button, Escape or
 * a quit. In the shop view, the player drags found keys onto locked item slots to open them. Blue
 * and gold stars are dragged from their places onto open slots, where they become marks that raise
 * the slot's blue or gold level up to three, and a right click sends the top mark back as a star.
 * All pieces live in the current player's ItemStatus, StarStatus and LevelStatus records, and
 * flying marks are tracked in MarkAnims. ShopFrame's order matters: drop targets are found before
 * pieces are drawn and dropped, and Release clears the drag only after the drops have run.
 */
#include "bonus/shop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board/board.h"
#include "bonus/bonus.h"
#include "bonus/item_status.h"
#include "bonus/map.h"
#include "diagnostics/app_state.h"
#include "diagnostics/clock.h"
#include "diagnostics/maths.h"
#include "diagnostics/random.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "screens/players.h"
#include "screens/widgets.h"
#include "sound/sfx.h"

// Which view the loop shows; SHOP_LEAVE ends ShopScreen's loop.
int ScreenMode = SHOP_MAP_VIEW;
// 1 at rest or 2 while the left button is held; it is also the index into ShopBackgrounds of the
// picture drawn over the hovered button.
int ButtonState = 1;
// Set by TakeMouse on the frame the button is let go after a press; Buttons acts on it, and
// MapFrame takes it as its flag to restart the marker's move.
bool Clicked = false;
// Offset in screen pixels from the dragged picture's corner to the pointer, set by Grab when a
// piece is taken.
double GrabDX = 0, GrabDY = 0;
// Slot under the pointer while a key or a star is dragged, 0 for none; DrawItems recomputes both
// every frame and the drops reset them.
int KeyTarget = 0, StarTarget = 0;
// Whether a right click may send a blue or gold mark back: a star place of that colour must be
// free and not claimed by a mark in flight.
bool BlueRoomBack = false, GoldRoomBack = false;
// Flight of mark m (1..3) of a slot, per player and colour (0 blue, 1 gold): T counts down from 1
// to 0, and Dir is 1 flying in, -1 flying back and 0 at rest.
MarkAnim MarkAnims[ITEM_RECORDS][4][SHOP_SLOTS + 1][2];
// Design corner a flying-in mark starts from, indexed like MarkAnims.
DesignPoint MarkStart[ITEM_RECORDS][4][SHOP_SLOTS + 1][2];

namespace {

// The screen's areas, design pixels: the view, the side column, and the
// three buttons at the foot.
const Rect kViewArea = {1, 1, 1093, 915};
const Rect kSideArea = {1092, 1, 1279, 844};
// Map view, shop view and leave, in that order; Buttons and ShopButtonCentres rely on it.
const Rect kButtons[3] = {{386, 915, 612, 1023}, {663, 915, 889, 1023}, {1092, 844, 1279, 1023}};

// Indexed by an item's colour after clamping to 1..10, so entry 0 is never picked.
const char* const kColourWords[11] = {"",     "red",  "orange", "yellow", "lettuce", "green",
                                      "cyan", "blue", "violet", "magenta", "tan"};
// One text per slot from 1; a '|' breaks a text into lines in DrawItemTexts.
const char* const kDescriptions[SHOP_SLOTS + 1] = {
    "",
    "BOMB - explode|and convert to|gold nearby tiles",
    "Pirate Gun -|shots certain|unconverted tiles",
    "Pirate Clock -|gives additional|time on level",
    "Pirate Chest -|gives additional|score points",
    "Seismic Gem -|Destroy jewel|types as origin",
    "Parrot - Allows|you to see all|available moves",
    "Golden Sun -|Allows you to|remove objects",
    "Anchor - Allows|you to swap|ranged jewels",
    "Life -|gives one|additional life",
    "Cannonball -|shots in all|directions",
};

// Design sizes of a star at its place, a mark on a slot, an item picture and a key.
constexpr double STAR_SIZE = 76, MARK_SIZE = 38, ITEM_SIZE = 90, KEY_SIZE = 100;

// Per-frame input state of the shop view, cleared by ResetShop.
struct ShopState {
    // Set while a dragged key or star actually followed the pointer, so Release plays the put
    // sound only after a real move.
    bool keyMoved = false, starMoved = false;
    // This frame's press of the left button, taken once a frame so the
    // press latch always sees the button let go.
    bool leftClicked = false;
    KeyPress cheatKeys[4];      // F1..F4
    KeyPress digitKeys[10];     // "1".."9", "0"
};
ShopState ss;

// The accessors below all read the records of the current player slot, so they follow whichever
// player is current.
int Player() { return CurrentPlayerSlot(); }
PieceRecord& Items() { return ItemStatus[Player()]; }
PieceRecord& Stars() { return StarStatus[Player()]; }
LevelRecord& Levels() { return LevelStatus[Player()]; }

Rect DesignBox(double l, double t, double r, double b) { return ScaledRect(l, t, r, b); }

// A design rectangle under the pointer.
bool PointerIn(double l, double t, double r, double b) { return IsPointerOver(DesignBox(l, t, r, b)); }

// Colour 0 gives the blue star and any other colour the gold one; GemTextures is read at kind + 1,
// as for the slot pictures.
int StarTexture(int colour) { return GemTextures[(colour == 0 ? GEM_BLUE_STAR : GEM_GOLD_STAR) + 1]; }

// Returns a reference, so callers raise or lower the stored level directly.
int16_t& LevelOf(int colour, int slot) { return colour == 0 ? Levels().BlueLevel[slot] : Levels().GoldLevel[slot]; }

// The resting corner of mark m in the saved levels.
DesignPoint MarkPosition(const LevelRecord& levels, int colour, int m, int slot) {
    return colour == 0 ? levels.BlueMarks[m][slot] : levels.GoldMarks[m][slot];
}
// The corner a mark is drawn at: StepMark moves it while the mark flies and puts it back to
// MarkPosition when the mark lands.
DesignPoint& ShownMark(int colour, int m, int slot) {
    LevelRecord& shown = LevelShown[Player()];
    return colour == 0 ? shown.BlueMarks[m][slot] : shown.GoldMarks[m][slot];
}

// Colour 0 reads the first set of star places, any other colour the second.
ShopPiece& StarPlace(int colour, int place) { return colour == 0 ? Stars().First[place] : Stars().Second[place]; }

// A piece of a texture square drawn into a design rectangle.
void DrawInBox(int texture, double l, double t, double r, double b, int textureSize, uint32_t colour = 0xFFFFFFFFu,
               double rotation = 0) {
    Rect box = DesignBox(l, t, r, b);
    SpriteDraw s;
    s.SrcRight = textureSize;
    s.SrcBottom = textureSize;
    // The whole texture square is scaled to the box. The centre, taken in box pixels, is the pivot
    // for rotation, so a rotated star spins in place.
    s.ScaleX = float(double(box.right - box.left) / textureSize);
    s.ScaleY = float(double(box.bottom - box.top) / textureSize);
    s.CentreX = float((box.right - box.left) / 2.0);
    s.CentreY = float((box.bottom - box.top) / 2.0);
    s.Rotation = float(rotation);
    s.TransX = float(box.left);
    s.TransY = float(box.top);
    s.Colour = colour;
    DrawSprite(texture, s);
}

// ---- cheat keys and take-back rights ----------------------------------------

// A random star place of the colour holding (or lacking) a star changes.
void CheatStar(int colour, bool give) {
    // Makes at most 200 random picks of a place 1..6, and does nothing if none has the wanted
    // state. With give it fills an empty place; without it, it empties a full one.
    for (int draw = 0; draw < 200; ++draw) {
        int j = 1 + int(std::floor(Rnd() * 6));
        ShopPiece& place = StarPlace(colour, j);
        if (place.Flag == !give) {
            place.Flag = give;
            return;
        }
    }
}

void CheatKeys() {
    bool pressed[4];
    // The keys are polled before the CheatMode check, so their press state is read every frame
    // whatever the mode.
    for (int k = 0; k < 4; ++k) pressed[k] = ss.cheatKeys[k].Pressed(KEY_F1 + k);
    bool digits[10];
    for (int d = 0; d < 10; ++d) digits[d] = ss.digitKeys[d].Pressed('0' + d);
    if (!CheatMode) return;
    if (pressed[0]) CheatStar(0, false);
    if (pressed[1]) CheatStar(0, true);
    if (pressed[2]) CheatStar(1, false);
    if (pressed[3]) CheatStar(1, true);
    for (int d = 0; d < 10; ++d) {
        if (!digits[d]) continue;
        // Key '0' stands for slot 10 and '1'..'9' for 1..9; each press flips whether that key is
        // found.
        int key = d == 0 ? 10 : d;
        Items().First[key].Flag = !Items().First[key].Flag;
    }
}

int EmptyPlaces(int colour) {
    int n = 0;
    for (int j = 1; j <= STAR_PLACES; ++j) n += !StarPlace(colour, j).Flag;
    return n;
}

// Counts flights in both directions; T is nonzero only while a mark flies.
int MarksMoving(int colour) {
    int n = 0;
    for (int m = 1; m <= 3; ++m)
        for (int s = 1; s <= SHOP_SLOTS; ++s) n += MarkAnims[Player()][m][s][colour].T != 0;
    return n;
}

void WorkOutRoomBack() {
    // Each flight reserves a free place: a flying-in mark left a place empty when its star was
    // dropped, and a flying-back mark will fill one when it lands. For example, 2 empty places and
    // 1 flight leave 1, so there is room; 1 and 1 leave none.
    BlueRoomBack = EmptyPlaces(0) - MarksMoving(0) > 0;
    GoldRoomBack = EmptyPlaces(1) - MarksMoving(1) > 0;
}

// A right click over a slot's blue (left) or gold (right) marks sends its
// top star back to a free place.
void TakeBack() {
    bool right = MouseClicked(2);
    if (!right) return;
    // Only one mark is sent back per click: the first slot and colour that qualify win.
    for (int s = 1; s <= SHOP_SLOTS; ++s) {
        const DesignPoint item = {Items().Second[s].X, Items().Second[s].Y};
        for (int colour = 0; colour < 2; ++colour) {
            bool room = colour == 0 ? BlueRoomBack : GoldRoomBack;
            // Blue marks are hit in x-40..x+20 of the picture and gold ones in x+63..x+125, both
            // reaching 80 pixels down from its top.
            double l = colour == 0 ? item.X - 40 : item.X + 63, r = colour == 0 ? item.X + 20 : item.X + 125;
            if (!room || !PointerIn(l, item.Y, r, item.Y + 80)) continue;
            int level = LevelOf(colour, s);
            // The top mark is the one at index level, and a mark already in flight is left alone.
            // The level itself drops only when StepMark lands the mark.
            if (level < 1 || MarkAnims[Player()][level][s][colour].T != 0) continue;
            PlaySfx(SFX_EV_SHOP_STARS_BACK);
            MarkAnim& a = MarkAnims[Player()][level][s][colour];
            a.T = 1;
            a.Dir = -1;
            return;
        }
    }
}

// ---- items, texts, marks -----------------------------------------------------

Rect PictureRect(int s) {
    const ShopPiece& item = Items().Second[s];
    return DesignBox(item.X, item.Y, item.X + ITEM_SIZE, item.Y + ITEM_SIZE);
}

void DrawItems() {
    // Targets are cleared first, so a pointer away from every slot drops on nothing.
    KeyTarget = StarTarget = 0;
    Rect mouse = GetPointerRect();
    for (int s = 1; s <= SHOP_SLOTS; ++s) {
        const ShopPiece& item = Items().Second[s];
        if (item.Flag) {
            // A locked slot shows the lock of its colour, clamped to 1..10; an open one shows the
            // gem of its kind.
            int colour = std::max(1, std::min(10, int(item.Colour)));
            DrawInBox(ShopItemTextures[colour], item.X, item.Y, item.X + ITEM_SIZE, item.Y + ITEM_SIZE, 256);
        } else {
            DrawTextureInRect(GemTextures[ShopSlotKind[s] + 1], PictureRect(s), 1, -1, 0);
        }
        // The drop area is larger than the picture: 150 by 160 design pixels, starting 33 left of
        // and 10 above its corner. Where areas overlap, the later slot wins.
        Rect drop = DesignBox(item.X - 33, item.Y - 10, item.X + 117, item.Y + 150);
        if (!RectsIntersect(mouse, drop)) continue;
        if (Items().Dragged > 0) KeyTarget = s;
        if (Stars().Dragged > 0) StarTarget = s;
    }
}

std::string ChanceText(int s) {
    // The chance of the slot's kind scaled by the base rate, as a percentage: a base rate of 50
    // and a kind rate of 10 give 5.00.
    double c = BonusChance[CHANCE_BASE_RATE] * BonusChance[ShopSlotKind[s]] / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", c);
    std::string out = text;
    std::replace(out.begin(), out.end(), ',', '.');  // a decimal point whatever the locale
    return "Chance: " + out + "%|";
}

}  // namespace

std::string ShopStatistics(int s) {
    // A gold level below 0 counts as 0; the tables below cap it at 3.
    int g = std::max(0, int(Levels().GoldLevel[s]));
    std::string text = ChanceText(s);
    switch (s) {
        case 1: {
            const char* waves[4] = {"Single", "Single+Half", "Double", "Triple"};
            return text + waves[std::min(g, 3)] + " Wave|Detonation";
        }
        case 2: {
            const char* shots[4] = {"two", "four", "six", "eight"};
            return text + shots[std::min(g, 3)] + " shots|per action";
        }
        case 3: {
            // Levels 0..3 give 30, 60, 90 and 120 seconds; 60 and 120 are written as minutes and
            // any other value as seconds.
            int t = 30 * (g + 1);
            std::string time = t == 60 ? "1 minute" : t == 120 ? "2 minutes" : std::to_string(t) + " seconds";
            return text + "plus " + time + "|per action";
        }
        // Gives 1000, 2000, 4000 or 8000 points as the gold level is 0, 1, 2, or 3 and above.
        case 4: return text + "score increases|by " + std::to_string(1000 << std::min(g, 3)) + " points";
        default: return text;
    }
}

void ShopItemText(int s, std::string* text, uint32_t* colour, uint32_t* shadow) {
    const ShopPiece& item = Items().Second[s];
    int c = std::max(1, std::min(10, int(item.Colour)));
    std::string word = kColourWords[c];
    // A set Flag means the slot is locked; the text then depends on whether the key of its colour,
    // First[c], is found.
    if (item.Flag) {
        bool keyFound = Items().First[c].Flag;
        *text = keyFound ? "to unlock bonus|Drag-n-Drop|" + word + " key here" : "bonus locked|Find " + word + " key|to unlock it";
        *colour = keyFound ? 0xFFAA0000u : 0xFFAAAAAAu;
        *shadow = keyFound ? 0x44000000u : 0x33000000u;
        return;
    }
    Rect p = PictureRect(s);
    // Hovering a margin around the picture, from 3.5% to the left to 7% below, shows the
    // statistics in blue instead of the description in black.
    Rect hover = MakeRect(RoundHalfEven(p.left - 3.5 * PercentX), RoundHalfEven(p.top - 1.5 * PercentY),
                          RoundHalfEven(p.right + 3.4 * PercentX), RoundHalfEven(p.bottom + 7 * PercentY));
    bool hovered = IsPointerOver(hover);
    *text = hovered ? ShopStatistics(s) : kDescriptions[s];
    *colour = hovered ? 0xFF0000FFu : 0xFF000000u;
    *shadow = 0x33000000u;
}

namespace {

void DrawItemTexts() {
    // Refreshes BonusChance before ChanceText reads it.
    ComputeBonusChances();
    for (int s = 1; s <= SHOP_SLOTS; ++s) {
        std::string text;
        uint32_t colour, shadow;
        ShopItemText(s, &text, &colour, &shadow);
        Rect p = PictureRect(s);
        Rect box = MakeRect(RoundHalfEven(p.left - 3 * PercentX), RoundHalfEven(p.top + 9.3 * PercentY),
                            RoundHalfEven(p.right + 2.1 * PercentX), RoundHalfEven(p.bottom + 5.7 * PercentY));
        // Starts with one line and adds one per '|', so a trailing '|' leaves an empty last line.
        std::vector<std::string> lines(1);
        for (char ch : text) {
            if (ch == '|')
                lines.emplace_back();
            else
                lines.back() += ch;
        }
        // Each line gets an equal band of the box: three lines in a box 90 pixels high get 30
        // pixels each.
        double band = double(box.bottom - box.top) / lines.size();
        // The shadow sits 2 design pixels right and down and is drawn first, so the text covers
        // it.
        int32_t dx = RoundHalfEven(2 * ScaleX), dy = RoundHalfEven(2 * ScaleY);
        for (size_t k = 0; k < lines.size(); ++k) {
            Rect row = MakeRect(box.left, RoundHalfEven(box.top + k * band), box.right, RoundHalfEven(box.top + (k + 1) * band));
            Rect under = MakeRect(row.left + dx, row.top + dy, row.right + dx, row.bottom + dy);
            DrawBitmapText(lines[k], under, 0.3, shadow, shadow, 0, ALIGN_CENTRE, false);
            DrawBitmapText(lines[k], row, 0.3, colour, colour, 0, ALIGN_CENTRE, false);
        }
    }
}

// Draws marks 1..level, at most 3, of each slot and colour; a level of 0 or less draws none.
void DrawMarks() {
    for (int s = 1; s <= SHOP_SLOTS; ++s)
        for (int colour = 0; colour < 2; ++colour)
            for (int m = 1; m <= std::min(3, int(LevelOf(colour, s))); ++m) {
                // Marks in flight are skipped here because StepMark draws them.
                if (MarkAnims[Player()][m][s][colour].Dir != 0) continue;
                const DesignPoint& at = ShownMark(colour, m, s);
                DrawInBox(StarTexture(colour), at.X, at.Y, at.X + MARK_SIZE, at.Y + MARK_SIZE, TextureSize);
            }
}

// ---- stars and keys ------------------------------------------------------------

bool NothingDragged() { return Items().Dragged == 0 && Stars().Dragged == 0; }

// The dragged piece follows the pointer, held where it was grabbed. Its
// corner stays on the design screen: the item files keep the position of a
// piece dragged when the game saves, and a position off the screen would
// have the whole file set aside the next time it is read.
void FollowPointer(ShopPiece& piece) {
    int32_t x, y;
    GetPointerPosition(&x, &y);
    // The screen pointer minus the grab offset, divided by the scale, gives design pixels.
    piece.X = std::clamp((x - GrabDX) / ScaleX, 0.0, double(DESIGN_WIDTH));
    piece.Y = std::clamp((y - GrabDY) / ScaleY, 0.0, double(DESIGN_HEIGHT));
}

void Grab(double pictureSize) {
    // For a key of 100 at scale 1, the pointer holds it about 45 pixels in and 33 down.
    GrabDX = pictureSize * ScaleX / 2.2;
    GrabDY = pictureSize * ScaleY / 3;
}

void DrawStars() {
    for (int colour = 0; colour < 2; ++colour)
        for (int j = 1; j <= STAR_PLACES; ++j) {
            ShopPiece& place = StarPlace(colour, j);
            if (!place.Flag) continue;
            // Blue places get ids 1.. and gold ones 10 + j; DropStar splits the id on > 10.
            int id = colour == 0 ? j : 10 + j;
            if (NothingDragged() && ss.leftClicked && PointerIn(place.X - 1, place.Y - 4, place.X + 75, place.Y + 72)) {
                // The click is used up, so the same press takes no other star or key.
                ss.leftClicked = false;
                Stars().Dragged = id;
                // Re-arms the put sound for this drag.
                ResetSfxOnce(SFX_EV_SHOP_STAR_PUT);
                PlaySfx(SFX_EV_SHOP_STAR_TAKE);
                Grab(STAR_SIZE);
            }
            if (Stars().Dragged == id && IsMouseDown()) {
                FollowPointer(place);
                ss.starMoved = true;
            } else {
                // With the button up, even the dragged star's place snaps home; in the frame of
                // the drop this happens before DropStar reads its corner.
                place.X = place.HomeX;
                place.Y = place.HomeY;
            }
            DrawInBox(StarTexture(colour), place.X, place.Y, place.X + STAR_SIZE, place.Y + STAR_SIZE, TextureSize);
        }
}

void DropStar() {
    int id = Stars().Dragged;
    // Acts only on a frame when the button is up and a star is still dragged over a slot; Release
    // clears the drag later in the same frame.
    if (id == 0 || IsMouseDown() || StarTarget <= 0) return;
    int colour = id > 10 ? 1 : 0, j = id > 10 ? id - 10 : id;
    ShopPiece& place = StarPlace(colour, j);
    const ShopPiece& item = Items().Second[StarTarget];
    int16_t& level = LevelOf(colour, StarTarget);
    // Only an open slot below level 3 takes a star, and the raised level is the index of the new
    // mark's flight.
    if (!item.Flag && level >= 0 && level < 3) {
        level += 1;
        MarkAnim& a = MarkAnims[Player()][level][StarTarget][colour];
        a.T = 1;
        a.Dir = 1;
        // DrawStars has already sent the place home this frame, so the mark starts from the
        // place's home corner.
        MarkStart[Player()][level][StarTarget][colour] = {place.X, place.Y};
        // The place empties now; a later take-back refills the first empty place.
        place.Flag = false;
        PlaySfx(colour == 0 ? SFX_EV_SHOP_STARS_BLUE : SFX_EV_SHOP_STARS_GOLD);
    } else {
        PlaySfx(SFX_EV_SHOP_STAR_FAIL);
    }
    StarTarget = 0;
    place.X = place.HomeX;
    place.Y = place.HomeY;
}

void DrawKey(const ShopPiece& key, int k) {
    // The key picture is 100 pixels square, drawn 1 pixel left of and 4 above the key's corner.
    DrawInBox(ShopItemTextures[10 + k], key.X - 1, key.Y - 4, key.X - 1 + KEY_SIZE, key.Y - 4 + KEY_SIZE, 256);
}

void DrawKeys() {
    for (int k = 1; k <= 10; ++k) {
        ShopPiece& key = Items().First[k];
        if (!key.Flag) continue;
        // The hit box is 71 by 66 pixels inside the key picture.
        if (NothingDragged() && ss.leftClicked && PointerIn(key.X + 8, key.Y + 8, key.X + 79, key.Y + 74)) {
            ss.leftClicked = false;
            Items().Dragged = k;
            ResetSfxOnce(SFX_EV_SHOP_KEY_PUT);
            PlaySfx(SFX_EV_SHOP_KEY_TAKE);
            Grab(KEY_SIZE);
        }
        if (Items().Dragged == k && IsMouseDown()) {
            FollowPointer(key);
            ss.keyMoved = true;
        } else {
            key.X = key.HomeX;
            key.Y = key.HomeY;
        }
        // The dragged key is skipped here and drawn after the loop, so it stays above the other
        // keys.
        if (Items().Dragged != k) DrawKey(key, k);
    }
    int dragged = Items().Dragged;
    if (dragged >= 1 && dragged <= 10) DrawKey(Items().First[dragged], dragged);  // on top of everything
}

void DropKey() {
    int d = Items().Dragged;
    if (d == 0 || IsMouseDown() || KeyTarget <= 0) return;
    ShopPiece& item = Items().Second[KeyTarget];
    const ShopPiece& key = Items().First[d];
    // A locked slot opens only with a key of its own colour. On an open slot, the key locks it
    // again and gives it the key's colour.
    if (item.Flag && item.Colour != key.Colour) {
        PlaySfx(SFX_EV_SHOP_KEY_FAIL);
    } else {
        item.Flag = !item.Flag;
        PlaySfx(item.Flag ? SFX_EV_SHOP_CLOSE : SFX_EV_SHOP_OPEN);
        item.Colour = key.Colour;
    }
    KeyTarget = 0;
}

void Release() {
    if (IsMouseDown()) return;
    // The put sound plays only if the key moved and no open, close or fail sound from this frame's
    // drop is playing.
    if (!IsSfxPlaying(SFX_EV_SHOP_OPEN) && !IsSfxPlaying(SFX_EV_SHOP_CLOSE) && !IsSfxPlaying(SFX_EV_SHOP_KEY_FAIL) &&
        Items().Dragged != 0 && ss.keyMoved)
        PlaySfxOnce(SFX_EV_SHOP_KEY_PUT);
    if (!IsSfxPlaying(SFX_EV_SHOP_STAR_FAIL) && !IsSfxPlaying(SFX_EV_SHOP_STARS_BLUE) &&
        !IsSfxPlaying(SFX_EV_SHOP_STARS_GOLD) && Stars().Dragged != 0 && ss.starMoved)
        PlaySfxOnce(SFX_EV_SHOP_STAR_PUT);
    // Any release ends the drag, whether or not a drop happened.
    Items().Dragged = 0;
    Stars().Dragged = 0;
    ss.keyMoved = ss.starMoved = false;
}

// ---- mark animations ---------------------------------------------------------------

int FirstEmptyPlace(int colour) {
    // Returns the lowest empty place, or 0 when all are full.
    for (int j = 1; j <= STAR_PLACES; ++j)
        if (!StarPlace(colour, j).Flag) return j;
    return 0;
}

void StepMark(int m, int s, int colour) {
    int p = Player();
    MarkAnim& a = MarkAnims[p][m][s][colour];
    DesignPoint mark = MarkPosition(LevelStatus[p], colour, m, s);
    DesignPoint far = MarkStart[p][m][s][colour];
    if (a.Dir < 0) {
        // A mark flying back aims at the first empty place, looked up each frame because it can
        // change.
        int j = FirstEmptyPlace(colour);
        if (j > 0) far = {StarPlace(colour, j).HomeX, StarPlace(colour, j).HomeY};
    }
    // At FrameScale 1, flying in takes about 17 frames (1/0.06) and flying back about 34.
    a.T -= (a.Dir > 0 ? 0.06 : 0.03) * FrameScale;
    bool ended = a.T < 0;
    if (ended) a.T = 0;
    // e runs 1 -> 0 for a star flying in, 0 -> 1 for a mark flying back.
    double e = 1 - std::pow(std::fabs(std::sin(a.T * PI / 2 + PI / 2)), 0.5);
    // Since sin(T·π/2 + π/2) equals cos(T·π/2), T = 0.5 gives e = 1 − √0.707 ≈ 0.16 for a flight
    // in, so most of the way is covered in the first half of the time.
    if (a.Dir < 0) e = 1 - e;
    a.Size = (1 - e) * MARK_SIZE + e * STAR_SIZE;
    // The mark turns a full circle on its way between star and mark.
    a.Angle = (1 - e) * 2 * PI;
    // Centres: the mark's, and the star's at its place.
    double cx = (1 - e) * (mark.X + MARK_SIZE / 2) + e * (far.X + STAR_SIZE / 2);
    double cy = (1 - e) * (mark.Y + MARK_SIZE / 2) + e * (far.Y + STAR_SIZE / 2);
    // ShownMark holds the corner of a mark-sized box at the moving centre.
    ShownMark(colour, m, s) = {cx - MARK_SIZE / 2, cy - MARK_SIZE / 2};
    DrawInBox(StarTexture(colour), cx - a.Size / 2, cy - a.Size / 2, cx + a.Size / 2, cy + a.Size / 2, TextureSize,
              0xFFFFFFFFu, a.Angle);
    if (!ended) return;
    // A mark that lands after flying back lowers the level and refills the first empty place.
    if (a.Dir < 0) {
        int16_t& level = LevelOf(colour, s);
        if (level > 0) level -= 1;
        int j = FirstEmptyPlace(colour);
        if (j > 0) StarPlace(colour, j).Flag = true;
    }
    // Back at rest: T is already 0 and the mark shows at its saved corner.
    a.Dir = 0;
    ShownMark(colour, m, s) = mark;
}

void StepMarks() {
    for (int m = 1; m <= 3; ++m)
        for (int s = 1; s <= SHOP_SLOTS; ++s)
            for (int colour = 0; colour < 2; ++colour)
                if (MarkAnims[Player()][m][s][colour].Dir != 0) StepMark(m, s, colour);
}

// ---- the screen ----------------------------------------------------------------------

void DrawBackgrounds() {
    ClearScreen(0xFF000000u);
    int32_t alpha = 255;
    DrawFullScreen(ShopBackgrounds[0], alpha, 1);
    // The map view keeps only the full-screen background; the shop view lays the second picture
    // over the view and side areas.
    if (ScreenMode != SHOP_SHOP_VIEW) return;
    DrawScreenPiece(ShopBackgrounds[1], ScaledRect(kViewArea.left, kViewArea.top, kViewArea.right, kViewArea.bottom), alpha);
    DrawScreenPiece(ShopBackgrounds[1], ScaledRect(kSideArea.left, kSideArea.top, kSideArea.right, kSideArea.bottom), alpha);
}

void TakeMouse() {
    // InputLatch makes a press carried over from an earlier screen count for nothing until the
    // button is let go.
    if (IsMouseDown() && !InputLatch) {
        ButtonState = 2;
    } else {
        // Clicked fires on the release frame after a press seen here.
        if (ButtonState == 2) Clicked = true;
        ButtonState = 1;
    }
    if (!Input.Buttons[BUTTON_LEFT]) InputLatch = false;
}

void Buttons() {
    bool any = false;
    for (int b = 0; b < 3; ++b) {
        Rect r = ScaledRect(kButtons[b].left, kButtons[b].top, kButtons[b].right, kButtons[b].bottom);
        if (!IsPointerOver(r)) continue;
        int32_t alpha = 255;
        // The hovered button shows ShopBackgrounds[1] at rest and ShopBackgrounds[2] while
        // pressed.
        DrawScreenPiece(ShopBackgrounds[ButtonState], r, alpha);
        if (!Clicked) continue;
        any = true;
        if (b == 2) {
            StopMapSounds();
            ScreenMode = SHOP_LEAVE;
        } else {
            PlaySfxOnce(SFX_EV_MAP_PAPER);
            ScreenMode = b == 0 ? SHOP_MAP_VIEW : SHOP_SHOP_VIEW;
        }
    }
    // When no button acted, the paper sound's once-latch is re-armed for the next click.
    if (!any) ResetSfxOnce(SFX_EV_MAP_PAPER);
}

}  // namespace

// Middles of kButtons rounded down: 386..612 and 915..1023 give 499 and 969.
const DesignPoint ShopButtonCentres[3] = {{499, 969}, {776, 969}, {1185, 933}};

// Plans drags in design pixels from each piece's grab point to a slot's centre, and returns how
// many it wrote; entries past capacity are dropped.
int PlanShopDrags(ShopDrag* out, int capacity) {
    int n = 0;
    auto add = [&](double fx, double fy, double tx, double ty) {
        if (n < capacity) out[n++] = ShopDrag{fx, fy, tx, ty};
    };
    // Keys: the grab area's middle to the picture's middle.
    for (int k = 1; k <= SHOP_SLOTS; ++k) {
        const ShopPiece& key = Items().First[k];
        // A found key gets a drag to every locked slot of its colour, starting from 43, 41, the
        // middle of DrawKeys' hit box.
        if (!key.Flag) continue;
        for (int s = 1; s <= SHOP_SLOTS; ++s) {
            const ShopPiece& item = Items().Second[s];
            if (item.Flag && item.Colour == key.Colour)
                add(key.HomeX + 43, key.HomeY + 41, item.X + ITEM_SIZE / 2, item.Y + ITEM_SIZE / 2);
        }
    }
    // Items open after the keys: locked ones whose key is found count as open.
    bool open[SHOP_SLOTS + 1] = {};
    for (int s = 1; s <= SHOP_SLOTS; ++s) {
        const ShopPiece& item = Items().Second[s];
        int c = item.Colour;
        // Works out the keys' effect without changing the records.
        open[s] = !item.Flag || (c >= 1 && c <= 10 && Items().First[c].Flag);
    }
    // A copy of the levels, raised as stars are planned, so no slot is planned past 3.
    int level[2][SHOP_SLOTS + 1];
    for (int s = 1; s <= SHOP_SLOTS; ++s) {
        level[0][s] = Levels().BlueLevel[s];
        level[1][s] = Levels().GoldLevel[s];
    }
    for (int colour = 0; colour < 2; ++colour)
        for (int j = 1; j <= STAR_PLACES; ++j) {
            const ShopPiece& star = StarPlace(colour, j);
            if (!star.Flag) continue;
            int best = 0;
            for (int s = 1; s <= SHOP_SLOTS; ++s) {
                if (!open[s] || level[colour][s] >= 3) continue;
                // Blue goes to the open slot whose kind has the highest PickUpCounts, taking the
                // first on a tie; gold always goes to the first open slot.
                bool better = best == 0 ||
                              (colour == 0 && PickUpCounts[ShopSlotKind[s]] > PickUpCounts[ShopSlotKind[best]]);
                if (better) best = s;  // gold: the first open slot, the bomb being slot 1
            }
            if (best == 0) continue;
            level[colour][best] += 1;
            const ShopPiece& item = Items().Second[best];
            // 37, 34 is the middle of DrawStars' hit box.
            add(star.HomeX + 37, star.HomeY + 34, item.X + ITEM_SIZE / 2, item.Y + ITEM_SIZE / 2);
        }
    return n;
}

void ShopFrame() {
    // Taken once per frame here; grabbing a piece clears it.
    ss.leftClicked = MouseClicked(1);
    // Keeps the map ambiences off in the shop view.
    StopMapSounds();
    CheatKeys();
    // Worked out before TakeBack, which reads it.
    WorkOutRoomBack();
    TakeBack();
    // Runs before the drag code, so this frame's targets are set when DropStar and DropKey run.
    DrawItems();
    DrawItemTexts();
    DrawMarks();
    DrawStars();
    DropStar();
    DrawKeys();
    DropKey();
    Release();
    // Flying marks are stepped last, so they draw above stars and keys.
    StepMarks();
}

void ShopScreen(bool startInShop) {
    // Restored on every way out, a quit included.
    ScreenId previous = CurrentScreen;
    CurrentScreen = SCREEN_SHOP;
    ScreenMode = startInShop ? SHOP_SHOP_VIEW : SHOP_MAP_VIEW;
    // Makes the first map frame start the marker's move.
    Clicked = true;
    ButtonState = 1;
    LastFrameTime = Clock();
    PlaySfx(SFX_EV_MAP_PAPER);
    while (true) {
        DoEvents();
        SleepFor(5);
        // Frame time divided by 35 clock units; the shop's animation steps are per unit of
        // FrameScale.
        FrameScale = (Clock() - LastFrameTime) / 35;
        LastFrameTime = Clock();
        DrawBackgrounds();
        if (ScreenMode == SHOP_MAP_VIEW) {
            MapFrame(Clicked);
            Clicked = false;
        }
        TakeMouse();
        Buttons();
        // Escape leaves from either view.
        if (IsKeyDown(KEY_ESCAPE) || ScreenMode == SHOP_LEAVE) break;
        if (ScreenMode == SHOP_SHOP_VIEW)
            ShopFrame();
        else
            BlockSfxOnce(SFX_EV_SHOP_KEY_PUT);
        RenderScene();
        // A quit returns at once, skipping the sound stop and the save below.
        if (QuitApp) {
            CurrentScreen = previous;
            return;
        }
    }
    StopMapSounds();
    // Keeps the Escape press latched for the screen that follows.
    EscLatch = EscLatch || IsKeyDown(KEY_ESCAPE);
    SaveItemStatus();
    // A left button still held is latched, so the next screen does not take it as a press.
    if (Input.Buttons[BUTTON_LEFT]) InputLatch = true;
    CurrentScreen = previous;
}

// Returns every shop global and the per-frame state to their start values, the mark flights of all
// players included.
void ResetShop() {
    ScreenMode = SHOP_MAP_VIEW;
    ButtonState = 1;
    Clicked = false;
    GrabDX = GrabDY = 0;
    KeyTarget = StarTarget = 0;
    BlueRoomBack = GoldRoomBack = false;
    for (auto& p : MarkAnims)
        for (auto& m : p)
            for (auto& s : m)
                for (MarkAnim& a : s) a = MarkAnim();
    for (auto& p : MarkStart)
        for (auto& m : p)
            for (auto& s : m)
                for (DesignPoint& d : s) d = DesignPoint();
    ss = ShopState();
}
