/*
 * Plays a small two-room game through saving, quitting and loading, once for each save form. The
 * fixture writes the content before the game starts, so Run and Quit can follow each other on the
 * same data while only the files on disk carry over. Run sets the form and subscribes to the save
 * system, whose announcements collect in seen; Quit drops both before it stops the game. A test
 * changes state, saves, lets frames pass, begins a new run, gathers the files, loads, and compares
 * what came back.
 */
#include "tests/framework/save/SaveFormsSupport.h"
#include "tests/support/GameTest.h"

#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

#include <gmock/gmock.h>

namespace Ovix
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Written to templates/Hero.json, the path that the SettingsManager patch names as the player.
constexpr std::string_view heroTemplate = R"({"name": "Hero", "components": [{"type": "Player"},
    {"type": "CircleCollider2D", "radius": 0.3}]})";

/// Two rooms: the harbour (scene 0, with a crate that can be switched off) and the lighthouse (scene 1). Each run
/// of the game is a new start on the same data folder, as a player quitting and coming back.
class SaveAndComeBack : public GameTest, public testing::WithParamInterface<std::string>
{
protected:
    SaveAndComeBack()
    {
        WriteContent("templates/Hero.json", heroTemplate);
        PatchManager("SettingsManager", R"({"player": "templates/Hero.json", "movementMethod": "None"})");
        // The coin stacks up to 10 in one slot, while the key and the rope have no stack settings.
        // The chest test counts on this to fill two slots exactly.
        PatchManager("InventoryManager", R"({"items": [
            {"label": "Key", "id": 4}, {"label": "Coin", "id": 5, "canCarryMultiple": true, "maxCount": 10},
            {"label": "Rope", "id": 6}]})");
        PatchManager("VariablesManager",
                     R"({"vars": [{"id": 1, "label": "Note", "type": "String", "textVal": "start"}]})");
        // The constant IDs 51 to 53 sit on the Remember components, and each has its own number
        // within the scene. The chest starts empty with two slots, and the barrel starts with one
        // rope (item 6), so a restored barrel can be told from a fresh one.
        WriteGameScene("Main",
                       R"({"name": "Crate", "position": [2, 0], "components": [{"type": "BoxCollider2D"},
                            {"type": "Hotspot", "hotspotName": "Crate"}, {"type": "RememberHotspot", "constantID": 51}]},
                          {"name": "Chest", "components": [{"type": "Container", "maxSlots": 2},
                            {"type": "RememberContainer", "constantID": 52}]},
                          {"name": "Barrel", "components": [{"type": "Container", "items": [{"linkedID": 6}]},
                            {"type": "RememberContainer", "constantID": 53}]},
                          {"name": "Entrance", "components": [{"type": "PlayerStart"}]})",
                       R"("defaultPlayerStart": "Entrance")");
        WriteGameScene("Lighthouse", R"({"name": "Steps", "position": [-1, 0],
                                         "components": [{"type": "PlayerStart"}]})",
                       R"("defaultPlayerStart": "Steps")");
    }

    /// A run of the game in this test's save form.
    void Run()
    {
        Start();
        // Set anew in each run and before any save or load, so that the file is written and read
        // in the same form.
        SaveSystem::SetFileFormatHandler(SaveForms::NewForm(GetParam()));
        watching.push_back(EventManager::OnFinishLoading.Subscribe([this] { seen.push_back("loaded"); }));
        watching.push_back(
            EventManager::OnFailLoading.Subscribe([this](int id) { seen.push_back("failed " + std::to_string(id)); }));
        watching.push_back(EventManager::OnFinishSaving.Subscribe([this](auto) { seen.push_back("saved"); }));
    }

    void Quit()
    {
        // The subscriptions go before Stop, so nothing announced while the game shuts down reaches
        // seen, and the next run starts with an empty list.
        watching.clear();
        seen.clear();
        Stop();
    }

    bool WalkTo(int sceneIndex)
    {
        VaraZirizev::GetSceneChanger()->ChangeScene(sceneIndex, true);
        // The scene index alone is not enough: the walk counts as done only when the scene changer
        // has finished and the save system is no longer loading, so that checks after it see the
        // restored scene.
        return RunUntil([&] {
            return SceneChanger::CurrentSceneIndex() == sceneIndex && !VaraZirizev::GetSceneChanger()->isLoading &&
                   VaraZirizev::GetSaveSystem()->loadingGame() == LoadingGame::No;
        });
    }

    static std::string SlotPath(int saveID)
    {
        return *SaveFileHandler_SystemFile::GetSaveDirectory() + "/" +
               SaveFileHandler_SystemFile::GetSaveFilename(saveID);
    }

    static Vector3 PlayerPosition() { return VaraZirizev::GetPlayer()->GetTransform()->Position(); }

    std::vector<std::string> seen;
    // Declared after seen and so destroyed before it, since the callbacks write into seen.
    std::vector<Engine::Subscription> watching;
};

