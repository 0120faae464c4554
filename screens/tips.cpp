/*
 * Keeps one tip at a time in global state and shows it as a balloon over a frozen copy of the game
 * picture. ShowTip or ShowTipAt fill that state from the Tips table and an anchor point. RunTip
 * then saves the back buffer and loops UpdateTip, DrawTip, event handling and rendering until the
 * tip has faded out. A deferred tip needs two RunTip calls: the first only arms it. Once shown, a
 * tip is marked in the player's TipShown unless keep was set, and TipWanted refuses it from then
 * on.
 */
#include "screens/tips.h"

#include <cmath>
#include <vector>

#include "board/board.h"
#include "diagnostics/app_state.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"
#include "graphics/window.h"
#include "screens/players.h"

bool TipOn = false;
double TipAlpha = 0;
int TipIndex = 0;
std::string TipText;
int TipStyle = 0;
double TipX = 0, TipY = 0;
bool TipArmed = false;
bool TipKeep = false;
TipEntry Tips[TIP_COUNT];

namespace {

// '|' separates the text lines. Style 1 to 3 picks the illustration DrawTip puts beside the text,
// and 0 shows none.
const TipEntry kTipTable[TIP_COUNT] = {
    {"Create matches of three|in-a-row by swapping|two adjacent jewels.", 1},
    {"Tiles turn to gold when jewels are|matched. Turn all tiles to gold|to complete the level.", 0},
    {"You are almost done!|Finish turning all tiles to|gold to complete the level.|Click this icon to "
     "highlight|cells not turned to gold yet.",
     0},
    {"Jewels can only be swapped|if it results in matching|three-in-a-row.", 0},
    {"Excellent!|You turned every tile to gold|and completed the level.", 0},
    {"Earn bonuses by swapping|them with any other item.", 0},
    {"You earned a Colored Key.|You can use it in|the Pirate Shop between|levels to unlock some|useful "
     "bonuses.",
     3},
    {"You earned a Shuffle bonus!|Click this icon to reshuffle board.|You may save shuffle "
     "bonuses|to use them at any time.",
     0},
    {"You earned a Parrot bonus!|Click this icon to see all available moves.|You may save parrot "
     "bonuses|to use them at any time.",
     0},
    {"You drank a bottle of Rum!|As a penalty, Jewels will swap|themselves from time to time.|In rare "
     "cases this bonus|can help to resolve problems.|Duration about 30 seconds.",
     0},
    {"You earned a Hook bonus!|Click this icon and|swap two ranged jewels.|You may save hook "
     "bonuses|to use them at any time.",
     0},
    {"You earned a Sun bonus!|Click this icon and turn to gold any tile.|You may save sun "
     "bonuses|to use them at any time.",
     0},
    {"Match jewels to burst|bubbles one after another.|There can be up to eight|nested bubbles.", 0},
    {"Your progress will be saved!|Next time you will be able|to continue to play from|this state.", 0},
};

bool ValidTip(int tip) { return tip >= 0 && tip < MAX_TIPS; }

// A tip is wanted only when its index is valid, the current player has not seen it and the
// player's tips are on.
bool TipWanted(int tip) {
    const PlayerRecord& p = CurrentPlayerRecord();
    return ValidTip(tip) && !p.TipShown[tip] && p.ShowTips;
}

void TakeTip(int tip, bool keep) {
    if (Tips[0].Text.empty()) LoadTips();  // a tip raised before any game filled the table
    // An index past the table gets style 0 and empty text.
    TipStyle = tip < TIP_COUNT ? Tips[tip].Style : 0;
    TipOn = true;
    TipIndex = tip;
    TipText = tip < TIP_COUNT ? Tips[tip].Text : "";
    TipKeep = keep;
}

// Always returns at least one line, and each '|' starts another: "a|b|" gives "a", "b" and an
// empty third line.
std::vector<std::string> SplitTipLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char ch : text) {
        if (ch == '|') {
            lines.emplace_back();
        } else {
            lines.back() += ch;
        }
    }
    return lines;
}

Rect RoundedRect(double left, double top, double right, double bottom) {
    return MakeRect(RoundHalfEven(left), RoundHalfEven(top), RoundHalfEven(right), RoundHalfEven(bottom));
}

