#include "board/autoplay.h"

#include <cmath>
#include <utility>

#include "board/board.h"
#include "board/moves.h"
#include "board/swap.h"
#include "diagnostics/random.h"
#include "graphics/buttons.h"
#include "graphics/screen.h"
#include "screens/players.h"
#include "screens/tips.h"

namespace {

enum BotStep {
    BOT_WAIT,
    BOT_PRESS,
    BOT_DRAG,
    BOT_RELEASE,
    BOT_TIP_MOVE,
    BOT_TIP_PRESS,
    BOT_TIP_RELEASE,
    BOT_SHUFFLE_PRESS,
    BOT_SHUFFLE_RELEASE,
    BOT_SUN_PRESS,
    BOT_SUN_RELEASE,
    BOT_SUN_CELL_PRESS,
    BOT_SUN_CELL_RELEASE,
    BOT_HOOK_PRESS,
    BOT_HOOK_RELEASE,
    BOT_HOOK_FIRST_PRESS,
    BOT_HOOK_FIRST_RELEASE,
    BOT_HOOK_SECOND_PRESS,
    BOT_HOOK_SECOND_RELEASE
};

// Move values: a bonus set off outranks every line; a line's own value is
// below 1000 per plain tile it clears, times the few tiles a line can take.
constexpr int BONUS_MOVE_VALUE = 1000000;
constexpr int PLAIN_TILE_VALUE = 1000;  // a plain tile gilded by the move
constexpr int BUBBLE_VALUE = 700;       // a bubble burst over a plain tile
constexpr int FEW_PLAIN_TILES = 10;     // the end of a level: stirring near the last tiles counts more
constexpr int LAST_PLAIN_TILES = 3;     // so few left that the bot plans a line for them a move ahead
constexpr int SETUP_VALUE = 600;        // a move after which the next one can line up a last tile
constexpr int RUM_GEM = 48;  // the rum only swaps jewels about: set off only when nothing else helps

struct AutoplayState {
    BotStep step = BOT_WAIT;
    int from = 0, to = 0;
    double restSince = -1;  // clock time the board came to rest
    // The pairs of the last complete scan: the scan table is rewritten by
    // the next scan at once, so the bot keeps its own copy.
    int pairs = 0;
    int pairFrom[MAX_MOVES + 1] = {}, pairTo[MAX_MOVES + 1] = {};
    int hookA = 0, hookB = 0;  // the hook's two cells
};
AutoplayState bot;

bool IsPlain(int c) { return Cells[c].isExists && Cells[c].Gnd == 0; }

// For every cell, the plain tiles it could form a line with: those one or
// two steps away along an axis. New items arriving there may finish them.
void CountNearPlain(int nearPlain[BOARD_CELLS]) {
    for (int i = 0; i < BOARD_CELLS; ++i) nearPlain[i] = 0;
    for (int p = 0; p < BOARD_CELLS; ++p) {
        if (!IsPlain(p)) continue;
        for (int d : NEIGHBOUR_OFFSETS) {
            int one = p + d, two = p + 2 * d;
            if (one < 0 || one >= BOARD_CELLS || !IsNeighbour(p, one)) continue;
            nearPlain[one] += 1;
            if (two >= 0 && two < BOARD_CELLS && IsNeighbour(one, two)) nearPlain[two] += 1;
        }
    }
}

// The lines of three existing, neighbouring cells each cell lies on: a
// tile on few of them is hard to reach and is worth more when a move does.
void CountLinesThrough(int linesThrough[BOARD_CELLS]) {
    for (int i = 0; i < BOARD_CELLS; ++i) linesThrough[i] = 0;
    for (int i = 0; i < BOARD_CELLS; ++i)
        for (const HexAxis& axis : HexAxes) {
            int d = axis.d;
            if (i - d < 0 || i + d >= BOARD_CELLS) continue;
            if (!Cells[i - d].isExists || !Cells[i].isExists || !Cells[i + d].isExists) continue;
            if (!IsNeighbour(i, i - d) || !IsNeighbour(i, i + d)) continue;
            for (int c : {i - d, i, i + d}) linesThrough[c] += 1;
        }
}

// True when a swap of x with a neighbour holding `gem` would complete the
// line of cells a, b, x (a and b already hold `gem`), with none of the
// cells involved among those the move about to be made will stir.
bool OneSwapFromLine(int a, int b, int x, int32_t gem, const bool stirred[MAX_CELLS]) {
    if (stirred[a] || stirred[b] || stirred[x] || !IsJewel(gem)) return false;
    if (Cells[a].Gem != gem || Cells[b].Gem != gem || Cells[x].Gem == gem) return false;
    for (int d : NEIGHBOUR_OFFSETS) {
        int y = x + d;
        if (y < 0 || y >= BOARD_CELLS || y == a || y == b || !IsNeighbour(x, y)) continue;
        if (!Cells[y].isExists || stirred[y] || Cells[y].Gem != gem) continue;
        if (CanSwapPair(x, y)) return true;
    }
    return false;
}

// How many of the last plain tiles the board (as it stands after a move,
// before its lines clear) leaves one swap away from a line: the move's own
// lines and the columns above them are stirred and count for nothing, since
// what falls there is not known yet.
int TilesSetUp(const bool stirred[MAX_CELLS]) {
    int setUp = 0;
    for (int t = 0; t < BOARD_CELLS; ++t) {
        if (!IsPlain(t)) continue;
        bool found = false;
        for (const HexAxis& axis : HexAxes) {
            int d = axis.d;
            for (int centre : {t - d, t, t + d}) {
                if (found || centre - d < 0 || centre + d >= BOARD_CELLS) continue;
                int line[3] = {centre - d, centre, centre + d};
                if (!Cells[line[0]].isExists || !Cells[line[1]].isExists || !Cells[line[2]].isExists) continue;
                if (!IsNeighbour(centre, centre - d) || !IsNeighbour(centre, centre + d)) continue;
                for (int gap = 0; gap < 3 && !found; ++gap) {
                    int a = line[(gap + 1) % 3], b = line[(gap + 2) % 3];
                    found = OneSwapFromLine(a, b, line[gap], Cells[a].Gem, stirred);
                }
            }
        }
        setUp += found;
    }
    return setUp;
}

int PlainTilesLeft() {
    int n = 0;
    for (int c = 0; c < BOARD_CELLS; ++c) n += IsPlain(c);
    return n;
}

// How much a swap of a and b helps. A plain tile its lines clear counts
// most, more the fewer lines it lies on; a bubble burst counts as progress
// towards the tile under it; then how many plain tiles get new neighbours
// from the items that fall into the cleared cells (a cleared cell and the
// column above it), which matters most when only a few plain tiles are left.
int MoveValue(int a, int b, const int nearPlain[BOARD_CELLS], const int linesThrough[BOARD_CELLS], int plainLeft) {
    std::swap(Cells[a].Gem, Cells[b].Gem);
    bool counted[BOARD_CELLS] = {};
    bool changed[BOARD_CELLS] = {};
    int gain = 0, cells = 0;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        for (const HexAxis& axis : HexAxes) {
            int d = axis.d;
            if (i + d >= BOARD_CELLS || !IsLineAt(i, d, true)) continue;
            for (int c : {i - d, i, i + d}) {
                if (counted[c]) continue;
                counted[c] = true;
                ++cells;
                int rarity = 2 * PLAIN_TILE_VALUE / std::max(1, linesThrough[c]);
                if (IsPlain(c) && Cells[c].Ice == 0) gain += PLAIN_TILE_VALUE + rarity;
                if (IsPlain(c) && Cells[c].Ice > 0) gain += BUBBLE_VALUE + rarity;
                if (Cells[c].Ice == 0)
                    for (int up = c; up >= 0 && Cells[up].isExists; up -= 11) changed[up] = true;
            }
        }
    }
    // With the last few tiles left and no line reaching them, a move that
    // leaves one of them a swap away from a line is the way to finish.
    int setUp = 0;
    if (plainLeft <= LAST_PLAIN_TILES && gain == 0) {
        bool stirredCells[MAX_CELLS] = {};
        for (int i = 0; i < BOARD_CELLS; ++i) stirredCells[i] = changed[i] || counted[i];
        setUp = TilesSetUp(stirredCells);
    }
    std::swap(Cells[a].Gem, Cells[b].Gem);
    int stirred = 0;
    for (int i = 0; i < BOARD_CELLS; ++i)
        if (changed[i]) stirred += nearPlain[i];
    return gain + setUp * SETUP_VALUE + stirred * (plainLeft <= FEW_PLAIN_TILES ? 50 : 10) + cells;
}

