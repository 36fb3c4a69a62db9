#pragma once

#include "framework/characters/Marker.h"
#include "framework/core/ChooseSceneBy.h"

#include <vector>

namespace Ovix
{

class _Camera;

/// Which players a start is for.
enum class PlayerStartActiveOption
{
    NoLimit = 0,
    ActivePlayerOnly = 1,
    InactivePlayersOnly = 2,
};

/// Where the active player enters a scene: the scene's default start, or one for arrivals from a given scene.
class PlayerStart final : public Marker
{
public:
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    /// A build index.
    int previousScene = 0;
    std::string previousSceneName;
    bool fadeInOnStart = false;
    /// Seconds.
    float fadeSpeed = 0.5f;
    Ref<_Camera> cameraOnStart;
    std::vector<int> playerIDs;
    bool limitByPlayer = false;
    PlayerStartActiveOption limitByActive = PlayerStartActiveOption::NoLimit;
    /// For the designer only.
    Ref<GameObject> playerOb;

    /// Puts the active player here, facing the start's forward direction.
    void PlacePlayerAt();
    /// Attaches the main camera to `cameraOnStart` with no transition, as the gameplay camera.
    void SetCameraOnStart();
    /// Whether this start is for the player coming from where it came from.
    bool MatchesPreviousScene(int playerID) const;
    /// -1 when not known.
    int GetPlayerPreviousSceneIndex(int playerID) const;

    static void Describe(TypeBuilder<PlayerStart>& type);
};

} // namespace Ovix
