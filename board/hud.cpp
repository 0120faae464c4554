/*
 * Draws the hourglass and the centre banners of the game screen. DrawHourglass turns TimeLeft,
 * through the two fill curves, into the top rows of the upper and lower sand. It draws those rows,
 * their elliptic surfaces and the falling stream, and last the glass frame over them.
 * BannerProgress runs from 0 to 2: AdvanceBanner steps it, BannerAlpha fades the text in and out
 * over it, and DrawCentreBanner lifts the text up the screen.
 */
#include "board/hud.h"

#include <cmath>

#include "board/board.h"
#include "board/moves.h"
#include "diagnostics/maths.h"
#include "graphics/draw.h"
#include "graphics/hourglass_shape.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/textures.h"

namespace {


// Where the hourglass stands, in design pixels: above the time text, left
// of the board.
constexpr double kGlassLeft = 2, kGlassTop = 800, kGlassSize = 154;

// Texel 128 lands at 2 + 128 x 154 / 256 = 79 design pixels, and ScaleX then turns design pixels
// into screen pixels.
double TexelToScreenX(double texelX) { return (kGlassLeft + texelX * kGlassSize / 256) * ScaleX; }
double TexelToScreenY(double texelY) { return (kGlassTop + texelY * kGlassSize / 256) * ScaleY; }

// Rows top..bottom of a 256 x 256 hourglass picture, drawn where they sit in
// the frame, optionally squeezed across about the glass's axis.
void DrawRows(int texture, double top, double bottom, double across = 1) {
    if (bottom <= top) return;
    SpriteDraw s;
    s.SrcLeft = 0;
    s.SrcRight = 256;
    // Rounding the top down and the bottom up keeps a partly filled row. The strip is placed from
    // its own top row, so it sits where it does in the whole picture.
    s.SrcTop = int32_t(std::floor(top));
    s.SrcBottom = int32_t(std::ceil(bottom));
    double scale = kGlassSize / 256;
    s.ScaleX = float(scale * ScaleX * across);
    s.ScaleY = float(scale * ScaleY);
    // Moving the left edge by 128 - 128 x across keeps squeezed rows centred on texel 128; across
    // 1 puts the edge at 0.
    s.TransX = float(TexelToScreenX(128 - 128 * across));
    s.TransY = float(TexelToScreenY(s.SrcTop));
    DrawSprite(texture, s);
}

// A sand surface: the ellipse picture centred on row y, as wide as the glass.
void DrawSurface(int texture, double y) {
    double across = HourglassHalfWidth(y) / HOURGLASS_FACE_HALF_WIDTH;
    SpriteDraw s;
    s.SrcLeft = 0;
    s.SrcTop = 0;
    s.SrcRight = 256;
    s.SrcBottom = 256;
    double scale = kGlassSize / 256;
    s.ScaleX = float(scale * ScaleX * across);
    // The height is scaled by at most 1, so the ellipse flattens where the glass narrows but never
    // grows taller. The top is raised by half that height, which centres the ellipse on row y.
    s.ScaleY = float(scale * ScaleY * std::min(1.0, across));
    s.TransX = float(TexelToScreenX(128 - 128 * across));
    s.TransY = float(TexelToScreenY(y - 128 * std::min(1.0, across)));
    DrawSprite(texture, s);
}

}  // namespace

double UpperSandFill(double t) { return t <= 0 ? 0 : std::pow(std::min(1.0, t), 0.7); }

double LowerSandFill(double t) { return 1 - (t <= 0 ? 0 : std::pow(std::min(1.0, t), 0.5)); }

void DrawHourglass() {
    // At TimeLeft 0.5, up is 0.5^0.7, about 0.62, and low is 1 - 0.5^0.5, about 0.29. Fill 0 puts
    // a top at its sand's bottom row, and fill 1 puts it at the top row.
    double up = UpperSandFill(TimeLeft), low = LowerSandFill(TimeLeft);
    double upperTop = HOURGLASS_UPPER_SAND_BOTTOM - up * (HOURGLASS_UPPER_SAND_BOTTOM - HOURGLASS_UPPER_SAND_TOP);
    double lowerTop = HOURGLASS_LOWER_SAND_BOTTOM - low * (HOURGLASS_LOWER_SAND_BOTTOM - HOURGLASS_LOWER_SAND_TOP);
    DrawRows(SwapTextures[1], upperTop, HOURGLASS_UPPER_SAND_BOTTOM);
    DrawRows(SwapTextures[2], lowerTop, HOURGLASS_LOWER_SAND_BOTTOM);
    // The frame is drawn last, so it lies over the sand.
    if (up > 0.002) DrawSurface(SwapTextures[3], upperTop);
    if (low > 0.002) DrawSurface(SwapTextures[4], lowerTop);
    if (TimeLeft > 0 && TimeLeft < 1) {
        // The falling stream: the 4 x 4 sand picture stretched from the neck down.
        SpriteDraw s;
        s.SrcRight = 4;
        s.SrcBottom = 4;
        double width = 3, height = lowerTop - HOURGLASS_NECK_Y + 2;
        s.ScaleX = float(width / 4 * kGlassSize / 256 * ScaleX);
        s.ScaleY = float(height / 4 * kGlassSize / 256 * ScaleY);
        s.TransX = float(TexelToScreenX(128 - width / 2));
        s.TransY = float(TexelToScreenY(HOURGLASS_NECK_Y - 2));
        DrawSprite(SandTexture, s);
    }
    DrawRows(SwapTextures[0], 0, 256);
}

int32_t BannerAlpha(double progress) {
    double alpha = progress * 255;
    // Progress 0..1 fades in and 1..2 fades out: at 1.5 the value is 382.5, which mirrors to
    // 129.5.
    if (alpha > 255) alpha = 512 - alpha;
    return Clamp255(alpha);
}

void AdvanceBanner() {
    // The step is 0.0525 at progress 0 and never below 0.0025. The banner slows where the sine is
    // negative but always reaches 2.
    BannerProgress += (std::sin(BannerProgress * 1.7 * PI) + 1.05) * 0.05 * FrameScale;
}

void DrawCentreBanner(const std::string& text, uint32_t rgb, double scale) {
    int32_t alpha = BannerAlpha(BannerProgress);
    // The text rises from y 1024 at progress 0, through 512 at progress 1, to 0 at progress 2.
    double y = 1024 - 512 * BannerProgress;
    Rect box = ScaledRect(583 - 300, y - 50, 583 + 300, y + 50);
    uint32_t shadow = ColorARGB(alpha, 0, 0, 0);
    uint32_t colour = (uint32_t(alpha) << 24) | (rgb & 0xFFFFFFu);
    int32_t off = RoundHalfEven(3 * ScaleX);
    Rect shadowBox = MakeRect(box.left + off, box.top + off, box.right + off, box.bottom + off);
    DrawBitmapText(text, shadowBox, scale, shadow, shadow, 0, ALIGN_CENTRE, false);
    DrawBitmapText(text, box, scale, colour, colour, 0, ALIGN_CENTRE, false);
}
