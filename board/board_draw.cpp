/*
 * Draws the board each frame in fixed layers, each later one over the earlier: rims, tiles, gold
 * flashes, move wheels, items and burst effects. It also steps the two timed effects, the hint
 * wheel and the wobble of the selected item. Tiles sit at the cell's fixed point, while items
 * follow their moving draw position. Item and effect sizes follow Pos.Size through f = 1 + Size /
 * (40 × ScaleX), which is 1 at full size and 0 when gone. The step state lives in file-level
 * variables that ResetBoardDrawState clears.
 */
#include "board/board_draw.h"

#include <cmath>

#include "board/board.h"
#include "board/game_frame.h"
#include "board/moves.h"
#include "diagnostics/clock.h"
#include "diagnostics/maths.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/textures.h"

int HighlightGrey = 0;
double GlowAngle = 0;
double WobbleAngle = 0;
double WobbleRadius = 0;

namespace {


// The tile size in back-buffer pixels: 96 on a 1280 × 1024 buffer, scaled with the buffer's width
// and height.
double CellW() { return d3dpp.BackBufferWidth * CellPixels / 1280; }
double CellH() { return d3dpp.BackBufferHeight * CellPixels / 1024; }

// A sprite whose point (px, py) of its scaled texture lies on (x, y),
// rotated about that point.
void DrawAround(int texture, double x, double y, double sx, double sy, double px, double py, double rotation,
                uint32_t colour) {
    SpriteDraw sd;
    sd.SrcRight = TextureSize;
    sd.SrcBottom = TextureSize;
    sd.ScaleX = float(sx);
    sd.ScaleY = float(sy);
    // This is the chosen point in scaled texture pixels; subtracting it from (x, y) puts that
    // point on (x, y).
    sd.CentreX = float(px * TextureSize * sx);
    sd.CentreY = float(py * TextureSize * sy);
    sd.Rotation = float(rotation);
    sd.TransX = float(x - sd.CentreX);
    sd.TransY = float(y - sd.CentreY);
    sd.Colour = colour;
    DrawSprite(texture, sd);
}


// The top-left corner of cell i's tile lies 28 level units left of and 24 above the cell point. On
// a 1280 × 1024 buffer that is 42 pixels left and 36 up.
void TileAnchor(int i, double* x, double* y) {
    *x = (Cells[i].GridX - 28) * CellW() / 64 + BoardOriginX;
    *y = (Cells[i].GridY - 24) * CellH() / 64 + BoardOriginY;
}

void DrawAnchored(int texture, int i, double sx, double sy, uint32_t colour) {
    double ax, ay;
    TileAnchor(i, &ax, &ay);
    SpriteDraw sd;
    sd.SrcRight = TextureSize;
    sd.SrcBottom = TextureSize;
    sd.ScaleX = float(sx);
    sd.ScaleY = float(sy);
    sd.TransX = float(ax - 0.04 * TextureSize * sx);
    sd.TransY = float(ay - 0.1 * TextureSize * sy);
    sd.Colour = colour;
    DrawSprite(texture, sd);
}

void DrawHighlightOverlay(int i) {
    double ax, ay;
    TileAnchor(i, &ax, &ay);
    uint32_t grey = ColorARGB(0, HighlightGrey, HighlightGrey, HighlightGrey);
    float l = float(ax), t = float(ay), r = float(ax + CellW()), b = float(ay + CellH());
    DrawQuad(AnimFrames[0][0], MakeVertex(l, t, 0, 1, grey, 0, 0, 0), MakeVertex(r, t, 0, 1, grey, 0, 1, 0),
             MakeVertex(l, b, 0, 1, grey, 0, 0, 1), MakeVertex(r, b, 0, 1, grey, 0, 1, 1));
}

// The hinted tiles: a colour wheel turning round the tile, one degree per
// millisecond of clock time; after three turns the hint ends by itself.
struct HintOverlayState {
    double angle = 0;
    // Far in the past, so the first step after a start or reset counts as a long gap and begins
    // the wheel at 0.
    double lastDrawn = -1e18;
};
HintOverlayState hintOverlay;

int wobbleCell = NO_SELECTION;  // the selection the wobble belongs to

// The colour wheel of a hint overlay at wheel angle `angle` on cell i's tile.
void DrawWheelOverlay(int i, double angle) {
    if (i < 0 || i >= BOARD_CELLS) return;
    uint32_t corner[4];
    for (int k = 0; k < 4; ++k) {
        // Each corner sits a quarter turn further round the wheel, and the three channels are a
        // third of a turn apart, each within 1..255. At angle 0 the first corner gets red 18,
        // green 238 and blue 128.
        double a = angle + k * PI / 2;
        int blue = int(std::nearbyint(127 * std::sin(a) + 128));
        int green = int(std::nearbyint(127 * std::sin(a + 2 * PI / 3) + 128));
        int red = int(std::nearbyint(127 * std::sin(a - 2 * PI / 3) + 128));
        corner[k] = ColorARGB(0, red, green, blue);
    }
    double ax, ay;
    TileAnchor(i, &ax, &ay);
    float l = float(ax), t = float(ay), r = float(ax + CellW()), b = float(ay + CellH());
    DrawQuad(AnimFrames[0][0], MakeVertex(l, t, 0, 1, corner[0], 0, 0, 0), MakeVertex(r, t, 0, 1, corner[1], 0, 1, 0),
             MakeVertex(l, b, 0, 1, corner[2], 0, 0, 1), MakeVertex(r, b, 0, 1, corner[3], 0, 1, 1));
}

void DrawHintOverlay(int i) { DrawWheelOverlay(i, hintOverlay.angle); }

void DrawTile(int i) {
    double sx = CellW() / TextureSize, sy = CellH() / TextureSize;
    // Skipped when the tile would be drawn at under a hundredth of the texture's size.
    if (sx <= 0.01) return;
    double x, y;
    CellPoint(i, &x, &y);
    const CellRecord& c = Cells[i];
    int plate = AnimFrames[StageOf(CurrentLevel)][0];
    if (c.Gnd == 0) {
        DrawCentred(plate, x + 1, y + 1, sx, sy, 0, 0xFFFFFFFFu);
        if (HighlightTurns > 0) DrawHighlightOverlay(i);
    } else if (LevelCompleteAnim && LevelCompletePulse >= 1 && LevelCompletePulse < ANIM_FRAME_COUNT) {
        DrawCentred(AnimFrames[LevelCompletePulse][1], x + 1, y + 1, sx, sy, 0, 0xFFFFFFFFu);
    } else if (c.GoldFlash >= 0.5) {
        DrawCentred(plate, x + 1, y + 1, sx, sy, 0, 0xFFFFFFFFu);
    } else {
        DrawAnchored(GoldCellTextures[0], i, sx, sy, 0xFFFFFFFFu);
    }
}

// A key glows in its own colour, a star in its metal: the bright colour
// behind, a dark shade of it turning the other way.
void KeyOrStarGlow(int gem, uint32_t* first, uint32_t* second) {
    static const uint32_t keys[10] = {0xFF0000u, 0xFF8C1Au, 0xFFD820u, 0xA8E040u, 0x2EAE4Au,
                                      0x30D0E0u, 0x3060F0u, 0x8A48E0u, 0xE040C0u, 0xC8A070u};
    // Keys 71..80 index the table by gem − 71. Gem 54 has its own colour, and any other gem gets
    // the last one.
    uint32_t rgb = IsKey(gem) ? keys[gem - 71] : gem == 54 ? 0x3C7CFFu : 0xFFC020u;
    *first = 0xFF000000u | rgb;
    uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    *second = ColorARGB(255, r / 4, g / 4, b / 4);
}

// The two glow layers behind a bonus item or key, by kind. Kinds without
// an entry glow white.
void GlowColours(int gem, uint32_t* first, uint32_t* second) {
    static const uint32_t layer1[12] = {0xFF40FF00u, 0xFFFF0080u, 0xFF00FF80u, 0xFF000000u,
                                        0xFFFFFFFFu, 0xFF00FF00u, 0xFFFFFFFFu, 0xFF8080FFu,
                                        0xFF0000FFu, 0xFFFFFF00u, 0xFFFF8000u, 0xFF804000u};
    static const uint32_t layer2[12] = {0xFFFFFFC0u, 0xFFC080FFu, 0xFF000080u, 0xFFFFFFFFu,
                                        0xFF800000u, 0xFFFF00FFu, 0xFF004000u, 0xFFFFC0C0u,
                                        0xFFFFFFFFu, 0xFFFF0000u, 0xFF408080u, 0xFFFF0000u};
    *first = *second = 0xFFFFFFFFu;
    // Gems 41..52 index both tables by gem − 41. Keys and gems 54 and 55 take their own colours,
    // and 53 and 56..60 stay white.
    if (gem >= 41 && gem <= 52) {
        *first = layer1[gem - 41];
        *second = layer2[gem - 41];
    } else if (IsKey(gem) || gem == 54 || gem == 55) {
        KeyOrStarGlow(gem, first, second);
    }
}

uint32_t WhiteAlpha(double alpha) { return ColorARGB(Clamp255(alpha), 255, 255, 255); }

void DrawItem(int i) {
    const CellRecord& c = Cells[i];
    if (c.Gem < 1) return;
    double x, y;
    ItemPoint(i, &x, &y);
    if (i == SelectedCell) {
        // The offset turns with WobbleAngle. At the full radius of 6 it is 6/50 of a cell, about
        // 11.5 pixels at 1280 wide.
        x += std::sin(WobbleAngle * DEGREE) * WobbleRadius / 50 * CellW();
        y += std::cos(WobbleAngle * DEGREE) * WobbleRadius / 50 * CellH();
    }
    double base = 90.0 / TextureSize;
    double bx = base * ScaleX, by = base * ScaleY;
    double f = 1 + c.Pos.Size / (40 * ScaleX);
    // Uses texture slot Gem + 1; a value past the end of the texture table falls back to texture
    // 0.
    int texture = c.Gem + 1 < GEM_TEXTURE_COUNT ? GemTextures[c.Gem + 1] : 0;
    if (IsBonus(c.Gem)) {
        uint32_t first, second;
        GlowColours(c.Gem, &first, &second);
        // The glow fades with its item, so a vanishing bonus leaves none behind.
        double fade = std::max(0.0, std::min(1.0, f));
        first = (first & 0x00FFFFFFu) | (uint32_t(Clamp255(fade * (first >> 24))) << 24);
        second = (second & 0x00FFFFFFu) | (uint32_t(Clamp255(fade * (second >> 24))) << 24);
        DrawCentred(GemTextures[64], x, y, bx * 1.2, by * 1.2, GlowAngle * PI / 180, first);
        DrawCentred(GemTextures[64], x, y, bx * 1.1, by * 1.1, -GlowAngle * PI / 180, second);
    }
    if (c.Ice == 0) {
        if (IsJewel(c.Gem)) {
            DrawCentred(texture, x, y, bx * f, by * f, 0, 0xFFFFFFFFu);
        } else {
            // A bonus or key fades out while growing. At g = 0.5 it is drawn at 1.5 times its size
            // with alpha 127, and once the alpha would fall under 5 it is not drawn.
            double g = std::max(0.0, std::min(1.0, f));
            if (g * 255 >= 5) DrawCentred(texture, x, y, bx * (2 - g), by * (2 - g), 0, WhiteAlpha(g * 255));
        }
        return;
    }
    // Inside a bubble the shrink is a quarter as strong: at f = 0.6 the bubble is drawn at 0.9 of
    // its size. The item inside is drawn at 0.8 × (1 − 0.04) = 0.768.
    double g = 1 + (f - 1) * 0.25;
    int bottom = BubbleTextures[c.Gnd != 0 ? 1 : 0];
    DrawCentred(bottom, x, y, bx * g, by * g, 0, WhiteAlpha(c.colFade));
    double js = (1 + c.Pos.Size / (400 * ScaleX)) * 0.8;
    DrawCentred(texture, x, y, bx * js, by * js, 0, 0xFFFFFFFFu);
    for (int k = 0; k < c.Ice && k < 8; ++k) {
        double angle = (k * 45 + 180) * PI / 180;
        double size = 0.25, out = 0;
        // The outermost layer's bubble moves out and shrinks with the item. At f = 1 it is 0.25
        // wide and 0.4 of a cell out; at f = 2/3 its size reaches 0 and it is skipped.
        if (k == c.Ice - 1) {
            size = 0.75 * f - 0.5;
            out = 2 - f;
        }
        if (size <= 0) continue;
        double radius = (0.3 + 0.1 * out) * CellW();
        DrawCentred(BubbleTextures[2], x + std::sin(angle) * radius, y + std::cos(angle) * radius, bx * size,
                    by * size, 0, WhiteAlpha(64));
    }
}

void DrawVanish(int i) {
    const CellRecord& c = Cells[i];
    if (c.Disappear != CELL_VANISHING || c.Ice != 0) return;
    double x, y;
    ItemPoint(i, &x, &y);
    double base = 96.0 / TextureSize;
    double bx = base * ScaleX, by = base * ScaleY;
    double f = std::max(0.0, std::min(1.0, 1 + c.Pos.Size / (40 * ScaleX)));
    double alpha = f * 255;
    if (alpha < 5) return;
    uint32_t white = WhiteAlpha(alpha);
    if (IsJewel(c.Gem)) {
        // A jewel counts as cleared by a bonus when its partner's value is a bonus and Parent lies
        // in 1..299, which excludes the 500 of no partner.
        bool byBonus = IsBonus(c.ParentGem) && c.Parent > 0 && c.Parent < 300;
        // The burst grows as the item fades: 0.45 of the base size at f = 1, and 2.5 at f = 0.1.
        double s = 0.5 / (f + 0.1);
        DrawCentred(GemTextures[byBonus ? 65 : 63], x, y, bx * s, by * s, c.Rotation, white);
        if (!byBonus) {
            double d = 1.5 / (f + 0.1);
            DrawCentred(GemTextures[62], x, y, bx * d, by * d, c.Rotation + 5 * PI / 180, white);
        }
        return;
    }
    int32_t a = Clamp255(alpha);
    uint32_t colour = c.Gem == 41   ? ColorARGB(a, 255, 255, 0)
                      : c.Gem == 42 ? ColorARGB(a, 255, 0, 255)
                      : c.Gem == 43 ? ColorARGB(a, 0, 255, 255)
                      : c.Gem == 44 ? ColorARGB(a, 0, 0, 0)
                                    : white;
    // Two copies turn in opposite directions by a quarter turn times f. At f = 1 both are 0.91 of
    // the base size; at f = 0.25 one is 1.67 and the other 6.15.
    double s1 = 1 / (std::sqrt(f) + 0.1), s2 = 1 / (f * f + 0.1);
    DrawCentred(GemTextures[63], x, y, bx * s1, by * s1, c.Rotation + f * PI / 2, colour);
    DrawCentred(GemTextures[63], x, y, bx * s2, by * s2, c.Rotation - f * PI / 2, colour);
}

}  // namespace

