// Icons shared by the board items and the HUD buttons: heart, life ring,
// shuffle, parrot, anchor, sun and spyglass, each centred at (cx, cy) within radius s.
#include <cmath>

#include "board_art.h"

namespace {

// Builds a linear gradient running from light at (x0, y0) to dark at (x1, y1) and fills the
// current path with it. The path is preserved so that a following Ink call can stroke the same
// outline. The pattern can be destroyed right after, because cairo_set_source keeps its own
// reference.
void Fill(cairo_t* cr, Rgb light, Rgb dark, double x0, double y0, double x1, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStop(p, 0, light);
  AddStop(p, 1, dark);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// Strokes the current path and then consumes it, which is why every Fill is followed by Ink. Round
// joins keep the sharp corners of arrow heads and feathers from spiking out.
void Ink(cairo_t* cr, Rgb c, double w) {
  SetRgb(cr, c);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Has the shape callback build its path on c.cr, copies that path and clears it, so the caller can
// rebuild the same shape for the real fill drawn on top. All arguments scale with s: for s = 40
// they are 2.8, 3.6 and int(4.8) + 1 = 5. The + 1 keeps the integer argument at least 1 when s is
// small.
template <typename F> void Shadow(Canvas& c, F shape, double s) {
  shape(c.cr);
  cairo_path_t* path = cairo_copy_path(c.cr);
  cairo_new_path(c.cr);
  SoftShadowOfPath(c, path, s * 0.07, s * 0.09, int(s * 0.12) + 1, 0.5);
  cairo_path_destroy(path);
}

// Starts at the bottom point (cy + 0.85s) and draws two mirrored Bézier curves that meet at the
// top notch (cy - 0.45s), then come back to the point.
void HeartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + s * 0.85);
  cairo_curve_to(cr, cx - s * 1.25, cy + s * 0.05, cx - s * 0.85, cy - s * 1.0, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.85, cy - s * 1.0, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.85);
  cairo_close_path(cr);
}

}  // namespace

void DrawHeartIcon(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr;
  // Moves the whole heart down by 8% of s. The shadow, fill, highlight and glint all read this
  // updated cy, so they move together.
  cy += s * 0.08;
  Shadow(c, [&](cairo_t* k) { HeartPath(k, cx, cy, s); }, s);
  HeartPath(cr, cx, cy, s);
  // The radial focus sits up and to the left, and the gradient spreads out to 1.1s. This gives a
  // pale pink hotspot that deepens to dark red at the rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - s * 0.35, cy - s * 0.35, s * 0.05, cx, cy, s * 1.1);
  AddStop(p, 0, Hex(0xFF9A9A));
  AddStop(p, 0.4, Hex(0xE8182C));
  AddStop(p, 1, Hex(0x6A0010));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Ink(cr, Hex(0x4A000A), s * 0.04);
  // Save and restore bracket the transforms, so the highlight ellipse is built in the tilted,
  // half-height frame. The path stays fixed in place when the transforms are undone, and the fill
  // then uses the plain state.
  cairo_save(cr);
  cairo_translate(cr, cx - s * 0.42, cy - s * 0.42);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, s * 0.22, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_fill(cr);
  DrawGlint(cr, cx + s * 0.38, cy - s * 0.38, s * 0.18, 0.7);
}

