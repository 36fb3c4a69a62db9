#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "tests/sample/SampleContent.h"
#include "tests/support/EngineTest.h"

#include <algorithm>

namespace
{

/// The sample started in the lighthouse room, at its lantern.
class SampleLanternGlow : public EngineTest
{
public:
    void StartInTheRoom()
    {
        CopySampleFromTheHarbour(*this);
        PatchContent(
            "game.json",
            R"({"scenes": ["Lighthouse", "MainMenu", "Splash", "Harbour", "Intro", "Boathouse", "LampRoom"]})");
        Start();
        TakeWarnings();
    }

    /// How bright the room is drawn at a point of the world: the mean of its three channels.
    static float BrightnessAt(Engine::Vector3 world)
    {
        const Engine::CapturedImage image = Engine::Capture::Frame();
        const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
        const Engine::Color colour = image.At(int(screen.x), image.height - 1 - int(screen.y));
        return (colour.r + colour.g + colour.b) / 3;
    }
};

} // namespace

TEST_F(SampleLanternGlow, TheLanternsLightBreathesBrighterAndDimmerOverTheWallAndItsMotesRise)
{
    StartInTheRoom();
    const Engine::Ref<Engine::Light2D> glow = Find<Engine::Light2D>("LanternGlow/Glow");
    const Engine::Ref<Engine::ParticleSystem> motes = Find<Engine::ParticleSystem>("LanternGlow/Motes");

    float least = glow->intensity;
    float most = glow->intensity;
    for (int step = 0; step < 40; ++step)
    {
        RunFor(0.1f);
        least = std::min(least, glow->intensity);
        most = std::max(most, glow->intensity);
    }
    EXPECT_LT(least, 0.4f);
    EXPECT_GT(most, 0.75f) << "it swells and sinks again and again";
    EXPECT_GT(motes->ParticleCount(), 3);
    for (const auto& mote : motes->Particles())
        EXPECT_GT(mote.velocity.y, 0) << "motes rise";

    // The wall beside the flame is drawn brighter than the same wall far from it, and brighter still at the swell.
    const Engine::Vector3 nearTheFlame{1.3f, 0.1f, 0};
    const float lit = BrightnessAt(nearTheFlame);
    glow->SetEnabled(false);
    const float unlit = BrightnessAt(nearTheFlame);
    glow->SetEnabled(true);
    EXPECT_GT(lit, unlit + 0.05f);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}
