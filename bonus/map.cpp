/*
 * Draws the stage map each frame and moves the player's marker along the route. MapFrame runs
 * MarkerAnim down from 1 to 0, and UpdateMarker writes the marker's corner and both centring
 * offsets into MapPoints 66, 99 and 100. Each of the 65 level points is then drawn with the frame
 * and tint from MapPointLook, and DrawMarker draws on top of them. MarkerAnim and MarkerPulse are
 * globals that ResetMap restores.
 */
#include "bonus/map.h"

#include <cmath>

#include "board/board.h"
#include "bonus/item_status.h"
#include "diagnostics/app_state.h"
#include "graphics/draw.h"
#include "graphics/screen.h"
#include "graphics/textures.h"
#include "screens/widgets.h"
#include "sound/sfx.h"

// 1 puts the marker on the previous level's point and 0 on the current one; at 0.05 per FrameScale
// unit the move takes about 20 frames.
double MarkerAnim = 0;
// Falls from 255 to PULSE_QUIET. While it is above 0 it is the ring's alpha, and below 0 the ring
// is hidden. At FrameScale 1 a cycle lasts about 29 frames, and the ring shows for about four of
// them.
double MarkerPulse = 255;

namespace {

// Source rectangles of the six frames in the 128 x 128 sheet.
const Rect kFrames[MAP_FRAME_COUNT] = {{2, 5, 34, 37},    {2, 35, 34, 67},    {32, 5, 64, 37},
                                       {6, 70, 56, 120}, {66, 70, 116, 120}, {66, 14, 116, 64}};

const SfxId kAmbience[8] = {SFX_EV_MAP_SEA,      SFX_EV_MAP_SEA,     SFX_EV_MAP_WIND, SFX_EV_MAP_FOREST,
                            SFX_EV_MAP_ENTRANCE, SFX_EV_MAP_CRICKET, SFX_EV_MAP_CAVE, SFX_EV_MAP_GOLD};

constexpr uint32_t FADED = 0x55FFFFFFu;
constexpr double PULSE_STEP = 62.797833;
constexpr double PULSE_QUIET = -1536;

struct MapState {
    KeyPress up, down;  // the cheat keys act once per press
};
MapState ms;

// The marker's offset at a level: 9 design pixels centre the 32-pixel
// marker on a 50-pixel stage point.
MapPoint MarkerOffset(int level) {
    MapPoint p;
    // Stage points and levels 0 and 1 get 9. Every other level keeps MapPoint's default of 0.
    if (level < 2 || IsStagePoint(level)) p.X = p.Y = 9;
    return p;
}

MapPoint PointOf(int level) {
    if (level < 0) level = 0;
    // Clamping keeps level − 1 at level 0, or a level past 65, from reading the working points
    // 66..100.
    if (level > 65) level = 65;
    return MapPoints[level];
}

void CheatKeys() {
    // Both keys are sampled before the CheatMode test, so the once-per-press tracking keeps up
    // even while cheats are off.
    bool up = ms.up.Pressed(KEY_UP), down = ms.down.Pressed(KEY_DOWN);
    if (!CheatMode) return;
    if (up && CurrentLevel < 65) ++CurrentLevel;
    if (down && CurrentLevel > 1) --CurrentLevel;
}

void UpdateMarker() {
    int level = CurrentLevel;
    MapPoints[MAP_CURRENT_OFFSET_POINT] = MarkerOffset(level);
    MapPoints[MAP_PREVIOUS_OFFSET_POINT] = MarkerOffset(level - 1);
    MapPoint to = PointOf(level), from = PointOf(level - 1);
    if (level < 1) from = to;
    const MapPoint &offTo = MapPoints[MAP_CURRENT_OFFSET_POINT], &offFrom = MapPoints[MAP_PREVIOUS_OFFSET_POINT];
    double t = MarkerAnim;
    // Linear blend of the two offset points. With to + offset = 409, from + offset = 309 and t =
    // 0.25, floor(306.75 + 77.25) gives 384.
    MapPoints[MAP_MARKER_POINT].X = int32_t(std::floor((1 - t) * (to.X + offTo.X) + t * (from.X + offFrom.X)));
    MapPoints[MAP_MARKER_POINT].Y = int32_t(std::floor((1 - t) * (to.Y + offTo.Y) + t * (from.Y + offFrom.Y)));
    // The pulse and its sound run only after the marker has arrived.
    if (MarkerAnim > 0) return;
    MarkerPulse -= PULSE_STEP * FrameScale;
    if (MarkerPulse < PULSE_QUIET) {
        MarkerPulse = 255;
        PlaySfx(SFX_EV_MAP_CURRENT);
    }
}

// Frame f of the sheet with its top-left corner at design point (x, y).
void DrawPointFrame(int f, double x, double y, uint32_t tint, double zoom) {
    const Rect& src = kFrames[f];
    SpriteDraw s;
    s.SrcLeft = src.left;
    s.SrcTop = src.top;
    s.SrcRight = src.right;
    s.SrcBottom = src.bottom;
    s.ScaleX = float(ScaleX * zoom);
    s.ScaleY = float(ScaleY * zoom);
    // Position and size both scale from design to screen pixels, but zoom enlarges only the sprite
    // and not its corner.
    s.TransX = float(x * ScaleX);
    s.TransY = float(y * ScaleY);
    s.Colour = tint;
    DrawSprite(MapPointTextures[0], s);
}

void DrawMarker() {
    const MapPoint& m = MapPoints[MAP_MARKER_POINT];
    DrawPointFrame(MAP_POINT_CURRENT, m.X, m.Y, 0xFFFFFFFFu, 1);
    if (MarkerAnim > 0) return;
    // The ring: a copy that flashes, grows to three times the marker and fades.
    double a = std::max(std::floor(MarkerPulse), 0.0), v = a / 255;
    // As v goes from 1 to 0, zoom grows from 1 to 3 and the corner moves up-left by up to 32. At v
    // = 0 the 96-pixel ring spans m−32..m+64, so its centre stays on the 32-pixel marker's centre,
    // m+16.
    double shift = std::floor(32 * (1 - v));
    DrawPointFrame(MAP_POINT_CURRENT, m.X - shift, m.Y - shift, ColorARGB(int32_t(a), 255, 255, 255), 1 + 2 * (1 - v));
}

}  // namespace

