// The program's icon for desktop menus: a jewel on a gold tile, the picture
// of a finished cell, drawn once large and scaled down to each menu size.
#include "artgen.h"
#include "board_art.h"
#include "canvas.h"

namespace {

constexpr int kMasterSize = 256;
constexpr int kIconJewel = 1;  // the round blue jewel: it reads at 16 pixels

// Draws the master picture: the gold tile centred, the jewel over it.
Canvas DrawMasterIcon() {
  Canvas c = NewCanvas(kMasterSize, kMasterSize);
  double centre = kMasterSize / 2.0;
  DrawGoldTile(c, centre, centre + 2, 0.1, 0.35);
  DrawJewel(c, kIconJewel, centre, centre, 74);
  return c;
}

// The master scaled to size x size with cairo's box-filtering downscale.
Canvas ScaledIcon(const Canvas& master, int size) {
  Canvas c = NewCanvas(size, size);
  double k = double(size) / master.width;
  cairo_scale(c.cr, k, k);
  cairo_set_source_surface(c.cr, master.surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(c.cr), CAIRO_FILTER_GOOD);
  cairo_paint(c.cr);
  cairo_identity_matrix(c.cr);
  return c;
}

}  // namespace

void DrawAppIcons(const std::string& iconDir) {
  Canvas master = DrawMasterIcon();
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    Canvas icon = ScaledIcon(master, size);
    SaveImage(icon, iconDir, "hicolor/" + name + "/apps/gemhaven.png");
    FreeCanvas(icon);
  }
  FreeCanvas(master);
}
