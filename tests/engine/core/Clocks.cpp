/*
 * Checks the engine's clocks by feeding them platform times that the test makes up, so no real
 * time has to pass. Frame plays the part of the main loop: it begins a frame, then runs fixed
 * steps until none is due and notes the time of each. The clocks are global state, so the tests
 * rely on the base fixture to end the run after each of them. Changes of scale and stalls tell
 * scaled, unscaled and real time apart.
 */
#include "tests/engine/core/CoreTest.h"

#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <limits>

namespace CoreTests
{
namespace
{

namespace Time = Engine::Time;

class Clocks : public CoreTest
{
protected:
    /// Starts a frame `seconds` after the last by the platform's clock, and answers how many fixed steps it runs.
    int Frame(double seconds)
    {
        platformTime += seconds;
        Time::BeginFrame(platformTime);
        stepTimes.clear();
        // Each step granted is closed by EndFixedStep before the next is asked for. In between,
        // Elapsed and DeltaTime answer for the step and not for the frame.
        while (Time::BeginFixedStep())
        {
            stepTimes.push_back(Time::Elapsed());
            EXPECT_TRUE(Time::InFixedStep());
            EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::fixedDeltaTime);
            Time::EndFixedStep();
        }
        return int(stepTimes.size());
    }

    std::vector<float> stepTimes;

    // It does not start at 0, which shows that times count from the first frame and not from the
    // platform's own zero.
    double platformTime = 7.5;
};

TEST_F(Clocks, StartAtZeroInTheFirstFrameAndCountFramesFromOne)
{
    EXPECT_EQ(Time::FrameCount(), 0);
    Frame(0);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(Time::Elapsed(), 0);
    EXPECT_EQ(Time::UnscaledTime(), 0);
    EXPECT_EQ(Time::RealTime(), 0);
    EXPECT_EQ(Time::DeltaTime(), 0);

    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FLOAT_EQ(Time::Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::RealTime(), 0.5f);
}

TEST_F(Clocks, ApplyANewScaleFromTheNextFrame)
{
    Frame(0);
    Frame(0.1);
    Time::SetScale(2);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f) << "this frame is already under way";

    Frame(0.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::Elapsed(), 0.3f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.2f);

    Time::SetScale(0);
    Frame(0.1);
    EXPECT_EQ(Time::DeltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::Elapsed(), 0.3f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.3f);
}

TEST_F(Clocks, RefuseAScaleThatIsNoTimeAtAll)
{
    Time::SetScale(-1);
    Time::SetScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(TakeWarnings().size(), 2u);
}

TEST_F(Clocks, CountAStallInRealTimeAlone)
{
    Frame(0);
    Frame(5);
    EXPECT_FLOAT_EQ(Time::RealTime(), 5);
    // The stalled frame's delta is cut to less than half a second, and the unscaled one with it,
    // while RealTime keeps all 5 seconds.
    EXPECT_LT(Time::DeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::DeltaTime());

    Frame(-1);
    EXPECT_EQ(Time::DeltaTime(), 0) << "a clock that goes back is no time";
}

TEST_F(Clocks, CatchUpOnScaledTimeInFixedSteps)
{
    EXPECT_EQ(Frame(0), 1) << "the first step falls due at time 0";
    EXPECT_EQ(Frame(0.01), 0);
    // Steps are 0.02 s apart. The second falls due at 0.02, and the next 0.1 s holds five more,
    // from 0.04 to 0.12.
    EXPECT_EQ(Frame(0.01), 1);
    EXPECT_EQ(Frame(0.1), 5);
    EXPECT_FLOAT_EQ(Time::Elapsed(), 0.12f);

    Time::SetScale(0.5f);
    // At half speed 0.08 s is 0.04 s of scaled time, enough for two steps.
    EXPECT_EQ(Frame(0.08), 2);

    Time::SetScale(0);
    EXPECT_EQ(Frame(0.1), 0);
    EXPECT_EQ(Frame(0.1), 0);

    Time::SetScale(1);
    EXPECT_EQ(Frame(0.02), 1);
}

TEST_F(Clocks, GiveEachFixedStepItsOwnTime)
{
    Frame(0);
    Frame(0.05);
    Frame(0.04);
    // This frame goes from 0.05 to 0.09, so the steps at 0.06 and 0.08 fall into it. After them
    // Elapsed answers the frame's time again.
    EXPECT_THAT(stepTimes, testing::ElementsAre(testing::FloatEq(0.06f), testing::FloatEq(0.08f)));
    EXPECT_FLOAT_EQ(Time::Elapsed(), 0.09f);
    EXPECT_FALSE(Time::InFixedStep());
}

TEST_F(Clocks, MeasureTheTimeSinceTheSceneWasLoaded)
{
    Frame(0);
    Frame(0.5);
    Time::MarkSceneLoad();
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Time::SinceSceneLoad(), 0.25f);
}

TEST_F(Clocks, StartAgainInTheNextRun)
{
    Frame(0);
    Frame(0.5);
    Time::SetScale(3);
    Engine::ResetRunLocals();

    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    // The platform's clock runs on across the reset, from 8 to 10, yet the first frame of the new
    // run is its time 0.
    Frame(2);
    EXPECT_EQ(Time::Elapsed(), 0);
}

} // namespace
} // namespace CoreTests