void StepHintOverlay() {
    if (!HintOn) return;
    double now = Clock();
    // After a gap of over a second, the wheel restarts at 0 rather than jumping by the whole gap.
    if (now - hintOverlay.lastDrawn > 1000) {
        hintOverlay.angle = 0;
        hintOverlay.lastDrawn = now;
    }
    hintOverlay.angle += (now - hintOverlay.lastDrawn) * PI / 180;
    hintOverlay.lastDrawn = now;
    // Three full turns, about 1.08 seconds of clock time, end the hint.
    if (hintOverlay.angle > 6 * PI) {
        hintOverlay.angle = 0;
        HintOn = false;
    }
}

void StepSelectionWobble() {
    if (SelectedCell != wobbleCell) {
        wobbleCell = SelectedCell;
        WobbleAngle = 0;
        WobbleRadius = 0;
    }
    if (SelectedCell < 0 || SelectedCell >= BOARD_CELLS) return;
    WobbleAngle = std::fmod(WobbleAngle + 30 * FrameScale, 360);
    // Turns 30° per 35 ms frame. The radius grows by 2 each step and reaches its limit of 6 on the
    // third step.
    WobbleRadius = std::min(6.0, WobbleRadius + 2);
}

void DrawCentred(int texture, double x, double y, double sx, double sy, double rotation, uint32_t colour) {
    DrawAround(texture, x, y, sx, sy, 0.44, 0.37, rotation, colour);
}

