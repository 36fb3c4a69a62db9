#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "framework/characters/Char.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/core/SettingsManager.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using Engine::Vector3;

namespace
{

/// What a character takes from its object and its children when it wakes.
class CharacterWakeUp : public GameTest
{
protected:
    /// "Hero": `object` holds its fields besides its name and components, `components` those before its Char,
    /// `charFields` the Char's own; `more` follows the hero in the scene.
    Ref<Char> StartWithHero(std::string_view object, std::string_view components, std::string_view charFields = {},
                            std::string_view more = {})
    {
        WriteGameScene("Main", fmt::format(R"({{"name": "Hero", {} "components": [{}
                {{"type": "Char", "animationEngine": "Legacy"{}}}]}}{})",
                                           object, components, charFields, more));
        Start();
        TakeWarnings(); // the scene has no player
        return Find<Char>("Hero");
    }
};

} // namespace

TEST_F(CharacterWakeUp, ACapsuleCastsTheWallRayFromItsCentreAndSkin)
{
    // A wall whose face stands 0.6 in front of the character, from a height of 0.5 up.
    const Ref<Char> hero = StartWithHero("", R"({"type": "CapsuleCollider", "center": [0, 1, 0], "radius": 0.25},)", {},
                                         R"(, {"name": "Wall", "position": [0, 1.5, 1.6], "scale": [4, 2, 2],
                                              "components": [{"type": "BoxCollider"}]})");
    EXPECT_EQ(hero->wallRayOrigin, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(hero->wallRayForward, 0.25f);

    // From the capsule's skin at (0, 1, 0.25) the half-unit ray meets the wall 0.35 along.
    RunFor(2);
    EXPECT_NEAR(hero->wallReductionFactor, 0.7f, 0.02f);
}

TEST_F(CharacterWakeUp, ASortingMapFollowerScalesTheCharacterFromOneAndIsTakenFromTheSpriteChildFirst)
{
    constexpr std::string_view children = R"("scale": [2, 2, 2], "children": [
        {"name": "Badge", "components": [{"type": "FollowSortingMap"}]},
        {"name": "Sprite", "components": [{"type": "FollowSortingMap"}]}],)";
    const struct
    {
        std::string_view charFields;
        const char* follower;
    } cases[] = {{"", "Hero/Badge"}, {R"(, "spriteChild": "Hero/Sprite")", "Hero/Sprite"}};
    for (const auto& test : cases)
    {
        const Ref<Char> hero = StartWithHero(children, "", test.charFields);
        EXPECT_EQ(hero->originalScale, Vector3(1, 1, 1));
        EXPECT_EQ(hero->GetTransform()->LocalScale(), Vector3(1, 1, 1));
        EXPECT_EQ(hero->followSortingMap, Find<FollowSortingMap>(test.follower)) << test.charFields;
        Stop();
    }
}

TEST_F(CharacterWakeUp, TheSpeechSourceIsRoutedToTheSpeechGroup)
{
    WriteContent("audio/Speech.json", R"({"type": "AudioMixerGroup", "volumeParameter": "SpeechVolume"})");
    PatchManager("SettingsManager",
                 R"({"volumeControl": "AudioMixerGroups", "speechMixerGroup": "audio/Speech.json"})");
    const Ref<Char> hero = StartWithHero("", R"({"type": "AudioSource"},)");
    EXPECT_EQ(hero->speechAudioSource->outputAudioMixerGroup, GetSettings()->speechMixerGroup);
}

TEST_F(CharacterWakeUp, SpeechAppearsAboveTheCapsuleOrAtTheCharacterWithoutOne)
{
    const struct
    {
        std::string_view object;
        std::string_view components;
        Vector3 anchor;
    } cases[] = {
        {R"("position": [1, 0, 3],)", "", {1, 0, 3}},
        {R"("position": [1, 0, 3], "scale": [1, 2, 1],)", R"({"type": "CapsuleCollider", "height": 1.5},)", {1, 3, 3}},
    };
    for (const auto& test : cases)
    {
        const Ref<Char> hero = StartWithHero(test.object, test.components);
        EXPECT_THAT(hero->GetSpeechWorldPosition(), IsNear(test.anchor)) << test.components;
        Stop();
    }
}
