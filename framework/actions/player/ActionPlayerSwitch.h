#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ChooseSceneBy.h"

namespace Ovix
{

class Marker;
class NPC;
class Player;
struct PlayerPrefab;

/// Where the new player appears; older data only, read by the upgrade in parameter assignment.
enum class NewPlayerPosition
{
    ReplaceCurrentPlayer = 0,
    ReplaceNPC = 1,
    AppearAtMarker = 2,
    AppearInOtherScene = 3,
    ReplaceAssociatedNPC = 4,
};

/// What becomes of the old player; older data only.
enum class OldPlayer
{
    RemoveFromScene = 0,
    ReplaceWithNPC = 1,
    ReplaceWithAssociatedNPC = 2,
};

/// "Switch": hands control to another player of the roster, where that player was left or where the old one stands.
class ActionPlayerSwitch : public Action
{
public:
    int playerID = 0;
    int playerIDParameterID = -1;
    bool keepInventory = false;
    bool alwaysSnapCamera = true;
    bool assignScreenOverlay = false;
    bool stopOldMoving = false;
    bool stopNewMoving = false;
    bool takeOldPlayerPosition = false;
    NewPlayerPosition newPlayerPosition = NewPlayerPosition::ReplaceNPC;
    OldPlayer oldPlayer = OldPlayer::RemoveFromScene;
    bool restorePreviousData = false;
    ChooseSceneBy chooseNewSceneBy = ChooseSceneBy::Number;
    int newPlayerScene = 0;
    std::string newPlayerSceneName;
    int oldPlayerNPC_ID = 0;
    Ref<NPC> oldPlayerNPC;
    Ref<NPC> runtimeOldPlayerNPC;
    int newPlayerNPC_ID = 0;
    Ref<NPC> newPlayerNPC;
    Ref<NPC> runtimeNewPlayerNPC;
    int newPlayerMarker_ID = 0;
    Ref<Marker> newPlayerMarker;
    Ref<Marker> runtimeNewPlayerMarker;

    ActionPlayerSwitch();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionPlayerSwitch> CreateNew(int newPlayerID, bool takeOldPlayerPosition = false,
                                                         bool transferInventory = false);

    static void Describe(TypeBuilder<ActionPlayerSwitch>& type);

private:
    /// The roster entry to switch to, or null after saying why not; `sceneIndex` is its stored scene.
    const PlayerPrefab* CheckSwitch(int& sceneIndex) const;
    void HandOverInventory(Ref<Player> oldPlayer) const;
    void SwitchInPlace(const PlayerPrefab& entry) const;
    void SwitchToStoredPosition(const PlayerPrefab& entry, int sceneIndex) const;

    int runtimePlayerID = 0;
};

} // namespace Ovix
