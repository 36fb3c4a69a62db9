/*
 * Checks saves, options, labels, file names and path nodes as plain text and values, without
 * starting a game. A slot's text is the main record tagged with its form's name, then the divider
 * || and the room records; SaveSystem finds the divider and reads the two sides separately. The
 * format handler it uses is shared static state, so a test that sets one has to put nullptr back
 * before another test runs.
 */
#include "tests/framework/save/SaveFormsSupport.h"

#include "framework/save/OptionsData.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/Serializer.h"
#include "framework/save/SingleLevelData.h"

#include <gmock/gmock.h>

namespace Ovix
{
namespace
{

using namespace SaveForms;
using testing::HasSubstr;
using testing::Not;

/// A slot's text, as the save system writes it, in the form that the game is set to.
class SaveText : public testing::TestWithParam<std::string_view>
{
protected:
    void SetUp() override { SaveSystem::SetFileFormatHandler(NewForm(GetParam())); }
    // Without this the last form would leak into later tests, such as the one that expects the
    // .save extension when no form has been set.
    void TearDown() override { SaveSystem::SetFileFormatHandler(nullptr); }

    // The true asks for the form's name in front of the main record. The rooms carry no tag of
    // their own, so a reader learns the form from the start of the text alone.
    static std::string Slot(const SaveData& save, const std::vector<SingleLevelData>& rooms)
    {
        return SaveSystem::MergeData(Serializer::SerializeObject(save, true),
                                     SaveSystem::FileFormatHandler().SerializeAllRoomData(rooms));
    }
};

INSTANTIATE_TEST_SUITE_P(Forms, SaveText, testing::Values("Binary", "Json", "XML"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(SaveText, ASlotReadsBackAsItsRecordsWithDoubleBarsInTheirText)
{
    SaveData save = Filled<SaveData>();
    // Double bars inside a record would look like the divider if they were written as they are.
    // The first || in the text must still be the divider, and no other may follow it, yet both
    // strings have to come back unchanged.
    save.mainData.runtimeVariablesData = "4:a||b|5:||";
    std::vector<SingleLevelData> rooms{Filled<SingleLevelData>(), Filled<SingleLevelData>()};
    rooms[1].activeLists = "||";
    const std::string text = Slot(save, rooms);

    EXPECT_THAT(text, testing::StartsWith(std::string(GetParam())));
    ASSERT_TRUE(SaveSystem::GetDivider(text));
    EXPECT_EQ(text.find("||"), *SaveSystem::GetDivider(text));
    // The search starts two characters on, just past the divider itself.
    EXPECT_EQ(text.find("||", *SaveSystem::GetDivider(text) + 2), std::string::npos) << "one divider only";

    std::string error;
    const std::optional<SaveData> main = SaveSystem::ExtractMainData(text, &error);
    ASSERT_TRUE(main) << error;
    EXPECT_EQ(Tree(*main), Tree(save));
    const auto readRooms = SaveSystem::ExtractSceneData(text, &error);
    ASSERT_TRUE(readRooms) << error;
    EXPECT_EQ(Tree(*readRooms), Tree(rooms));
}

TEST_P(SaveText, AGameWithoutScenesReadsBackWithNone)
{
    const std::string text = Slot(SaveData{}, {});
    std::string error;
    ASSERT_TRUE(SaveSystem::ExtractMainData(text, &error)) << error;
    const auto rooms = SaveSystem::ExtractSceneData(text, &error);
    ASSERT_TRUE(rooms) << error;
    // No rooms is a successful read with an empty list; an empty optional would mean that the text
    // could not be read.
    EXPECT_TRUE(rooms->empty());
}

TEST_P(SaveText, AnXmlSlotIsReadWhicheverFormTheGameIsSetTo)
{
    SaveData save;
    save.mainData.previousSceneIndex = 4;
    // The XML handler is passed in explicitly, so the text is XML even while Binary or Json is
    // set. Reading has to recognise it from the text, the one exception to the refusal of other
    // forms tested further down.
    const std::string text = SaveSystem::MergeData(Serializer::SerializeObject(save, true, &xml),
                                                   xml.SerializeAllRoomData({SingleLevelData{}}));
    const std::optional<SaveData> main = SaveSystem::ExtractMainData(text);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->mainData.previousSceneIndex, 4);
    const auto rooms = SaveSystem::ExtractSceneData(text);
    ASSERT_TRUE(rooms);
    EXPECT_EQ(rooms->size(), 1u);
}

TEST(SaveTextJson, ScenesAreJoinedByTheRoomDelimiterAndNoneLeaveTheTextEndingInTheDivider)
{
    SingleLevelData first;
    first.sceneNumber = 1;
    SingleLevelData second;
    second.sceneNumber = 2;
    EXPECT_EQ(json.SerializeAllRoomData({first, second}),
              json.SerializeObject(first) + "|ROOMDELIMITER|" + json.SerializeObject(second));
    // With no rooms the divider is still written, as the last two characters, because a text
    // without one is refused.
    const std::string text =
        SaveSystem::MergeData(Serializer::SerializeObject(SaveData{}, true, &json), json.SerializeAllRoomData({}));
    EXPECT_THAT(text, testing::StartsWith("Json{\"mainData\":{\"currentPlayerID\":0,"));
    EXPECT_THAT(text, testing::EndsWith("}||"));
}

TEST(SaveTextJson, AJsonSaveWhoseTextSpeaksOfXmlIsReadAsJson)
{
    SaveSystem::SetFileFormatHandler(NewForm("Json"));
    SaveData save;
    // A search for the XML declaration anywhere in the text would take this save for XML; what
    // counts is how the text begins.
    save.mainData.runtimeVariablesData = "2:<?xml version=\"1.0\"?> is how xml version 1.0 starts";
    const std::string text = SaveSystem::MergeData(Serializer::SerializeObject(save, true), "");
    std::string error;
    const std::optional<SaveData> main = SaveSystem::ExtractMainData(text, &error);
    // Put back before the ASSERT, which leaves the test at once when it fails and would otherwise
    // leave the form set.
    SaveSystem::SetFileFormatHandler(nullptr);
    ASSERT_TRUE(main) << error;
    EXPECT_EQ(main->mainData.runtimeVariablesData, save.mainData.runtimeVariablesData);
}

TEST(SaveTextJson, ASaveOfAnotherFormIsRefusedAndSaysSo)
{
    SaveSystem::SetFileFormatHandler(NewForm("Json"));
    const std::string text = SaveSystem::MergeData(Serializer::SerializeObject(SaveData{}, true, &binary), "");
    std::string error;
    // The error has to name the form that was found, so that a player's log tells why the save was
    // refused.
    EXPECT_FALSE(SaveSystem::ExtractMainData(text, &error));
    EXPECT_THAT(error, HasSubstr("Binary"));
    EXPECT_FALSE(SaveSystem::ExtractMainData("", &error));
    EXPECT_FALSE(SaveSystem::ExtractMainData("Json{}", &error)) << "no divider";
    SaveSystem::SetFileFormatHandler(nullptr);
}

TEST(Options, AProfileReadsInItsOwnFormAndAnotherFormGivesTheDefaults)
{
    SaveSystem::SetFileFormatHandler(NewForm("Json"));
    OptionsData options(3);
    options.language = 2;
    options.saveFileNames = "1:Harbour*COLON* dusk";
    const std::optional<OptionsData> tagged =
        Serializer::DeserializeOptionsData(Serializer::SerializeObject(options, true));
    const std::optional<OptionsData> untagged =
        Serializer::DeserializeOptionsData(Serializer::SerializeObject(options, false));
    // Tagged as Binary while Json is set. Options of another form still count as read but give the
    // defaults, whereas a slot in the same state is refused.
    const std::optional<OptionsData> other =
        Serializer::DeserializeOptionsData(Serializer::SerializeObject(options, true, &binary));
    SaveSystem::SetFileFormatHandler(nullptr);

    ASSERT_TRUE(tagged && untagged && other);
    EXPECT_EQ(Tree(*tagged), Tree(options));
    EXPECT_EQ(Tree(*untagged), Tree(options));
    EXPECT_EQ(Tree(*other), Tree(OptionsData()));
    EXPECT_EQ(OptionsData().label, "Profile 1");
    // The label counts from one: ID 3 is "Profile 4", and the default options are "Profile 1".
    EXPECT_EQ(options.label, "Profile 4");
}

TEST(SaveFileLabels, BarsAndColonsAreEscapedForSavingAndRestoredOnReading)
{
    SaveFile slot(2, 0, "Dusk | harbour: gull", "", false, {}, "", 0);
    // Bars and colons separate entries in stored lists, as in "1:Harbour*COLON* dusk", so a label
    // that held them raw would be split in the wrong place.
    EXPECT_EQ(slot.GetSafeLabel(), "Dusk *PIPE* harbour*COLON* gull");
    SaveFile copy = slot;
    copy.SetLabel(slot.GetSafeLabel());
    EXPECT_EQ(copy.label, "Dusk | harbour: gull");
}

TEST(SaveFileLabels, TheSortKeyCountsDownFromTheWriteTime)
{
    EXPECT_EQ(SaveFile(1, 0, "", "", false, {}, "", 0).updatedTime, 0);
    EXPECT_EQ(SaveFile(1, 0, "", "", false, {}, "", -5).updatedTime, 0);
    // A write time of 1000 gives 199999000, and later times give smaller keys. Zero and negative
    // times give 0 instead, which marks a slot without a usable time.
    EXPECT_EQ(SaveFile(1, 0, "", "", false, {}, "", 1000).updatedTime, 200000000 - 1000);
}

TEST(SlotFileNames, WithoutProfilesASlotIsNamedByItsIDAndTheFormGivesTheExtension)
{
    // No settings are loaded here, so profiles are off and the profile ID 1 is left out of the
    // name.
    EXPECT_EQ(SaveSystem::GenerateSaveSuffix(3, 1), "_3");
    EXPECT_EQ(SaveSystem::GetSaveExtension(), ".save");
    SaveSystem::SetFileFormatHandler(NewForm("Json"));
    EXPECT_EQ(SaveSystem::GetSaveExtension(), ".savj");
    SaveSystem::SetFileFormatHandler(nullptr);
}

TEST(PathData, NodesAreWrittenAsCoordinatesAndReadBackSkippingShortRecords)
{
    const std::vector<Vector3> nodes{Vector3(1.5f, -2, 0), Vector3(0.1f, 3, 1e-5f)};
    const std::string text = Serializer::CreatePathData(nodes);
    // Coordinates are joined by colons and nodes by bars, in the shortest form that reads back to
    // the same float: 0.1f is "0.1", and 1e-5f takes an exponent.
    EXPECT_EQ(text, "1.5:-2:0|0.1:3:1E-05");
    EXPECT_EQ(Serializer::ReadPathData(text), nodes);
    EXPECT_TRUE(Serializer::ReadPathData("").empty());
    // "1:2" has only two coordinates and is dropped, while "x:4:5" has three and is kept, with the
    // unreadable x as 0.
    EXPECT_EQ(Serializer::ReadPathData("1:2|x:4:5").size(), 1u);
    EXPECT_EQ(Serializer::ReadPathData("1:2|x:4:5")[0], Vector3(0, 4, 5));
    EXPECT_EQ(Serializer::CreatePathData({}), "");
}

} // namespace
} // namespace Ovix
