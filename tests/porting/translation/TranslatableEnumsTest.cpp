/*
 * Follows an enum value to the text a player sees: the registry hands out a table, the table gives
 * a line ID for a type and value name, and the speech manager gives that line's text in the
 * current language. Where a step yields nothing, the value's name is shown. The later tests cover
 * the other direction, in which components hold the names and line IDs of an enum and a collector
 * writes them out as the table's source. The registry is static and outlives a test, so the
 * fixture puts the generated source back when it ends.
 */
#include "tests/support/PortingTest.h"

#include "engine/core/Files.h"
#include "engine/scene/GameObject.h"
#include "porting/translation/EnumExtensionsMethods.h"
#include "porting/translation/TranslatableEnumAggregator.h"
#include "porting/translation/XLTN_MessageBoxButtonId.h"
#include "porting/translation/XLTN_WaitBoxButtonId.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Kestrum
{

/// An enumeration that the generated table does not know.
enum class Weather
{
    Fair = 0,
    Foul = 1,
};

namespace
{

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using ButtonId = MessageBox::ButtonId;

// The registry is keyed by this pair. The fixture, the destructor and the failure cases must use
// the same two names as the lookup, or it will not find the source they register.
constexpr std::string_view tableName = EnumXLTN::_translationDBTypeName;
constexpr std::string_view operationName = EnumXLTN::_translationDBMethodName;

// The table is static, so the pointer stays valid after the function returns.
const TranslationTable* EmptyTable()
{
    static const TranslationTable empty;
    return &empty;
}

// Stands for a source that is registered but has nothing to hand out, unlike a registry with no
// source.
const TranslationTable* NoTable()
{
    return nullptr;
}

class TranslatableEnums : public PortingTest
{
protected:
    // Content is patched here, before a test calls Start. Three lines cover the cases: 1906 has a
    // translation, 1904 has an empty one, and 1907 is left out although the generated table points
    // No at it.
    TranslatableEnums()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // The game speaks English over the original texts; Ok's line is empty in English, and No has none.
        PatchManager("SpeechManager", R"({"languages": ["Original", "English"], "lines": [
            {"lineID": 1906, "text": "Yes", "translationText": ["Yes, gladly"]},
            {"lineID": 1904, "text": "Ok", "translationText": [""]},
            {"lineID": 1903, "text": "Close", "translationText": ["Close the box"]}]})");
    }

    // One test unregisters the generated source and registers others in its place. Registering it
    // again here keeps the tests that follow independent of the order in which they run.
    ~TranslatableEnums() override { TranslationDBRegistry::Register(tableName, operationName, generated); }

    /// The messages about the table and its lookups.
    std::vector<std::string> TableInfos()
    {
        // Takes the pending messages and drops those that mention neither "TranslationDB" nor
        // "translations", so that exact comparisons are not upset by unrelated output of the game.
        std::vector<std::string> infos = TakeInfos();
        std::erase_if(infos, [](const std::string& info) {
            return info.find("TranslationDB") == std::string::npos && info.find("translations") == std::string::npos;
        });
        return infos;
    }

    // Read while the fixture is being built, before a test body can change the registry, and
    // handed back by the destructor.
    const TranslationDBRegistry::Source generated = TranslationDBRegistry::Find(tableName, operationName);
};

TEST_F(TranslatableEnums, AValueShowsItsLineInTheCurrentLanguageOrElseItsName)
{
    ASSERT_NE(generated, nullptr) << "the generated table is part of the build";
    Start();
    // Clears what start-up logged, so that the last check sees messages from the lookups alone.
    TakeInfos();
    EXPECT_EQ(GetCurrentLanguageText(ButtonId::Yes), "Yes, gladly");
    EXPECT_EQ(GetCurrentLanguageText(WaitBox::ButtonId::Close), "Close the box");
    EXPECT_EQ(GetCurrentLanguageText(ButtonId::Ok), "Ok") << "an empty line";
    EXPECT_EQ(GetCurrentLanguageText(ButtonId::No), "No") << "a line that the speech manager lacks";
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("line ID 1907")));

    EXPECT_EQ(GetTranslationID(ButtonId::Ok), 1904);
    EXPECT_EQ(GetTranslationID(ButtonId::Cancel), 1905);
    EXPECT_EQ(GetTranslationID(ButtonId::Yes), 1906);
    EXPECT_EQ(GetTranslationID(ButtonId::No), 1907);
    EXPECT_EQ(GetTranslationID(WaitBox::ButtonId::Close), 1903);
    // Nine lookups leave a single load message: the table is loaded once and then kept.
    EXPECT_THAT(TableInfos(), ElementsAre("Loaded TranslationDB for 2 types."));
}

