// A few cells of the board painted exactly as the game draws them (the same
// rim, plates, gold tiles and jewels, placed with the board's anchors and
// scales), for the pictures that teach the rules.
#pragma once
#include "canvas.h"
#include "swap_lessons.h"

// Where a piece lands on the canvas: the canvas point of level point (0, 0)
// and the canvas pixels per level unit (the board shows 1.5 at 1280 x 1024).
struct PiecePlace { double x0, y0, unit; };

// Sets *x, *y to the canvas point of the cell's centre.
void PieceCellPoint(const PiecePlace& at, int col, int row, double* x, double* y);
// Paints the rim and the tiles of the cells, plates of the given stage 1..7.
void PaintPieceTiles(Canvas& c, const PieceCell* cells, int count, int stage, const PiecePlace& at);
// Paints the cells' jewels over the tiles.
void PaintPieceJewels(Canvas& c, const PieceCell* cells, int count, const PiecePlace& at);
