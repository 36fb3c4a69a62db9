/*
 * Checks in each save form that a slot text the game cannot use makes the load fail without
 * changing the running game, and that a sound text loads. The fixture prepares a game with one
 * string variable and notes save and load events in `seen`, in the order they arrive. The first
 * test makes a sound save, derives damaged texts from it, writes each over slot 1 and loads it
 * while the game holds marked values. StartInForm() has to come before any save, since saving,
 * splitting and merging go through the handler it installs.
 */
#include "tests/framework/save/SaveFormsSupport.h"
#include "tests/support/GameTest.h"

#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/Serializer.h"

#include <gmock/gmock.h>

namespace Ovix
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A slot that does not hold a whole game of this build, in each of the three forms: whatever is wrong with it, the
/// load fails with the fail event and the game goes on exactly as it was.
class BadSaveLoads : public GameTest, public testing::WithParamInterface<std::string>
{
protected:
    // The patches and the scene are in place before Start(), which the tests call later. The
    // variable begins as "start", so a game reset to its beginning can be told from one holding
    // "saved" or "running".
    BadSaveLoads()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("VariablesManager",
                     R"({"vars": [{"id": 1, "label": "Note", "type": "String", "textVal": "start"}]})");
        WriteGameScene("Lighthouse");
        subscriptions.push_back(EventManager::OnBeforeLoading.Subscribe([this](auto) { seen.push_back("Before"); }));
        subscriptions.push_back(EventManager::OnFinishLoading.Subscribe([this] { seen.push_back("After"); }));
        // The slot number is part of the entry, so a failure reported for another slot would not
        // match "Fail 1".
        subscriptions.push_back(
            EventManager::OnFailLoading.Subscribe([this](int id) { seen.push_back("Fail " + std::to_string(id)); }));
        subscriptions.push_back(EventManager::OnFinishSaving.Subscribe([this](auto) { seen.push_back("Saved"); }));
    }

    void StartInForm()
    {
        Start();
        SaveSystem::SetFileFormatHandler(SaveForms::NewForm(GetParam()));
    }

    // The slot's real file, so that a test can read or overwrite it without going through the save
    // system.
    static std::string SlotPath(int saveID)
    {
        return *SaveFileHandler_SystemFile::GetSaveDirectory() + "/" +
               SaveFileHandler_SystemFile::GetSaveFilename(saveID);
    }

    /// A sound save of the game as it stands, in slot 1.
    std::string SaveSound()
    {
        SaveSystem::SaveGame(1);
        // The file is read only after two more frames, which gives the save time to be finished.
        RunFrames(2);
        // Drops the "Saved" entry, so the next comparison sees only what the following load
        // causes.
        seen.clear();
        return Engine::Files::Read(SlotPath(1)).value_or("");
    }

    /// The same save with its player record changed.
    static std::string WithRecord(const std::string& text, void (*change)(PlayerData&))
    {
        std::optional<SaveData> main = SaveSystem::ExtractMainData(text);
        EXPECT_TRUE(main);
        // EXPECT_TRUE does not leave the function, so this return keeps the code below from using
        // an empty optional.
        if (!main)
            return {};
        for (const auto& record : main->playerData)
            change(*record);
        // The scene part is carried over unchanged: adding 2 steps over the two characters of the
        // "||" divider, and MergeData() joins the halves anew.
        const std::size_t divider = *SaveSystem::GetDivider(text);
        return SaveSystem::MergeData(Serializer::SerializeObject(*main, true), text.substr(divider + 2));
    }

    std::vector<std::string> seen;
    // The handlers capture `this` and write into `seen`. Members are destroyed in reverse order,
    // so these go before the list they write to.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_P(BadSaveLoads, ADamagedOrForeignSaveFailsAndLeavesTheRunningGameAsItWas)
{
    StartInForm();
    Variable(1)->SetTextValue("saved");
    const std::string sound = SaveSound();
    ASSERT_FALSE(sound.empty());
    // Makes a save of the same game in another form: Json for Binary and XML, Binary for Json. It
    // overwrites slot 1, which does no harm because `sound` is already a copy, and it puts the
    // tested form back before returning.
    const std::string otherForm = [&] {
        SaveSystem::SetFileFormatHandler(SaveForms::NewForm(GetParam() == "Json" ? "Binary" : "Json"));
        std::string text = SaveSound();
        SaveSystem::SetFileFormatHandler(SaveForms::NewForm(GetParam()));
        return text;
    }();
    const std::size_t divider = *SaveSystem::GetDivider(sound);

    // The garbled text replaces six bytes with six others, so its length and the place of the
    // divider stay the same. The last two texts are well formed, and only their player record does
    // not fit this game's scenes.
    const struct
    {
        std::string name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut in half", sound.substr(0, sound.size() / 2)},
        {"cut before its end", sound.substr(0, sound.size() - 3)},
        {"without its scene part", sound.substr(0, divider)},
        {"garbled in the middle", sound.substr(0, divider / 2) + "\x01\xff<{]\"" + sound.substr(divider / 2 + 6)},
        {"of another form", otherForm},
        {"of no form", "Hello, harbour||"},
        {"from a game with another scene 0",
         WithRecord(sound, [](PlayerData& record) { record.currentSceneName = "Cellar"; })},
        {"from a game with more scenes", WithRecord(sound, [](PlayerData& record) { record.currentScene = 7; })},
    };
    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Engine::Files::WriteSafely(SlotPath(1), text) == std::nullopt);
        // Differs from the "saved" in the slot, so a load that applied even part of the text would
        // show here.
        Variable(1)->SetTextValue("running");
        const Ref<SaveSystem> saves = VaraZirizev::GetSaveSystem();
        saves->GatherSaveFiles();
        const std::size_t records = saves->saveData.playerData.size();
        // One stored scene with an easily recognised number. A load that cleared or refilled the
        // list before finding the damage would lose it.
        VaraZirizev::GetLevelStorage()->allLevelData.assign(1, SingleLevelData{});
        VaraZirizev::GetLevelStorage()->allLevelData[0].sceneNumber = 5;

        SaveSystem::LoadGame(1);
        RunFrames(3);
        // Exactly one entry is allowed: a "Before" in front of the failure would mean that loading
        // had already begun.
        EXPECT_THAT(seen, ElementsAre("Fail 1"));
        EXPECT_EQ(Engine::Scenes::Active()->Name(), "Main");
        EXPECT_EQ(Variable(1)->TextValue(), "running");
        EXPECT_EQ(saves->saveData.playerData.size(), records);
        ASSERT_EQ(VaraZirizev::GetLevelStorage()->allLevelData.size(), 1u) << "the stored scenes stay";
        EXPECT_EQ(VaraZirizev::GetLevelStorage()->allLevelData[0].sceneNumber, 5);
        EXPECT_EQ(saves->loadingGame(), LoadingGame::No);
        EXPECT_THAT(TakeWarnings(), Contains(AllOf(HasSubstr("Cannot load save file 1"), HasSubstr(SlotPath(1)))));
        seen.clear();

        // Play goes on: the next save is written and announced.
        SaveSystem::SaveGame(2);
        RunFrames(2);
        EXPECT_THAT(seen, ElementsAre("Saved"));
        seen.clear();
    }
    // Asked once after the loop, so no case may have logged an error; a failed load is reported as
    // a warning.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The counterpart to the test above, which a loader that refuses everything would also pass.
TEST_P(BadSaveLoads, ASoundSaveOfTheSameSceneLoads)
{
    StartInForm();
    Variable(1)->SetTextValue("saved");
    SaveSound();
    Variable(1)->SetTextValue("running");
    SaveSystem::LoadGame(1);
    // No frame runs after LoadGame(), so both events must come within the call when the saved
    // scene is the active one.
    EXPECT_THAT(seen, ElementsAre("Before", "After"));
    EXPECT_EQ(Variable(1)->TextValue(), "saved");
}

INSTANTIATE_TEST_SUITE_P(Forms, BadSaveLoads, testing::Values("Binary", "Json", "XML"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace Ovix