TEST_F(TranslatableEnums, TypesAndValuesWithoutLinesAreReportedAtEachLookupAndShowTheirNames)
{
    Start();
    TakeInfos();
    EXPECT_EQ(GetCurrentLanguageText(Weather::Foul), "Foul");
    EXPECT_EQ(GetTranslationID(Weather::Fair), -1);
    // No enumerator has the value 9, so its number takes the place of a name, both in the text and
    // in the message below.
    EXPECT_EQ(GetCurrentLanguageText(static_cast<ButtonId>(9)), "9");
    // The load message comes first, at the first lookup. Weather is then reported twice, once for
    // the text and once for the ID, since a missing type is not remembered as already reported.
    // The last message differs because the type is known and just the value is not.
    EXPECT_THAT(TableInfos(), ElementsAre("Loaded TranslationDB for 2 types.", "Type \"Weather\" has no translations.",
                                          "Type \"Weather\" has no translations.",
                                          "Value \"9\" of type \"MessageBox.ButtonId\" has no translations."));
}

TEST_F(TranslatableEnums, ABuildWithoutAUsableTableSaysSoOnceAndShowsNames)
{
    struct Case
    {
        const char* build;
        std::string_view operation;
        TranslationDBRegistry::Source source;
        std::string message;
    };
    // The cases fail at successive steps: nothing is registered, a source is registered under
    // another operation name, and the right operation returns an empty table or a null one. The
    // last two share one message.
    const std::vector<Case> cases{
        {"no table", {}, nullptr, "TranslationDB does not exist(forgot to generate?), enums will not be translated."},
        {"no operation", "Rows", &EmptyTable,
         "TranslationDB initialization failed(method \"GetData\" does not exist), enums will not be translated."},
        {"an empty table", operationName, &EmptyTable,
         "TranslationDB initialization failed(DB is empty or wrong), enums will not be translated."},
        {"no data", operationName, &NoTable,
         "TranslationDB initialization failed(DB is empty or wrong), enums will not be translated."},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.build);
        // Removes what the previous case, or the build itself, registered. Without this the first
        // case would still find the generated table.
        TranslationDBRegistry::Unregister(tableName);
        if (each.source)
            TranslationDBRegistry::Register(tableName, each.operation, each.source);
        // Each case has its own Start and Stop, because a failed load is reported once per run of
        // the game. Three lookups follow, and a single message is expected from them.
        Start();
        TakeInfos();
        EXPECT_EQ(GetCurrentLanguageText(ButtonId::Yes), "Yes");
        EXPECT_EQ(GetTranslationID(ButtonId::Cancel), -1);
        EXPECT_EQ(GetCurrentLanguageText(WaitBox::ButtonId::Close), "Close");
        EXPECT_THAT(TableInfos(), ElementsAre(each.message));
        Stop();
    }
}

TEST_F(TranslatableEnums, AComponentOffersEachValueNameWithTheLineReadFromContent)
{
    Start();
    // The second component is given no elements, to show that it fills in the names of its enum by
    // itself.
    const Ref<GameObject> holder = AddJson(R"({"name": "Buttons", "components": [{"type": "XLTN_MessageBoxButtonId",
        "_elements": [{"name": "Ok", "lineId": 1904}, {"name": "Cancel", "lineId": 1905},
                      {"name": "Yes", "lineId": 1906}, {"name": "No", "lineId": 1907}]},
        {"type": "XLTN_WaitBoxButtonId"}]})");
    const Ref<XLTN_MessageBoxButtonId> buttons = holder->GetComponent<XLTN_MessageBoxButtonId>();
    const Ovix::ITranslatable& translatable = *buttons;
    EXPECT_EQ(translatable.GetTranslatableString(2), "Yes");
    EXPECT_EQ(translatable.GetTranslationID(2), 1906);
    EXPECT_EQ(translatable.GetTranslatableString(4), "");
    EXPECT_EQ(translatable.GetTranslationID(-1), -1);
    EXPECT_EQ(buttons->GetEnumType(), "MessageBox.ButtonId");

    const Ref<XLTN_WaitBoxButtonId> wait = holder->GetComponent<XLTN_WaitBoxButtonId>();
    ASSERT_EQ(wait->GetElements().size(), 1u);
    EXPECT_EQ(wait->GetElements()[0].name, "Close");
    EXPECT_EQ(wait->GetElements()[0].lineId, -1) << "a new component has no lines yet";

    TakeInfos();
    // Clearing resets the line IDs to -1 but keeps the elements, their names and their order.
    buttons->ClearLineIds();
    EXPECT_THAT(TakeInfos(), ElementsAre("Deleted lineIds for <MessageBox.ButtonId>"));
    std::vector<std::string> names;
    for (const TranslatableEnumElement& element : buttons->GetElements())
    {
        names.push_back(element.name);
        EXPECT_EQ(element.lineId, -1);
    }
    EXPECT_THAT(names, ElementsAre("Ok", "Cancel", "Yes", "No"));
}

