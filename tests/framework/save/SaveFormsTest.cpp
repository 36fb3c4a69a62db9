/*
 * Checks that the Binary, Json and XML handlers write records and read them back without loss.
 * EveryForm runs its tests once for each shared handler, mostly on records that Filled sets
 * through the field table, and compares both sides as JSON trees. Other tests feed in values that
 * text formats tend to damage: NaN, broken UTF-8, blanks and line ends. The TextForms tests look
 * at the written text itself, for the shape of floats and the order of keys.
 */
#include "tests/framework/save/SaveFormsSupport.h"

#include "framework/save/OptionsData.h"
#include "framework/save/SaveData.h"
#include "framework/save/SelectiveLoad.h"
#include "framework/save/SingleLevelData.h"
#include "framework/save/remember/ActionListParamData.h"
#include "framework/save/remember/AnimatorData.h"
#include "framework/save/remember/ColliderData.h"
#include "framework/save/remember/ContainerData.h"
#include "framework/save/remember/ConversationData.h"
#include "framework/save/remember/FootstepSoundData.h"
#include "framework/save/remember/HotspotData.h"
#include "framework/save/remember/MaterialData.h"
#include "framework/save/remember/MoveableData.h"
#include "framework/save/remember/NPCData.h"
#include "framework/save/remember/NameData.h"
#include "framework/save/remember/NavMesh2DData.h"
#include "framework/save/remember/ParticleSystemData.h"
#include "framework/save/remember/ShapeableData.h"
#include "framework/save/remember/SoundData.h"
#include "framework/save/remember/TimelineData.h"
#include "framework/save/remember/TrackData.h"
#include "framework/save/remember/TransformData.h"
#include "framework/save/remember/TriggerData.h"
#include "framework/save/remember/VariablesData.h"
#include "framework/save/remember/VideoPlayerData.h"
#include "framework/save/remember/VisibilityData.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cmath>

namespace Ovix
{
namespace
{

using namespace SaveForms;

class EveryForm : public testing::TestWithParam<const iFileFormatHandler*>
{
protected:
    // Refers to one of the handlers defined in the support header, which outlive the tests and are
    // only borrowed here.
    const iFileFormatHandler& form = *GetParam();

    /// Writes a record with every field set and reads it back as the same kind, as a state component would.
    template <class T>
    void ExpectRoundTrip()
    {
        // Filled starts a new count for each record, so the values are the same on each run. The
        // record itself takes number 1, so an Int reached second gets 2000 and one reached third
        // gets -3.
        const T record = Filled<T>();
        const std::string text = form.SerializeObject(record);
        std::string error;
        const std::optional<T> read = form.LoadScriptData<T>(text, error);
        ASSERT_TRUE(read) << Engine::TypeOf<T>().name << ": " << error << "\n" << text;
        EXPECT_EQ(Tree(*read), Tree(record)) << Engine::TypeOf<T>().name;
    }

