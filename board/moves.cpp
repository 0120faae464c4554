/*
 * Finds the available swaps of the board a cell per frame and drives the hint and the no-moves
 * reshuffle. Each frame, MoveScanStep scans one cell into the 1-based MoveFrom/MoveTo table and
 * carries the count in MoveScanIndex and MoveCount. After the last cell it posts the number of
 * moves and may show a hint. A frame in which the board is busy restarts the scan. A count of zero
 * starts NoMovesBanner, which runs BannerProgress through two banners before Reshuffle.
 */
#include "board/moves.h"

#include <cmath>
#include <utility>

#include "board/board.h"
#include "diagnostics/clock.h"
#include "diagnostics/maths.h"
#include "diagnostics/random.h"
#include "sound/sfx.h"

// The last cell the stepped scan reached; at 0 the next step starts a fresh count.
double MoveScanIndex = 0;
double MoveCount = 0;
int MoveFrom[MAX_MOVES + 1];
int MoveTo[MAX_MOVES + 1];
int MovesFound = 0;
std::string MovesText = "--";
bool ScanCompleted = false;
double HintClock = 0;
double ScanDoneClock = 0;
bool HintOn = false;
int HintA = 0, HintB = 0;
bool NoMovesShowing = false;
bool ReshufflePhase = false;
double BannerProgress = 0;
bool ShowAllMoves = false;
int ParrotPairs = 0;
int ParrotFrom[MAX_MOVES + 1];
int ParrotTo[MAX_MOVES + 1];

namespace {


bool AnyLineOnBoard() {
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (Cells[i].Gem <= 0) continue;
        for (const HexAxis& axis : HexAxes)
            if (IsLineAt(i, axis.d, false)) return true;
    }
    return false;
}

double WholeMs() { return std::round(Clock()); }

// Records a found pair; past the table's capacity pairs are counted only.
void RecordPair(int count, int from, int to) {
    if (count < 1 || count > MAX_MOVES) return;
    MoveFrom[count] = from;
    MoveTo[count] = to;
}

// The pairs cell c forms an available move with, stored from count + 1 on;
// returns the new count.
int ScanCell(int c, int count) {
    if (c < 0 || c >= BOARD_CELLS || !Cells[c].isExists) return count;
    for (int offset : NEIGHBOUR_OFFSETS) {
        int n = c + offset;
        if (n < 0 || n > 500) continue;
        // SwapWouldMatch tests the whole board, so it runs last, after the cheap checks.
        if (CanSwapPair(c, n) && IsNeighbour(c, n) && Cells[n].isExists && SwapWouldMatch(c, n)) {
            RecordPair(count + 1, c, n);
            count += 1;
        }
    }
    return count;
}

bool AnyPointsTextVisible() {
    for (int i = 0; i < BOARD_CELLS; ++i)
        if (CellFx[i].Visible) return true;
    return false;
}

void MaybeShowHint() {
    if (ScanDoneClock - HintClock > 100000) HintClock = WholeMs();  // a stale clock
    // A hint needs more than 10000 ms between the last hint and the scan's end. It picks a random
    // recorded pair, capped at MAX_MOVES because pairs past the table are counted only.
    if (ScanDoneClock - HintClock <= 10000) return;
    HintClock = WholeMs();
    int pairs = MovesFound < MAX_MOVES ? MovesFound : MAX_MOVES;
    if (pairs > 0) ShowHint(RndIndex(pairs) + 1);
}

}  // namespace

// The gems are exchanged, the board is tested for a line and the gems are swapped back, so the
// board is unchanged on return.
bool SwapWouldMatch(int a, int b) {
    if (a < 0 || a >= MAX_CELLS || b < 0 || b >= MAX_CELLS) return false;
    std::swap(Cells[a].Gem, Cells[b].Gem);
    bool line = AnyLineOnBoard();
    std::swap(Cells[a].Gem, Cells[b].Gem);
    return line;
}

bool CanSwapPair(int a, int b) {
    if (a < 0 || a >= MAX_CELLS || b < 0 || b >= MAX_CELLS) return false;
    const CellRecord &x = Cells[a], &y = Cells[b];
    // Swapping two equal gems would leave the board as it was, and a cell in bubbles (Ice 1 or
    // more) cannot move.
    return IsItem(x.Gem) && IsItem(y.Gem) && a != b && x.Gem != y.Gem && x.Gem != 0 &&
           y.Gem != 0 && x.Ice < 1 && y.Ice < 1;
}