// Draws texels srcLeft..srcRight by 0..srcBottom at (x, y), scaled by scale times the screen's
// ScaleX and ScaleY.
void DrawTipSprite(int texture, int32_t srcRight, int32_t srcBottom, int32_t srcLeft, double scale,
                   double x, double y, uint32_t colour) {
    SpriteDraw s;
    s.SrcLeft = srcLeft;
    s.SrcTop = 0;
    s.SrcRight = srcRight;
    s.SrcBottom = srcBottom;
    s.ScaleX = float(scale * ScaleX);
    s.ScaleY = float(scale * ScaleY);
    s.TransX = float(x);
    s.TransY = float(y);
    s.Colour = colour;
    DrawSprite(texture, s);
}

}  // namespace

// Copies the constant table into Tips, so ResetTips and a tip raised early both get the full
// texts.
void LoadTips() {
    for (int i = 0; i < TIP_COUNT; ++i) Tips[i] = kTipTable[i];
}

bool ShowTip(int tip, int cell, bool keep, bool now) {
    if (!TipWanted(tip)) return false;
    // A cell outside 0..MAX_CELLS-1 anchors the tip at cell 0.
    if (cell < 0 || cell >= MAX_CELLS) cell = 0;
    TakeTip(tip, keep);
    TipX = ItemScreenX(Cells[cell].Pos.DrawX);
    TipY = ItemScreenY(Cells[cell].Pos.DrawY);
    // With now set, the tip starts at full opacity and TipArmed keeps its value. Otherwise the tip
    // fades in from 1 and is disarmed, so the next RunTip only arms it and the one after that
    // opens it.
    if (now) {
        TipAlpha = 255;
    } else {
        TipAlpha = 1.0;
        TipArmed = false;
    }
    return true;
}

void ShowTipAt(int tip, double x, double y, bool keep, bool now) {
    if (!TipWanted(tip)) return;
    TakeTip(tip, keep);
    TipX = x;
    TipY = y;
    if (now) {
        // Arming first makes the RunTip below open the loop at once instead of only arming.
        TipArmed = true;
        TipAlpha = 255;
        RunTip();
    } else {
        TipAlpha = 1.0;
        TipArmed = false;
    }
}

void RunTip() {
    if (!TipArmed) {
        TipArmed = true;
        return;
    }
    // The check is repeated because the tip may have been marked shown, or tips turned off, since
    // it was raised. Such a tip is cleared without being displayed.
    if (TipWanted(TipIndex)) {
        BufferSave(0);  // the game picture becomes the frozen background
        ScreenId previous = CurrentScreen;
        CurrentScreen = SCREEN_TIP;
        // The loop ends once UpdateTip has faded TipAlpha to 0, which follows a close click
        // clearing TipOn, or when the application quits.
        while (!QuitApp && TipAlpha > 0) {
            BufferRestore(0);
            UpdateTip();
            DrawTip();
            DoEvents();
            RenderScene();
        }
        CurrentScreen = previous;
        // A tip ended by quitting is not marked, so it comes again.
        if (!QuitApp && !TipKeep) CurrentPlayerRecord().TipShown[TipIndex] = true;
    } else {
        TipAlpha = 0;
        TipStyle = 0;
        TipText = "";
        TipOn = false;
    }
    TipArmed = true;
}

int TipQuadrant(double x, double y) {
    // The point becomes a one-pixel rectangle. Later tests override earlier ones, and a point in
    // none of the three regions stays quadrant 0.
    Rect point = MakeRect(int32_t(x), int32_t(y), int32_t(x) + 1, int32_t(y) + 1);
    int quadrant = 0;
    if (RectsIntersect(point, ScaledRect(880, 0, 1280, 330))) quadrant = 1;
    if (RectsIntersect(point, ScaledRect(0, 330, 880, 1024))) quadrant = 2;
    if (RectsIntersect(point, ScaledRect(880, 330, 1280, 1024))) quadrant = 3;
    return quadrant;
}