TEST_F(TranslatableEnums, TheCollectorWarnsOfWhatItLacksAndWritesTheTableThatTheBuildCarries)
{
    Start();
    const std::string output = ContentFolder() + "/generated/TranslationDB.cpp";
    const Ref<GameObject> holder = AddJson(R"({"name": "Collector", "components": [
        {"type": "TranslatableEnumAggregator"},
        {"type": "XLTN_MessageBoxButtonId", "_elements": [{"name": "Ok", "lineId": 1904},
            {"name": "Cancel", "lineId": 1905}, {"name": "Yes", "lineId": 1906}, {"name": "No", "lineId": 1907}]},
        {"type": "XLTN_WaitBoxButtonId", "_elements": [{"name": "Close", "lineId": 1903}]}]})");
    const Ref<TranslatableEnumAggregator> collector = holder->GetComponent<TranslatableEnumAggregator>();
    TakeWarnings();

    // The first call has neither an output path nor collected enums, yet warns just of the path,
    // which is therefore checked first. With the path set, the second call reaches the check for
    // the enums. Neither call writes a file.
    collector->GenerateScript();
    collector->_generatedFile = output;
    collector->GenerateScript();
    EXPECT_THAT(TakeWarnings(), ElementsAre("\"Generated File\" is not specified. Nothing generated.",
                                            "\"Enums\" array is null. Nothing generated."));
    EXPECT_FALSE(Engine::Files::Exists(output));

    TakeInfos();
    // The two components hold four and one elements, which makes the 5 line IDs of the summary.
    collector->CollectTranslatables();
    collector->GenerateScript();
    EXPECT_THAT(TakeInfos(), ElementsAre("2 components found.", "TranslationDB script generated: \"" + output + "\"",
                                         "TranslationDB script contains translation bindings for 2 types; 5 lineIDs "
                                         "total."));
    // On Linux this link leads to the running program, and the sources are looked for in a
    // "source" folder beside it. The generated text must equal the table in the source tree, so a
    // change to these enums, their line IDs or the output format needs the table generated again.
    const std::filesystem::path sources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "source";
    const std::optional<std::string> carried =
        Engine::Files::Read((sources / "porting/translation/generated/TranslationDB.cpp").string());
    ASSERT_TRUE(carried.has_value());
    // Compares two optionals. The assertion above makes sure that two failed reads cannot pass as
    // equal.
    EXPECT_EQ(Engine::Files::Read(output), carried);

    // A new value without a line is counted as invalid.
    holder->GetComponent<XLTN_WaitBoxButtonId>()->ClearLineIds();
    // Generates without collecting again, so the collector reads the line IDs as they stand now.
    // The total remains 5, the cleared one is written as -1, and the summary becomes a warning
    // instead of an info.
    collector->GenerateScript();
    EXPECT_THAT(TakeWarnings(), ElementsAre("TranslationDB script contains translation bindings for 2 types; 5 "
                                            "lineIDs total, 1 of which are invalid."));
    EXPECT_THAT(*Engine::Files::Read(output), HasSubstr(R"({"WaitBox.ButtonId", {{"Close", -1}}})"));
}

TEST_F(TranslatableEnums, CollectingNothingStillWritesAnEmptyTable)
{
    Start();
    const std::string output = ContentFolder() + "/generated/Empty.cpp";
    const Ref<TranslatableEnumAggregator> collector = Add<TranslatableEnumAggregator>("Collector");
    collector->_generatedFile = output;
    TakeWarnings();
    // Having collected and found nothing, the collector holds an empty list rather than a null
    // one. It warns but still writes the file, whereas the null list in the test before stops it.
    collector->CollectTranslatables();
    collector->GenerateScript();
    EXPECT_THAT(TakeWarnings(), ElementsAre("\"Enums\" array is empty(forgot to pres \"Collect Enums\" first?). "
                                            "Generated TranslationDB script will be empty."));
    EXPECT_THAT(*Engine::Files::Read(output), AllOf(HasSubstr("TranslationDB"), testing::Not(HasSubstr("ButtonId"))));
}

} // namespace
} // namespace Kestrum
