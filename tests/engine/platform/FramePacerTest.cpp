#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

TEST(FramePacer, RestsUntilEachFrameIsDueOnAFixedGrid)
{
    FramePacer pacer;
    pacer.SetInterval(0.010);
    EXPECT_EQ(pacer.RestBefore(1.000), 0) << "the first frame starts the grid";
    EXPECT_NEAR(pacer.RestBefore(1.002), 0.008, 1e-9);
    // The rest overshot by 1 ms; the next frame is still due on the grid.
    EXPECT_NEAR(pacer.RestBefore(1.013), 0.007, 1e-9);
    EXPECT_EQ(pacer.RestBefore(1.031), 0) << "a late frame does not rest";
    EXPECT_NEAR(pacer.RestBefore(1.032), 0.008, 1e-9) << "but the grid holds";
    EXPECT_EQ(pacer.RestBefore(1.500), 0) << "far behind: a new grid";
    EXPECT_NEAR(pacer.RestBefore(1.501), 0.009, 1e-9);
}

TEST(FramePacer, ASyncedFrameFollowsTheDisplayAndIsOnlyKeptFromRunningFree)
{
    FramePacer pacer;
    pacer.SetInterval(0.016);
    pacer.SetSynced(true);
    EXPECT_EQ(pacer.RestBefore(0), 0);
    EXPECT_EQ(pacer.RestBefore(0.016), 0) << "presenting waited already";
    EXPECT_NEAR(pacer.RestBefore(0.017), 0.011, 1e-9) << "a sync that does not hold: three quarters of an interval";

    // A display a little faster than it says never makes a frame wait, and so miss its refresh.
    double now = 1;
    pacer.RestBefore(now);
    double longest = 0;
    for (int frame = 0; frame < 2000; ++frame)
        longest = std::max(longest, pacer.RestBefore(now += 0.0159));
    EXPECT_EQ(longest, 0);
}
