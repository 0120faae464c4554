// The map between levels: which points are stage points, how each point is
// drawn for the current level, and where the marker comes from and goes to.
#include <gtest/gtest.h>

#include "board/board.h"
#include "bonus/item_status.h"
#include "bonus/map.h"
#include "test_helpers.h"

TEST(Map, StagePointsAreTheStagesFirstLevelsAndTheEnds) {
    for (int level = 1; level <= 65; ++level) {
        bool expected = level == 1 || level == 9 || level == 18 || level == 27 || level == 36 || level == 45 ||
                        level == 54 || level == 65;
        EXPECT_EQ(IsStagePoint(level), expected) << level;
    }
}

TEST(Map, PointsForLevelTenAndTheMarkersWay) {
    MakeTempHome();
    UseBuiltInMapPoints();
    int frame;
    uint32_t tint;
    for (int i = 1; i <= 9; ++i) {
        MapPointLook(i, 10, &frame, &tint);
        EXPECT_EQ(frame, IsStagePoint(i) ? MAP_STAGE_DONE : MAP_POINT_DONE) << i;
        EXPECT_EQ(tint, 0xFFFFFFFFu) << i;
    }
    MapPointLook(10, 10, &frame, &tint);
    EXPECT_EQ(frame, MAP_POINT_TO_COME) << "the current small point lies faded under the marker";
    EXPECT_EQ(tint, 0x55FFFFFFu);
    MapPointLook(9, 9, &frame, &tint);
    EXPECT_EQ(frame, MAP_STAGE_CURRENT) << "a current stage point keeps its own frame";
    MapPointLook(11, 10, &frame, &tint);
    EXPECT_EQ(frame, MAP_POINT_TO_COME);
    EXPECT_EQ(tint, 0x55FFFFFFu);

    // The marker leaves point 9 (a stage point: +9) for point 10.
    CurrentLevel = 10;
    FrameScale = 0;  // the first frame: it has not moved yet
    MapFrame(true);
    EXPECT_EQ(MapPoints[MAP_MARKER_POINT].X, MapPoints[9].X + 9);
    EXPECT_EQ(MapPoints[MAP_MARKER_POINT].Y, MapPoints[9].Y + 9);
    FrameScale = 1;
    for (int f = 0; f < 20; ++f) MapFrame(false);
    EXPECT_EQ(MarkerAnim, 0);
    EXPECT_EQ(MapPoints[MAP_MARKER_POINT].X, MapPoints[10].X);
    EXPECT_EQ(MapPoints[MAP_MARKER_POINT].Y, MapPoints[10].Y);
}
