/*
 * Fills a level's board without ready-made lines and moves gems down one cell at a time, the cell
 * below being index plus 11. A fall animates over frames and then hands the gem and its ice to the
 * cell below before refilling empty top cells. The grow-in raises each cell's size to zero and
 * then marks it available. FallStep and GrowInStep clear NothingFalling and BoardIdle, which the
 * frame reads to decide when matching and refilling run.
 */
#include "board/fill.h"

#include "board/board.h"
#include "board/bonus_hooks.h"
#include "diagnostics/log.h"
#include "diagnostics/random.h"
#include "graphics/screen.h"
#include "sound/sfx.h"

namespace {


int RandomKind() { return KindList[RndIndex(KindCount)]; }

// For each line through cell i (i-d, i, i+d), all three cells get new kinds. True means a later
// scan is needed, because new kinds can form new lines.
bool RerollLines() {
    bool changed = false;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (Cells[i].Gem <= 0) continue;
        for (const HexAxis& axis : HexAxes) {
            int d = axis.d;
            if (!IsLineAt(i, d, false)) continue;
            Cells[i].Gem = RandomKind();
            Cells[i + d].Gem = RandomKind();
            Cells[i - d].Gem = RandomKind();
            changed = true;
        }
    }
    return changed;
}

// Counts the target as reached once the position passes it in the velocity's direction; for
// example, position 8 with velocity -2 reaches target 8.
bool ReachedTarget(double pos, double velocity, double target) {
    return velocity >= 0 ? pos >= target : pos <= target;
}

void StartFall(int i) {
    CellRecord& c = Cells[i];
    const CellRecord& below = Cells[i + 11];
    c.Move = true;
    c.Pos.ToX = below.Pos.DrawX;
    c.Pos.ToY = below.Pos.DrawY;
    // A third of the distance, moved at 1.5 times per frame, covers half the way each frame at
    // FrameScale 1, so a fall takes two frames.
    c.Pos.VX = (c.Pos.ToX - c.Pos.DrawX) / 3;
    c.Pos.VY = (c.Pos.ToY - c.Pos.DrawY) / 3;
}

void FinishFall(int i) {
    CellRecord& c = Cells[i];
    CellRecord& below = Cells[i + 11];
    c.Move = false;
    PlaySfx(SFX_EV_GAME_FALL);
    // The gem now belongs to the cell below, so this cell snaps back home empty.
    c.Pos.DrawX = c.Pos.ToX = c.Pos.HomeX;
    c.Pos.DrawY = c.Pos.ToY = c.Pos.HomeY;
    c.Pos.VX = c.Pos.VY = 0;
    below.Ice = c.Ice;
    c.Ice = 0;
    below.Gem = c.Gem;
    c.Gem = 0;
    SpawnAtTop();
}

}  // namespace

void FillBoard() {
    // A random re-roll ends with probability 1, but a hand-made level could
    // make it run for very long; past the cap the board simply starts with
    // a free line, which the first frame clears.
    for (int scan = 0; RerollLines(); ++scan) {
        if (scan >= MAX_FILL_SCANS) {
            WriteRunLog("FillBoard", "Board still has lines after " +
                                         std::to_string(MAX_FILL_SCANS) + " re-rolls");
            return;
        }
    }
}

void FallStep(int i) {
    // Cells whose lower neighbour's index falls outside 0..499 never fall.
    if (i < 0 || i + 11 >= 500) return;
    CellRecord& c = Cells[i];
    const CellRecord& below = Cells[i + 11];
    // A fall starts only on an idle board into an empty existing cell; once Move is set, it
    // continues even if BoardIdle later turns false.
    if (c.Gem >= 1 && c.isAvailable && c.isExists && BoardIdle && below.isExists &&
        below.Gem == 0 && !c.Move)
        StartFall(i);
    if (!c.Move) return;

    NothingFalling = false;
    c.Pos.DrawX += FrameScale * c.Pos.VX * 1.5;
    c.Pos.DrawY += FrameScale * c.Pos.VY * 1.5;
    if (ReachedTarget(c.Pos.DrawX, c.Pos.VX, c.Pos.ToX)) c.Pos.DrawX = c.Pos.ToX;
    if (ReachedTarget(c.Pos.DrawY, c.Pos.VY, c.Pos.ToY)) c.Pos.DrawY = c.Pos.ToY;
    // Both coordinates are snapped to the target, so this exact comparison is met.
    if (c.Pos.DrawX == c.Pos.ToX && c.Pos.DrawY == c.Pos.ToY) FinishFall(i);
}

void SpawnAtTop() {
    // n includes UpperCount itself. Only existing empty upper cells get a gem, and each new gem is
    // offered to the bonus roll.
    for (int n = 0; n <= UpperCount && n < MAX_UPPER_CELLS; ++n) {
        int u = UpperCells[n];
        if (u < 0 || u >= BOARD_CELLS) continue;
        if (Cells[u].Gem != 0 || !Cells[u].isExists) continue;
        Cells[u].Gem = RandomKind();
        BonusHooks.SpawnBonusRolls(u);
    }
}

void GrowInStep(int i) {
    CellRecord& c = Cells[i];
    if (!GrowIn || !c.isExists) return;
    // A cell at -40·ScaleX needs ten frames to reach zero.
    c.Pos.Size += 4 * ScaleX;  // per frame, not scaled by FrameScale
    if (c.Pos.Size < 0) return;
    c.Pos.Size = 0;
    GrowInRunning = false;
    // Clearing these keeps matching and refilling off for the rest of this frame.
    NothingFalling = false;
    BoardIdle = false;
    c.isAvailable = true;
}
