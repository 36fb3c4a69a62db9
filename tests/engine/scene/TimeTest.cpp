/*
 * Runs a component that counts its own calls and checks how the engine's clock drives updates and
 * fixed steps. The tests advance frames of a chosen length and compare the counts with the scaled
 * time that has passed.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"

namespace
{

class Ticker : public Engine::Component
{
public:
    int updates = 0;
    int fixedSteps = 0;
    // Starts at -1, so that an elapsed time of 0 can only come from an update that really ran.
    float firstElapsed = -1;
    int firstFrame = -1;

    void Update() override
    {
        if (updates++ == 0)
        {
            firstElapsed = Engine::Time::Elapsed();
            firstFrame = Engine::Time::FrameCount();
        }
    }
    void FixedUpdate() override { ++fixedSteps; }
};

/// Made by the scene, so that it sees the run's very first frame.
class FirstFrameTicker : public Ticker
{
public:
    static void Describe(Engine::TypeBuilder<FirstFrameTicker>&) {}
};
ENGINE_REGISTER(FirstFrameTicker);

using Time = EngineTest;

TEST_F(Time, EngineTimeIsZeroInTheFirstFrame)
{
    WriteScene("Main", R"({"name": "Clock", "components": [{"type": "FirstFrameTicker"}]})");
    // The device clock is already five seconds on before the start, yet the engine's time must
    // count from 0.
    Device().Advance(5);
    Start();
    const Engine::Ref<FirstFrameTicker> ticker = Find<FirstFrameTicker>("Clock");
    EXPECT_EQ(ticker->firstFrame, 1);
    EXPECT_EQ(ticker->firstElapsed, 0);
}

TEST_F(Time, FixedStepsCatchUpOnScaledTime)
{
    const Engine::Ref<Ticker> ticker = Add<Ticker>();
    RunFrames(60);
    // A second of frames holds fifty steps of 0.02 s, give or take the one under way.
    EXPECT_NEAR(ticker->fixedSteps, 50, 1);
    EXPECT_EQ(ticker->updates, 60);
}

TEST_F(Time, AtScaleZeroEverythingRunsButTheFixedStep)
{
    const Engine::Ref<Ticker> ticker = Add<Ticker>();
    Engine::Time::SetScale(0);
    // The baseline is taken a frame after the change of scale, so a step run in that frame is not
    // counted.
    RunFrame();
    const int stepsBefore = ticker->fixedSteps;
    const int updatesBefore = ticker->updates;
    RunFrames(30);
    EXPECT_EQ(ticker->fixedSteps, stepsBefore);
    EXPECT_EQ(ticker->updates, updatesBefore + 30);

    Engine::Time::SetScale(1);
    RunFrames(30);
    EXPECT_GT(ticker->fixedSteps, stepsBefore);
}

TEST_F(Time, ALongStallDoesNotSpiral)
{
    const Engine::Ref<Ticker> ticker = Add<Ticker>();
    RunFrame();
    const int before = ticker->fixedSteps;
    // Ten seconds would hold 500 steps of 0.02 s; at most 17 of them, 0.34 s, may run.
    RunFrame(10);
    const int inStall = ticker->fixedSteps - before;
    EXPECT_GE(inStall, 1);
    EXPECT_LE(inStall, 17);

    RunFrames(60);
    const int settled = ticker->fixedSteps;
    // A backlog left by the stall would still show here as extra steps.
    RunFrame();
    EXPECT_LE(ticker->fixedSteps - settled, 2);
}

} // namespace
