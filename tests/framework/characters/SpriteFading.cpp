/*
 * Checks that SpriteFader moves a sprite's alpha at an even rate and reports whether it is still
 * at work. A test builds a scene with one object, Ghost, starts a fade and lets game time run
 * before it reads the alpha. The duration given is for the whole way between 0 and 1, so a fade
 * over part of it ends sooner.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/CameraEnums.h"
#include "framework/characters/SpriteFader.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using Engine::Ref;

namespace
{

class SpriteFading : public GameTest
{
public:
    void StartWithSprite(std::string_view renderer = R"({"type": "SpriteRenderer"})")
    {
        WriteGameScene("Main",
                       fmt::format(R"({{"name": "Ghost", "components": [{}, {{"type": "SpriteFader"}}]}})", renderer));
        Start();
        fader = Find<SpriteFader>("Ghost");
        sprite = Find<Engine::SpriteRenderer>("Ghost");
    }

    Ref<SpriteFader> fader;
    Ref<Engine::SpriteRenderer> sprite;
};

} // namespace

TEST_F(SpriteFading, ASpriteThatNeverFadedIsNotFading)
{
    StartWithSprite();
    EXPECT_FALSE(fader->isFading) << "else a save would record a fade-in, and a load show it opaque";
}

TEST_F(SpriteFading, AFadeOutRunsEvenlyToNothing)
{
    StartWithSprite();
    fader->Fade(FadeType::fadeOut, 2);
    EXPECT_TRUE(fader->isFading);
    // Alpha moves in frame steps, so values on the way get a tolerance. Once the two seconds are
    // over it has to be exactly 0.
    RunFor(1);
    EXPECT_NEAR(fader->GetAlpha(), 0.5f, 0.03f);
    RunFor(1.1f);
    EXPECT_EQ(fader->GetAlpha(), 0);
    EXPECT_FALSE(fader->isFading);
}

TEST_F(SpriteFading, AFadeFromAPartialAlphaGoesOnAtTheSameRate)
{
    StartWithSprite();
    fader->SetAlpha(0.5f);
    // Two seconds for the whole range is 0.5 a second. The missing half takes one second, so alpha
    // is 0.75 after 0.5 s and 1 before 1.1 s.
    fader->Fade(FadeType::fadeIn, 2);
    EXPECT_NEAR(fader->GetAlpha(), 0.5f, 1e-4f) << "it starts where it was";
    RunFor(0.5f);
    EXPECT_NEAR(fader->GetAlpha(), 0.75f, 0.03f);
    RunFor(0.6f);
    EXPECT_EQ(fader->GetAlpha(), 1);
    EXPECT_FALSE(fader->isFading);

    // The third argument sets the alpha to start from, although the sprite is opaque by now: 0.25
    // - 0.25 * 0.5 = 0.125.
    fader->Fade(FadeType::fadeOut, 2, 0.25f);
    RunFor(0.25f);
    EXPECT_NEAR(fader->GetAlpha(), 0.125f, 0.03f);
    RunFor(0.35f);
    EXPECT_EQ(fader->GetAlpha(), 0);
}

TEST_F(SpriteFading, AHiddenSpriteFadesInFromNothingAndAnInstantFadeEndsAtOnce)
{
    StartWithSprite(R"({"type": "SpriteRenderer", "enabled": false, "color": "#ff0000"})");
    // The colour itself is opaque, but a disabled sprite counts as invisible, so the fade enables
    // it and starts at 0.
    fader->Fade(FadeType::fadeIn, 1);
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_NEAR(fader->GetAlpha(), 0, 1e-4f);
    RunFor(0.5f);
    EXPECT_NEAR(fader->GetAlpha(), 0.5f, 0.03f);
    EXPECT_EQ(sprite->color.r, 1) << "the colour stays";
    EXPECT_EQ(sprite->color.g, 0);

    // Cuts in while the fade-in is only halfway.
    fader->Fade(FadeType::fadeOut, 0);
    EXPECT_EQ(fader->GetAlpha(), 0);
    EXPECT_FALSE(fader->isFading);
    RunFor(0.2f);
    EXPECT_EQ(fader->GetAlpha(), 0) << "the stopped fade-in does not come back";
}