    // The types run in the order given. A failed ASSERT leaves only the ExpectRoundTrip of its own
    // type, so the types after it are still tried.
    template <class... T>
    void ExpectRoundTrips()
    {
        (ExpectRoundTrip<T>(), ...);
    }
};

// Each instance is named by its handler's save method, so the three names have to differ.
INSTANTIATE_TEST_SUITE_P(Forms, EveryForm, testing::ValuesIn(all),
                         [](const auto& info) { return info.param->GetSaveMethod(); });

TEST_P(EveryForm, EveryRecordReadsBackWithEveryField)
{
    ExpectRoundTrips<SaveData, MainData, PlayerData, SingleLevelData, ScriptData, OptionsData, SelectiveLoad>();
    ExpectRoundTrips<ActionListParamData, AnimatorData, ColliderData, ContainerData, ConversationData,
                     FootstepSoundData, HotspotData, MaterialData, MoveableData, NPCData, NameData, NavMesh2DData,
                     ParticleSystemData, ShapeableData, SoundData, TimelineData, TrackData, TransformData, TriggerData,
                     VariablesData, VideoPlayerData, VisibilityData>();
}

TEST_P(EveryForm, SceneListsReadBackWholeAndEmpty)
{
    // The default room between two filled ones shows whether a room with nothing set keeps its
    // place in the list.
    const std::vector<SingleLevelData> rooms{Filled<SingleLevelData>(), SingleLevelData{}, Filled<SingleLevelData>()};
    std::string error;
    const auto read = form.DeserializeAllRoomData(form.SerializeAllRoomData(rooms), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(Tree(*read), Tree(rooms));

    // An empty list has to come back as a list with no rooms, which is different from the empty
    // optional that stands for a failed read.
    const auto none = form.DeserializeAllRoomData(form.SerializeAllRoomData({}), error);
    ASSERT_TRUE(none) << error;
    EXPECT_TRUE(none->empty());
}

TEST_P(EveryForm, NaNAndInvalidTextAreSavedWithoutFault)
{
    MainData main;
    main.timeScale = std::nanf("");
    // \xC3 opens a two-byte UTF-8 sequence that the colon breaks off, and \xFF and \xFE never
    // occur in UTF-8.
    main.runtimeVariablesData = "1:caf\xC3:\xFF\xFE end";
    // The length is given because a string built from the literal alone would end at the null
    // character, after "nul".
    main.customTokenData = std::string("nul\0inside", 10);
    std::string error;
    const std::optional<MainData> read = form.DeserializeObject<MainData>(form.SerializeObject(main), error);
    ASSERT_TRUE(read) << error;
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(read->timeScale));
    // Only the two ends of the text are compared, which leaves each form free in what it makes of
    // the invalid bytes.
    EXPECT_THAT(read->runtimeVariablesData, testing::EndsWith(" end"));
    EXPECT_THAT(read->runtimeVariablesData, testing::StartsWith("1:caf"));
}

TEST_P(EveryForm, BlanksAndLineEndsInTextAreKept)
{
    // XML parsers turn a plain \r\n into \n, and many drop text made of blanks alone, so such text
    // needs care when written.
    for (const std::string& data : {std::string("   "), std::string("\r\n"), std::string("\t \n"), std::string()})
    {
        std::string error;
        const auto read = form.LoadScriptData<ScriptData>(form.SerializeObject(ScriptData(3, data)), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->data, data);
    }
}

TEST(TextForms, FloatsAreWrittenShortAndWithAPointWhateverTheLocale)
{
    // A locale with a decimal comma, where the machine has one.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The first locale the machine accepts is used. If it has none of them, the calls change
    // nothing and the test runs in the locale it started with.
    for (const char* comma : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_ALL, comma))
            break;
    MainData main;
    main.timeScale = 0.9f;
    OptionsData options;
    options.musicVolume = 0.6f;
    const std::string jsonText = json.SerializeObject(main) + json.SerializeObject(options);
    const std::string xmlText = xml.SerializeObject(main) + xml.SerializeObject(options);
    // Put back before the checks, since the locale belongs to the whole process and later tests
    // would inherit it.
    std::setlocale(LC_ALL, previous.c_str());

    // 0.9f widened to a double is about 0.89999998, so this text needs the shortest digits that
    // still give the same float. The comma after it shows that no digits follow.
    EXPECT_THAT(jsonText, testing::HasSubstr("\"timeScale\":0.9,"));
    EXPECT_THAT(jsonText, testing::HasSubstr("\"musicVolume\":0.6,"));
    EXPECT_THAT(xmlText, testing::HasSubstr("<timeScale>0.9</timeScale>"));
    EXPECT_THAT(xmlText, testing::HasSubstr("<musicVolume>0.6</musicVolume>"));
}

TEST(TextForms, JsonKeysFollowTheDeclaredOrder)
{
    const std::string text = json.SerializeObject(Filled<TransformData>());
    std::size_t at = 0;
    for (const Engine::TypeInfo::Field& field : Engine::TypeOf<TransformData>().fields)
    {
        // The search starts at the key found last, so a key written before its predecessor is not
        // found. The quotes and the colon keep a name from matching inside a longer one.
        const std::size_t found = text.find("\"" + std::string(field.name) + "\":", at);
        ASSERT_NE(found, std::string::npos) << field.name << " in " << text;
        at = found;
    }
    EXPECT_THAT(text, testing::StartsWith("{\"objectID\":"));
}

} // namespace
} // namespace Ovix