void DrawShuffleIcon(Canvas& c, double cx, double cy, double s) {
  // Two curved arrows chasing each other round a gold coin.
  cairo_t* cr = c.cr;
  Shadow(c, [&](cairo_t* k) { cairo_arc(k, cx, cy, s * 0.95, 0, 2 * M_PI); }, s);
  cairo_arc(cr, cx, cy, s * 0.95, 0, 2 * M_PI);
  // The gradient runs diagonally across the coin's bounding square, from the top-left corner to
  // the bottom-right.
  Fill(cr, Hex(0xFFE8A0), Hex(0xA86A10), cx - s, cy - s, cx + s, cy + s);
  Ink(cr, Hex(0x5A3A06), s * 0.05);
  cairo_arc(cr, cx, cy, s * 0.8, 0, 2 * M_PI);
  Ink(cr, Hex(0xC88E20), s * 0.03);
  for (int k = 0; k < 2; ++k) {
    // Each arrow covers π - 0.7 radians and starts 0.35 rad past its half, leaving a 0.7 rad gap
    // before the other arrow. For k = 0 the arrow runs from 0.35 to about 2.79, and for k = 1 from
    // about 3.49 to 5.93.
    double a0 = k * M_PI + 0.35, a1 = a0 + M_PI - 0.7, r = s * 0.52;
    // The arc is traced twice because Ink consumes the path. The first pass is a wide dark stroke,
    // the second a narrower light stroke inside it.
    cairo_arc(cr, cx, cy, r, a0, a1);
    Ink(cr, Hex(0x1E6A2A), s * 0.17);
    cairo_arc(cr, cx, cy, r, a0, a1);
    Ink(cr, Hex(0x4CC050), s * 0.1);
    // The head sits at the arc's end angle. The vector (-sin, cos) points toward increasing angle,
    // which is the direction cairo_arc draws. The tip lies 0.3s ahead of the end, and the base is
    // 0.44s wide across the radius.
    double hx = cx + r * std::cos(a1), hy = cy + r * std::sin(a1);
    double tx = -std::sin(a1), ty = std::cos(a1);   // direction of travel
    double nx = std::cos(a1), ny = std::sin(a1);
    cairo_move_to(cr, hx + tx * s * 0.3, hy + ty * s * 0.3);
    cairo_line_to(cr, hx + nx * s * 0.22, hy + ny * s * 0.22);
    cairo_line_to(cr, hx - nx * s * 0.22, hy - ny * s * 0.22);
    cairo_close_path(cr);
    Fill(cr, Hex(0x7AE070), Hex(0x1E6A2A), hx - s * 0.2, hy - s * 0.2, hx + s * 0.2, hy + s * 0.2);
    Ink(cr, Hex(0x0E3A14), s * 0.04);
  }
  DrawGlint(cr, cx - s * 0.5, cy - s * 0.55, s * 0.2, 0.8);
}

