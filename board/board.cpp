/*
 * Holds the cell and score-text arrays and the game state shared by the board procedures, and
 * supplies the board's geometry: neighbour and line tests, the stage numbering of levels, a
 * clamped score, and the mapping from level coordinates to screen pixels. IsNear compares against
 * the NeighbourLimit that SetBoardLayout derives from cells 0 and 1, so the layout must be set
 * after a level's cells are in memory.
 */
#include "board/board.h"

#include <cmath>

#include "board/level.h"
#include "board/transition.h"
#include "diagnostics/maths.h"
#include "graphics/screen.h"

CellRecord Cells[MAX_CELLS];
PointsText CellFx[MAX_CELLS];

int32_t CurrentLevel = 1;
double LevelSeconds = 0;
double TimeLeft = 1.0;
int32_t Score = 0, ScoreShown = 0;
int32_t Lives = 0;
double LivesShown = 0;
int32_t KindList[MAX_KINDS] = {};
int32_t KindCount = 0;
int32_t UpperCells[MAX_UPPER_CELLS] = {};
int32_t UpperCount = -1;
int32_t SelectedCell = NO_SELECTION;
double MatchCount = 0, MatchPoints = 0;
double Cascade = 0;
bool BoardIdle = true;
bool NothingFalling = true;
double FrameScale = 1.0;
bool GrowIn = false;
bool GrowInRunning = false;
bool KeysFoundInLevel[11] = {};

double CellPixels = 96;
double BoardOriginX = 200;
double BoardOriginY = 90;
double NeighbourLimit = 0;

const HexAxis HexAxes[AXIS_COUNT] = {{11, PI / 2}, {5, PI / 6}, {6, -PI / 6}};

bool IsNear(int a, int b) {
    if (a < 0 || a >= MAX_CELLS || b < 0 || b >= MAX_CELLS) return false;
    double dx = Cells[a].GridX - Cells[b].GridX;
    double dy = Cells[a].GridY - Cells[b].GridY;
    // While NeighbourLimit is still 0, no distance passes this test, so before SetBoardLayout runs
    // no two cells count as near.
    return std::sqrt(dx * dx + dy * dy) * 0.18 / ScreenDiagonal < NeighbourLimit;
}

bool IsNeighbour(int a, int b) {
    if (a == b) return false;
    // The far index must stay within 0..500 for each offset. The offset alone still matches cells
    // across a row end, so the distance test decides.
    bool offsetFits = (b == a - 5 && a >= 5) || (b == a - 11 && a >= 11) ||
                      (b == a + 11 && a + 11 <= 500) || (b == a + 6 && a + 6 <= 500) ||
                      (b == a - 6 && a >= 6) || (b == a + 5 && a + 5 <= 500);
    return offsetFits && IsNear(a, b);
}

bool IsLineAt(int i, int d, bool jewelsOnly) {
    // These bounds keep all three reads inside Cells. The neighbour checks stop a line from
    // wrapping across a row end.
    if (i - d < 0 || i + d > 500) return false;
    const CellRecord &a = Cells[i - d], &b = Cells[i], &c = Cells[i + d];
    return a.Gem == b.Gem && b.Gem == c.Gem && a.isExists && b.isExists && c.isExists &&
           (!jewelsOnly || IsJewel(b.Gem)) && IsNeighbour(i, i - d) && IsNeighbour(i, i + d);
}

int StageOf(int level) {
    // Example: level 8 gives stage 1 and level 9 gives stage 2; level 63 would give 8 and is held
    // at 7.
    int stage = level / 9 + 1;
    return stage > 7 ? 7 : stage;
}

int LevelInStage(int level) {
    int stage = StageOf(level);
    int n = level - (stage - 1) * 9 + 1;
    // Without the stage-1 shift, level 1 would be number 2. With it, level 1 gives 1, level 9
    // (stage 2) gives 1 and level 65 (stage 7) gives 12.
    return stage == 1 ? n - 1 : n;
}

