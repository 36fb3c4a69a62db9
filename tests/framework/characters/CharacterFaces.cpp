/*
 * Starts a small game around one speaking character and checks what it shows and sounds like:
 * expression, portrait, line colour, lip sync, head turning, voice volume and translated name.
 * Art, manager settings and the scene are written before the game starts, so a test hands its
 * settings to the start helper instead of changing them later. Tests that need another scene write
 * and start it themselves.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "framework/characters/Char.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Speech.h"
#include "framework/interface/SpeechManager.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using testing::HasSubstr;

namespace
{

/// A character "Hero" with a portrait of its own and two expressions, one of which has a portrait.
class CharacterFaces : public GameTest
{
protected:
    void StartWithHero(std::string_view speechManager = "{}")
    {
        for (const char* colour : {"red", "blue"})
            WriteContent(fmt::format("art/{}.svg", colour),
                         fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                     R"(<rect width="8" height="8" fill="{}"/></svg>)",
                                     colour));
        PatchManager("SpeechManager", speechManager);
        // "Sad" has no portrait on purpose, so that the fallback to the character's own can be
        // seen. "Lamp" at x = 3 is there for the head-turning test.
        WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "Char",
            "speechColor": [1, 0, 0, 1],
            "portraitIcon": {"texture": "art/red.svg"},
            "expressions": [{"ID": 0, "label": "Happy", "portraitIcon": {"texture": "art/blue.svg"}},
                            {"ID": 1, "label": "Sad"}]}]},
            {"name": "Lamp", "position": [3, 0, 0]})");
        Start();
        // Taking the warnings here empties the list, so a later exact check sees just what the
        // test itself caused.
        TakeWarnings(); // the scene has no player
        hero = Find<Char>("Hero");
    }

    Ref<Engine::Texture> Art(const char* colour)
    {
        return Engine::Assets::Load<Engine::Texture>(fmt::format("art/{}.svg", colour));
    }

    Ref<Char> hero;
};

} // namespace

TEST_F(CharacterFaces, AnExpressionWithAPortraitReplacesTheCharactersOwn)
{
    StartWithHero();
    // 99 is the ID for no expression, and "None" is matched in either case. An unknown label gives
    // 0, which is also the ID of "Happy", so the result alone does not tell a match from a miss.
    for (const auto& [label, id] : {std::pair{"Happy", 0}, {"Sad", 1}, {"None", 99}, {"none", 99}, {"Angry", 0}})
        EXPECT_EQ(hero->GetExpressionID(label), id) << label;

    EXPECT_EQ(hero->GetPortrait().texture, Art("red"));
    hero->SetExpression(0);
    EXPECT_EQ(hero->GetExpressionID(), 0);
    EXPECT_EQ(hero->GetPortrait().texture, Art("blue"));

    hero->SetExpression(1);
    EXPECT_EQ(hero->CurrentExpression()->label, "Sad");
    EXPECT_EQ(hero->GetPortrait().texture, Art("red")) << "an expression without a picture keeps the character's";

    hero->SetExpression(7);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("Cannot find expression with ID=7 on character Hero")));
    EXPECT_EQ(hero->CurrentExpression()->label, "Sad") << "an unknown ID changes nothing";

    // No expression in the list has the ID 99 either, but unlike 7 it is accepted and leaves no
    // current expression.
    hero->SetExpression(99);
    EXPECT_EQ(hero->CurrentExpression(), nullptr);
}

TEST_F(CharacterFaces, ALineShowsItsSpeakersColourAndPortraitAndClearsTheExpression)
{
    StartWithHero(R"({"resetExpressionsEachLine": true})");
    // "Happy" would give the line the blue portrait. Red below shows that the expression is
    // cleared before the line's portrait is read.
    hero->SetExpression(0);
    const std::shared_ptr<Speech> line = VaraZirizev::GetDialog()->StartDialog(hero, "Hello", false, -1, false);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(hero->CurrentExpression(), nullptr);
    EXPECT_EQ(line->GetColour(), Color::red);
    EXPECT_EQ(line->GetPortrait(), Art("red"));
    EXPECT_FALSE(line->IsAnimating());

    // A line without a speaker falls back to white and has no portrait.
    const std::shared_ptr<Speech> narration = VaraZirizev::GetDialog()->StartDialog({}, "Meanwhile", false, -1, false);
    EXPECT_EQ(narration->GetColour(), Color::white);
    EXPECT_FALSE(narration->GetPortrait());
}

TEST_F(CharacterFaces, ALineLipSyncsItsSpeakerFromItsTextUntilItStops)
{
    StartWithHero(R"({"lipSyncMode": "FromSpeechText", "lipSyncOutput": "PortraitAndGameObject",
                      "phonemes": ["", "a/e", "o/u"]})");
    VaraZirizev::GetDialog()->StartDialog(hero, "oh", false, -1, false);
    EXPECT_TRUE(hero->isLipSyncing);
    EXPECT_TRUE(hero->LipSyncGameObject());
    ASSERT_FALSE(hero->lipSyncShapes.empty());
    hero->lipSyncShapes.erase(hero->lipSyncShapes.begin()); // past the rest shape that starts every line
    ASSERT_FALSE(hero->lipSyncShapes.empty());
    // The "o" of "oh" is found in "o/u", entry 2 of the phonemes. That is the last index of the
    // three entries, so the normalised value is 1.
    EXPECT_EQ(hero->GetLipSyncFrame(), 2);
    EXPECT_FLOAT_EQ(hero->GetLipSyncNormalised(), 1);

    hero->StopSpeaking();
    EXPECT_FALSE(hero->isLipSyncing);
    EXPECT_EQ(hero->GetLipSyncFrame(), 0);
    EXPECT_EQ(hero->GetLipSyncNormalised(), 0);
}

TEST_F(CharacterFaces, AHotspotDoesNotTakeTheHeadFromAScriptedTarget)
{
    StartWithHero();
    const Ref<Transform> lamp = Find("Lamp")->GetTransform();
    int raised = 0;
    // The handler captures the counter by reference, so the counter is declared first and outlives
    // the subscription.
    const auto subscription =
        EventManager::OnSetHeadTurnTarget.Subscribe([&](Ref<Char>, Ref<Transform>, Vector3, bool) { ++raised; });

    hero->SetHeadTurnTarget(lamp, {0, 1, 0}, false, HeadFacing::Manual);
    // The lamp's position (3, 0, 0) plus the offset (0, 1, 0).
    EXPECT_EQ(hero->GetHeadTurnTarget(), Vector3(3, 1, 0));
    hero->SetHeadTurnTarget(lamp, {0, 1, 0}, false, HeadFacing::Manual);
    EXPECT_EQ(raised, 1) << "the same target again is no news";

    // A hotspot may not replace a manual target, so this call leaves the lamp in place.
    hero->SetHeadTurnTarget(hero->GetTransform(), {}, false, HeadFacing::Hotspot);
    EXPECT_EQ(hero->headTurnTarget, lamp);

    hero->ClearHeadTurnTarget(true, HeadFacing::Hotspot);
    EXPECT_EQ(hero->headFacing, HeadFacing::Manual) << "only a target of that kind is cleared";
    // Without a kind, the call clears whatever target is held.
    hero->ClearHeadTurnTarget(true);
    EXPECT_EQ(hero->GetHeadTurnTarget(), Vector3(0, 0, 0));
}

TEST_F(CharacterFaces, TheSpeechVolumeReachesTheVoiceSourceNamedInContent)
{
    WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "AudioSource"},
        {"type": "Char", "speechAudioSource": "Hero/Voice"}],
        "children": [{"name": "Voice", "components": [{"type": "AudioSource"}]}]})");
    Start();
    TakeWarnings(); // the scene has no player
    const Ref<Char> speaker = Find<Char>("Hero");
    const Ref<Engine::AudioSource> voice = Find<Engine::AudioSource>("Hero/Voice");
    ASSERT_EQ(speaker->speechAudioSource, voice) << "the source on the object only stands in when none is named";

    // Only the named child source may follow the speech volume; the one on the character's own
    // object keeps its volume of 1.
    speaker->SetSpeechVolume(0.25f);
    EXPECT_FLOAT_EQ(voice->volume, 0.25f);
    EXPECT_FLOAT_EQ(speaker->GetComponent<Engine::AudioSource>()->volume, 1);
}

TEST_F(CharacterFaces, ANameIsTranslatedOnlyWhileCharacterNamesAreTranslatable)
{
    // The text types are a bit mask: with bit 10 set the character's name is translated, with bit
    // 0 alone it stays as written.
    const struct
    {
        int textTypes;
        const char* name;
    } cases[] = {{1 << 10, "Héros"}, {1, "Hero"}};
    for (const auto& test : cases)
    {
        StartWithHero(fmt::format(R"({{"languages": ["English", "French"], "translatableTextTypes": {},
            "lines": [{{"lineID": 7, "text": "Hero", "textType": "Character", "translationText": ["Héros"]}}]}})",
                                  test.textTypes));
        hero->SetName("Hero", 7);
        // Language 0 is the original text. Language 1, French, reads the first entry of the line's
        // translations, found through the line ID 7.
        EXPECT_EQ(hero->GetName(0), "Hero");
        EXPECT_EQ(hero->GetName(1), test.name) << test.textTypes;
        Stop();
    }
}