void DrawParrotIcon(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr;
  auto head = [&](cairo_t* k) {
    cairo_move_to(k, cx - s * 0.1, cy - s * 0.9);
    cairo_curve_to(k, cx + s * 0.55, cy - s * 0.95, cx + s * 0.7, cy - s * 0.35, cx + s * 0.45, cy + s * 0.05);
    cairo_curve_to(k, cx + s * 0.4, cy + s * 0.5, cx + s * 0.1, cy + s * 0.95, cx - s * 0.35, cy + s * 0.95);
    cairo_curve_to(k, cx - s * 0.8, cy + s * 0.6, cx - s * 0.75, cy - s * 0.1, cx - s * 0.55, cy - s * 0.45);
    cairo_curve_to(k, cx - s * 0.45, cy - s * 0.75, cx - s * 0.3, cy - s * 0.88, cx - s * 0.1, cy - s * 0.9);
    cairo_close_path(k);
  };
  // The same lambda is used for the shadow and then redrawn for the fill, so the two outlines
  // match exactly.
  Shadow(c, head, s);
  head(cr);
  Fill(cr, Hex(0xFF5A3A), Hex(0x9A0A10), cx - s * 0.5, cy - s * 0.8, cx + s * 0.3, cy + s * 0.9);
  Ink(cr, Hex(0x4A0408), s * 0.04);
  // Wing of green, blue and yellow feathers.
  const unsigned feathers[3] = {0x2A9AE0, 0x3CC040, 0xFFD020};
  for (int k = 0; k < 3; ++k) {
    // Each feather shifts 0.05s left and 0.12s down from the one before. The bottom point and its
    // nearby control point leave out oy, so all three feathers end at the same height, cy + 0.9s.
    double ox = -s * 0.05 * k, oy = s * 0.12 * k;
    cairo_move_to(cr, cx - s * 0.55 + ox, cy + s * 0.05 + oy);
    cairo_curve_to(cr, cx - s * 0.2 + ox, cy + s * 0.1 + oy, cx + s * 0.05 + ox, cy + s * 0.45 + oy, cx - s * 0.1 + ox, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 0.45 + ox, cy + s * 0.75, cx - s * 0.7 + ox, cy + s * 0.4 + oy, cx - s * 0.55 + ox, cy + s * 0.05 + oy);
    cairo_close_path(cr);
    // The light stop is the feather colour mixed with white at 0.35, and the dark stop is the
    // colour shaded at 0.55. The outline uses a deeper shade, 0.3.
    Fill(cr, Mix(Hex(feathers[k]), Hex(0xFFFFFF), 0.35), Shade(Hex(feathers[k]), 0.55), cx - s * 0.6, cy, cx, cy + s * 0.9);
    Ink(cr, Shade(Hex(feathers[k]), 0.3), s * 0.03);
  }
  // White face patch with the eye.
  cairo_save(cr);
  // Scaling x by 1.2 makes the face patch an ellipse 0.53s wide and 0.44s tall.
  cairo_translate(cr, cx + s * 0.12, cy - s * 0.42);
  cairo_scale(cr, 1.2, 1);
  cairo_arc(cr, 0, 0, s * 0.22, 0, 2 * M_PI);
  cairo_restore(cr);
  Fill(cr, Hex(0xFFFFFF), Hex(0xD8D0C8), cx, cy - s * 0.6, cx + s * 0.3, cy - s * 0.2);
  Ink(cr, Hex(0x6A5A50), s * 0.02);
  // Draws a black pupil, then a small white catchlight offset up and to the left inside it.
  cairo_arc(cr, cx + s * 0.15, cy - s * 0.44, s * 0.09, 0, 2 * M_PI);
  SetRgb(cr, Hex(0x101010));
  cairo_fill(cr);
  cairo_arc(cr, cx + s * 0.12, cy - s * 0.47, s * 0.03, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
  // Hooked beak.
  cairo_move_to(cr, cx + s * 0.38, cy - s * 0.48);
  cairo_curve_to(cr, cx + s * 0.8, cy - s * 0.5, cx + s * 0.9, cy - s * 0.1, cx + s * 0.65, cy + s * 0.1);
  cairo_curve_to(cr, cx + s * 0.68, cy - s * 0.12, cx + s * 0.55, cy - s * 0.15, cx + s * 0.4, cy - s * 0.1);
  cairo_close_path(cr);
  Fill(cr, Hex(0xFFF0C0), Hex(0x8A7050), cx + s * 0.4, cy - s * 0.5, cx + s * 0.8, cy);
  Ink(cr, Hex(0x2A2018), s * 0.035);
  // This dark wedge under the upper beak forms the lower mandible.
  cairo_move_to(cr, cx + s * 0.4, cy - s * 0.1);
  cairo_curve_to(cr, cx + s * 0.5, cy + s * 0.05, cx + s * 0.6, cy + s * 0.05, cx + s * 0.58, cy - s * 0.08);
  SetRgb(cr, Hex(0x3A3030));
  cairo_fill(cr);
}

void DrawAnchorIcon(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr;
  auto shape = [&](cairo_t* k) {
    // The anchor is built from separate subpaths: a ring, the shank, the stock and the crown.
    // cairo_new_sub_path stops the arc from being joined to the previous point by a stray line.
    cairo_new_sub_path(k);
    cairo_arc(k, cx, cy - s * 0.72, s * 0.16, 0, 2 * M_PI);
    RoundRectPath(k, cx - s * 0.07, cy - s * 0.6, s * 0.14, s * 1.45, s * 0.05);
    RoundRectPath(k, cx - s * 0.45, cy - s * 0.42, s * 0.9, s * 0.13, s * 0.06);
    // The crown: an arc with flukes at both ends.
    cairo_new_sub_path(k);
    // The outer arc runs backward from 0.95π to 0.05π, passing through the bottom at π/2. The path
    // then goes out to the right fluke, back along the inner arc at radius 0.58s, and out to the
    // left fluke, giving a band 0.14s thick.
    cairo_arc_negative(k, cx, cy + s * 0.15, s * 0.72, M_PI * 0.95, M_PI * 0.05);
    cairo_line_to(k, cx + s * 0.86, cy + s * 0.02);
    cairo_line_to(k, cx + s * 0.78, cy + s * 0.36);
    cairo_arc(k, cx, cy + s * 0.15, s * 0.58, M_PI * 0.12, M_PI * 0.88);
    cairo_line_to(k, cx - s * 0.78, cy + s * 0.36);
    cairo_line_to(k, cx - s * 0.86, cy + s * 0.02);
    cairo_close_path(k);
  };
  Shadow(c, shape, s);
  // With the winding rule, the overlapping subpaths fill as one union. The rule is shared context
  // state that the life buoy also changes, so it is set explicitly here.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  shape(cr);
  Fill(cr, Hex(0xD8DEE8), Hex(0x4A5260), cx - s * 0.6, cy - s, cx + s * 0.6, cy + s);
  Ink(cr, Hex(0x1A2030), s * 0.04);
  // The ring is filled solid, so this dark dot stands in for the hole in the anchor's eye.
  cairo_arc(cr, cx, cy - s * 0.72, s * 0.07, 0, 2 * M_PI);
  SetRgb(cr, Hex(0x1A2030));
  cairo_fill(cr);
  // Rope wound round the shank.
  cairo_move_to(cr, cx - s * 0.05, cy - s * 0.55);
  for (int k = 0; k < 5; ++k) {
    double y = cy - s * 0.3 + k * s * 0.17;
    cairo_curve_to(cr, cx + s * 0.3, y - s * 0.05, cx + s * 0.25, y + s * 0.1, cx - s * 0.12, y + s * 0.08);
  }
  Ink(cr, Hex(0x6A4A22), s * 0.07);
  cairo_move_to(cr, cx - s * 0.05, cy - s * 0.55);
  for (int k = 0; k < 5; ++k) {
    double y = cy - s * 0.3 + k * s * 0.17;
    cairo_curve_to(cr, cx + s * 0.3, y - s * 0.05, cx + s * 0.25, y + s * 0.1, cx - s * 0.12, y + s * 0.08);
  }
  Ink(cr, Hex(0xD8B070), s * 0.035);
  DrawGlint(cr, cx - s * 0.45, cy + s * 0.1, s * 0.16, 0.8);
}

void DrawSunIcon(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr;
  // Builds 16 triangular rays 22.5° apart, alternating long (0.98s, even i) and short (0.8s, odd
  // i). Each ray's base lies on radius 0.45s and spans ±0.17 rad. The disc of radius 0.55s is part
  // of the same path, so the shadow and outline include the sun's body.
  auto rays = [&](cairo_t* k) {
    for (int i = 0; i < 16; ++i) {
      double a = i * M_PI / 8, len = (i % 2) ? s * 0.8 : s * 0.98, w = 0.17;
      cairo_move_to(k, cx + s * 0.45 * std::cos(a - w), cy + s * 0.45 * std::sin(a - w));
      cairo_line_to(k, cx + len * std::cos(a), cy + len * std::sin(a));
      cairo_line_to(k, cx + s * 0.45 * std::cos(a + w), cy + s * 0.45 * std::sin(a + w));
      cairo_close_path(k);
    }
    cairo_new_sub_path(k);
    cairo_arc(k, cx, cy, s * 0.55, 0, 2 * M_PI);
  };
  Shadow(c, rays, s);
  // The glow is drawn on its own full-size canvas so the blur touches nothing else. It is pasted
  // after the shadow and before the rays, so it sits between them, and the canvas is freed
  // afterwards.
  Canvas glow = NewCanvas(c.width, c.height);
  cairo_arc(glow.cr, cx, cy, s * 0.8, 0, 2 * M_PI);
  cairo_set_source_rgba(glow.cr, 1, 0.8, 0.2, 0.7);
  cairo_fill(glow.cr);
  BlurCanvas(glow, int(s * 0.25));
  PasteCanvas(c, glow, 0, 0, 1);
  FreeCanvas(glow);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  rays(cr);
  Fill(cr, Hex(0xFFF080), Hex(0xE07A10), cx - s, cy - s, cx + s, cy + s);
  Ink(cr, Hex(0x8A4A06), s * 0.035);
  // The face disc (0.5s) is smaller than the body disc (0.55s), leaving a thin rim in the ray
  // gradient.
  cairo_arc(cr, cx, cy, s * 0.5, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - s * 0.15, cy - s * 0.18, s * 0.05, cx, cy, s * 0.5);
  AddStop(p, 0, Hex(0xFFFFE0));
  AddStop(p, 0.5, Hex(0xFFD030));
  AddStop(p, 1, Hex(0xE08A10));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Ink(cr, Hex(0x8A4A06), s * 0.04);
  // A calm engraved face, as on an old map's compass.
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, cx + side * s * 0.17, cy - s * 0.08, s * 0.07, M_PI * 1.1, M_PI * 1.9);
    Ink(cr, Hex(0x9A5A0A), s * 0.035);
  }
  cairo_arc(cr, cx, cy + s * 0.05, s * 0.22, M_PI * 0.2, M_PI * 0.8);
  Ink(cr, Hex(0x9A5A0A), s * 0.04);
  DrawGlint(cr, cx - s * 0.25, cy - s * 0.28, s * 0.2, 0.9);
}

