/*
 * Checks the parts of saving that need a running game: finding objects by their constant IDs, and
 * the settings' choice of form and slot name. The fixture writes the Main scene before Start loads
 * it, with one object that has an ID, one whose ConstantID component has no number and one without
 * the component. The lookups turn objects into IDs and back, and 0 stands for an object that
 * cannot be saved.
 */
#include "tests/support/GameTest.h"

#include "engine/platform/Preferences.h"
#include "framework/core/SettingsManager.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/Serializer.h"

#include <gmock/gmock.h>

namespace Ovix
{
namespace
{

class SavesInPlay : public GameTest
{
protected:
    SavesInPlay()
    {
        WriteGameScene("Main", R"({"name": "Door", "components": [{"type": "ConstantID", "constantID": 41}]},
                                  {"name": "Unnumbered", "components": [{"type": "ConstantID"}]},
                                  {"name": "Plain"})");
    }
};

TEST_F(SavesInPlay, AnObjectIsSavedByItsConstantIDAndOneWithoutIsNamedInAWarning)
{
    Start();
    // Taking this warning also empties the list, so the later checks see only what the lookups
    // log.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("No Player found"))) << "a scene without one";
    EXPECT_EQ(Serializer::GetConstantID(Find("Door")), 41);
    EXPECT_EQ(Serializer::GetConstantID(Find("Door")->GetTransform()), 41);
    EXPECT_EQ(Serializer::returnConstantID(41), Find<ConstantID>("Door"));
    EXPECT_EQ(Serializer::GetGameObjectComponent<ConstantID>(41, Find("Door")), Find<ConstantID>("Door"));
    // An ID that is not in the scene gives an empty reference and logs nothing.
    EXPECT_FALSE(Serializer::GetGameObjectComponent<ConstantID>(42, Find("Door")));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());

    // The false turns the warning off; the answer is 0 either way.
    EXPECT_EQ(Serializer::GetConstantID(Find("Plain"), false), 0);
    EXPECT_EQ(Serializer::GetConstantID(Find("Unnumbered"), false), 0);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    EXPECT_EQ(Serializer::GetConstantID(Find("Plain")), 0);
    EXPECT_EQ(Serializer::GetConstantID(Find("Unnumbered")), 0);
    // An empty reference also gives 0 but adds no warning, so the list below has just two entries,
    // one for each real object.
    EXPECT_EQ(Serializer::GetConstantID(Engine::Ref<GameObject>()), 0);
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr("GameObject Plain was not saved because it does not have a "
                                                        "'Constant ID' script"),
                                     testing::HasSubstr("GameObject Unnumbered was not saved because it does not "
                                                        "have a Constant ID number.")));
}

TEST_F(SavesInPlay, TheSettingsChooseJsonAndProfilesNameTheSlot)
{
    PatchManager("SettingsManager", R"({"useJsonSerialization": true, "useProfiles": true, "saveFileName": "Game"})");
    Start();
    EXPECT_EQ(SaveSystem::FileFormatHandler().GetSaveMethod(), "Json");
    // Set to a profile other than the one passed next, which shows that a given profile ID wins:
    // "Game" + "_3_1" + ".savj". Without one the suffix takes the active profile, 2.
    Engine::Preferences::SetInt("Ovix_ActiveProfile", 2);
    EXPECT_EQ(GetSettings()->SavePrefix() + SaveSystem::GenerateSaveSuffix(3, 1) + SaveSystem::GetSaveExtension(),
              "Game_3_1.savj");
    EXPECT_EQ(SaveSystem::GenerateSaveSuffix(3), "_3_2") << "the active profile";
}

TEST_F(SavesInPlay, WithoutTheJsonSwitchTheBinaryFormIsTheDefault)
{
    Start();
    EXPECT_EQ(SaveSystem::FileFormatHandler().GetSaveMethod(), "Binary");
    EXPECT_EQ(SaveSystem::GenerateSaveSuffix(3, 1), "_3");
}

} // namespace
} // namespace Ovix
