#pragma once

#include "framework/core/ChooseSceneBy.h"
#include "framework/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Ovix
{

class Player;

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
    /// With no IDs in use, the default entry with ID 0; otherwise not the default, under the first free ID counted
    /// from 0 over `idArray` in its order.
    explicit PlayerPrefab(const std::vector<int>& idArray);

    static void Describe(TypeBuilder<PlayerPrefab>& type);
};

} // namespace Ovix