// A bonus item or key at rest that can be set off by a swap.
bool SettledBonus(int c) {
    const CellRecord& cell = Cells[c];
    return IsBonus(cell.Gem) && cell.isExists && cell.isAvailable && cell.Disappear == CELL_IDLE && cell.Ice == 0 &&
           !cell.Move;
}

// The best swap that sets off a bonus next to an item: any bonus beats any
// line but the rum, which comes last; false when no bonus can go off.
bool BestBonusSwap(int* from, int* to, int* value) {
    bool found = false;
    for (int c = 0; c < BOARD_CELLS; ++c) {
        if (!SettledBonus(c)) continue;
        for (int d : NEIGHBOUR_OFFSETS) {
            int n = c + d;
            if (n < 0 || n >= BOARD_CELLS || !IsNeighbour(c, n) || !Cells[n].isExists || !CanSwapPair(c, n)) continue;
            if (!Cells[n].isAvailable || Cells[n].Disappear != CELL_IDLE) continue;
            int v = Cells[c].Gem == RUM_GEM ? 0 : BONUS_MOVE_VALUE + (IsBonus(Cells[n].Gem) ? 1 : 0);
            if (found && v <= *value) continue;
            *from = n;
            *to = c;
            *value = v;
            found = true;
        }
    }
    return found;
}

