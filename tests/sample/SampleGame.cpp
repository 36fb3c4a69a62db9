#include "tests/support/EngineTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Capture.h"
#include "engine/render/TextMesh.h"

namespace
{

using SampleGame = EngineTest;

bool IsCloseTo(Engine::Color a, Engine::Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f;
}

/// Within the box from (left, top) to (right, bottom), in pixels from the top left.
int CountPixels(const Engine::CapturedImage& image, int left, int top, int right, int bottom, Engine::Color colour)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += IsCloseTo(image.At(x, y), colour);
    return count;
}

TEST_F(SampleGame, OpensItsHarbourWithASailingBoatATitleAndATune)
{
    CopyContent("sample");
    Start();
    const Engine::Vector3 boatAtStart = Find("Boat")->GetTransform()->Position();
    RunFor(2);

    EXPECT_GT(Engine::Math::Distance(Find("Boat")->GetTransform()->Position(), boatAtStart), 0.5f);
    EXPECT_EQ(Find<Engine::TextMesh>("Title")->text, "Ovix Harbour");
    EXPECT_TRUE(Find<Engine::AudioSource>("Music")->IsPlaying());
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(SampleGame, DrawsTheTitleOverTheSky)
{
    CopyContent("sample");
    Start();
    const Engine::CapturedImage image = Engine::Capture::Frame();
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);

    // The title is centred a little below the top edge, in the colour of the sails, over the sky's top band.
    const Engine::Color title = *Engine::Color::Parse("#f4f1de");
    EXPECT_GT(CountPixels(image, 440, 30, 840, 110, title), 500);
    EXPECT_TRUE(IsCloseTo(image.At(100, 10), *Engine::Color::Parse("#2b3a67")));
}

} // namespace
