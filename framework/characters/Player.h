#pragma once

#include "framework/characters/NPC.h"

namespace Ovix
{

class DetectHotspots;
class FirstPersonCamera;
struct PlayerData;

/// How a player's running is held, whatever the input asks.
enum class PlayerMoveLock
{
    Free = 0,
    AlwaysWalk = 1,
    AlwaysRun = 2,
    NoChange = 3,
};

/// The character that the user controls. Players of the roster are spawned from their templates and found by ID; one
/// is the active player, and the others in a scene behave as any other character.
class Player : public NPC
{
public:
    /// 0 or above for a roster player, -1 unset (the default player), below -1 a player placed in one scene only.
    /// Content that names no ID is taken as the first roster player.
    int id = 0;
    /// The legacy clip of a jump.
    Ref<Engine::AnimationClip> jumpAnim;
    /// The trigger that finds the hotspots near the player, or none.
    Ref<DetectHotspots> hotspotDetector;
    /// Walk only along the active path under direct control.
    bool lockedPath = false;
    float tankTurnFloat = 0;
    bool toggleRun = false;
    bool lockHotspotHeadTurning = false;
    bool prepareToJump = false;
    /// Turn the hotspots among the player's children off while this is the active player, on otherwise.
    bool autoSyncHotspotState = true;
    /// The first-person head camera among the children, found at wake-up, or none.
    Ref<Transform> firstPersonCameraTransform;
    Ref<Ovix::FirstPersonCamera> firstPersonCamera;

    PlayerMoveLock runningLocked = PlayerMoveLock::Free;
    bool upMovementLocked = false;
    bool downMovementLocked = false;
    bool leftMovementLocked = false;
    bool rightMovementLocked = false;
    bool freeAimLocked = false;
    bool jumpingLocked = false;

    bool IsActivePlayer() const;
    /// Placed in the scene and kept there for its duration.
    bool IsLocalPlayer() const { return id < -1; }
    int ID() const { return id; }
    /// Stores the ID; the save system then gives the player the saved data of that ID.
    void SetID(int value);
    bool IsPlayer() const override { return true; }
    /// It follows the active player, and goes with it from scene to scene.
    bool IsFollowingActivePlayerAcrossScenes() const { return followAcrossScenes && followTargetIsPlayer; }

    /// Under Automatic control, grounded and off any path; false with a reason otherwise.
    bool Jump();
    void _FixedUpdate() override;

    // The first-person head's tilt; 0 and unchanged without a first-person camera.
    bool IsTilting() const;
    float GetTilt() const;
    void SetTilt(Vector3 lookAtPosition, bool isInstant);
    void SetTilt(float pitchAngle, bool isInstant);
    Ref<Transform> FirstPersonCamera() const { return firstPersonCameraTransform; }
    void SetFirstPersonCamera(Ref<Transform> cameraTransform) { firstPersonCameraTransform = cameraTransform; }
    Ref<Ovix::FirstPersonCamera> FirstPersonCameraComponent() const { return firstPersonCamera; }

    /// The active player with the hotspot head-turning lock looks at no hotspot.
    void SetHeadTurnTarget(Ref<Transform> target, Vector3 offset, bool isInstant,
                           HeadFacing facing = HeadFacing::Manual) override;

    bool AllDirectionsLocked() const
    {
        return upMovementLocked && downMovementLocked && leftMovementLocked && rightMovementLocked;
    }
    bool IsLockedToPath() const { return lockedPath; }
    /// Direct control only: the player walks forward and back along `path` alone, from its first node on.
    void SetLockedPath(Ref<Paths> path);
    using NPC::EndPath;
    void EndPath() override;

    void TankTurnLeft(float intensity = 1);
    void TankTurnRight(float intensity = 1);
    void StopTankTurning() override;
    float GetTurnFloat() const override { return tankTurning ? tankTurnFloat : turnFloat; }
    void ForceTurnFloat(float value) { turnFloat = value; }
    /// Stops the path being found again at intervals.
    void CancelPathfindRecalculations() { pathfindUpdateTime = 0; }

    /// The non-player update for a player that is not active; for the active one, its state follows its path.
    void _Update() override;
    /// In gameplay, under Direct or FirstPerson movement, with no direction locked.
    bool CanBeDirectControlled() const override;
    void SetHotspotHeadTurnLock(bool state) { lockHotspotHeadTurning = state; }

    /// Fills the record with what the player's state is now, and clears what does not apply to it.
    PlayerData& SaveData(PlayerData& playerData);
    void LoadData(const PlayerData& playerData);

    /// Called on a template: a copy of it in the open scene, under the given ID.
    Ref<Player> SpawnFromPrefab(int spawnID);
    /// Takes the player out of the scene: hidden and intangible at once, deleted with the scene changer's next sweep.
    void RemoveFromScene();
    /// With player switching, the hotspots among the player's children are on only while it is not the active player.
    void AutoSyncHotspot();

    void Awake() override;
    void OnEnable() override;

    static void Describe(TypeBuilder<Player>& type);
};

} // namespace Ovix