// The first and last levels, and every level whose stage differs from the one before it.
bool IsStagePoint(int level) { return level == 1 || level == 65 || StageNumber(level - 1) != StageNumber(level); }

void MapPointLook(int i, int current, int* frame, uint32_t* tint) {
    // Stage points use the larger frames three entries on. A small current point is drawn faded as
    // a point still to come, because the marker is drawn over it.
    int f = i < current ? MAP_POINT_DONE : i == current ? MAP_POINT_CURRENT : MAP_POINT_TO_COME;
    *tint = i > current ? FADED : 0xFFFFFFFFu;
    if (IsStagePoint(i)) {
        f += 3;
    } else if (f == MAP_POINT_CURRENT) {
        f = MAP_POINT_TO_COME;  // the marker stands for the current small point
        *tint = FADED;
    }
    *frame = f;
}

void MapFrame(bool animate) {
    if (animate) MarkerAnim = 1;
    CheatKeys();
    if (CurrentLevel < 1) CurrentLevel = 1;
    if (MarkerAnim > 0) MarkerAnim = std::max(0.0, MarkerAnim - 0.05 * FrameScale);
    UpdateMarker();
    PlaySfxLooping(kAmbience[StageOf(CurrentLevel)]);
    // Point 0 is never drawn; it serves only as where the marker for level 1 starts.
    for (int i = 1; i <= 65; ++i) {
        int frame;
        uint32_t tint;
        MapPointLook(i, CurrentLevel, &frame, &tint);
        DrawPointFrame(frame, MapPoints[i].X, MapPoints[i].Y, tint, 1);
    }
    DrawMarker();
}

void StopMapSounds() {
    for (int s = 1; s <= 7; ++s) StopSfx(kAmbience[s]);
}

void ResetMap() {
    MarkerAnim = 0;
    MarkerPulse = 255;
    ms = MapState();
}