void DrawSpyglassIcon(Canvas& c, double cx, double cy, double s) {
  cairo_t* cr = c.cr;
  // The barrel is drawn in a frame rotated -0.6 rad about the centre, so x runs along the
  // spyglass.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.6);
  // The first two columns give each tube's start x and half-height, as fractions of s. Every tube
  // is 0.7s long, so they overlap: -0.95 to -0.25, -0.3 to 0.4, and 0.25 to 0.95. Later tubes are
  // painted over earlier ones and taper from 0.26 to 0.16.
  const double seg[3][3] = {{-0.95, 0.26, 0xC8}, {-0.3, 0.21, 0xB0}, {0.25, 0.16, 0x98}};
  // The leather grip is 0.3s in half-height. The first tube covers it, leaving a 0.04s strip
  // showing above and below.
  RoundRectPath(cr, -s * 0.95, -s * 0.3, s * 0.45, s * 0.6, s * 0.06);
  Fill(cr, Hex(0x9A6030), Hex(0x4A2810), 0, -s * 0.3, 0, s * 0.3);
  Ink(cr, Hex(0x2A1406), s * 0.04);
  for (int k = 0; k < 3; ++k) {
    double x0 = s * seg[k][0], h = s * seg[k][1];
    RoundRectPath(cr, x0, -h, s * 0.7, 2 * h, s * 0.04);
    Fill(cr, Hex(0xFFE8A0), Hex(0x9A6A10), 0, -h, 0, h);
    Ink(cr, Hex(0x5A3A06), s * 0.035);
  }
  cairo_restore(cr);
  cairo_save(cr);
  // Maps the point (-0.72s, 0) from the rotated frame back to the screen, placing the lens at the
  // wide end. The ellipse is squashed but not rotated, so its axes stay aligned to the screen.
  cairo_translate(cr, cx - s * 0.72 * std::cos(0.6), cy + s * 0.72 * std::sin(0.6));
  cairo_scale(cr, 0.55, 1);
  cairo_arc(cr, 0, 0, s * 0.3, 0, 2 * M_PI);
  cairo_restore(cr);
  Fill(cr, Hex(0xBFF0FF), Hex(0x2A6A9A), cx - s, cy, cx - s * 0.4, cy + s * 0.6);
  Ink(cr, Hex(0x5A3A06), s * 0.04);
  DrawGlint(cr, cx - s * 0.62, cy + s * 0.36, s * 0.18, 0.9);
}