void CellPoint(int i, double* x, double* y) {
    *x = Cells[i].GridX * CellW() / 64 + BoardOriginX;
    *y = Cells[i].GridY * CellH() / 64 + BoardOriginY;
}

void ItemPoint(int i, double* x, double* y) {
    *x = ItemScreenX(Cells[i].Pos.DrawX);
    *y = ItemScreenY(Cells[i].Pos.DrawY);
}

void DrawRimPass() {
    double sx = 1.3 * 90 / TextureSize * ScaleX, sy = 1.3 * 90 / TextureSize * ScaleY;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (!Cells[i].isExists) continue;
        double x, y;
        CellPoint(i, &x, &y);
        DrawAround(AnimFrames[20][0], x, y, sx, sy, 0.433, 0.375, 0, 0xFFFFFFFFu);
    }
}

void DrawTilePass() {
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (!Cells[i].isExists) continue;
        DrawTile(i);
        if (HintOn && (i == HintA || i == HintB)) {
            DrawHintOverlay(HintA);
            DrawHintOverlay(HintB);
        }
    }
}

void DrawGoldGlowPass() {
    double sx = CellW() / TextureSize, sy = CellH() / TextureSize;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        const CellRecord& c = Cells[i];
        if (!c.isExists || c.GoldFlash <= 0.01) continue;
        // The alpha follows half a sine of GoldFlash: 0 at 0 and at 1, and 255 at 0.5.
        DrawAnchored(GoldCellTextures[2], i, sx, sy, WhiteAlpha(std::floor(std::sin(PI * c.GoldFlash) * 255)));
    }
}

