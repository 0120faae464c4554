// Small painted objects of the illustrations.
#include "screens_icons.h"

#include <cmath>

#include "screens_paint.h"

namespace scr {

// Builds the jewel in four layers: a dark glow under it, shifted down by 0.15 r, then the shaded
// octagon body, then the inner table with its spokes, and last a white glint. The save/restore
// pair keeps the source and line widths set here from reaching the caller.
void Jewel(cairo_t* cr, double cx, double cy, double r, unsigned rgb) {
  Col c = Hex(rgb);
  cairo_save(cr);
  Glow(cr, cx, cy + r * 0.15, r * 1.5, Hex(0x000000), 0.5);
  // Outline: an octagon cut.
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    // The pi/8 offset puts the vertices at 22.5, 67.5 and so on, so the octagon has flat top,
    // bottom and sides. The first cairo_line_to on the empty path acts as a move_to.
    double a = M_PI / 8 + i * M_PI / 4;
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
  // The bright inner circle sits up and left of centre (-0.35 r, -0.4 r), which lights the cut
  // from the top left and darkens it toward the lower right edge.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.1);
  Stop(g, 0, Mix(c, Hex(0xFFFFFF), 0.7));
  Stop(g, 0.45, c);
  Stop(g, 1, Scale(c, 0.35));
  cairo_set_source(cr, g);
  // The path is kept for the outline stroke below. The pattern can be destroyed once it is set,
  // because cairo holds its own reference.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Set(cr, Scale(c, 0.3));
  // The floor of 1 px keeps an outline on small jewels: r = 10 gives 0.6, so the width is 1.0.
  cairo_set_line_width(cr, std::max(1.0, r * 0.06));
  cairo_stroke(cr);
  // Table facet and the lines to the corners.
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    double a = M_PI / 8 + i * M_PI / 4;
    cairo_line_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
  }
  cairo_close_path(cr);
  Set(cr, Mix(c, Hex(0xFFFFFF), 0.25), 0.5);
  cairo_fill_preserve(cr);
  Set(cr, Mix(c, Hex(0xFFFFFF), 0.5), 0.6);
  cairo_set_line_width(cr, std::max(1.0, r * 0.04));
  cairo_stroke(cr);
  // Spokes join each table corner (0.55 r) to the outer corner at the same angle. The stroke above
  // cleared the path, so each move_to starts its own segment.
  for (int i = 0; i < 8; ++i) {
    double a = M_PI / 8 + i * M_PI / 4;
    cairo_move_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_stroke(cr);
  // Glint.
  cairo_new_path(cr);
  cairo_arc(cr, cx - r * 0.3, cy - r * 0.32, r * 0.14, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Vertices at 0, 60, ... 300 degrees give pointed left and right ends with flat top and bottom
// edges, so the tile spans 2 r across and about 1.73 r high. There is no save/restore, so the
// source and line width set here stay on cr.
void HexTile(cairo_t* cr, double cx, double cy, double r, bool gold) {
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) cairo_line_to(cr, cx + r * std::cos(i * M_PI / 3), cy + r * std::sin(i * M_PI / 3));
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
  if (gold) {
    Stop(g, 0, Hex(0xFFF0A0));
    Stop(g, 0.5, Hex(0xE0A830));
    Stop(g, 1, Hex(0x8A5A10));
  } else {
    Stop(g, 0, Hex(0x6A7A8A));
    Stop(g, 1, Hex(0x2A3440));
  }
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, std::max(1.5, r * 0.08));
  Set(cr, gold ? Hex(0x6A4008) : Hex(0x141A22));
  cairo_stroke(cr);
}

// Everything after the translate and rotate is drawn in the key's own frame, with its length along
// x and its centre at (cx, cy). The gradient therefore turns with the key.
void KeyIcon(cairo_t* cr, double cx, double cy, double size, double angle, unsigned rgb) {
  Col c = Hex(rgb);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  double s = size;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -s * 0.2, 0, s * 0.2);
  Stop(g, 0, Mix(c, Hex(0xFFFFFF), 0.55));
  Stop(g, 0.5, c);
  Stop(g, 1, Scale(c, 0.4));
  cairo_new_path(cr);
  // The outer circle and the reversed inner arc make the bow a ring under the winding rule. With
  // size 180 that is an outer radius of 32.4, a hole of 16.2 and a shank of 111.6.
  cairo_arc(cr, -s * 0.32, 0, s * 0.18, 0, 2 * M_PI);      // bow
  cairo_arc_negative(cr, -s * 0.32, 0, s * 0.09, 2 * M_PI, 0);
  cairo_rectangle(cr, -s * 0.16, -s * 0.045, s * 0.62, s * 0.09);  // shank
  cairo_rectangle(cr, s * 0.3, s * 0.04, s * 0.06, s * 0.12);      // bit
  cairo_rectangle(cr, s * 0.4, s * 0.04, s * 0.06, s * 0.16);
  // The winding rule joins the shank and bit rectangles with the bow where they overlap and still
  // leaves the reversed inner circle empty.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Set(cr, Scale(c, 0.3));
  cairo_set_line_width(cr, std::max(1.0, s * 0.02));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The glow goes down before the star path is built, so the fill and stroke below cover it.
// StarPath is given r and 0.45 r.
void StarIcon(cairo_t* cr, double cx, double cy, double r, bool gold) {
  Col c = gold ? Hex(0xF4C030) : Hex(0x3A80F0);
  Glow(cr, cx, cy, r * 1.8, c, 0.45);
  StarPath(cr, cx, cy, r, r * 0.45);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.3, r * 0.05, cx, cy, r);
  Stop(g, 0, Mix(c, Hex(0xFFFFFF), 0.75));
  Stop(g, 0.5, c);
  Stop(g, 1, Scale(c, 0.45));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Set(cr, Scale(c, 0.3));
  cairo_set_line_width(cr, std::max(1.0, r * 0.06));
  cairo_stroke(cr);
}

