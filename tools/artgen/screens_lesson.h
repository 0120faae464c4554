// The swap lessons of the help page and the tip: a piece of the board where
// one swap completes a straight line of three.
#pragma once
#include "board_piece.h"
#include "canvas.h"

struct CellAt { int col, row; };

// A lesson: the cells with their jewels before the swap, the first and last
// cell of the line the swap completes (three cells along one axis), and the
// two neighbours the player swaps, the jewel that completes the line first.
struct SwapLesson {
  const PieceCell* cells;
  int count;
  CellAt lineFrom, lineTo;
  CellAt mover, target;
  double bend;  // how far the swap arrow bows out, as a fraction of its length (+ to the left of mover->target)
};

// Paints the lesson over c: tiles of stage 1, the line marked on them, the
// jewels, and the swap arrow over all.
void PaintSwapLesson(Canvas& c, const SwapLesson& lesson, const PiecePlace& at);
