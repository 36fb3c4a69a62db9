#pragma once

#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"
#include "tests/support/GameTest.h"

#include "engine/scene/Scenes.h"

#include <string>

/// A game whose scene "Main" the test writes, beside an empty scene "Elsewhere" to leave it for. Scenes are left and
/// entered through the scene changer, and saved and loaded in slot 1 through the save system, in the form that
/// `form` names ("Binary", "Json" or "XML"; the settings' choice when empty).
class RememberGame : public GameTest
{
public:
    /// Writes both scenes, starts, and drops the warning of a scene without a player.
    void StartWith(std::string_view objects, std::string_view sceneSettings = {})
    {
        WriteGameScene("Main", objects, sceneSettings);
        WriteGameScene("Elsewhere");
        Run();
    }

    Engine::Ref<Ovix::LevelStorage> Storage() { return Ovix::VaraZirizev::GetLevelStorage(); }

    /// Leaves the scene for another, storing it, and walks back into it, which restores it.
    void LeaveAndReturn()
    {
        ASSERT_TRUE(WalkTo("Elsewhere"));
        ASSERT_TRUE(WalkTo("Main"));
    }

    /// Opens a scene by the engine alone: nothing is stored or restored.
    void Open(std::string_view scene)
    {
        ASSERT_TRUE(Engine::Scenes::Load(Engine::Scenes::IndexInBuild(scene)));
        RunFrame();
        Warnings();
    }

    /// Saves the game in slot 1, quits, and loads the slot in a new run.
    void SaveQuitAndLoad()
    {
        bool saved = false;
        const Engine::Subscription saving = Ovix::EventManager::OnFinishSaving.Subscribe([&](auto) { saved = true; });
        Ovix::SaveSystem::SaveGame(1);
        ASSERT_TRUE(RunUntil([&] { return saved; }, 2));
        Stop();
        Run();
        Ovix::VaraZirizev::GetSaveSystem()->GatherSaveFiles();
        Ovix::SaveSystem::LoadGame(1);
        ASSERT_TRUE(RunUntil([] { return Loaded(); }, 5));
        Warnings();
    }

    std::string form;

private:
    void Run()
    {
        Start();
        if (!form.empty())
            Ovix::SaveSystem::SetFileFormatHandler(NewForm(form));
        Warnings();
    }

    bool WalkTo(std::string_view scene)
    {
        const int index = Engine::Scenes::IndexInBuild(scene);
        Ovix::VaraZirizev::GetSceneChanger()->ChangeScene(index, true);
        const bool arrived = RunUntil([&] { return Ovix::SceneChanger::CurrentSceneIndex() == index && Loaded(); }, 5);
        Warnings();
        return arrived;
    }

    static bool Loaded()
    {
        return !Ovix::VaraZirizev::GetSceneChanger()->isLoading &&
               Ovix::VaraZirizev::GetSaveSystem()->loadingGame() == Ovix::LoadingGame::No;
    }

    static std::shared_ptr<Ovix::iFileFormatHandler> NewForm(std::string_view method);
};