namespace {

// Where the balloon of the current tip stands: its origin, its contents'
// drop, and the rectangles the pointer is tested against.
struct TipLayout {
    int quadrant = 0;
    double X = 0, Y = 0, D = 0;
    Rect body, checkBox, close;
};

TipLayout LayOutTip() {
    const double sx = ScaleX, sy = ScaleY, px = PercentX, py = PercentY;
    TipLayout t;
    t.quadrant = TipQuadrant(RoundHalfEven(TipX), RoundHalfEven(TipY));
    // For each quadrant, the balloon's origin lies this many PercentX units left of the anchor.
    // For a top-half anchor the origin is one PercentY above it; for a bottom-half anchor it is 36
    // PercentY above.
    const double originOffsetX[4] = {6.5, 33.3, 6.5, 33.5};
    t.X = TipX - originOffsetX[t.quadrant] * px;
    t.Y = t.quadrant < 2 ? TipY - py : TipY - 36 * py;
    t.D = t.quadrant < 2 ? 50 : 0;  // a balloon below its anchor has its contents lower
    t.body = RoundedRect(t.X + 46 * sx, t.Y + (52 + t.D) * sy, t.X + 466 * sx, t.Y + (278 + t.D) * sy);
    t.checkBox = RoundedRect(t.X + 72 * sx, t.Y + (56 + t.D) * sy, t.X + 122 * sx, t.Y + (106 + t.D) * sy);
    t.close = RoundedRect(t.X + 290 * sx, t.Y + (52 + t.D) * sy, t.X + 466 * sx, t.Y + (100 + t.D) * sy);
    return t;
}

}  // namespace

void UpdateTip() {
    // With FrameScale 1, alpha goes 1, 51, 101 ... 251, then 255 after the clamp. When fading out
    // it falls by 50 per pass to 0, which ends RunTip's loop.
    TipAlpha += (TipOn ? 50 : -50) * FrameScale;
    TipAlpha = Clamp255(RoundHalfEven(TipAlpha));
    if (TipAlpha <= 0) return;
    TipLayout t = LayOutTip();
    bool clicked = MouseClicked(1);
    if (!clicked) return;
    // The check box only toggles the player's tips setting; the tip stays open.
    if (IsPointerOver(t.checkBox)) {
        CurrentPlayerRecord().ShowTips = !CurrentPlayerRecord().ShowTips;
        return;
    }
    // The close mark and any place outside the balloon's body close a tip
    // that has faded in completely; the rest of the body holds the text.
    bool closing = IsPointerOver(t.close) || !IsPointerOver(t.body);
    if (closing && TipAlpha >= 255) TipOn = false;
}

void DrawTip() {
    if (TipAlpha <= 5) return;
    const double sx = ScaleX, sy = ScaleY;
    TipLayout t = LayOutTip();
    const double X = t.X, Y = t.Y, D = t.D;
    uint32_t colour = ColorARGB(int32_t(TipAlpha), 255, 255, 255);
    DrawTipSprite(TipFormTextures[t.quadrant], 511, 511, 0, 1, X, Y, colour);
    // The hover highlight is the left half of form texture 4 over the check box, or its right
    // half, drawn 256 units further right, over the close mark.
    if (IsPointerOver(t.checkBox))
        DrawTipSprite(TipFormTextures[4], 255, 255, 0, 1, X, Y + D * sy, colour);
    else if (IsPointerOver(t.close))
        DrawTipSprite(TipFormTextures[4], 511, 255, 256, 1, X + 256 * sx, Y + D * sy, colour);
    // The tick shows while the player's tips are on.
    if (CurrentPlayerRecord().ShowTips)
        DrawTipSprite(TipImages[0], 127, 127, 0, 0.5, X + 69 * sx, Y + (40 + D) * sy, colour);
    if (TipStyle > 0 && TipStyle <= 3)
        DrawTipSprite(TipImages[TipStyle], 255, 255, 0, 0.57, X + 308 * sx, Y + (118 + D) * sy, colour);
    uint32_t black = ColorARGB(int32_t(TipAlpha), 0, 0, 0);
    std::vector<std::string> lines = SplitTipLines(TipText);
    // Each line is drawn twice: first in black, then in the fade colour one pixel up and to the
    // left. Line i's top is at Y + (120 + 25i + D), scaled.
    for (size_t i = 0; i < lines.size(); ++i) {
        int32_t left = RoundHalfEven(X + 70 * sx);
        int32_t right = RoundHalfEven(left + 280 * sx);
        int32_t top = RoundHalfEven(Y + (120 + 25 * double(i) + D) * sy);
        int32_t bottom = RoundHalfEven(top + 20 * sy);
        DrawBitmapText(lines[i], MakeRect(left, top, right, bottom), 0.4, black, black, 0, 1, false);
        DrawBitmapText(lines[i], MakeRect(left - 1, top - 1, right - 1, bottom - 1), 0.4, colour, colour, 0,
                       1, false);
    }
}

void ResetTips() {
    TipOn = false;
    TipAlpha = 0;
    TipIndex = 0;
    TipText.clear();
    TipStyle = 0;
    TipX = TipY = 0;
    TipArmed = false;
    TipKeep = false;
    LoadTips();
}
