/*
 * Checks that a saved record's text is accepted by its own type and refused by other types. The
 * parameterised suite repeats its check for each handler in the shared list, installing it in
 * SaveSystem so that the Serializer calls go through it. The JSON tests call the JSON handler
 * directly, with no handler installed, and look at both the returned optional and the error text.
 */
#include "tests/framework/save/SaveFormsSupport.h"

#include "framework/save/SaveSystem.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/ActionListParamData.h"
#include "framework/save/remember/ColliderData.h"
#include "framework/save/remember/MoveableData.h"
#include "framework/save/remember/TrackData.h"
#include "framework/save/remember/VariablesData.h"
#include "framework/save/remember/VisibilityData.h"

#include <gmock/gmock.h>

namespace Ovix
{
namespace
{

using namespace SaveForms;

/// The state components on one object share its constant ID, so each is offered the texts of the others.
class SharedConstantID : public testing::TestWithParam<const iFileFormatHandler*>
{
protected:
    // The handler lives in a static slot of SaveSystem, so a new one is made from the parameter's
    // save method before a test, and TearDown empties the slot to keep it from reaching the next
    // test.
    void SetUp() override { SaveSystem::SetFileFormatHandler(NewForm(GetParam()->GetSaveMethod())); }
    void TearDown() override { SaveSystem::SetFileFormatHandler(nullptr); }
};

INSTANTIATE_TEST_SUITE_P(Forms, SharedConstantID, testing::ValuesIn(all),
                         [](const auto& info) { return info.param->GetSaveMethod(); });

TEST_P(SharedConstantID, AColliderTakesItsOwnTextAndNotTheVisibilityOfTheSameObject)
{
    VisibilityData visibility;
    visibility.objectID = 12;
    visibility.isOn = true;
    ColliderData collider;
    collider.objectID = 12;
    collider.isOn = true;

    // Both records carry the same ID and the same isOn, so nothing but the record's kind can tell
    // the texts apart. A refusal comes back as an empty optional.
    EXPECT_FALSE(Serializer::LoadScriptData<ColliderData>(Serializer::SaveScriptData(visibility)));
    EXPECT_FALSE(Serializer::LoadScriptData<VisibilityData>(Serializer::SaveScriptData(collider)));
    const std::optional<ColliderData> own =
        Serializer::LoadScriptData<ColliderData>(Serializer::SaveScriptData(collider));
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->isOn);
    EXPECT_EQ(own->objectID, 12);
}

TEST(JsonStateTexts, ARecordIsTakenOnlyWithItsMarkerAtTheTopAndNoKeyOfAnotherKind)
{
    struct Case
    {
        const char* text;
        bool taken;
    };
    // The marker here is a top-level isOn. Other fields may be missing, as the second case shows,
    // but a marker nested in another object, quoted inside a string value or wrapped in an array
    // does not count. The isFading key belongs to another kind and rules the text out even with
    // isOn present.
    for (const Case& test : {
             Case{R"({"objectID":3,"savePrevented":false,"isOn":true})", true},
             Case{R"({"isOn":false})", true},
             Case{R"({"objectID":3,"savePrevented":false})", false},
             Case{R"({"objectID":3,"inner":{"isOn":true}})", false},
             Case{R"({"objectID":3,"isOn":true,"isFading":false})", false},
             Case{R"({"objectID":3,"note":"\"isOn\":true"})", false},
             Case{R"([{"isOn":true}])", false},
         })
    {
        // Declared inside the loop, so one case's message cannot be taken for the next one's.
        std::string error;
        EXPECT_EQ(json.LoadScriptData<ColliderData>(test.text, error).has_value(), test.taken) << test.text;
        EXPECT_EQ(error.empty(), test.taken) << test.text;
    }
}

TEST(JsonStateTexts, KindsWithoutAMarkerOfTheirOwnHaveOneNow)
{
    // Holds nothing but fields that other kinds have too, so it cannot say which kind wrote it.
    const std::string bare = R"({"objectID":0,"savePrevented":false})";
    std::string error;
    EXPECT_FALSE(json.LoadScriptData<VariablesData>(bare, error));
    EXPECT_FALSE(json.LoadScriptData<TrackData>(bare, error));
    EXPECT_FALSE(json.LoadScriptData<ActionListParamData>(bare, error));
    // The two kinds hold values of the same form, "1:2", so the key alone has to keep them apart,
    // in both directions.
    EXPECT_FALSE(json.LoadScriptData<VariablesData>(R"({"objectID":0,"paramData":"1:2"})", error));
    EXPECT_FALSE(json.LoadScriptData<ActionListParamData>(R"({"objectID":0,"variablesData":"1:2"})", error));

    const auto variables = json.LoadScriptData<VariablesData>(R"({"objectID":0,"variablesData":"1:2"})", error);
    ASSERT_TRUE(variables) << error;
    EXPECT_EQ(variables->variablesData, "1:2");
}

TEST(JsonStateTexts, AMoveableWithoutItsTrackValueKeepsItsSceneState)
{
    std::string error;
    // The text is refused as a whole, not filled in with a default trackValue, although its other
    // fields could be read. The error names the missing key.
    EXPECT_FALSE(json.LoadScriptData<MoveableData>(R"({"objectID":5,"isOn":true,"LocX":2})", error));
    EXPECT_THAT(error, testing::HasSubstr("trackValue"));
    const auto moveable = json.LoadScriptData<MoveableData>(R"({"objectID":5,"trackValue":0.25})", error);
    ASSERT_TRUE(moveable) << error;
    EXPECT_FLOAT_EQ(moveable->trackValue, 0.25f);
}

} // namespace
} // namespace Ovix