void DrawParrotPass() {
    // The wheels show only when there is more than one pair; pairs are counted from 1 and capped
    // at MAX_MOVES.
    if (!ShowAllMoves || ParrotPairs <= 1) return;
    double angle = std::fmod(Clock() * PI / 180, 2 * PI);  // the wheel turns as the hint's does
    for (int k = 1; k <= ParrotPairs && k <= MAX_MOVES; ++k) DrawWheelOverlay(ParrotFrom[k], angle);
}

void DrawItemPass(int pass) {
    for (int i = 0; i < BOARD_CELLS; ++i) {
        const CellRecord& c = Cells[i];
        // Pass 0 draws every item not marked Front, pass 1 those with Front alone, and pass 2
        // those with both flags, so the swapping items lie over the rest.
        bool inPass = pass == 0 ? !c.Front : pass == 1 ? (c.Front && !c.Fronter) : (c.Front && c.Fronter);
        if (inPass) DrawItem(i);
    }
}

void DrawVanishPass() {
    for (int i = 0; i < BOARD_CELLS; ++i)
        if (Cells[i].isExists) DrawVanish(i);
}

void DrawBoard() {
    DrawRimPass();
    DrawTilePass();
    DrawGoldGlowPass();
    DrawParrotPass();
    for (int pass = 0; pass < 3; ++pass) DrawItemPass(pass);
    DrawVanishPass();
}

void ResetBoardDrawState() {
    HighlightGrey = 0;
    GlowAngle = 0;
    // Resets lastDrawn to the far past as well, so the next hint starts its wheel at 0.
    hintOverlay = HintOverlayState();
    WobbleAngle = WobbleRadius = 0;
    wobbleCell = NO_SELECTION;
}