int Stored(StoredCounter which) { return CurrentPlayerRecord().BonusCounters[which]; }

// The plain tiles left, and the first of them.
int PlainTiles(int* first) {
    int n = 0;
    for (int c = BOARD_CELLS - 1; c >= 0; --c) {
        if (!IsPlain(c)) continue;
        ++n;
        *first = c;
    }
    return n;
}

bool Swappable(int c) {
    const CellRecord& cell = Cells[c];
    return cell.isExists && cell.isAvailable && cell.Disappear == CELL_IDLE && cell.Ice == 0 && !cell.Move &&
           IsJewel(cell.Gem);
}

// A ranged swap for the hook that finishes a line over a plain tile: two
// cells of a line through the tile hold the same jewel, the third takes
// that jewel from anywhere else on the board.
bool FindHookPair(int* a, int* b) {
    for (int i = 0; i < BOARD_CELLS; ++i)
        for (const HexAxis& axis : HexAxes) {
            int d = axis.d;
            if (i - d < 0 || i + d >= BOARD_CELLS || !IsNeighbour(i, i - d) || !IsNeighbour(i, i + d)) continue;
            const int line[3] = {i - d, i, i + d};
            bool plain = false;
            for (int c : line) plain = plain || (IsPlain(c) && Cells[c].Ice == 0);
            if (!plain) continue;
            for (int odd = 0; odd < 3; ++odd) {
                int x = line[(odd + 1) % 3], y = line[(odd + 2) % 3], t = line[odd];
                if (!Cells[x].isExists || !Cells[y].isExists || Cells[x].Gem != Cells[y].Gem || !IsJewel(Cells[x].Gem))
                    continue;
                if (!Swappable(t) || Cells[t].Gem == Cells[x].Gem) continue;
                for (int q = 0; q < BOARD_CELLS; ++q) {
                    if (q == x || q == y || q == t || !Swappable(q) || Cells[q].Gem != Cells[x].Gem) continue;
                    *a = t;
                    *b = q;
                    return true;
                }
            }
        }
    return false;
}

