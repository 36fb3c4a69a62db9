/*
 * Checks the opening scene by what can be seen and heard. One test advances the game while pulling
 * sound from a loopback device and looks for movement, text and a tune; the other captures a frame
 * and compares pixels by colour, with a tolerance.
 */
#include "tests/sample/SampleContent.h"
#include "tests/support/EngineTest.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Capture.h"
#include "engine/render/TextMesh.h"

namespace
{

using SampleGame = EngineTest;

bool IsCloseTo(Engine::Color a, Engine::Color b)
{
    // The limit is on the sum of the three differences: 0.03 off in each channel gives 0.09 and
    // passes, 0.04 gives 0.12 and fails. Alpha is ignored.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f;
}

/// Within the box from (left, top) to (right, bottom), in pixels from the top left.
int CountPixels(const Engine::CapturedImage& image, int left, int top, int right, int bottom, Engine::Color colour)
{
    int count = 0;
    // The right and bottom edges are left out, so a box from 440 to 840 is 400 pixels wide.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += IsCloseTo(image.At(x, y), colour);
    return count;
}

TEST_F(SampleGame, OpensItsHarbourWithASailingBoatATitleAndATune)
{
    CopySampleFromTheHarbour(*this);
    ASSERT_TRUE(TryLoad());
    constexpr int rate = 48000;
    Engine::AudioSystem::Get().UseDevice(Engine::AudioDevice::OpenLoopback(rate));
    Engine::AudioDevice* device = Engine::AudioSystem::Get().Device();
    ASSERT_TRUE(device);
    RunFrame();
    const Engine::Vector3 boatAtStart = Find("Boat")->GetTransform()->Position();
    float loudest = 0;
    std::vector<float> mixed;
    for (int frame = 0; frame < 20; ++frame)
    {
        RunFrame(0.1f);
        mixed.clear();
        // Sound keeps pace with the game: a step of 0.1 at 48000 samples a second is 4800, and 20
        // steps make two seconds.
        device->Render(rate / 10, mixed);
        for (const float sample : mixed)
            loudest = std::max(loudest, std::abs(sample));
    }

    EXPECT_GT(Engine::Math::Distance(Find("Boat")->GetTransform()->Position(), boatAtStart), 0.5f);
    EXPECT_EQ(Find<Engine::TextMesh>("Title")->text, "Ovix Harbour");
    const Engine::Ref<Engine::AudioSource> music = Find<Engine::AudioSource>("_Music");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_GT(loudest, 0.01f) << "the tune is heard";
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(SampleGame, DrawsTheTitleOverTheSky)
{
    CopySampleFromTheHarbour(*this);
    Start();
    const Engine::CapturedImage image = Engine::Capture::Frame();
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);

    // The title is centred a little below the top edge, in the colour of the sails, over the night sky's top band.
    const Engine::Color title = *Engine::Color::Parse("#f4f1de");
    // The box holds 400 by 80, or 32000 pixels, and is centred on x = 640, the middle of the
    // image.
    EXPECT_GT(CountPixels(image, 440, 30, 840, 110, title), 500);
    EXPECT_TRUE(IsCloseTo(image.At(100, 10), *Engine::Color::Parse("#0b1320")));
}

} // namespace