void ResetMoveScan() {
    MovesFound = 0;
    ScanDoneClock = HintClock = WholeMs();
    MoveScanIndex = 0;
    HintOn = false;
    MovesText = "--";
}

int MoveScanStep() {
    if (MoveScanIndex == 0) MoveCount = 0;
    int count = int(MoveCount);
    // The index is raised before the scan, so the steps cover cells 1..115. Once the index passes
    // 114, the count is final.
    MoveScanIndex += 1;
    count = ScanCell(int(MoveScanIndex), count);
    MoveCount = count;
    if (!BoardIdle) {
        ResetMoveScan();
        MoveScanIndex = 0;
    }
    if (MoveScanIndex <= 114) {
        MovesFound = 0;
        return -1;
    }
    MovesFound = count;
    ScanDoneClock = Clock();
    MoveScanIndex = 0;
    // The halving treats each swap as found from both of its cells: 6 pairs make 3 moves, 5 make 2
    // and 7 make 4.
    int moves = int(std::nearbyint(count / 2.0));  // halves to the even neighbour
    ScanCompleted = true;
    MaybeShowHint();
    return moves;
}

int ScanAllMoves() {
    int count = 0;
    for (int c = 0; c < BOARD_CELLS; ++c) count = ScanCell(c, count);
    MoveCount = count;
    MovesFound = count;
    ParrotPairs = count < MAX_MOVES ? count : MAX_MOVES;
    for (int k = 1; k <= ParrotPairs; ++k) {
        ParrotFrom[k] = MoveFrom[k];
        ParrotTo[k] = MoveTo[k];
    }
    return int(std::nearbyint(count / 2.0));
}

void ShowHint(int index) {
    if (index < 1 || index > MAX_MOVES) return;
    HintA = MoveFrom[index];
    HintB = MoveTo[index];
    HintOn = true;
    PlaySfx(SFX_EV_GAME_HINT);
}

void MoveScanFrame() {
    if (!BoardIdle) {
        MoveScanIndex = 0;
        HintOn = false;
        ScanCompleted = false;
        ShowAllMoves = false;  // the next move ends the parrot's display
        ParrotPairs = 0;
    }
    int result = MoveScanStep();
    if (result >= 0) MovesText = std::to_string(result);
    // NoMovesShowing stays set until NoMovesBanner ends, so the banner keeps stepping each frame
    // whatever later scans return.
    if (result == 0 || NoMovesShowing) {
        NoMovesShowing = true;
        BoardIdle = false;
        NoMovesBanner();
    }
    if (BoardIdle && !ScanCompleted && AnyPointsTextVisible()) MovesText = "--";
}

void NoMovesBanner() {
    BannerProgress += (std::sin(BannerProgress * 1.7 * PI) + 1.05) * 0.05 * FrameScale;
    // The first run to 2 only sets ReshufflePhase. The second clears the banner state, restarts
    // the scan and reshuffles.
    if (BannerProgress < 2) return;
    BannerProgress = 0;
    if (!ReshufflePhase) {
        ReshufflePhase = true;
        return;
    }
    ReshufflePhase = false;
    NoMovesShowing = false;
    MoveScanIndex = 0;
    Reshuffle();
}

void Reshuffle() {
    PlaySfx(SFX_BON_RESHUF);
    for (int i = 1; i < BOARD_CELLS; ++i) {
        CellRecord& c = Cells[i];
        // Only idle cells that exist and hold no bubble leave; CellStep then drops them and
        // empties their gems.
        if (c.Disappear == CELL_IDLE && c.isExists && c.Ice == 0) c.Disappear = CELL_RESHUFFLE_LEAVING;
    }
}

void ResetMoves() {
    MoveScanIndex = 0;
    MoveCount = 0;
    for (int i = 0; i <= MAX_MOVES; ++i) MoveFrom[i] = MoveTo[i] = 0;
    MovesFound = 0;
    MovesText = "--";
    ScanCompleted = false;
    HintClock = ScanDoneClock = 0;
    HintOn = false;
    HintA = HintB = 0;
    NoMovesShowing = false;
    ReshufflePhase = false;
    BannerProgress = 0;
    ShowAllMoves = false;
    ParrotPairs = 0;
    for (int i = 0; i <= MAX_MOVES; ++i) ParrotFrom[i] = ParrotTo[i] = 0;
}