void BombIcon(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r);
  Stop(g, 0, Hex(0x8090A0));
  Stop(g, 0.5, Hex(0x2A3038));
  Stop(g, 1, Hex(0x0A0C10));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The cap runs from 1.18 r to 0.88 r above centre, so it straddles the top of the body at r.
  cairo_rectangle(cr, cx - r * 0.22, cy - r * 1.18, r * 0.44, r * 0.3);
  Set(cr, Hex(0x5A5A60));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r * 1.15);
  // The fuse runs from the cap's top to (cx + 0.7 r, cy - 1.7 r), the point where the spark is
  // drawn. For cx = 128, cy = 150 and r = 56 that is (167.2, 54.8).
  cairo_curve_to(cr, cx + r * 0.2, cy - r * 1.6, cx + r * 0.6, cy - r * 1.4, cx + r * 0.7, cy - r * 1.7);
  cairo_set_line_width(cr, r * 0.1);
  Set(cr, Hex(0xC8A060));
  cairo_stroke(cr);
  Glow(cr, cx + r * 0.7, cy - r * 1.7, r * 0.6, Hex(0xFFC040), 0.9);
  StarPath(cr, cx + r * 0.7, cy - r * 1.7, r * 0.28, r * 0.1);
  Set(cr, Hex(0xFFF8D0));
  cairo_fill(cr);
}

// The glass is 0.55 h wide. For h = 200, w is 110, so the glass is 46.2 across each side at its
// ends and narrows to 8.8 at the neck.
void HourglassIcon(cairo_t* cr, double cx, double cy, double h) {
  double w = h * 0.55;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.42, cy - h * 0.42);
  cairo_curve_to(cr, cx - w * 0.42, cy - h * 0.1, cx - w * 0.08, cy - h * 0.06, cx - w * 0.08, cy);
  cairo_curve_to(cr, cx - w * 0.08, cy + h * 0.06, cx - w * 0.42, cy + h * 0.1, cx - w * 0.42, cy + h * 0.42);
  cairo_line_to(cr, cx + w * 0.42, cy + h * 0.42);
  cairo_curve_to(cr, cx + w * 0.42, cy + h * 0.1, cx + w * 0.08, cy + h * 0.06, cx + w * 0.08, cy);
  cairo_curve_to(cr, cx + w * 0.08, cy - h * 0.06, cx + w * 0.42, cy - h * 0.1, cx + w * 0.42, cy - h * 0.42);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.8, 0.9, 1.0, 0.35);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, h * 0.015);
  cairo_stroke(cr);
  // Sand: a little left above, a heap below, a thin stream between.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.25, cy - h * 0.2);
  cairo_line_to(cr, cx + w * 0.25, cy - h * 0.2);
  cairo_line_to(cr, cx, cy - h * 0.02);
  cairo_close_path(cr);
  // The heap and the stream below are further subpaths of the same path, so a single fill paints
  // all three pieces of sand.
  cairo_move_to(cr, cx - w * 0.4, cy + h * 0.41);
  cairo_curve_to(cr, cx - w * 0.2, cy + h * 0.2, cx + w * 0.2, cy + h * 0.2, cx + w * 0.4, cy + h * 0.41);
  cairo_close_path(cr);
  cairo_rectangle(cr, cx - h * 0.006, cy, h * 0.012, h * 0.32);
  Set(cr, Hex(0xF0C870));
  cairo_fill(cr);
  // The caps are 1.1 w wide, wider than the glass, and 0.06 h tall. The lower one reaches 0.48 h
  // below centre.
  for (double y : {cy - h * 0.47, cy + h * 0.42}) {
    RoundRect(cr, cx - w * 0.55, y, w * 1.1, h * 0.06, h * 0.02);
    Set(cr, Hex(0x7A4A20));
    cairo_fill(cr);
  }
  // The posts span -0.5 w to -0.44 w and 0.44 w to 0.5 w, so they sit in mirror image. They are
  // drawn last and lie over the glass edges.
  for (double x : {cx - w * 0.5, cx + w * 0.44}) {
    cairo_rectangle(cr, x, cy - h * 0.42, w * 0.06, h * 0.84);
    Set(cr, Hex(0x5A3416));
    cairo_fill(cr);
  }
}