// When no move left makes progress, a stored bonus helps: the sun gilds
// one of the last few plain tiles, the hook swaps a jewel from afar into a
// line over a plain tile, a shuffle brings new jewels.
BotStep StoredBonusToSpend(int bestValue) {
    if (bestValue >= BUBBLE_VALUE || SwapActive) return BOT_WAIT;
    int first = 0, plain = PlainTiles(&first);
    if (plain < 1) return BOT_WAIT;
    if (Stored(STORED_SUNS) >= 1 && (plain <= 3 || Stored(STORED_SHUFFLES) < 1)) return BOT_SUN_PRESS;
    if (Stored(STORED_HOOKS) >= 1 && FindHookPair(&bot.hookA, &bot.hookB)) return BOT_HOOK_PRESS;
    if (Stored(STORED_SHUFFLES) >= 1) return BOT_SHUFFLE_PRESS;
    return BOT_WAIT;
}

AutoplayAction AtButton(const ButtonRecord& b, AutoplayKind kind) {
    AutoplayAction a;
    a.kind = kind;
    a.x = (b.HitRect.left + b.HitRect.right) / 2;
    a.y = (b.HitRect.top + b.HitRect.bottom) / 2;
    return a;
}

bool BoardAtRest() {
    return BoardIdle && NothingFalling && !SwapActive && SwapPhase == SWAP_NONE && !NoMovesShowing;
}

AutoplayAction At(AutoplayKind kind, int cell) {
    AutoplayAction a;
    a.kind = kind;
    a.x = int(std::lround(TileScreenX(Cells[cell].GridX)));
    a.y = int(std::lround(TileScreenY(Cells[cell].GridY)));
    return a;
}

// A point well away from the balloon, which hangs towards the screen centre
// from its anchor: the opposite corner of the screen.
AutoplayAction TipCloseAction(AutoplayKind kind) {
    AutoplayAction a;
    a.kind = kind;
    double w = 1280 * ScaleX, h = 1024 * ScaleY;
    a.x = int(TipX < w / 2 ? w - 8 : 8);
    a.y = int(TipY < h / 2 ? h - 8 : 8);
    return a;
}

void TakeScan() {
    bot.pairs = MovesFound < MAX_MOVES ? MovesFound : MAX_MOVES;
    for (int k = 1; k <= bot.pairs; ++k) {
        bot.pairFrom[k] = MoveFrom[k];
        bot.pairTo[k] = MoveTo[k];
    }
}

}  // namespace

bool AutoplayChooseMove(int* from, int* to) { return AutoplayChooseMove(from, to, nullptr); }

bool AutoplayChooseMove(int* from, int* to, int* value) {
    int nearPlain[BOARD_CELLS], linesThrough[BOARD_CELLS];
    CountNearPlain(nearPlain);
    CountLinesThrough(linesThrough);
    int plainLeft = PlainTilesLeft();
    int best = -1, ties = 0;
    int bonusFrom = 0, bonusTo = 0, bonusValue = 0;
    if (BestBonusSwap(&bonusFrom, &bonusTo, &bonusValue)) {
        best = bonusValue;
        *from = bonusFrom;
        *to = bonusTo;
    }
    for (int k = 1; k <= bot.pairs; ++k) {
        int a = bot.pairFrom[k], b = bot.pairTo[k];
        if (a < 0 || a >= BOARD_CELLS || b < 0 || b >= BOARD_CELLS || !CanSwapPair(a, b)) continue;
        int score = MoveValue(a, b, nearPlain, linesThrough, plainLeft);
        if (score > best) {
            best = score;
            ties = 0;
        }
        if (score == best && RndIndex(++ties) == 0) {
            *from = a;
            *to = b;
        }
    }
    if (value) *value = best;
    return best >= 0;
}

