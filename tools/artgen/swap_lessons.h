// The swap lessons of the teaching pictures as plain data: a few cells of the
// board with their jewels before the swap, the straight line of three that one
// swap completes, and the swap itself. The pictures paint them and the tests
// play them by the game's own rule.
#pragma once
#include <iterator>

// One cell of a piece of the board. Columns and rows are the board's: odd
// columns stand half a row lower than even ones, so (col, row) lies at level
// units (48 col, 56 row + 28 if col is odd).
struct PieceCell {
  int col, row;
  int kind;   // jewel kind 1..16, or 0 for an empty tile
  bool gold;  // the tile has turned to gold
};

struct CellAt { int col, row; };

// The line runs from lineFrom to lineTo (three cells along one axis); the
// player swaps mover, the jewel that completes the line, with its neighbour
// target on the line.
struct SwapLesson {
  const PieceCell* cells;
  int count;
  CellAt lineFrom, lineTo;
  CellAt mover, target;
  double bend;  // how far the swap arrow bows out, as a fraction of its length (+ to the left of mover->target)
};

// The first tip's lesson: a cell and its six neighbours; two hearts stand one
// above the other in the middle column and the swap brings the third in from
// the right-hand column, so the three stand straight down the column.
inline constexpr PieceCell kColumnLessonCells[] = {
    {1, 0, 2, false}, {1, 1, 6, false},
    {2, 0, 4, false}, {2, 1, 4, false}, {2, 2, 1, false},
    {3, 0, 7, false}, {3, 1, 4, false},
};
inline constexpr SwapLesson kColumnLesson = {
    kColumnLessonCells, int(std::size(kColumnLessonCells)), {2, 0}, {2, 2}, {3, 1}, {2, 2}, 0.45};

// The Matches page's lesson: four columns; two blue jewels stand on a
// diagonal (one column to the right and half a cell lower each) and the swap
// brings the third in from the next column, so the three stand in a straight
// line along that diagonal.
inline constexpr PieceCell kDiagonalLessonCells[] = {
    {0, 0, 3, false},  {0, 1, 1, false}, {0, 2, 2, false},
    {1, 0, 6, false},  {1, 1, 1, false}, {1, 2, 9, false},
    {2, 0, 7, false},  {2, 1, 4, false}, {2, 2, 8, false},
    {3, 0, 16, false}, {3, 1, 1, false}, {3, 2, 10, false},
};
inline constexpr SwapLesson kDiagonalLesson = {
    kDiagonalLessonCells, int(std::size(kDiagonalLessonCells)), {0, 1}, {2, 2}, {3, 1}, {2, 2}, 0.45};