std::string StageCaption(int level) {
    return "Stage: " + std::to_string(StageOf(level)) + " Level: " + std::to_string(LevelInStage(level));
}

std::string CurrentStageCaption() { return StageCaption(CurrentLevel); }

std::string StageNumber(int level) { return std::to_string(StageOf(level)); }

void AddScore(double points) {
    // A NaN is the only value unequal to itself; it is dropped before it can reach the integer
    // conversion.
    if (!(points == points)) return;
    double sum = double(Score) + points;
    // The sum is formed in double, so it cannot overflow before the clamp. For example, Score
    // 1999999990 plus 50 gives 2000000040, which is stored as MAX_SCORE.
    Score = sum <= 0 ? 0 : (sum >= MAX_SCORE ? MAX_SCORE : int32_t(sum));
}

void SetBoardLayout() {
    CellPixels = 96;
    BoardOriginX = 200 * ScaleX;
    BoardOriginY = 90 * ScaleY;
    double x0 = Cells[0].GridX * CellPixels * ScaleX / 64;
    double y0 = Cells[0].GridY * CellPixels * ScaleY / 64;
    double x1 = Cells[1].GridX * CellPixels * ScaleX / 64;
    double y1 = Cells[1].GridY * CellPixels * ScaleY / 64;
    double distance = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    NeighbourLimit = distance * 0.18 / ScreenDiagonal;
}

double ItemScreenX(double levelX) {
    // The 1.003 factor spreads items slightly wider than tiles. At ScaleX 1 and CellPixels 96,
    // levelX 64 maps to 296.288 for an item and to 296 for a tile.
    return levelX * 1.003 * (ScaleX * 1280 * CellPixels / 1280) / 64 + BoardOriginX;
}
double ItemScreenY(double levelY) {
    return levelY * 1.003 * (ScaleY * 1024 * CellPixels / 1024) / 64 + BoardOriginY;
}
double TileScreenX(double levelX) { return levelX * (ScaleX * CellPixels) / 64 + BoardOriginX; }
double TileScreenY(double levelY) { return levelY * (ScaleY * CellPixels) / 64 + BoardOriginY; }

void StepPointsText(int i) {
    if (i < 0 || i >= MAX_CELLS) return;
    PointsText& fx = CellFx[i];
    if (!fx.Visible) return;
    // Each step the rise speeds up by RiseAccel and the alpha drops by 7, so from 255 the text
    // lasts 37 steps before it hides.
    fx.RiseSpeed += fx.RiseAccel;
    fx.Rise += 2 * fx.RiseSpeed;
    fx.ShownX = fx.BaseX;
    fx.ShownY = fx.BaseY + fx.Rise;
    fx.Alpha -= 7;
    if (fx.Alpha < 0) {
        fx.Alpha = 255;
        fx.Visible = false;
        fx.Rise = 0;
    }
}

void ResetBoardState() {
    for (int i = 0; i < MAX_CELLS; ++i) {
        Cells[i] = CellRecord();
        CellFx[i] = PointsText();
    }
    CurrentLevel = 1;
    LevelSeconds = 0;
    TimeLeft = 1.0;
    Score = ScoreShown = 0;
    Lives = 0;
    LivesShown = 0;
    for (int32_t& k : KindList) k = 0;
    KindCount = 0;
    for (int32_t& u : UpperCells) u = 0;
    UpperCount = -1;
    SelectedCell = NO_SELECTION;
    MatchCount = MatchPoints = 0;
    Cascade = 0;
    BoardIdle = true;
    NothingFalling = true;
    FrameScale = 1.0;
    GrowIn = GrowInRunning = false;
    LoadedLevel = 0;
    BoardFlying = false;
    for (bool& found : KeysFoundInLevel) found = false;
    CellPixels = 96;
    BoardOriginX = 200 * ScaleX;
    BoardOriginY = 90 * ScaleY;
    NeighbourLimit = 0;
}
