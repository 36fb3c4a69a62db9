#pragma once

#include "framework/characters/Char.h"

namespace Ovix
{

struct NPCData;

/// A character that the game moves by itself: it follows another character or the player, steps out of the player's
/// way, turns its hotspot on and off by layer, and keeps its state in a saved record.
class NPC : public Char
{
public:
    bool moveOutOfPlayersWay = false;
    bool isEvadingPlayer = false;
    /// World units.
    float minPlayerDistance = 1;

    Ref<Char> followTarget;
    /// The target is whoever is the active player.
    bool followTargetIsPlayer = false;
    /// Seconds between route updates.
    float followFrequency = 0;
    float followUpdateTimer = 0;
    /// Closer than this the follower stops.
    float followDistance = 0;
    /// Farther than this it runs.
    float followDistanceMax = 0;
    bool followFaceWhenIdle = false;
    /// Aim at a random point near the target.
    bool followRandomDirection = false;
    bool followAcrossScenes = false;

    /// Layer numbers: the hotspot layer and the deactivated layer of the settings.
    int LayerOn = 0;
    int LayerOff = 2;

    void Awake() override;
    void _Update() override;

    void FollowAssign(Ref<Char> newFollowTarget, bool newFollowTargetIsPlayer, float newFollowFrequency,
                      float newFollowDistance, float newFollowDistanceMax, bool faceWhenIdle = false,
                      bool newFollowRandomDirection = false, bool newFollowAcrossScenes = false);
    void StopFollowing();
    Ref<Char> GetFollowTarget() const { return followTarget; }
    /// Moves far out of sight, to make room for `player`, when given.
    void HideFromView(Ref<Char> player = {});
    void TurnOn();
    void TurnOff();

    NPCData SaveData(NPCData npcData);
    void LoadData(const NPCData& npcData);

    static void Describe(TypeBuilder<NPC>& type);

private:
    void FollowStop();
    void StepAside();
    /// The route to a point in direction `direction` from here, or none.
    bool TryStepDirection(Vector3 direction, std::vector<Vector3>& points) const;
    void FollowUpdate();
    float FollowCheckDistance();
    void FollowCheckDistanceMax();
    /// The active player in place of a target that stands for it.
    void ResolveFollowTarget();
};

} // namespace Ovix