namespace {

// At rest: close a tip that is fully shown, else choose the next move once
// the scan is complete and the pause is over.
AutoplayAction WaitStep(double now, double thinkMs) {
    AutoplayAction none;
    if (TipOn && TipAlpha >= 255) {
        bot.step = BOT_TIP_PRESS;
        return TipCloseAction(AUTO_MOVE);
    }
    if (!BoardAtRest()) {
        bot.restSince = -1;
        bot.pairs = 0;
        return none;
    }
    if (MovesFound > 0) TakeScan();
    if (bot.pairs == 0) return none;
    if (bot.restSince < 0) bot.restSince = now;
    int value = 0;
    if (now - bot.restSince < thinkMs || !AutoplayChooseMove(&bot.from, &bot.to, &value)) return none;
    bot.restSince = -1;
    bot.pairs = 0;
    BotStep spend = StoredBonusToSpend(value);
    if (spend != BOT_WAIT) {
        bot.step = spend;
        PlainTiles(&bot.to);  // the sun's cell
        const ButtonRecord& button = spend == BOT_SUN_PRESS ? btnSun : spend == BOT_HOOK_PRESS ? btnHook : btnShuffle;
        return AtButton(button, AUTO_MOVE);
    }
    bot.step = BOT_PRESS;
    return At(AUTO_MOVE, bot.from);
}

}  // namespace

AutoplayAction AutoplayNext(double now, double thinkMs) {
    switch (bot.step) {
        case BOT_WAIT: return WaitStep(now, thinkMs);
        case BOT_PRESS:
            bot.step = BOT_DRAG;
            return At(AUTO_PRESS, bot.from);
        case BOT_DRAG:
            bot.step = BOT_RELEASE;
            return At(AUTO_MOVE, bot.to);
        case BOT_RELEASE:
            bot.step = BOT_WAIT;
            return At(AUTO_RELEASE, bot.to);
        case BOT_TIP_PRESS:
            bot.step = BOT_TIP_RELEASE;
            return TipCloseAction(AUTO_PRESS);
        case BOT_TIP_RELEASE:
            bot.step = BOT_WAIT;
            return TipCloseAction(AUTO_RELEASE);
        case BOT_SHUFFLE_PRESS:
            bot.step = BOT_SHUFFLE_RELEASE;
            return AtButton(btnShuffle, AUTO_PRESS);
        case BOT_SHUFFLE_RELEASE:
            bot.step = BOT_WAIT;
            return AtButton(btnShuffle, AUTO_RELEASE);
        case BOT_SUN_PRESS:
            bot.step = BOT_SUN_RELEASE;
            return AtButton(btnSun, AUTO_PRESS);
        case BOT_SUN_RELEASE:
            bot.step = BOT_SUN_CELL_PRESS;
            return AtButton(btnSun, AUTO_RELEASE);
        case BOT_SUN_CELL_PRESS:
            bot.step = BOT_SUN_CELL_RELEASE;
            return At(AUTO_PRESS, bot.to);
        case BOT_SUN_CELL_RELEASE:
            bot.step = BOT_WAIT;
            return At(AUTO_RELEASE, bot.to);
        case BOT_HOOK_PRESS:
            bot.step = BOT_HOOK_RELEASE;
            return AtButton(btnHook, AUTO_PRESS);
        case BOT_HOOK_RELEASE:
            bot.step = BOT_HOOK_FIRST_PRESS;
            return AtButton(btnHook, AUTO_RELEASE);
        case BOT_HOOK_FIRST_PRESS:
            bot.step = BOT_HOOK_FIRST_RELEASE;
            return At(AUTO_PRESS, bot.hookB);
        case BOT_HOOK_FIRST_RELEASE:
            bot.step = BOT_HOOK_SECOND_PRESS;
            return At(AUTO_RELEASE, bot.hookB);
        case BOT_HOOK_SECOND_PRESS:
            bot.step = BOT_HOOK_SECOND_RELEASE;
            return At(AUTO_PRESS, bot.hookA);
        case BOT_HOOK_SECOND_RELEASE:
            bot.step = BOT_WAIT;
            return At(AUTO_RELEASE, bot.hookA);
        default:
            bot.step = BOT_WAIT;
            return AutoplayAction();
    }
}

void ResetAutoplay() { bot = AutoplayState(); }
