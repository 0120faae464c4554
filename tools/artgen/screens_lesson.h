// Painting a swap lesson (swap_lessons.h) of the help page and the tip.
#pragma once
#include "board_piece.h"
#include "canvas.h"
#include "swap_lessons.h"

// Paints the lesson over c: tiles of stage 1, the line marked on them, the
// jewels, and the swap arrow over all.
void PaintSwapLesson(Canvas& c, const SwapLesson& lesson, const PiecePlace& at);
// Paints the same piece just after the swap: the jewels of the line gone and
// its three tiles turned to gold, glinting.
void PaintGildedLine(Canvas& c, const SwapLesson& lesson, const PiecePlace& at);
