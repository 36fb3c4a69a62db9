/*
 * Runs particle systems over set stretches of game time and checks their clock, their state and
 * how many particles live. Playing, pausing, stopping and simulating are tried in turn, and one
 * test looks at the drawn pixels. The fixed seed makes runs repeatable, and counts are allowed to
 * be off by one because emission falls on whole frames.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/Time.h"
#include "tests/engine/render/RenderTest.h"

using namespace Engine;

namespace
{

class Particles : public RenderTest
{
public:
    /// "Sparks", a system of these fields besides a fixed seed.
    Ref<ParticleSystem> AddSparks(std::string_view fields = "")
    {
        // Doubled braces stand for single ones in the format. The comma is added only when there
        // are fields, as JSON allows none before the closing brace.
        AddJson(
            fmt::format(R"({{"name": "Sparks", "components": [{{"type": "ParticleSystem", "randomSeed": 7{}{}}}]}})",
                        fields.empty() ? "" : ", ", fields));
        return Find<ParticleSystem>("Sparks");
    }
};

} // namespace

TEST_F(Particles, APlayingSystemEmitsAtItsRateOnTheGameClockAndParticlesDieOfAge)
{
    StartDrawing();
    const Ref<ParticleSystem> sparks = AddSparks(R"("rateOverTime": 20, "startLifetime": 0.5, "duration": 2)");
    EXPECT_TRUE(sparks->IsPlaying()) << "plays on awake";
    RunFor(0.25f);
    // 20 a second for a quarter of a second makes 5.
    EXPECT_NEAR(sparks->ParticleCount(), 5, 1);
    RunFor(0.75f);
    // Only the last half second's particles live.
    EXPECT_NEAR(sparks->ParticleCount(), 10, 1);
    EXPECT_NEAR(sparks->Time(), 1, 0.05f);
    RunFor(1.5f);
    // 2.5 seconds have gone by in all, which is half a second into the second cycle of 2.
    EXPECT_NEAR(sparks->Time(), 0.5f, 0.05f) << "a looping cycle starts again";

    Time::SetScale(0);
    const float before = sparks->Time();
    RunFor(1);
    EXPECT_EQ(sparks->Time(), before) << "the game's clock, which a time scale of 0 stops";
    // The scale belongs to the game's clock and not to the system, so it is put back.
    Time::SetScale(1);
}

TEST_F(Particles, PauseHoldsEverythingAndStopLetsTheParticlesLiveOut)
{
    StartDrawing();
    const Ref<ParticleSystem> sparks = AddSparks(R"("startLifetime": 1)");
    RunFor(0.5f);
    sparks->Pause();
    const int held = sparks->ParticleCount();
    const float at = sparks->Time();
    // Needs a particle alive by now, which the half second of play provides.
    const Vector3 first = sparks->Particles().front().position;
    RunFor(1);
    EXPECT_TRUE(sparks->IsPaused());
    EXPECT_EQ(sparks->ParticleCount(), held);
    EXPECT_EQ(sparks->Time(), at);
    // Compared exactly, since a pause must not move a particle at all.
    EXPECT_EQ(sparks->Particles().front().position, first);

    sparks->Play();
    RunFor(0.2f);
    EXPECT_GT(sparks->Time(), at) << "resumes where it was";
    sparks->Stop();
    EXPECT_TRUE(sparks->IsStopped());
    EXPECT_EQ(sparks->Time(), 0);
    EXPECT_TRUE(sparks->IsAlive()) << "its particles live on";
    // Longer than the lifetime of 1, so even the particle emitted last has died.
    RunFor(1.1f);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    EXPECT_FALSE(sparks->IsAlive());

    sparks->Play();
    RunFor(0.3f);
    sparks->Stop(true);
    EXPECT_EQ(sparks->ParticleCount(), 0) << "a clearing stop";
}

TEST_F(Particles, SimulateGivesWhatPlayingWouldAndLeavesTheSystemPaused)
{
    StartDrawing();
    const Ref<ParticleSystem> played = AddSparks(R"("startLifetime": 3, "gravityModifier": 0.5)");
    RunFor(1.5f);
    // Has the seed and the fields of the played system, but does not play by itself, so that only
    // Simulate moves it on.
    const Ref<ParticleSystem> simulated = AddObject("Other")->AddComponent<ParticleSystem>([](ParticleSystem& added) {
        added.randomSeed = 7;
        added.startLifetime = 3;
        added.gravityModifier = 0.5f;
        added.playOnAwake = false;
    });
    simulated->Simulate(1.5f);
    EXPECT_TRUE(simulated->IsPaused());
    EXPECT_NEAR(simulated->Time(), 1.5f, 0.001f);
    ASSERT_NEAR(simulated->ParticleCount(), played->ParticleCount(), 1);
    // The lifetime of 3 outlasts the run, so the first particle is the oldest in both. The played
    // system's own position is taken off to compare the paths from the emitter.
    EXPECT_THAT(simulated->Particles().front().position,
                IsWithin(0.05f, played->Particles().front().position - played->GetTransform()->Position()));
}

TEST_F(Particles, AOnceOnlySystemStopsEmittingAtTheEndOfItsCycle)
{
    StartDrawing();
    const Ref<ParticleSystem> sparks =
        AddSparks(R"("looping": false, "duration": 0.5, "rateOverTime": 10, "startLifetime": 2)");
    RunFor(1);
    EXPECT_TRUE(sparks->IsStopped());
    // Half a second at 10 a second gives 5. The last is emitted at 0.5 and lives for 2, so all are
    // gone before the 3 seconds are over.
    EXPECT_NEAR(sparks->ParticleCount(), 5, 1);
    RunFor(2);
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(Particles, ParticlesAreDrawnInTheirColourWhereTheyFly)
{
    StartDrawing();
    // With no rate and no play on awake, particles come only from Emit, and a speed of 0 keeps
    // them in the middle.
    AddSparks(R"("startColor": "#00ff00", "startSize": 0.4, "startSpeed": 0, "rateOverTime": 0, "playOnAwake": false)");
    const Ref<ParticleSystem> sparks = Find<ParticleSystem>("Sparks");
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Color::black));
    sparks->Emit(1);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Color::green));
    // 0.4 units reach 20 pixels to each side, from 80 to 120, so 135 lies outside.
    EXPECT_THAT(PixelAt(100, 135), LooksLike(Color::black)) << "a square 40 pixels across";
    sparks->Emit(1);
    sparks->Stop(true);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Color::black));
}
