/*
 * Runs loads, saves and scene changes in a live two-scene game and checks what happens when they
 * overlap. The fixture patches the managers, writes both scenes and turns loading and saving
 * events into strings in one list, which a test clears after its setup and then compares in order.
 * Most cases save in one scene, move to the other and load, running frames until scene index,
 * changer and loading state agree. What a slot holds is judged by reading its file back through
 * the serializer, independently of the running scene.
 */
#include "tests/framework/audio/WavFile.h"
#include "tests/support/GameTest.h"

#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/audio/Sound.h"
#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/HotspotData.h"

#include <gmock/gmock.h>

namespace Ovix
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

/// A harbour (scene 0) with a crate that remembers whether it is on, and a yard (scene 1).
class LoadingInPlay : public GameTest
{
protected:
    LoadingInPlay()
    {
        // With async loading a scene change is still under way when ChangeScene returns, and that
        // is the window these tests step into.
        PatchManager("SettingsManager", R"({"movementMethod": "None", "useAsyncLoading": true})");
        PatchManager("VariablesManager",
                     R"({"vars": [{"id": 1, "label": "Note", "type": "String", "textVal": "start"}]})");
        WriteGameScene("Main", R"({"name": "Crate", "components": [{"type": "BoxCollider2D"},
                                   {"type": "Hotspot", "hotspotName": "Crate"},
                                   {"type": "RememberHotspot", "constantID": 51}]})");
        WriteGameScene("Yard");
        watching.push_back(EventManager::OnFinishLoading.Subscribe([this] { seen.push_back("loaded"); }));
        watching.push_back(
            EventManager::OnFailLoading.Subscribe([this](int id) { seen.push_back("failed " + std::to_string(id)); }));
        // The argument is dropped, so the list shows that a save finished but not which slot it
        // went to.
        watching.push_back(EventManager::OnFinishSaving.Subscribe([this](auto) { seen.push_back("saved"); }));
    }

    static Ref<SaveSystem> Saves() { return VaraZirizev::GetSaveSystem(); }
    static Ref<SceneChanger> Changer() { return VaraZirizev::GetSceneChanger(); }

    // Waits for all three conditions at once, because the right scene index alone does not show
    // that the change or the load behind it has ended. Callers assert the result so that they do
    // not go on in a half-changed scene.
    bool Settled(int sceneIndex)
    {
        return RunUntil([&] {
            return SceneChanger::CurrentSceneIndex() == sceneIndex && !Changer()->isLoading &&
                   Saves()->loadingGame() == LoadingGame::No;
        });
    }

    // Runs two frames after the request, as the save need not be finished when SaveGame returns.
    // Tests that read the slot file straight afterwards rely on this.
    void Save(int saveID)
    {
        SaveSystem::SaveGame(saveID);
        RunFrames(2);
    }

    // A file that cannot be read gives an empty string. The directory is dereferenced unchecked,
    // so it has to be available.
    static std::string SlotText(int saveID)
    {
        return Engine::Files::Read(*SaveFileHandler_SystemFile::GetSaveDirectory() + "/" +
                                   SaveFileHandler_SystemFile::GetSaveFilename(saveID))
            .value_or("");
    }

    /// Whether the harbour's record in the slot has the crate on.
    static bool CrateStoredOn(int saveID)
    {
        const std::optional<std::vector<SingleLevelData>> rooms = SaveSystem::ExtractSceneData(SlotText(saveID));
        EXPECT_TRUE(rooms);
        // The expectation above does not stop the function, so text that failed to parse becomes
        // an empty list here and ends in the failure below.
        for (const SingleLevelData& room : rooms.value_or(std::vector<SingleLevelData>{}))
            if (room.sceneNumber == 0)
                for (const ScriptData& script : room.allScriptData)
                    if (script.objectID == 51)
                        if (const std::optional<HotspotData> data =
                                Serializer::LoadScriptData<HotspotData>(script.data))
                            return data->isOn;
        // A bare false would read as "stored off" and let EXPECT_FALSE pass on a slot with no
        // crate in it.
        ADD_FAILURE() << "the harbour's crate is not in the slot";
        return false;
    }

    std::vector<std::string> seen;
    // Declared after the list, so it is destroyed first, while the strings its handlers append to
    // still exist.
    std::vector<Engine::Subscription> watching;
};