TEST_P(SaveAndComeBack, AGameSavedInTheSecondRoomComesBackInANewRun_AndAHalfFileFailsWhilePlayGoesOn)
{
    Run();
    ASSERT_TRUE(VaraZirizev::GetPlayer());
    // The text holds characters that also separate values in the saved texts, so it comes back
    // whole only if they are escaped.
    Variable(1)->SetTextValue("a|b:c");
    // The crate is switched off in scene 0 but the save is made in scene 1, so its state has to
    // travel in the save as stored data of a room that is not open.
    Find<Hotspot>("Crate")->TurnOff();
    VaraZirizev::GetRuntimeInventory()->Add(4, 1);
    ASSERT_TRUE(WalkTo(1));
    // Away from the Steps at (-1, 0), so that a player merely placed at the scene's start would
    // fail the position check after the load.
    VaraZirizev::GetPlayer()->Teleport({3, 1, 0});
    SaveSystem::SaveGame(1);
    RunFrames(2);
    EXPECT_THAT(seen, ElementsAre("saved"));
    const std::string text = Engine::Files::Read(SlotPath(1)).value_or("");
    ASSERT_FALSE(text.empty());
    Quit();

    Run();
    EXPECT_EQ(SceneChanger::CurrentSceneIndex(), 0) << "a new run starts in the first room";
    // The starting text shows that the later "a|b:c" comes from the loaded file and not from the
    // first run.
    EXPECT_EQ(Variable(1)->TextValue(), "start");
    VaraZirizev::GetSaveSystem()->GatherSaveFiles();
    SaveSystem::LoadGame(1);
    ASSERT_TRUE(RunUntil([] {
        return SceneChanger::CurrentSceneIndex() == 1 && VaraZirizev::GetSaveSystem()->loadingGame() == LoadingGame::No;
    }));
    EXPECT_THAT(seen, ElementsAre("loaded"));
    EXPECT_THAT(PlayerPosition(), IsNear(Vector3(3, 1, 0)));
    EXPECT_EQ(Variable(1)->TextValue(), "a|b:c");
    EXPECT_TRUE(VaraZirizev::GetRuntimeInventory()->IsCarryingItem(4));
    ASSERT_TRUE(WalkTo(0));
    EXPECT_FALSE(Find<Hotspot>("Crate")->IsOn()) << "the harbour was stored with the crate off";
    seen.clear();

    // The same file cut in half: the load fails, and the game goes on where it is.
    ASSERT_EQ(Engine::Files::WriteSafely(SlotPath(1), text.substr(0, text.size() / 2)), std::nullopt);
    // Changed after the save was made, so a load that applied part of the broken file before
    // failing would show in the text or the position.
    Variable(1)->SetTextValue("after");
    VaraZirizev::GetPlayer()->Teleport({-2, 0, 0});
    SaveSystem::LoadGame(1);
    RunFrames(5);
    EXPECT_THAT(seen, ElementsAre("failed 1"));
    TakeWarnings();
    EXPECT_EQ(SceneChanger::CurrentSceneIndex(), 0);
    EXPECT_EQ(Variable(1)->TextValue(), "after");
    EXPECT_THAT(PlayerPosition(), IsNear(Vector3(-2, 0, 0)));
    EXPECT_EQ(VaraZirizev::GetSaveSystem()->loadingGame(), LoadingGame::No);
    // A new save has to work after the failed load. The list was not cleared in between, so it
    // holds both announcements in order.
    SaveSystem::SaveGame(2);
    RunFrames(2);
    EXPECT_THAT(seen, ElementsAre("failed 1", "saved"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_P(SaveAndComeBack, SavingLoadingAndSavingAgainGivesTheSameText)
{
    Run();
    Variable(1)->SetTextValue("a|b:c");
    ASSERT_TRUE(WalkTo(1));
    // Both 1.5 and -0.5 are exact as binary floats, so the position itself brings no rounding into
    // the comparison.
    VaraZirizev::GetPlayer()->Teleport({1.5f, -0.5f, 0});
    SaveSystem::SaveGame(1);
    RunFrames(2);
    const std::string first = Engine::Files::Read(SlotPath(1)).value_or("");
    Quit();

    Run();
    VaraZirizev::GetSaveSystem()->GatherSaveFiles();
    SaveSystem::LoadGame(1);
    ASSERT_TRUE(RunUntil([] {
        return SceneChanger::CurrentSceneIndex() == 1 && VaraZirizev::GetSaveSystem()->loadingGame() == LoadingGame::No;
    }));
    SaveSystem::SaveGame(1);
    RunFrames(2);
    // The second save overwrites the same slot. Equal text means that the load restored what the
    // save writes, and that the file holds nothing that differs from one run to the next.
    EXPECT_EQ(Engine::Files::Read(SlotPath(1)).value_or(""), first);
}

TEST_P(SaveAndComeBack, AFullChestAndAnEmptiedBarrelStayAsTheyWereLeftAcrossScenesAndSaves)
{
    Run();
    // Looked up again at each call, because the scene is left and re-entered, and the game
    // restarted, between the checks.
    const auto chest = [this] { return Find<Container>("Chest"); };
    const auto barrel = [this] { return Find<Container>("Barrel"); };
    // Seven coins fit in one stack of at most 10 and the key takes the second slot, so the chest
    // is full.
    chest()->Add(5, 7);
    chest()->Add(4, 1);
    EXPECT_EQ(chest()->FilledSlots(), 2);
    barrel()->RemoveAll();

    ASSERT_TRUE(WalkTo(1));
    ASSERT_TRUE(WalkTo(0));
    EXPECT_EQ(chest()->GetCount(5), 7);
    EXPECT_EQ(chest()->GetCount(4), 1);
    EXPECT_EQ(barrel()->Count(), 0) << "an emptied container does not get its starting items back";
    SaveSystem::SaveGame(1);
    RunFrames(2);
    Quit();

    Run();
    EXPECT_EQ(barrel()->GetCount(6), 1) << "a new run starts with the barrel's rope";
    VaraZirizev::GetSaveSystem()->GatherSaveFiles();
    SaveSystem::LoadGame(1);
    // The save was made in scene 0, where the new run also starts, so the scene index could not
    // tell when the load is done.
    ASSERT_TRUE(RunUntil([] { return VaraZirizev::GetSaveSystem()->loadingGame() == LoadingGame::No; }));
    RunFrames(2);
    EXPECT_THAT(seen, ElementsAre("loaded"));
    EXPECT_EQ(chest()->GetCount(5), 7);
    EXPECT_EQ(chest()->GetCount(4), 1);
    EXPECT_EQ(barrel()->Count(), 0);

    // The chest holds no rope to stack with, so this one would need a third slot.
    const auto rope = std::make_shared<InvInstance>(6, 1);
    EXPECT_FALSE(chest()->GetInvCollection()->Insert(rope, -1)) << "the loaded chest still holds two stacks at most";
    EXPECT_EQ(chest()->FilledSlots(), 2);
    EXPECT_TRUE(chest()->IsFull());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The form's name serves twice: Run passes it to NewForm, and it ends the name of each test
// instance.
INSTANTIATE_TEST_SUITE_P(Forms, SaveAndComeBack, testing::Values("Binary", "Json", "XML"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace Ovix
