// Item pictures: the jewels, the bonus items, the effect sprites, the coloured
// keys and the locks of the shop. Every subject is centred on the item point
// (0.44, 0.37) of its texture, where the board and the effects place and turn it.
#include <cmath>
#include <cstdio>
#include <string>

#include "artgen.h"
#include "board_art.h"

// Used below for the chest's loose gems and for the rainbow item. The rainbow passes kind 17, past
// the 1..16 kinds that DrawJewel draws.
void DrawJewelLook(Canvas& c, int kind, int shape, unsigned colour, int cut, double table, bool rainbow,
                   double cx, double cy, double r, double clarity = 0);
// Called at the very end of DrawItemArt.
void DrawButtonArt(const std::string& gameDir);

namespace {

// Short names for the item point. Every drawer in this file centres its subject on it.
const double X = kItemCX, Y = kItemCY;

// Fills the current path with a metal gradient lit from the top-left, keeps the path.
void MetalFill(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1) {
  // The stops are light at the top-left, the base colour, a dark band at 0.7, then a slight lift
  // at the far end. This gives a polished, reflective look.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStop(p, 0, Mix(c, Hex(0xFFFFFF), 0.6));
  AddStop(p, 0.45, c);
  AddStop(p, 0.7, Shade(c, 0.55));
  AddStop(p, 1, Mix(c, Hex(0xFFFFFF), 0.15));
  cairo_set_source(cr, p);
  // The fill keeps the path, so an Outline call right after strokes the same shape. Each MetalFill
  // here is followed by Outline or by a new path.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// Strokes and consumes the current path. Round joins keep sharp corners, such as the star's tips,
// from spiking.
void Outline(cairo_t* cr, Rgb c, double width) {
  SetRgb(cr, c, 0.95);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Shadow of whatever path the caller builds in shape().
template <typename F> void ShadowOf(Canvas& c, F shape, double dx = 6, double dy = 8, int blur = 10, double a = 0.5) {
  shape(c.cr);
  cairo_path_t* path = cairo_copy_path(c.cr);
  // Without this clear, the shape's path would stay in c.cr and join the next fill or stroke.
  cairo_new_path(c.cr);
  SoftShadowOfPath(c, path, dx, dy, blur, a);
  cairo_path_destroy(path);
}

// A glossy sphere lit from the top-left.
void Sphere(Canvas& c, double cx, double cy, double r, Rgb colour, bool shadow = true) {
  cairo_t* cr = c.cr;
  // Capturing by reference lets the lambda read cx, cy and r when ShadowOf calls it.
  if (shadow) ShadowOf(c, [&](cairo_t* k) { cairo_arc(k, cx, cy, r, 0, 2 * M_PI); });
  // The highlight circle sits at (-0.35r, -0.4r), toward the top-left light. The edge stop at 1 is
  // lighter than the one at 0.85, giving a thin reflected rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r);
  AddStop(p, 0, Mix(colour, Hex(0xFFFFFF), 0.7));
  AddStop(p, 0.35, colour);
  AddStop(p, 0.85, Shade(colour, 0.35));
  AddStop(p, 1, Shade(colour, 0.55));
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The highlight ellipse is built under a local transform. cairo keeps the path in device space,
  // so it keeps its shape after the restore.
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.38, cy - r * 0.45);
  cairo_rotate(cr, -0.7);
  cairo_scale(cr, 1, 0.55);
  cairo_arc(cr, 0, 0, r * 0.28, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
}

// Builds a closed star of 2 * points vertices that alternate between radius r and r * inner.
void StarPath(cairo_t* cr, double cx, double cy, double r, double inner, int points, double rot) {
  for (int k = 0; k < points * 2; ++k) {
    // Vertices step π / points apart (36° for five points). The -π/2 puts the first tip straight
    // up, and rot turns the whole star.
    double a = rot + k * M_PI / points - M_PI / 2, rr = (k % 2) ? r * inner : r;
    if (k == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

// A bevelled five-pointed star: each arm split into a lit and a shaded half.
void DrawStar(Canvas& c, double cx, double cy, double r, Rgb colour, bool shadow = true) {
  cairo_t* cr = c.cr;
  if (shadow) ShadowOf(c, [&](cairo_t* k) { StarPath(k, cx, cy, r, 0.45, 5, 0); });
  // Ten triangles from the centre. Even k runs from a tip to the next valley, odd k from a valley
  // to the next tip, so each arm gets a left half and a right half.
  for (int k = 0; k < 10; ++k) {
    double a0 = k * M_PI / 5 - M_PI / 2, a1 = (k + 1) * M_PI / 5 - M_PI / 2;
    // Swaps the radii on odd k, so each triangle has one corner on a tip and one in a valley.
    double r0 = (k % 2) ? r * 0.45 : r, r1 = (k % 2) ? r : r * 0.45;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r0 * std::cos(a0), cy + r0 * std::sin(a0));
    cairo_line_to(cr, cx + r1 * std::cos(a1), cy + r1 * std::sin(a1));
    cairo_close_path(cr);
    double mid = (a0 + a1) / 2;
    // A dot product with the light direction (-0.6, -0.8), nudged by ±0.25 so the two halves of
    // one arm never come out equal.
    double light = -std::cos(mid) * 0.6 - std::sin(mid) * 0.8 + ((k % 2) ? -0.25 : 0.25);
    // The shade is 0.75 + 0.4 * light. Halves lit above 0.5 are also mixed 30% toward white, so
    // the facets facing the light shine.
    SetRgb(cr, Shade(Mix(colour, Hex(0xFFFFFF), light > 0.5 ? 0.3 : 0), 0.75 + 0.4 * light));
    cairo_fill(cr);
  }
  // Rebuilds the whole star for one outline over the triangle seams.
  StarPath(cr, cx, cy, r, 0.45, 5, 0);
  Outline(cr, Shade(colour, 0.3), 3);
  DrawGlint(cr, cx - r * 0.25, cy - r * 0.35, r * 0.3, 0.9);
}

// A star coin: a milled metal disc whose enamel face carries a raised
// five-pointed star. Round, so the star bonuses are never taken for the
// star-cut jewel.
void DrawStarCoin(Canvas& c, double cx, double cy, double r, Rgb rim, Rgb face, Rgb star) {
  cairo_t* cr = c.cr;
  // The disc's own shadow, with ShadowOf's default offset and blur.
  ShadowOf(c, [&](cairo_t* k) { cairo_arc(k, cx, cy, r, 0, 2 * M_PI); });
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  MetalFill(cr, rim, cx - r, cy - r, cx + r, cy + r);
  Outline(cr, Shade(rim, 0.3), 3);
  // Sixty ticks, one every 6°, from 0.9r to 0.99r. They are collected into one path and stroked
  // together below.
  for (int k = 0; k < 60; ++k) {  // the milled edge
    double a = k * M_PI / 30;
    cairo_move_to(cr, cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.99 * std::cos(a), cy + r * 0.99 * std::sin(a));
  }
  // A dark tone at alpha 0.45 keeps the milling faint against the metal.
  SetRgb(cr, Shade(rim, 0.35), 0.45);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The enamel face is at 0.84r, inside the milling. The thin ring at 0.77r then sets a border
  // just inside it.
  cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r * 0.84);
  AddStop(p, 0, Mix(face, Hex(0xFFFFFF), 0.25));
  AddStop(p, 0.6, face);
  AddStop(p, 1, Shade(face, 0.5));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, Shade(rim, 0.25), 2.5);
  cairo_arc(cr, cx, cy, r * 0.77, 0, 2 * M_PI);
  SetRgb(cr, Mix(rim, Hex(0xFFFFFF), 0.3), 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The raised star: a dark step under it, then its bevelled arms.
  cairo_save(cr);
  // Under this translate the star path lands 2.5 right and 3.5 down. Filled black and translucent,
  // it reads as the step the raised star stands on.
  cairo_translate(cr, 2.5, 3.5);
  StarPath(cr, cx, cy + r * 0.04, r * 0.66, 0.45, 5, 0);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
  // shadow is false because the step just drawn already serves as the star's shadow.
  DrawStar(c, cx, cy + r * 0.04, r * 0.66, star, false);
}

void DrawChest(Canvas& c) {
  cairo_t* cr = c.cr;
  // The body's top edge y0 sits 20 below the item point. The lid is drawn above that line and the
  // body below it.
  double w = 150, h = 88, x0 = X - w / 2, y0 = Y - 20;
  // A single shadow covers both the open lid (45 above y0) and the body.
  ShadowOf(c, [&](cairo_t* k) { RoundRectPath(k, x0, y0 - 45, w, h + 45, 12); });
  // Open lid behind, its inside dark.
  RoundRectPath(cr, x0 + 4, y0 - 62, w - 8, 58, 22);
  // The painting order makes the scene. First comes the lid behind, then the heap, then the body
  // in front, which hides the lower half of the heap.
  MetalFill(cr, Hex(0x6A3A1A), x0, y0 - 60, x0 + w, y0);
  Outline(cr, Hex(0x2A1406), 3);
  // The lid's inside is a darker inset panel, so the lid reads as open.
  RoundRectPath(cr, x0 + 16, y0 - 50, w - 32, 44, 14);
  SetRgb(cr, Hex(0x2A1208));
  cairo_fill(cr);
  // Heap of gold and gems spilling over the rim.
  for (int k = 0; k < 14; ++k) {
    // The modulo spreads the 14 coins across 114 texels. For example, k = 1 lands at 37 and k = 4
    // at 148 % 114 = 34. Heights vary over 22 texels the same way.
    double gx = x0 + 18 + (k * 37 % 114), gy = y0 - 6 - (k * 13 % 22);
    // Coins 0, 5 and 10 get the brighter gold. shadow is false because the chest's shadow already
    // covers them.
    Sphere(c, gx, gy, 11, Hex(k % 5 == 0 ? 0xFFE060 : 0xE8B030), false);
  }
  DrawJewelLook(c, 4, 0, 0xE02040, 0, 0.5, false, X - 30, y0 - 18, 16);
  DrawJewelLook(c, 1, 0, 0x3070FF, 0, 0.5, false, X + 35, y0 - 14, 14);
  // Chest body with planks and gold bands.
  RoundRectPath(cr, x0, y0, w, h, 10);
  // The body's gradient spans its own box, so the light runs from its top-left corner.
  MetalFill(cr, Hex(0x8C5428), x0, y0, x0 + w, y0 + h);
  Outline(cr, Hex(0x2A1406), 3.5);
  for (int k = 1; k < 3; ++k) {
    cairo_move_to(cr, x0 + 4, y0 + k * h / 3);
    cairo_line_to(cr, x0 + w - 4, y0 + k * h / 3);
    cairo_set_source_rgba(cr, 0.15, 0.07, 0.02, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Two gold bands, 18 in from each side (w - 32 + 14 = w - 18).
  for (double bx : {x0 + 18.0, x0 + w - 32.0}) {
    cairo_rectangle(cr, bx, y0, 14, h);
    MetalFill(cr, Hex(0xE0A838), bx, y0, bx + 14, y0 + h);
    Outline(cr, Hex(0x6A4008), 1.5);
  }
  // The lock plate centred on the item point, with a keyhole dot 24 below y0.
  RoundRectPath(cr, X - 14, y0 + 10, 28, 34, 5);
  MetalFill(cr, Hex(0xF0C040), X - 14, y0 + 10, X + 14, y0 + 44);
  Outline(cr, Hex(0x6A4008), 2);
  cairo_arc(cr, X, y0 + 24, 4.5, 0, 2 * M_PI);
  SetRgb(cr, Hex(0x2A1406));
  cairo_fill(cr);
  DrawGlint(cr, X - 40, y0 - 24, 18, 0.9);
  DrawGlint(cr, X + 52, y0 - 30, 12, 0.8);
}

void DrawClock(Canvas& c) {
  cairo_t* cr = c.cr;
  double r = 74;
  // The clock face is centred 6 below the item point, leaving room for the bow above it.
  ShadowOf(c, [&](cairo_t* k) { cairo_arc(k, X, Y + 6, r, 0, 2 * M_PI); });
  // Crown and bow on top.
  cairo_arc(cr, X, Y + 6 - r - 12, 12, 0, 2 * M_PI);
  // The bow is stroked as a ring, so it shows as a loop rather than a disc.
  cairo_set_line_width(cr, 6);
  SetRgb(cr, Hex(0xB8861E));
  cairo_stroke(cr);
  RoundRectPath(cr, X - 10, Y + 6 - r - 10, 20, 16, 4);
  MetalFill(cr, Hex(0xE0B040), X - 10, Y - r, X + 10, Y - r + 16);
  Outline(cr, Hex(0x5A3A06), 1.5);
  // The case is a metal disc of radius r. The face at 0.8r is cut into it next.
  cairo_arc(cr, X, Y + 6, r, 0, 2 * M_PI);
  MetalFill(cr, Hex(0xE2AE34), X - r, Y - r, X + r, Y + r);
  Outline(cr, Hex(0x5A3A06), 3);
  double fr = r * 0.8;
  cairo_arc(cr, X, Y + 6, fr, 0, 2 * M_PI);
  cairo_pattern_t* face = cairo_pattern_create_radial(X - 15, Y - 10, 5, X, Y + 6, fr);
  AddStop(face, 0, Hex(0xFFFBEF));
  AddStop(face, 1, Hex(0xD8C8A0));
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  Outline(cr, Hex(0x8A6420), 2);
  // Twelve ticks set clockwise from twelve o'clock, using sin for x and -cos for y.
  for (int k = 0; k < 12; ++k) {
    // Every third tick (12, 3, 6 and 9) starts nearer the centre and is drawn thicker.
    double a = k * M_PI / 6, r0 = fr * (k % 3 == 0 ? 0.74 : 0.82), r1 = fr * 0.92;
    cairo_move_to(cr, X + r0 * std::sin(a), Y + 6 - r0 * std::cos(a));
    cairo_line_to(cr, X + r1 * std::sin(a), Y + 6 - r1 * std::cos(a));
    cairo_set_line_width(cr, k % 3 == 0 ? 5 : 2.5);
    SetRgb(cr, Hex(0x3A2A18));
    cairo_stroke(cr);
  }
  // The hands are drawn with round caps, so their tips are rounded.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, X, Y + 6);
  // The short hand is at -1 rad, a little past ten o'clock, and is 0.45 of the face long.
  cairo_line_to(cr, X + fr * 0.45 * std::sin(-1.0), Y + 6 - fr * 0.45 * std::cos(-1.0));
  cairo_set_line_width(cr, 7);
  // Strokes in the dark colour still set from the ticks.
  cairo_stroke(cr);
  cairo_move_to(cr, X, Y + 6);
  // The long hand is at 1.9 rad, toward four o'clock, and is drawn in red.
  cairo_line_to(cr, X + fr * 0.7 * std::sin(1.9), Y + 6 - fr * 0.7 * std::cos(1.9));
  cairo_set_line_width(cr, 4.5);
  SetRgb(cr, Hex(0xA02010));
  cairo_stroke(cr);
  cairo_arc(cr, X, Y + 6, 6, 0, 2 * M_PI);
  SetRgb(cr, Hex(0x3A2A18));
  cairo_fill(cr);
  // A glass reflection on the upper-left of the face, at 1.05π..1.45π.
  cairo_arc(cr, X, Y + 6, fr, M_PI * 1.05, M_PI * 1.45);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void DrawBomb(Canvas& c) {
  cairo_t* cr = c.cr;
  // The ball is set 14 below the item point, leaving room for the fuse at the top.
  double r = 66, by = Y + 14;
  Sphere(c, X, by, r, Hex(0x2A2E3A));
  cairo_save(cr);
  // The cap is drawn in a frame rotated 0.6 rad at the ball's upper right, so it tilts with the
  // fuse.
  cairo_translate(cr, X + 30, by - 58);
  cairo_rotate(cr, 0.6);
  RoundRectPath(cr, -16, -12, 32, 24, 4);
  MetalFill(cr, Hex(0x8A8A90), -16, -12, 16, 12);
  Outline(cr, Hex(0x202024), 2);
  cairo_restore(cr);
  // The fuse curves up and right from the cap. It ends where the spark is drawn.
  cairo_move_to(cr, X + 38, by - 70);
  cairo_curve_to(cr, X + 50, by - 95, X + 66, by - 78, X + 74, by - 92);
  cairo_set_line_width(cr, 6);
  SetRgb(cr, Hex(0xC8A070));
  cairo_stroke(cr);
  // The glow is blurred on its own canvas, so only the spark is softened.
  Canvas glow = NewCanvas(256, 256);
  cairo_arc(glow.cr, X + 76, by - 94, 16, 0, 2 * M_PI);
  cairo_set_source_rgba(glow.cr, 1, 0.6, 0.1, 1);
  cairo_fill(glow.cr);
  BlurCanvas(glow, 10);
  // Pasted without an offset, so the glow sits right on the fuse's end.
  PasteCanvas(c, glow, 0, 0, 1);
  FreeCanvas(glow);
  DrawGlint(cr, X + 76, by - 94, 20, 1);
  // The clip keeps the reflected rim light inside the ball.
  cairo_save(cr);
  cairo_arc(cr, X, by, r, 0, 2 * M_PI);
  cairo_clip(cr);
  // A lower-right arc, pulled slightly in and down, gives a cool bounce light.
  cairo_arc(cr, X + 8, by + 6, r * 0.95, M_PI * 0.05, M_PI * 0.55);
  cairo_set_source_rgba(cr, 0.5, 0.6, 0.9, 0.35);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawRum(Canvas& c) {
  cairo_t* cr = c.cr;
  // Defined once and used twice, for the shadow and for the glass, so the two outlines match
  // exactly.
  auto bottle = [&](cairo_t* k) {
    cairo_move_to(k, X - 12, Y - 80);
    cairo_line_to(k, X + 12, Y - 80);
    cairo_line_to(k, X + 12, Y - 38);
    cairo_curve_to(k, X + 48, Y - 22, X + 48, Y - 10, X + 48, Y + 10);
    cairo_line_to(k, X + 48, Y + 76);
    cairo_curve_to(k, X + 48, Y + 86, X - 48, Y + 86, X - 48, Y + 76);
    cairo_line_to(k, X - 48, Y + 10);
    cairo_curve_to(k, X - 48, Y - 10, X - 48, Y - 22, X - 12, Y - 38);
    cairo_close_path(k);
  };
  // Shadow first, with the default offset, before the bottle is filled over it.
  ShadowOf(c, bottle);
  bottle(cr);
  // A horizontal gradient (the y values do not matter) gives the glass a lit band left of centre.
  cairo_pattern_t* glass = cairo_pattern_create_linear(X - 48, 0, X + 48, 0);
  AddStop(glass, 0, Hex(0x1E3A14));
  AddStop(glass, 0.25, Hex(0x4E7A2A));
  AddStop(glass, 0.6, Hex(0x2A4A18));
  AddStop(glass, 1, Hex(0x12240A));
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  Outline(cr, Hex(0x0A1404), 3);
  RoundRectPath(cr, X - 10, Y - 96, 20, 22, 4);
  MetalFill(cr, Hex(0xB07A44), X - 10, Y - 96, X + 10, Y - 74);
  Outline(cr, Hex(0x3A2008), 2);
  RoundRectPath(cr, X - 40, Y + 12, 80, 46, 6);
  MetalFill(cr, Hex(0xE8D4A0), X - 40, Y + 12, X + 40, Y + 58);
  Outline(cr, Hex(0x6A4A20), 2);
  // SelectGameFont's arguments are used as they stand.
  SelectGameFont(cr, true, true, 24);
  cairo_text_extents_t te;
  cairo_text_extents(cr, "RUM", &te);
  // Subtracting half the width and the x bearing centres the ink of "RUM", not just its advance,
  // on X.
  cairo_move_to(cr, X - te.width / 2 - te.x_bearing, Y + 44);
  SetRgb(cr, Hex(0x8A1A10));
  cairo_show_text(cr, "RUM");
  // A long highlight on the left, in translucent white, gives the glass its shine.
  cairo_move_to(cr, X - 28, Y - 10);
  cairo_line_to(cr, X - 28, Y + 70);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void DrawGun(Canvas& c) {
  // A flintlock pistol, barrel to the upper left: stock, brass lock plate, hammer, guard.
  cairo_t* cr = c.cr;
  // Both shapes are in the gun's own frame. place moves that frame onto the item point and turns
  // it.
  auto stock = [](cairo_t* k) {
    cairo_move_to(k, -20, -10);
    cairo_line_to(k, 30, -12);
    cairo_curve_to(k, 48, 8, 62, 36, 80, 52);
    cairo_curve_to(k, 84, 70, 66, 86, 48, 78);
    cairo_curve_to(k, 36, 52, 18, 26, -4, 14);
    cairo_line_to(k, -20, 10);
    cairo_close_path(k);
  };
  // The barrel reaches 100 to the left of the frame's origin, which becomes the upper-left once
  // place rotates it.
  auto barrel = [](cairo_t* k) { RoundRectPath(k, -100, -26, 132, 22, 6); };
  // Turns the frame by -0.38 rad, tipping the barrel upward to the left.
  auto place = [](cairo_t* k) {
    cairo_translate(k, X - 2, Y - 2);
    cairo_rotate(k, -0.38);
  };
  // The shadow is built on a separate canvas with the same placement, so it matches the gun
  // exactly. It is blurred and pasted at offset (6, 8) with alpha 0.5.
  Canvas tmp = NewCanvas(256, 256);
  place(tmp.cr);
  stock(tmp.cr);
  barrel(tmp.cr);
  cairo_set_source_rgba(tmp.cr, 0, 0, 0, 1);
  cairo_fill(tmp.cr);
  // Blurs only the black silhouette.
  BlurCanvas(tmp, 10);
  PasteCanvas(c, tmp, 6, 8, 0.5);
  FreeCanvas(tmp);
  // save and restore keep the frame from place for the gun only. The final glint is drawn in
  // canvas coordinates.
  cairo_save(cr);
  place(cr);
  // The stock goes first, so the barrel and lock drawn later lie over it.
  stock(cr);
  MetalFill(cr, Hex(0x8A4A1E), -10, -10, 70, 80);
  Outline(cr, Hex(0x2A1206), 3);
  cairo_move_to(cr, 44, 70);
  cairo_curve_to(cr, 56, 74, 70, 68, 74, 58);
  SetRgb(cr, Hex(0xE0B040));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The arc runs below the stock's underside, from 0.1 to 0.95π.
  cairo_arc(cr, 6, 14, 14, 0.1, M_PI * 0.95);  // trigger guard
  SetRgb(cr, Hex(0xC09030));
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 4, 8);
  cairo_curve_to(cr, 8, 16, 4, 22, 0, 24);
  SetRgb(cr, Hex(0x3A3A40));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  barrel(cr);
  MetalFill(cr, Hex(0x9AA0AA), -100, -26, -100, -4);
  Outline(cr, Hex(0x20242A), 3);
  // The half-disc from π/2 to 3π/2 is the left half, a dark muzzle at the barrel's open end.
  cairo_arc(cr, -100, -15, 7, M_PI / 2, 3 * M_PI / 2);
  SetRgb(cr, Hex(0x101216));
  cairo_fill(cr);
  // Two brass bands around the barrel.
  for (double bx : {-84.0, -46.0}) {
    cairo_rectangle(cr, bx, -28, 8, 26);
    MetalFill(cr, Hex(0xE0B040), bx, -28, bx + 8, -2);
    Outline(cr, Hex(0x5A3A06), 1.2);
  }
  // The lock plate is drawn over the join of stock and barrel.
  RoundRectPath(cr, 4, -10, 36, 20, 6);  // lock plate
  MetalFill(cr, Hex(0xE8B848), 4, -10, 40, 10);
  Outline(cr, Hex(0x5A3A06), 2);
  cairo_move_to(cr, 30, -6);  // hammer, cocked
  cairo_curve_to(cr, 34, -30, 50, -40, 52, -26);
  cairo_curve_to(cr, 46, -28, 42, -22, 38, -6);
  cairo_close_path(cr);
  MetalFill(cr, Hex(0x8A9098), 30, -40, 52, -6);
  Outline(cr, Hex(0x20242A), 2);
  cairo_restore(cr);
  DrawGlint(cr, X - 70, Y + 4, 14, 0.8);
}

void DrawRainbowParticle(Canvas& c) {
  cairo_t* cr = c.cr;
  // The particle is a white spot, opaque at the centre and fully clear by radius 96.
  cairo_pattern_t* p = cairo_pattern_create_radial(X, Y, 0, X, Y, 96);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.25, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  // cairo_paint covers the whole canvas, but the gradient's alpha is 0 beyond radius 96.
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  DrawGlint(cr, X, Y, 80, 0.9);
}

void DrawKey(Canvas& c, Rgb colour) {
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, X, Y);
  cairo_rotate(cr, -M_PI / 4);
  auto shape = [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_arc(k, -52, 0, 34, 0, 2 * M_PI);
    RoundRectPath(k, -24, -9, 110, 18, 6);
    cairo_rectangle(k, 54, 6, 12, 28);
    cairo_rectangle(k, 74, 6, 12, 20);
  };
  cairo_restore(cr);
  // The shadow canvas uses the same translate and rotate as the key below, so the blurred
  // silhouette lines up with it.
  Canvas tmp = NewCanvas(256, 256);
  cairo_translate(tmp.cr, X, Y);
  cairo_rotate(tmp.cr, -M_PI / 4);
  shape(tmp.cr);
  cairo_set_source_rgba(tmp.cr, 0, 0, 0, 1);
  cairo_fill(tmp.cr);
  BlurCanvas(tmp, 10);
  PasteCanvas(c, tmp, 6, 8, 0.55);
  FreeCanvas(tmp);
  cairo_save(cr);
  cairo_translate(cr, X, Y);
  cairo_rotate(cr, -M_PI / 4);
  // Under the winding rule, the overlapping bow, shaft and teeth fill as one solid shape instead
  // of leaving holes where they cross.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  shape(cr);
  MetalFill(cr, colour, -80, -34, 40, 34);
  Outline(cr, Shade(colour, 0.3), 3);
  // Ornate bow: a hole with a ring of studs and a jewel.
  cairo_arc(cr, -52, 0, 18, 0, 2 * M_PI);
  // A dark disc of radius 18 forms the hole in the bow. The lighter disc of radius 11 inside it is
  // the jewel.
  SetRgb(cr, Shade(colour, 0.35));
  cairo_fill(cr);
  // The jewel's gradient box is its own 20 x 20 square, so its light falls at its own top-left.
  cairo_arc(cr, -52, 0, 11, 0, 2 * M_PI);
  MetalFill(cr, Mix(colour, Hex(0xFFFFFF), 0.3), -62, -10, -42, 10);
  Outline(cr, Shade(colour, 0.3), 1.5);
  // Eight studs, one every 45°, on radius 27 around the bow's centre at (-52, 0).
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4;
    cairo_arc(cr, -52 + 27 * std::cos(a), 27 * std::sin(a), 3.2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.7);
    cairo_fill(cr);
  }
  // A thin highlight along the upper side of the shaft, in the rotated frame.
  cairo_move_to(cr, -20, -4);
  cairo_line_to(cr, 82, -4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  DrawGlint(cr, X - 48, Y + 10, 16, 0.9);
}

void DrawLock(Canvas& c, Rgb colour) {
  cairo_t* cr = c.cr;
  // The body's top edge by is 32 above the item point. The shackle rises from that edge.
  double bw = 120, bh = 100, bx = X - bw / 2, by = Y - 32;
  // The shadow path joins the body and the shackle's half-ring between radii 24 and 40.
  ShadowOf(c, [&](cairo_t* k) {
    RoundRectPath(k, bx, by, bw, bh, 16);
    cairo_new_sub_path(k);
    cairo_arc(k, X, by, 40, M_PI, 2 * M_PI);
    cairo_line_to(k, X + 24, by);
    cairo_arc_negative(k, X, by, 24, 0, M_PI);
    cairo_close_path(k);
  });
  // Steel shackle.
  cairo_new_sub_path(cr);
  // The half-ring over the body, outer radius 40 and inner 24. Its legs reach 10 into the body,
  // which is drawn over them next.
  cairo_arc(cr, X, by, 40, M_PI, 2 * M_PI);
  cairo_line_to(cr, X + 40, by + 10);
  cairo_line_to(cr, X + 24, by + 10);
  cairo_line_to(cr, X + 24, by);
  cairo_arc_negative(cr, X, by, 24, 0, M_PI);
  cairo_line_to(cr, X - 24, by + 10);
  cairo_line_to(cr, X - 40, by + 10);
  cairo_close_path(cr);
  // The gradient spans only the arch's box, so the steel is lit at its top-left.
  MetalFill(cr, Hex(0xB8BCC6), X - 40, by - 40, X + 40, by);
  Outline(cr, Hex(0x30343C), 3);
  RoundRectPath(cr, bx, by, bw, bh, 16);
  MetalFill(cr, colour, bx, by, bx + bw, by + bh);
  Outline(cr, Shade(colour, 0.3), 3.5);
  // A faint white line inset by 8 gives the body a bevelled edge.
  RoundRectPath(cr, bx + 8, by + 8, bw - 16, bh - 16, 10);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The keyhole is a round head of radius 13 plus a slot that tapers from 14 to 8 wide. The two
  // are filled together in one dark tone.
  cairo_arc(cr, X, by + 40, 13, 0, 2 * M_PI);
  cairo_move_to(cr, X - 7, by + 44);
  cairo_line_to(cr, X + 7, by + 44);
  cairo_line_to(cr, X + 4, by + 74);
  cairo_line_to(cr, X - 4, by + 74);
  cairo_close_path(cr);
  SetRgb(cr, Shade(colour, 0.22));
  cairo_fill(cr);
  DrawGlint(cr, bx + 22, by + 16, 14, 0.8);
}

void DrawCannonball(Canvas& c) {
  Sphere(c, X, Y, 68, Hex(0x3A3C42));
  cairo_t* cr = c.cr;
  // A dark spot at lower right sits on the ball.
  cairo_arc(cr, X + 22, Y + 22, 9, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
}

void DrawGlowEffect(Canvas& c) {
  // Rays around a soft core; the board turns it, so its spokes show the motion.
  cairo_t* cr = c.cr;
  for (int k = 0; k < 12; ++k) {
    double a = k * M_PI / 6, len = (k % 2) ? 76 : 92;  // within the texture, however it is turned
    // Each ray fades from 0.8 alpha at radius 10 to clear at its own length.
    cairo_pattern_t* p = cairo_pattern_create_radial(X, Y, 10, X, Y, len);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_move_to(cr, X, Y);
    // Each ray is a thin triangle 0.26 rad wide. Rays alternate between 76 and 92 long.
    cairo_line_to(cr, X + len * std::cos(a - 0.13), Y + len * std::sin(a - 0.13));
    cairo_line_to(cr, X + len * std::cos(a + 0.13), Y + len * std::sin(a + 0.13));
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // A soft core painted over the ray roots, clear by radius 80.
  cairo_pattern_t* core = cairo_pattern_create_radial(X, Y, 0, X, Y, 80);
  cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(core, 1, 1, 1, 1, 0);
  cairo_set_source(cr, core);
  cairo_paint(cr);
  cairo_pattern_destroy(core);
}

void DrawRing(Canvas& c) {
  cairo_t* cr = c.cr;
  // Clear inside radius 50. It peaks at 0.6 of the way out, at radius 50 + 0.6 * 40 = 74, then
  // fades to clear at 90.
  cairo_pattern_t* p = cairo_pattern_create_radial(X, Y, 50, X, Y, 90);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 1, 1, 0.5);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, X, Y, 90, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void DrawSparkleBurst(Canvas& c) {
  cairo_t* cr = c.cr;
  for (int k = 0; k < 16; ++k) {
    // Sixteen glints, 22.5° apart. With noise in 0..1 they sit 60..110 × 0.8 = 48..88 from the
    // centre and are 10..20 in size.
    double a = k * M_PI / 8 + 0.1, len = 60 + ArtNoise(1601, k * 3.1, 0.5) * 50;
    DrawGlint(cr, X + len * std::cos(a) * 0.8, Y + len * std::sin(a) * 0.8, 10 + 10 * ArtNoise(1602, k * 2.3, 1.5), 0.9);
  }
  DrawGlint(cr, X, Y, 60, 0.8);
}

void DrawBlast(Canvas& c) {
  // A jewel shattered by a bonus: a hot white core, a ragged flash and flying shards.
  cairo_t* cr = c.cr;
  // Starts at angle 0 on radius 86. The loop's last point (k = 24, angle 2π) lands on an outer
  // radius near it.
  cairo_move_to(cr, X + 86, Y);
  for (int k = 1; k <= 24; ++k) {
    // Points 15° apart alternate between an inner radius of 44..64 and an outer one of 76..90,
    // giving a ragged star.
    double a = k * M_PI / 12, rr = (k % 2) ? 44 + 20 * ArtNoise(1703, k * 1.9, 0) : 76 + 14 * ArtNoise(1704, k * 2.1, 0);
    cairo_line_to(cr, X + rr * std::cos(a), Y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_pattern_t* flash = cairo_pattern_create_radial(X, Y, 0, X, Y, 96);
  cairo_pattern_add_color_stop_rgba(flash, 0, 1, 1, 0.95, 0.95);
  cairo_pattern_add_color_stop_rgba(flash, 0.45, 1, 0.85, 0.45, 0.7);
  cairo_pattern_add_color_stop_rgba(flash, 1, 1, 0.5, 0.15, 0);
  cairo_set_source(cr, flash);
  cairo_fill(cr);
  cairo_pattern_destroy(flash);
  for (int k = 0; k < 10; ++k) {
    // Ten shards, 36° apart, at distance 58..88 and size 7..12.
    double a = k * 2 * M_PI / 10 + 0.25, d = 58 + 30 * ArtNoise(1705, k * 1.3, 0.7), s = 7 + 5 * ArtNoise(1706, k, 0);
    // y is squeezed to 0.95, so the shards spread slightly wider than tall.
    double px = X + d * std::cos(a), py = Y + d * 0.95 * std::sin(a);
    // The tip points outward along a. The two back corners sit at ±2.2 rad around it, 0.6 as far
    // out, which makes a small arrowhead.
    cairo_move_to(cr, px + s * std::cos(a), py + s * std::sin(a));
    cairo_line_to(cr, px + s * 0.6 * std::cos(a + 2.2), py + s * 0.6 * std::sin(a + 2.2));
    cairo_line_to(cr, px + s * 0.6 * std::cos(a - 2.2), py + s * 0.6 * std::sin(a - 2.2));
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
  }
  // A white core of radius 44 drawn last, over the flash and shards.
  cairo_pattern_t* core = cairo_pattern_create_radial(X, Y, 0, X, Y, 44);
  cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(core, 1, 1, 1, 0.8, 0);
  cairo_set_source(cr, core);
  cairo_arc(cr, X, Y, 44, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(core);
}

void DrawArrow(Canvas& c) {
  // Double-headed and horizontal: the board turns it onto the axis of the hinted swap.
  cairo_t* cr = c.cr;
  // The arrow is 184 long. Each head is 40 long and 68 tall, and the shaft is 26 thick.
  auto shape = [](cairo_t* k) {
    cairo_move_to(k, X - 92, Y);
    cairo_line_to(k, X - 52, Y - 34);
    cairo_line_to(k, X - 52, Y - 13);
    cairo_line_to(k, X + 52, Y - 13);
    cairo_line_to(k, X + 52, Y - 34);
    cairo_line_to(k, X + 92, Y);
    cairo_line_to(k, X + 52, Y + 34);
    cairo_line_to(k, X + 52, Y + 13);
    cairo_line_to(k, X - 52, Y + 13);
    cairo_line_to(k, X - 52, Y + 34);
    cairo_close_path(k);
  };
  ShadowOf(c, shape, 3, 4, 6, 0.6);
  shape(cr);
  // A vertical gradient: white on top, through pale yellow, to gold at the bottom edge.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, Y - 34, 0, Y + 34);
  AddStop(p, 0, Hex(0xFFFFFF));
  AddStop(p, 0.5, Hex(0xFFF2B0));
  AddStop(p, 1, Hex(0xE8B040));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, Hex(0x5A3A06), 4);
}

void DrawFire(Canvas& c) {
  // A ball of flame filling its texture, so that the bomb's trail of small
  // sprites runs together into one fiery streak.
  cairo_t* cr = c.cr;
  for (int k = 0; k < 3; ++k) {
    // Three nested discs of radius 92, 66 and 40, drawn outer to inner so the hotter colours lie
    // on top.
    double rr = 92 - k * 26;
    cairo_pattern_t* p = cairo_pattern_create_radial(X, Y, 0, X, Y, rr);
    // Red outside, orange in the middle, pale yellow in the core.
    Rgb col = k == 0 ? Hex(0xFF4A08) : (k == 1 ? Hex(0xFFA020) : Hex(0xFFF4B0));
    AddStop(p, 0, col, 0.95);
    AddStop(p, 0.6, col, 0.6);
    AddStop(p, 1, col, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, X, Y, rr, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  for (int k = 0; k < 5; ++k) {
    // Five licks, 72° apart and 52 from the centre, break up the round edge.
    double a = k * 2 * M_PI / 5 + 0.3, fx = X + 52 * std::cos(a), fy = Y + 52 * std::sin(a);
    cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, 0, fx, fy, 34);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.8, 0.25, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.4, 0.1, 0);
    cairo_set_source(cr, p);
    // cairo_paint covers the canvas, but each gradient is clear past radius 34 around its lick.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
  }
}

// The drawers here take only the canvas. Capture-less lambdas also convert to this pointer, so
// SaveItem can take them as well.
typedef void (*ItemDrawer)(Canvas&);

// Each item gets its own fresh canvas, freed after saving.
void SaveItem(const std::string& gameDir, const std::string& name, ItemDrawer draw) {
  Canvas c = NewCanvas(256, 256);
  draw(c);
  SaveImage(c, gameDir, name);
  FreeCanvas(c);
}

// kJewelFiles[kind - 1] is the file name for jewel kind 1..16.
const char* const kJewelFiles[16] = {
    "blue1-new.png", "GREEN2.png", "amber5.png", "rub3.png", "diam2.png", "crystal-yellow2d.png",
    "onea2.png", "star2.png", "cirk3.png", "gems.png", "bluegem2.png", "red5.png", "amberstone.png",
    "blue-gem2.png", "tan-gem.png", "white-gem2.png"};

}  // namespace

// The ten key and lock colours, in colour-number order 1..10.
const unsigned kKeyColours[10] = {0xE53030, 0xFF8C1A, 0xFFD820, 0xA8E040, 0x2EAE4A,
                                  0x30D0E0, 0x3060F0, 0x8A48E0, 0xE040C0, 0xC8A070};

void DrawItemArt(const std::string& gameDir) {
  // The jewel kinds are drawn through DrawJewel with kJewelR, the same radius board_piece uses, so
  // the board and the teaching pictures match.
  for (int kind = 1; kind <= 16; ++kind) {
    Canvas c = NewCanvas(256, 256);
    DrawJewel(c, kind, X, Y, kJewelR);
    SaveImage(c, gameDir, std::string("256/") + kJewelFiles[kind - 1]);
    FreeCanvas(c);
  }
  SaveItem(gameDir, "256/chest4.png", DrawChest);
  SaveItem(gameDir, "256/life2.png", [](Canvas& c) { DrawLifeBuoyIcon(c, X, Y, 82); });
  SaveItem(gameDir, "256/clock2.png", DrawClock);
  SaveItem(gameDir, "256/bomb2.png", DrawBomb);
  // Kind 17 with the rainbow flag set, in white.
  SaveItem(gameDir, "256/rainbow.png", [](Canvas& c) { DrawJewelLook(c, 17, 0, 0xFFFFFF, 0, 0.5, true, X, Y, 82); });
  SaveItem(gameDir, "256/shuffle.png", [](Canvas& c) { DrawShuffleIcon(c, X, Y, 80); });
  SaveItem(gameDir, "256/parrot2.png", [](Canvas& c) { DrawParrotIcon(c, X, Y, 84); });
  SaveItem(gameDir, "256/rum.png", [](Canvas& c) {
    // The bottle is drawn full height, then shrunk and lifted so its cork stays inside
    // the texture and its weight sits on the item point.
    Canvas tall = NewCanvas(256, 256);
    DrawRum(tall);
    cairo_save(c.cr);
    // Scales by 0.86 about the item point and lifts it 8, so y becomes Y - 8 + 0.86 (y - Y). The
    // bottle's base at Y + 86 lands at Y + 66.
    cairo_translate(c.cr, X, Y - 8);
    cairo_scale(c.cr, 0.86, 0.86);
    cairo_translate(c.cr, -X, -Y);
    cairo_set_source_surface(c.cr, tall.surface, 0, 0);
    cairo_paint(c.cr);
    cairo_restore(c.cr);
    FreeCanvas(tall);
  });
  SaveItem(gameDir, "256/core.png", DrawCannonball);
  SaveItem(gameDir, "256/gun.png", DrawGun);
  SaveItem(gameDir, "256/hook.png", [](Canvas& c) { DrawAnchorIcon(c, X, Y, 84); });
  SaveItem(gameDir, "256/sun.png", [](Canvas& c) { DrawSunIcon(c, X, Y, 86); });
  SaveItem(gameDir, "256/rainbow2.png", DrawRainbowParticle);
  SaveItem(gameDir, "256/star-blue.png",
           [](Canvas& c) { DrawStarCoin(c, X, Y, 84, Hex(0xC8D0DC), Hex(0x14307A), Hex(0x6AA8FF)); });
  SaveItem(gameDir, "256/star-gold.png",
           [](Canvas& c) { DrawStarCoin(c, X, Y, 84, Hex(0xE8B030), Hex(0x3A220A), Hex(0xFFC82A)); });
  SaveItem(gameDir, "256/disap.png", DrawSparkleBurst);
  SaveItem(gameDir, "256/circ.png", DrawRing);
  SaveItem(gameDir, "256/eff.png", DrawGlowEffect);
  SaveItem(gameDir, "256/emp.png", DrawBlast);
  SaveItem(gameDir, "256/arrow.png", DrawArrow);
  SaveItem(gameDir, "256/fire.png", DrawFire);
  // Each colour index k gets a key and a lock in the same colour, written as key01..key10 and
  // lock01..lock10.
  for (int k = 1; k <= 10; ++k) {
    char name[64];
    Canvas key = NewCanvas(256, 256);
    DrawKey(key, Hex(kKeyColours[k - 1]));
    // %02d zero-pads the number: colour 3 is written as key03.png.
    std::snprintf(name, sizeof name, "red/shop/key%02d.png", k);
    SaveImage(key, gameDir, name);
    FreeCanvas(key);
    Canvas lock = NewCanvas(256, 256);
    DrawLock(lock, Hex(kKeyColours[k - 1]));
    std::snprintf(name, sizeof name, "red/shop/lock%02d.png", k);
    SaveImage(lock, gameDir, name);
    FreeCanvas(lock);
  }
  // The button art is drawn last, after every item file is written.
  DrawButtonArt(gameDir);
}
