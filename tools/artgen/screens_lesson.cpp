// A swap lesson painted with the board's own tiles and jewels.
#include "screens_lesson.h"

#include <cmath>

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
