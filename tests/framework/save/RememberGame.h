#pragma once

#include "framework/core/VaraZirizev.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/iFileFormatHandler.h"
#include "tests/support/GameTest.h"

#include "engine/scene/Scenes.h"

#include <string>
#include <vector>

/// A game whose scene "Main" the test writes, beside an empty scene "Elsewhere" to leave it for, and whose scenes'
/// records it keeps through the level storage.
class RememberGame : public GameTest
{
public:
    /// Writes both scenes, starts, and drops the warning of a scene without a player.
    void StartWith(std::string_view objects, std::string_view sceneSettings = {})
    {
        WriteGameScene("Main", objects, sceneSettings);
        WriteGameScene("Elsewhere");
        Start();
        Warnings();
    }

    Engine::Ref<Ovix::LevelStorage> Storage() { return Ovix::VaraZirizev::GetLevelStorage(); }

    /// What leaving the scene and coming back does: the scene is stored, another opens, then the scene opens afresh
    /// from its file and its record is restored.
    void LeaveAndReturn()
    {
        Storage()->StoreCurrentLevelData();
        Open("Elsewhere");
        Open("Main");
        Storage()->ReturnCurrentLevelData();
        RunFrame();
    }

    void Open(std::string_view scene)
    {
        ASSERT_TRUE(Engine::Scenes::Load(Engine::Scenes::IndexInBuild(scene)));
        RunFrame();
        Warnings();
    }

    /// What a save and a load in a new process do to the scenes' records: they are written in the save's form, the
    /// run ends, and the next run reads them back and restores the scene.
    void SaveQuitAndLoad()
    {
        Storage()->StoreCurrentLevelData();
        const std::string text = Ovix::SaveSystem::FileFormatHandler().SerializeAllRoomData(Storage()->allLevelData);
        Stop();
        Start();
        Warnings();
        std::string error;
        std::optional<std::vector<Ovix::SingleLevelData>> rooms =
            Ovix::SaveSystem::FileFormatHandler().DeserializeAllRoomData(text, error);
        ASSERT_TRUE(rooms) << error;
        Storage()->allLevelData = std::move(*rooms);
        Storage()->ReturnCurrentLevelData();
        RunFrame();
    }
};
