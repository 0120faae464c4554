// A piece of the board for the teaching pictures: the board's own textures,
// painted at 256 x 256 as the game loads them, then laid down with the
// anchors and scales the board drawing uses, so the pictures show the very
// tiles and jewels the player meets.
#include "board_piece.h"

#include "board_art.h"

namespace {

// Level units per texel of a 256-texel texture as the board draws it: tiles
// span a cell's 64 units, items are drawn at 90 design pixels (1.5 pixels a
// unit) and the rim 1.3 times larger than an item.
constexpr double kTileUnits = 64.0 / 256;
constexpr double kItemUnits = 90.0 / 256 / 1.5;
constexpr double kRimUnits = 1.3 * 90.0 / 256 / 1.5;

// The texel of each texture that lands on the cell's point.
constexpr double kPlateAnchorX = 0.44 * 256 - (1 / 1.5) / kTileUnits;  // plates are drawn one pixel down-right
constexpr double kPlateAnchorY = 0.37 * 256 - (1 / 1.5) / kTileUnits;
constexpr double kGoldAnchorX = (28 + 0.04 * 64) / kTileUnits;         // gold tiles hang from the cell's corner
constexpr double kGoldAnchorY = (24 + 0.1 * 64) / kTileUnits;

// Lays texture down so that its texel (ax, ay) falls on canvas point (x, y),
// scaled to scale canvas pixels per texel.
void LayTexture(Canvas& dst, const Canvas& texture, double ax, double ay, double x, double y, double scale) {
  cairo_t* cr = dst.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -ax, -ay);
  cairo_set_source_surface(cr, texture.surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

Canvas Texture(void (*paint)(Canvas&, int), int arg) {
  Canvas c = NewCanvas(256, 256);
  paint(c, arg);
  return c;
}

}  // namespace

void PieceCellPoint(const PiecePlace& at, int col, int row, double* x, double* y) {
  *x = at.x0 + 48.0 * col * at.unit;
  *y = at.y0 + (56.0 * row + (col % 2 ? 28 : 0)) * at.unit;
}

void PaintPieceTiles(Canvas& c, const PieceCell* cells, int count, int stage, const PiecePlace& at) {
  Canvas rim = Texture([](Canvas& t, int) { DrawRim(t); }, 0);
  Canvas plate = Texture(DrawPlate, stage);
  Canvas gold = Texture([](Canvas& t, int) { DrawGoldTile(t, kGoldCX, kGoldCY, 0, -1); }, 0);
  // The rim of every cell first, so the lattice lies under all the tiles.
  for (int i = 0; i < count; ++i) {
    double x, y;
    PieceCellPoint(at, cells[i].col, cells[i].row, &x, &y);
    LayTexture(c, rim, kRimCX, kRimCY, x, y, kRimUnits * at.unit);
  }
  for (int i = 0; i < count; ++i) {
    double x, y;
    PieceCellPoint(at, cells[i].col, cells[i].row, &x, &y);
    if (cells[i].gold) LayTexture(c, gold, kGoldAnchorX, kGoldAnchorY, x, y, kTileUnits * at.unit);
    else LayTexture(c, plate, kPlateAnchorX, kPlateAnchorY, x, y, kTileUnits * at.unit);
  }
  FreeCanvas(rim);
  FreeCanvas(plate);
  FreeCanvas(gold);
}

void PaintPieceJewels(Canvas& c, const PieceCell* cells, int count, const PiecePlace& at) {
  for (int i = 0; i < count; ++i) {
    if (cells[i].kind < 1 || cells[i].kind > 16) continue;
    Canvas jewel = NewCanvas(256, 256);
    DrawJewel(jewel, cells[i].kind, kItemCX, kItemCY, kJewelR);  // as the item group draws it
    double x, y;
    PieceCellPoint(at, cells[i].col, cells[i].row, &x, &y);
    LayTexture(c, jewel, kItemCX, kItemCY, x, y, kItemUnits * at.unit);
    FreeCanvas(jewel);
  }
}
