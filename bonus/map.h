// The map of the stages between levels: every level a point on the route,
// the marker moving from the last level's point to the current one and
// pulsing there, and the stage's ambient sound.
#pragma once

#include <cstdint>

// The sheet's point frames.
enum MapFrameKind : int {
    MAP_POINT_TO_COME = 0,
    MAP_POINT_DONE = 1,
    MAP_POINT_CURRENT = 2,
    MAP_STAGE_TO_COME = 3,
    MAP_STAGE_DONE = 4,
    MAP_STAGE_CURRENT = 5,
    MAP_FRAME_COUNT = 6,
};

// The working points of the map table.
constexpr int MAP_MARKER_POINT = 66;           // the marker's position now
constexpr int MAP_PREVIOUS_OFFSET_POINT = 99;  // marker offset at the previous level
constexpr int MAP_CURRENT_OFFSET_POINT = 100;  // marker offset at the current level

extern double MarkerAnim;   // 1 -> 0: the marker's move from the last level's point
extern double MarkerPulse;  // the ring's counter round the arrived marker

// One frame of the map view; animate restarts the marker's move.
void MapFrame(bool animate);
// Stops the seven stage ambiences.
void StopMapSounds();
// True for level 1, level 65 and the first level of every stage.
bool IsStagePoint(int level);
// The frame and the tint (ARGB) level point i (1..65) is drawn with while
// the current level is `current`.
void MapPointLook(int i, int current, int* frame, uint32_t* tint);

void ResetMap();