void LockIcon(cairo_t* cr, double cx, double cy, double size, unsigned rgb) {
  Col c = Hex(rgb);
  cairo_new_path(cr);
  // In cairo's y-down frame, the arc from pi to 2 pi is the upper half. The body drawn next starts
  // at the arc's ends and covers them.
  cairo_arc(cr, cx, cy - size * 0.12, size * 0.26, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, size * 0.1);
  Set(cr, Hex(0xA0A4A8));
  cairo_stroke(cr);
  RoundRect(cr, cx - size * 0.4, cy - size * 0.12, size * 0.8, size * 0.56, size * 0.08);
  // Only y matters in this vertical gradient. It runs from the body's top, cy - 0.12 size, to its
  // bottom, cy + 0.44 size.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - size * 0.12, 0, cy + size * 0.44);
  Stop(g, 0, Mix(c, Hex(0xFFFFFF), 0.5));
  Stop(g, 1, Scale(c, 0.45));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + size * 0.1, size * 0.07, 0, 2 * M_PI);
  cairo_rectangle(cr, cx - size * 0.03, cy + size * 0.1, size * 0.06, size * 0.16);
  Set(cr, Hex(0x1A1008));
  cairo_fill(cr);
}

void BubbleIcon(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // Both circles of the gradient share the centre. Cairo's default pad extend keeps everything
  // inside 0.6 r at the nearly clear first stop, so only the rim brightens to white.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r);
  Stop(g, 0, Hex(0xA0E0FF), 0.05);
  Stop(g, 0.85, Hex(0xA0E0FF), 0.35);
  Stop(g, 1, Hex(0xFFFFFF), 0.75);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_new_path(cr);
  // The arc from 1.1 pi to 1.45 pi is the upper left, where the highlight goes. There is no
  // save/restore, so the round line cap stays set on cr.
  cairo_arc(cr, cx, cy, r * 0.8, M_PI * 1.1, M_PI * 1.45);
  cairo_set_line_width(cr, r * 0.08);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_stroke(cr);
}

namespace {

// One arrow head with its tip at (x, y), pointing along (dx, dy).
void ArrowHead(cairo_t* cr, double x, double y, double dx, double dy, double size) {
  // A zero direction leaves the path untouched. Example: size 12 pointing (1, 0) at the origin
  // gives the corners (3, 0), (-12, 9) and (-12, -9).
  double len = std::hypot(dx, dy);
  if (len <= 0) return;
  double ux = dx / len, uy = dy / len;
  cairo_move_to(cr, x + ux * size * 0.25, y + uy * size * 0.25);
  cairo_line_to(cr, x - ux * size - uy * size * 0.75, y - uy * size + ux * size * 0.75);
  cairo_line_to(cr, x - ux * size + uy * size * 0.75, y - uy * size - ux * size * 0.75);
  cairo_close_path(cr);
}

}  // namespace

void SwapArrow(cairo_t* cr, double ax, double ay, double bx, double by, double bend, double width) {
  double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
  if (len <= 0) return;
  // The curve bows to the left of a->b by bend times its length.
  double nx = dy / len, ny = -dx / len;
  double c1x = ax + dx * 0.2 + nx * bend * len, c1y = ay + dy * 0.2 + ny * bend * len;
  double c2x = bx - dx * 0.2 + nx * bend * len, c2y = by - dy * 0.2 + ny * bend * len;
  double head = width * 2.4;
  auto path = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, bx, by);
  };
  auto heads = [&]() {
    cairo_new_path(cr);
    // The Bezier tangent at a points toward c1, so a - c1 aims outward. The heads point away from
    // the curve at both ends, and one fill paints both of them.
    ArrowHead(cr, ax, ay, ax - c1x, ay - c1y, head);  // each head points back along its end of the curve
    ArrowHead(cr, bx, by, bx - c2x, by - c2y, head);
  };
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A dark outline under everything, so the arrow reads on jewels and tiles alike.
  path();
  cairo_set_line_width(cr, width + 4);
  cairo_set_source_rgba(cr, 0.08, 0.04, 0.0, 0.85);
  cairo_stroke(cr);
  heads();
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  path();
  cairo_set_line_width(cr, width);
  Set(cr, Hex(0xFFF0C0));
  cairo_stroke(cr);
  heads();
  cairo_fill(cr);
  cairo_restore(cr);
}

void LineMarker(cairo_t* cr, double ax, double ay, double bx, double by, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, bx, by);
  // The wide translucent gold halo is stroked first and the path is kept for the narrower pale
  // core. The round caps carry both strokes past the ends by half their width, so at width 34 the
  // halo reaches 20 px beyond each centre.
  cairo_set_line_width(cr, width + 6);
  cairo_set_source_rgba(cr, 1.0, 0.85, 0.4, 0.45);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  cairo_set_source_rgba(cr, 1.0, 0.97, 0.8, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace scr
