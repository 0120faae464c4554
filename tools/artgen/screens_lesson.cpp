// A swap lesson painted with the board's own tiles and jewels.
#include "screens_lesson.h"

#include <cmath>
#include <utility>
#include <vector>

#include "screens_icons.h"

void PaintSwapLesson(Canvas& c, const SwapLesson& lesson, const PiecePlace& at) {
  PaintPieceTiles(c, lesson.cells, lesson.count, 1, at);
  double ax, ay, bx, by;
  PieceCellPoint(at, lesson.lineFrom.col, lesson.lineFrom.row, &ax, &ay);
  PieceCellPoint(at, lesson.lineTo.col, lesson.lineTo.row, &bx, &by);
  scr::LineMarker(c.cr, ax, ay, bx, by, 34 * at.unit);  // a little narrower than a tile
  PaintPieceJewels(c, lesson.cells, lesson.count, at);
  double mx, my, tx, ty;
  PieceCellPoint(at, lesson.mover.col, lesson.mover.row, &mx, &my);
  PieceCellPoint(at, lesson.target.col, lesson.target.row, &tx, &ty);
  // The arrow's ends sit on the jewels' sides toward the bow, so both jewels stay in sight.
  double dx = tx - mx, dy = ty - my, len = std::hypot(dx, dy);
  double side = (lesson.bend < 0 ? -9 : 9) * at.unit / (len > 0 ? len : 1);
  double ox = dy * side, oy = -dx * side;
  scr::SwapArrow(c.cr, mx + ox, my + oy, tx + ox, ty + oy, lesson.bend, 5 * at.unit);
}

namespace {

bool Same(const PieceCell& c, CellAt at) { return c.col == at.col && c.row == at.row; }

// True when the cell is on the lesson's line: one of its ends, or the cell
// whose centre lies halfway between them.
bool OnLine(const SwapLesson& lesson, const PieceCell& c) {
  if (Same(c, lesson.lineFrom) || Same(c, lesson.lineTo)) return true;
  PiecePlace level{0, 0, 1};
  double ax, ay, bx, by, x, y;
  PieceCellPoint(level, lesson.lineFrom.col, lesson.lineFrom.row, &ax, &ay);
  PieceCellPoint(level, lesson.lineTo.col, lesson.lineTo.row, &bx, &by);
  PieceCellPoint(level, c.col, c.row, &x, &y);
  return std::fabs(x - (ax + bx) / 2) < 1 && std::fabs(y - (ay + by) / 2) < 1;
}

}  // namespace

void PaintGildedLine(Canvas& c, const SwapLesson& lesson, const PiecePlace& at) {
  std::vector<PieceCell> after(lesson.cells, lesson.cells + lesson.count);
  PieceCell* mover = nullptr;
  PieceCell* target = nullptr;
  for (PieceCell& cell : after) {
    if (Same(cell, lesson.mover)) mover = &cell;
    if (Same(cell, lesson.target)) target = &cell;
  }
  if (mover && target) std::swap(mover->kind, target->kind);
  for (PieceCell& cell : after) {
    if (!OnLine(lesson, cell)) continue;
    cell.kind = 0;
    cell.gold = true;
  }
  PaintPieceTiles(c, after.data(), int(after.size()), 1, at);
  PaintPieceJewels(c, after.data(), int(after.size()), at);
  for (const PieceCell& cell : after) {
    if (!cell.gold) continue;
    double x, y;
    PieceCellPoint(at, cell.col, cell.row, &x, &y);
    art::DrawGlint(c.cr, x - 9 * at.unit, y - 8 * at.unit, 11 * at.unit, 0.95);
    art::DrawGlint(c.cr, x + 10 * at.unit, y + 7 * at.unit, 6 * at.unit, 0.8);
  }
}
