/*
 * Checks that a sprite following a tint map takes the map's colour at its own position, blended by
 * the follower's intensity. The fixture lays a two-coloured plane about the origin and puts a
 * white hero over its red half; a test then moves the hero or changes the intensity, runs a frame
 * and reads the sprite's colour. Resetting, saving and loading are checked on the same follower.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/characters/FollowTintMap.h"
#include "framework/characters/TintMap.h"
#include "framework/save/remember/VisibilityData.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::Color;
using Engine::Ref;

namespace
{

/// A tint plane four units wide and two high about the origin, red on its left half and blue on its right.
class TintMapsInPlay : public GameTest
{
public:
    TintMapsInPlay()
    {
        WriteContent("art/tint.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                     R"(<rect width="50" height="100" fill="#ff0000"/>)"
                                     R"(<rect x="50" width="50" height="100" fill="#0000ff"/></svg>)");
    }

    void StartWith(std::string_view follower, std::string_view sceneSettings = R"("tintMap": "Tint")")
    {
        // The hero's x of -1, and 1 later on, fall in the middle of a half, well away from the
        // edge between the colours. Its alpha of 0.4 differs from the opaque art, so a tint that
        // touched alpha would show.
        WriteGameScene("Main",
                       R"({"name": "Tint", "scale": [4, 2, 1], "components": [
                            {"type": "SpriteRenderer", "sprite": "art/tint.svg"},
                            {"type": "TintMap", "tintMapTexture": "art/tint.svg", "disableRenderer": true}]},
                          {"name": "Hero", "position": [-1, 0, 0], "components": [
                            {"type": "SpriteRenderer", "color": [1, 1, 1, 0.4]},)" +
                           std::string(follower) + "]}",
                       sceneSettings);
        Start();
        hero = Find<Engine::SpriteRenderer>("Hero");
        follow = Find<FollowTintMap>("Hero");
    }

    Ref<Engine::SpriteRenderer> hero;
    Ref<FollowTintMap> follow;
};

// Compares the four channels one by one, with room for the rounding of colours in the texture.
MATCHER_P(RgbaNear, expected, "")
{
    return std::abs(arg.r - expected.r) < 0.02f && std::abs(arg.g - expected.g) < 0.02f &&
           std::abs(arg.b - expected.b) < 0.02f && std::abs(arg.a - expected.a) < 0.02f;
}

} // namespace

TEST_F(TintMapsInPlay, ASpriteTakesTheColourUnderItBlendedByIntensityKeepingItsAlpha)
{
    StartWith(R"({"type": "FollowTintMap", "useDefaultTintMap": true, "intensity": 0.5})");
    EXPECT_FALSE(Find<Engine::SpriteRenderer>("Tint")->Enabled()) << "the plane itself is not drawn";

    RunFrame();
    // White blended halfway to red: red stays 1, green and blue drop to 0.5.
    EXPECT_THAT(hero->color, RgbaNear(Color{1, 0.5f, 0.5f, 0.4f}));

    hero->GetTransform()->SetPosition({1, 0, 0});
    RunFrame();
    // The blend starts from white again and not from the last tint; (1, 0.5, 0.5) taken halfway to
    // blue would be (0.5, 0.25, 0.75).
    EXPECT_THAT(hero->color, RgbaNear(Color{0.5f, 0.5f, 1, 0.4f}));

    follow->SetIntensity(0);
    RunFrame();
    EXPECT_THAT(hero->color, RgbaNear(Color{1, 1, 1, 0.4f})) << "no intensity, no tint";
}

TEST_F(TintMapsInPlay, TheModifierMultipliesAndAnIntensityFadeTakesItsTime)
{
    StartWith(R"({"type": "FollowTintMap", "useDefaultTintMap": true, "intensity": 0})");
    Find<TintMap>("Tint")->colorModifier = Color::grey;
    // The second argument is the time the change takes, here one second from 0 to 1.
    follow->SetIntensity(1, 1);
    RunFor(0.5f);
    EXPECT_NEAR(follow->intensity, 0.5f, 0.03f);
    RunFor(0.6f);
    EXPECT_EQ(follow->intensity, 1);
    // The grey modifier halves the red of the map, and at full intensity nothing of the sprite's
    // white is left.
    EXPECT_THAT(hero->color, RgbaNear(Color{0.5f, 0, 0, 0.4f}));
}

TEST_F(TintMapsInPlay, ResettingWhitensButKeepsAlpha_AndALoadRestoresTheIntensity)
{
    StartWith(R"({"type": "FollowTintMap", "useDefaultTintMap": true})");
    RunFrame();
    // The colour is read without a frame in between, since the next one would tint the sprite
    // again.
    follow->ResetTintMap();
    EXPECT_THAT(hero->color, RgbaNear(Color{1, 1, 1, 0.4f}));

    follow->SetIntensity(0.25f, 3);
    // Saved right after the call, when the three-second fade has hardly begun.
    VisibilityData saved = follow->SaveData({});
    EXPECT_TRUE(saved.useDefaultTintMap);
    EXPECT_EQ(saved.tintIntensity, 0.25f) << "the target, not the intensity on the way";

    // Differs from the fade's target of 0.25, so a load that changed nothing would be noticed.
    saved.tintIntensity = 0.5f;
    follow->LoadData(saved);
    EXPECT_EQ(follow->intensity, 0.5f) << "at once";
    RunFrame();
    EXPECT_THAT(hero->color, RgbaNear(Color{1, 0.5f, 0.5f, 0.4f}));
}

TEST_F(TintMapsInPlay, WithoutASceneMapTheFollowerSaysSoAndLeavesTheSpriteWhite)
{
    // The Tint object is in the scene all the same, but the follower wants the scene's default map
    // and does not search for another.
    StartWith(R"({"type": "FollowTintMap", "useDefaultTintMap": true})", "");
    EXPECT_THAT(TakeInfos(), testing::Contains(testing::HasSubstr("Hero cannot find Tint Map to follow!")));
    RunFrame();
    EXPECT_THAT(hero->color, RgbaNear(Color{1, 1, 1, 0.4f}));
}
