// The swaps the teaching pictures show, played on a real board by the game's
// own rule: before the swap nothing matches, the two cells swapped are
// neighbours, and afterwards exactly the marked line of three matches.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board_fixture.h"
#include "tools/artgen/swap_lessons.h"

namespace {

// The lessons stand two columns and two rows in from the board's corner, so
// every cell of them has board cells around it (the column shift keeps the
// half-row offset of odd columns).
int BoardIndex(int col, int row) {
    col += 2;
    row += 2;
    return 11 * row + (col % 2 == 0 ? col / 2 : 6 + (col - 1) / 2);
}

int BoardIndex(CellAt at) { return BoardIndex(at.col, at.row); }

// Lays the lesson's jewels on an otherwise empty full board.
void LayLesson(const SwapLesson& lesson) {
    StartBoard(FullLevel());
    for (int i = 0; i < BOARD_CELLS; ++i) Cells[i].Gem = 0;
    for (int i = 0; i < lesson.count; ++i) {
        const PieceCell& c = lesson.cells[i];
        ASSERT_GE(c.kind, 1);
        ASSERT_LE(c.kind, 16);
        Cells[BoardIndex(c.col, c.row)].Gem = c.kind;
    }
}

std::set<int> MatchedCells() {
    std::set<int> matched;
    for (int i = 0; i < BOARD_CELLS; ++i)
        if (Cells[i].Disappear == CELL_MATCHED) matched.insert(i);
    return matched;
}

}  // namespace

TEST(SwapLessons, EachPicturedSwapCompletesExactlyItsMarkedStraightLine) {
    struct Case { const char* name; const SwapLesson& lesson; int axis; };
    const Case cases[] = {{"column (tip 1)", kColumnLesson, 11}, {"diagonal (help page 1)", kDiagonalLesson, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayLesson(c.lesson);
        int from = BoardIndex(c.lesson.lineFrom), to = BoardIndex(c.lesson.lineTo);
        int mover = BoardIndex(c.lesson.mover), target = BoardIndex(c.lesson.target);
        // The marked line is three cells along one axis of the board.
        ASSERT_EQ(to - from, 2 * c.axis);
        std::set<int> line = {from, from + c.axis, to};
        EXPECT_TRUE(IsNeighbour(from, from + c.axis) && IsNeighbour(from + c.axis, to));
        EXPECT_EQ(line.count(target), 1u) << "the swap must land on the line";
        EXPECT_EQ(line.count(mover), 0u) << "the completing jewel must come from off the line";
        EXPECT_TRUE(IsNeighbour(mover, target)) << "only neighbours can be swapped";

        FindMatches();
        EXPECT_EQ(MatchCount, 0) << "the picture must not already hold a line";
        EXPECT_TRUE(MatchedCells().empty());

        std::swap(Cells[mover].Gem, Cells[target].Gem);
        FindMatches();
        EXPECT_EQ(MatchCount, 1);
        EXPECT_EQ(MatchedCells(), line);
    }
}