TEST_F(LoadingInPlay, ALoadThatCannotChangeSceneFails_AndTheNextSaveIsWritten)
{
    Start();
    ASSERT_TRUE(Changer()->ChangeScene(1, true));
    ASSERT_TRUE(Settled(1));
    Save(1);
    ASSERT_TRUE(Changer()->ChangeScene(0, true));
    ASSERT_TRUE(Settled(0));
    seen.clear();

    // No waiting here: the change has to be still running when the load arrives. Slot 1 was saved
    // in scene 1 while scene 0 is current, so that load needs a scene change of its own.
    ASSERT_TRUE(Changer()->ChangeScene(1, true));
    ASSERT_TRUE(Changer()->isLoading);
    // Slot 1 holds "start", so finding "running" afterwards shows that the refused load applied
    // none of its data.
    Variable(1)->SetTextValue("running");
    SaveSystem::LoadGame(1);
    // No frame has run since LoadGame, so the failure is announced inside the call itself.
    EXPECT_THAT(seen, ElementsAre("failed 1"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Cannot load save file 1: the scene cannot change now")));
    EXPECT_EQ(Saves()->loadingGame(), LoadingGame::No);
    EXPECT_EQ(Variable(1)->TextValue(), "running");

    ASSERT_TRUE(Settled(1));
    // A loading state left over from the refused load would hold this save back, and "saved" would
    // be absent.
    Save(2);
    EXPECT_THAT(seen, ElementsAre("failed 1", "saved"));
}

TEST_F(LoadingInPlay, ASaveAskedForDuringALoadWaitsAndStoresTheLoadedGameNotTheSceneLeft)
{
    Start();
    Find<Hotspot>("Crate")->TurnOff();
    ASSERT_TRUE(Changer()->ChangeScene(1, true));
    ASSERT_TRUE(Settled(1));
    Save(1);
    ASSERT_FALSE(CrateStoredOn(1));
    ASSERT_TRUE(Changer()->ChangeScene(0, true));
    ASSERT_TRUE(Settled(0));
    // The slot has the crate off and the harbour is left with it on, so the value in slot 2 tells
    // which of the two states was stored.
    Find<Hotspot>("Crate")->TurnOn();
    seen.clear();

    SaveSystem::LoadGame(1);
    ASSERT_EQ(Saves()->loadingGame(), LoadingGame::InNewScene);
    SaveSystem::SaveGame(2);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Delaying request to save due to the game currently loading.")));
    ASSERT_TRUE(Settled(1));
    // The delayed save runs only after the load is over, so it gets a few more frames.
    RunFrames(3);
    TakeWarnings();
    EXPECT_THAT(seen, ElementsAre("loaded", "saved"));
    EXPECT_FALSE(CrateStoredOn(2)) << "the harbour as the loaded game has it, not as it was left for the load";
}

TEST_F(LoadingInPlay, ALoadAskedForByTheAfterLoadStepIsLeftForTheNextSceneStart)
{
    Start();
    Variable(1)->SetTextValue("in the yard");
    ASSERT_TRUE(Changer()->ChangeScene(1, true));
    ASSERT_TRUE(Settled(1));
    Save(2);
    ASSERT_TRUE(Changer()->ChangeScene(0, true));
    ASSERT_TRUE(Settled(0));
    Variable(1)->SetTextValue("in the harbour");
    Save(1);
    seen.clear();

    // The first load, in this scene, asks for the second from its after-load announcement, as an on-load list might.
    bool chained = false;
    // This handler hears both loads. The first call finds false, sets the flag and asks for slot
    // 2; the second finds true and does nothing, without which slot 2 would be loaded again and
    // again.
    const Engine::Subscription chaining = EventManager::OnFinishLoading.Subscribe([&] {
        if (!std::exchange(chained, true))
            SaveSystem::LoadGame(2);
    });
    // Slot 1 belongs to the current scene, so this load finishes and announces itself before
    // LoadGame returns. Ending it must not reset the state that the chained load has just set.
    SaveSystem::LoadGame(1);
    EXPECT_EQ(Saves()->loadingGame(), LoadingGame::InNewScene) << "the second load still waits for its scene";
    ASSERT_TRUE(Settled(1));
    EXPECT_THAT(seen, ElementsAre("loaded", "loaded"));
    EXPECT_EQ(Variable(1)->TextValue(), "in the yard");
}

TEST_F(LoadingInPlay, ALoadInTheSameSceneStopsEffectsThatPlayOnce)
{
    WriteContent("sound/knock.wav", WavFile(4));
    Start();
    Save(1);
    // Saved in the current scene, slot 1 loads without a scene change, so these objects outlive
    // the load. The other two sounds each differ from this one in a single trait, looping or sound
    // type, and either is enough to keep playing.
    const Ref<GameObject> effects =
        AddJson(R"({"name": "Knock", "components": [{"type": "AudioSource", "clip": "sound/knock.wav"},
        {"type": "Sound", "soundType": "SFX"}]})");
    const Ref<GameObject> loop =
        AddJson(R"({"name": "Surf", "components": [{"type": "AudioSource", "clip": "sound/knock.wav", "loop": true},
        {"type": "Sound", "soundType": "SFX"}]})");
    const Ref<GameObject> music =
        AddJson(R"({"name": "Tune", "components": [{"type": "AudioSource", "clip": "sound/knock.wav"},
        {"type": "Sound", "soundType": "Music"}]})");
    for (const Ref<GameObject>& object : {effects, loop, music})
        object->GetComponent<Sound>()->Play(object == loop);
    RunFrame();
    SaveSystem::LoadGame(1);
    EXPECT_FALSE(effects->GetComponent<Sound>()->IsPlaying());
    EXPECT_TRUE(loop->GetComponent<Sound>()->IsPlaying());
    EXPECT_TRUE(music->GetComponent<Sound>()->IsPlaying());
}

} // namespace
} // namespace Ovix
