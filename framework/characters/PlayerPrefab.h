#pragma once

#include "framework/core/ChooseSceneBy.h"
#include "framework/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Ovix
{

class Player;
struct PlayerData;

/// One entry of the settings' roster of switchable players: its template, its ID and where it starts.
struct PlayerPrefab
{
    /// The player's template.
    Ref<Player> playerOb;
    int ID = 0;
    bool isDefault = false;
    int startingSceneIndex = 0;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    std::string startingSceneName;
    bool useSceneDefaultPlayerStart = true;
    /// The constant ID of a player start.
    int startingPlayerStartID = 0;

    PlayerPrefab() = default;
    /// With no IDs in use, the default entry with ID 0; otherwise not the default, under the lowest ID from 0 up
    /// that `idArray` leaves free, whatever its order.
    explicit PlayerPrefab(const std::vector<int>& idArray);

    /// The first player in the loaded scenes with this entry's ID; with `spawnIfNotPresent`, one spawned from the
    /// template when there is none.
    Ref<Player> GetSceneInstance(bool spawnIfNotPresent = false) const;
    /// Gets or spawns the instance, makes it the active player when asked, and gives it its saved data.
    void SpawnInScene(bool makeActivePlayer) const;
    /// The same, but the instance is moved into `scene` rather than made active.
    void SpawnInScene(Ref<Engine::Scene> scene) const;
    /// Removes the instance from the scene, if there is one.
    void RemoveFromScene() const;
    /// Starts the record in this entry's starting scene at its starting player start.
    void SetInitialPosition(PlayerData& playerData) const;

    /// -1 for the default entry; otherwise the build index of the starting scene, by name or by number.
    int StartingSceneIndex() const;
    /// Also makes the scene chosen by number.
    void SetStartingSceneIndex(int value);

    static void Describe(TypeBuilder<PlayerPrefab>& type);
};

} // namespace Ovix