void DrawLifeBuoyIcon(Canvas& c, double cx, double cy, double s) {
  // A striped life ring with a small heart in its hole: the board's extra
  // life and the HUD's lives, never to be taken for the heart-cut jewel.
  cairo_t* cr = c.cr;
  // With outer = s, mid comes to 0.78s, the centre line of the ring's band.
  const double outer = s, inner = s * 0.56, mid = (outer + inner) / 2;
  // The outer circle runs forward and the inner circle backward, so the hole stays empty under
  // either fill rule.
  auto ring = [&](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_arc(k, cx, cy, outer, 0, 2 * M_PI);
    cairo_new_sub_path(k);
    cairo_arc_negative(k, cx, cy, inner, 2 * M_PI, 0);
  };
  Shadow(c, ring, s);
  // Eight bands, red and white in turn.
  for (int k = 0; k < 8; ++k) {
    // The bands start π/8 off, which centres band k at (k + 1)π/4. The white bands (odd k)
    // therefore centre on multiples of π/2, the same angles the rope lashings use.
    double a0 = k * M_PI / 4 + M_PI / 8, a1 = a0 + M_PI / 4;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, outer, a0, a1);
    cairo_arc_negative(cr, cx, cy, inner, a1, a0);
    cairo_close_path(cr);
    SetRgb(cr, Hex(k % 2 ? 0xF4EEE0 : 0xE02424));
    cairo_fill(cr);
  }
  // The ring's roundness: dark at both edges, lit along its middle.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  ring(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 1, 1, 0.15);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.5);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Sets the rule back to winding, so later fills on this shared context do not inherit even-odd.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_arc(cr, cx, cy, outer, 0, 2 * M_PI);
  Ink(cr, Hex(0x3A0A08), s * 0.04);
  cairo_arc(cr, cx, cy, inner, 0, 2 * M_PI);
  Ink(cr, Hex(0x3A0A08), s * 0.035);
  // A rope round the ring, lashed across it on the white bands.
  cairo_arc(cr, cx, cy, mid + s * 0.02, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.45, 0.3, 0.12, 0.55);
  cairo_set_line_width(cr, s * 0.035);
  cairo_stroke(cr);
  for (int k = 0; k < 4; ++k) {
    double a = k * M_PI / 2;  // the middle of a white band
    for (int w = -1; w <= 1; w += 2) {
      // Each lashing is a pair of lines ±0.07 rad either side of the band's centre. Each line
      // reaches 0.02s past both edges of the ring, drawn dark and wide first and then light and
      // thin.
      double b = a + w * 0.07;
      cairo_move_to(cr, cx + (inner - s * 0.02) * std::cos(b), cy + (inner - s * 0.02) * std::sin(b));
      cairo_line_to(cr, cx + (outer + s * 0.02) * std::cos(b), cy + (outer + s * 0.02) * std::sin(b));
      Ink(cr, Hex(0x6A4A22), s * 0.06);
      cairo_move_to(cr, cx + (inner - s * 0.02) * std::cos(b), cy + (inner - s * 0.02) * std::sin(b));
      cairo_line_to(cr, cx + (outer + s * 0.02) * std::cos(b), cy + (outer + s * 0.02) * std::sin(b));
      Ink(cr, Hex(0xD8B070), s * 0.025);
    }
  }
  DrawGlint(cr, cx - s * 0.55, cy - s * 0.55, s * 0.2, 0.8);
  // DrawHeartIcon adds its own 0.08 × 0.4s = 0.032s downward nudge, so the heart lands about
  // 0.008s above cy. It also draws its own shadow onto the ring.
  DrawHeartIcon(c, cx, cy - s * 0.04, s * 0.4);
}
