/*
 * Runs a character that is either the one being played or, when another player is active, an
 * ordinary NPC; IsActivePlayer decides which on each update. For the active player, _Update reads
 * the jump button, settles whether a path is walked, and then lets BaseUpdate act on the resulting
 * charState. Jumps made through the rigidbody are asked for in Jump and carried out in the next
 * _FixedUpdate. SaveData and LoadData copy the same state out to a record and back, so a field
 * added to one needs its counterpart in the other. SpawnFromPrefab and RemoveFromScene begin and
 * end a player's time in a scene.
 */
#include "framework/characters/Player.h"
#include "framework/camera/FirstPersonCamera.h"
#include "framework/gameplay/DetectHotspots.h"

#include "framework/characters/AnimEngine.h"
#include "framework/characters/Paths.h"
#include "framework/core/AssetLoader.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/interface/PlayerInput.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/Serializer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace Ovix
{

// Compares objects, not IDs, so two players with the same ID are still told apart. False while no
// player is active.
bool Player::IsActivePlayer() const
{
    const Ref<Player> active = VaraZirizev::GetPlayer();
    return active && active.Get() == this;
}

// The ID is stored before the save system is called, because that call is given just the player
// and no ID. Values below -1 draw the warning when switching is allowed; -1 itself does not.
void Player::SetID(int value)
{
    id = value;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (id < -1 && settings && settings->playerSwitching == PlayerSwitching::Allow)
        OvixDebug::LogWarning("The use of 'in-scene' local Players is not recommended when Player-switching is enabled "
                              "- consider using the 'Player: Switch' Action to change Player instead.",
                              Ref<Player>(this));
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        saveSystem->AssignPlayerData(this);
}

// One locked direction is enough to make this false, as is a missing manager or a game state other
// than Normal.
bool Player::CanBeDirectControlled() const
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!stateHandler || !settings || stateHandler->GetGameState() != GameState::Normal)
        return false;
    if (settings->movementMethod != MovementMethod::Direct && settings->movementMethod != MovementMethod::FirstPerson)
        return false;
    return !upMovementLocked && !downMovementLocked && !leftMovementLocked && !rightMovementLocked;
}

// Puts the player at the start of a path and keeps them on it until EndPath. Both refusals come
// before the first change of state, so a rejected call leaves the player where they were.
void Player::SetLockedPath(Ref<Paths> path)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->movementMethod != MovementMethod::Direct)
    {
        OvixDebug::LogWarning("Path-constrained player movement is only available with Direct control.",
                              Ref<Player>(this));
        return;
    }
    if (!path || path->nodes.empty())
        return;

    lockedPath = true;
    isRunning = path->pathSpeed == PathSpeed::Run;
    // The path object's position is also its node 0, as Paths::Awake sees to. Unless the path
    // affects height, the player keeps their own y, so a path drawn above or below the floor does
    // not lift or sink them.
    Vector3 start = path->GetTransform()->Position();
    if (!path->affectY)
        start.y = GetTransform()->Position().y;
    Teleport(start);
    // The player already stands at node 0, so the walk aims for node 1 with 0 as the previous
    // node.
    SetPath(path, 1, 0);
    // Nothing moves yet. With Direct control, _Update does not force Move on a locked path, not
    // even in a cutscene, unless the player is on the way to a hotspot.
    charState = CharState::Idle;
}

void Player::EndPath()
{
    // Ending any path, locked or not, gives up the lock, so the flag cannot outlive the walk it
    // was set for.
    lockedPath = false;
    NPC::EndPath();
}

void Player::TankTurnLeft(float intensity)
{
    tankTurning = true;
    // Left is negative and right positive in both turn values.
    tankTurnFloat = turnFloat = -intensity;
    // Blends from straight ahead towards the side: 0 looks forward, 1 looks fully left, and 0.25
    // gives 0.75 of forward minus 0.25 of right. The intensity is expected in 0..1, and the result
    // is not of unit length in between.
    lookDirection = (1 - intensity) * TransformForward() - intensity * TransformRight();
}

void Player::TankTurnRight(float intensity)
{
    tankTurning = true;
    tankTurnFloat = turnFloat = intensity;
    // The mirror of the left turn: the same blend with the right vector added instead of taken
    // away.
    lookDirection = (1 - intensity) * TransformForward() + intensity * TransformRight();
}

void Player::StopTankTurning()
{
    // Facing the present forward direction leaves no remaining angle to turn through.
    lookDirection = TransformForward();
    tankTurning = false;
}

// The order matters: the jump and the path state are decided first, and BaseUpdate runs last so
// that it acts on this frame's charState instead of the previous one. An inactive player takes the
// NPC update instead and reads no input here.
void Player::_Update()
{
    if (!IsActivePlayer())
    {
        NPC::_Update();
        return;
    }

    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool movementOn = stateHandler && !stateHandler->MovementIsOff();
    if (firstPersonCamera && movementOn)
        firstPersonCamera->_UpdateFPCamera();
    // Remembers a jump begun in this very frame for the landing test further down.
    bool jumpedNow = false;
    if (const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
        input && movementOn && motionControl == MotionControl::Automatic && !jumpingLocked &&
        stateHandler->IsInGameplay() && input->InputGetButtonDown("Jump"))
        jumpedNow = Jump();
    if (hotspotDetector)
        hotspotDetector->_Update();
    // An unpaused path either waits for the turn towards it or may set the player walking. With no
    // path, a player still in Move outside gameplay is slowed down, as no path is left to end the
    // movement; a paused game is left alone.
    if (activePath && !pausePath)
    {
        if (IsTurningBeforeWalking())
        {
            // While turning on the spot the player must not travel: a custom animation gives way
            // to Idle, and a walk already under way slows down instead of stopping dead.
            if (charState == CharState::Custom)
                charState = CharState::Idle;
            else if (charState == CharState::Move)
                StartDecelerating();
        }
        else if (settings && stateHandler)
        {
            const MovementMethod method = settings->movementMethod;
            const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
            // The path drives the player in a cutscene, unless locked, with point-and-click or no
            // movement method, with StraightToCursor when it uses single taps or repeated
            // path-finding, and on the way to a hotspot. Otherwise charState is left alone, so
            // with Direct control having a path does not by itself start a walk.
            if ((stateHandler->IsInCutscene() && !lockedPath) || method == MovementMethod::PointAndClick ||
                method == MovementMethod::None ||
                (method == MovementMethod::StraightToCursor &&
                 (settings->singleTapStraight || settings->pathfindUpdateFrequency > 0)) ||
                (interaction && interaction->GetHotspotMovingTo()))
                charState = CharState::Move;
        }
    }
    else if (!activePath && charState == CharState::Move && stateHandler && !stateHandler->IsInGameplay() &&
             !stateHandler->IsPaused())
        StartDecelerating();

    // In the frame of the jump the player is still on the ground. Without the jumpedNow test the
    // flag would be cleared at once, and a second jump could start before take-off.
    if (isJumping && !jumpedNow && IsGrounded())
        isJumping = false;

    BaseUpdate();
}

void Player::_FixedUpdate()
{
    if (prepareToJump)
    {
        // Cleared before the body is looked at, so a request that cannot be met is dropped and
        // does not fire later.
        prepareToJump = false;
        if (_rigidbody)
            if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
                _rigidbody->AddForce(Math::up * settings->jumpSpeed, Engine::ForceMode::Impulse);
    }
    NPC::_FixedUpdate();
}

// Returns true just when a jump starts. That takes a player who is not already jumping, stands on
// the ground, has no active path and has a non-kinematic rigidbody.
bool Player::Jump()
{
    if (isJumping)
        return false;
    if (IsGrounded() && !activePath)
    {
        if (_rigidbody && !_rigidbody->isKinematic)
        {
            // A body moved by physics gets its push in _FixedUpdate, as an impulse, so its mass
            // affects the height. Otherwise the upward velocity is set here and replaces the one
            // the body had.
            if (useRigidbodyForMovement)
                prepareToJump = true;
            else if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
                _rigidbody->SetVelocity(Math::up * settings->jumpSpeed);
            // Set for both ways of jumping, so a waiting impulse already blocks another jump.
            isJumping = true;
            if (ignoreGravity)
                OvixDebug::LogWarning(Name() + " is jumping while its ignoreGravity is on - is this intended?",
                                      Ref<Object>(this));
            return true;
        }
        if (motionControl == MotionControl::Automatic)
            OvixDebug::Log(_rigidbody ? Name() + " cannot jump without a non-kinematic Rigidbody component."
                                      : Name() + " cannot jump without a Rigidbody component.",
                           Ref<Object>(this));
        return false;
    }
    // Reached in the air or on a path. Any one of the three components is enough to keep the
    // message away.
    if (!_collider && !GetComponent<Engine::Collider2D>() && !_characterController)
        OvixDebug::Log(Name() + " has no Collider component", Ref<Object>(this));
    return false;
}

bool Player::IsTilting() const
{
    return firstPersonCamera && firstPersonCamera->IsTilting();
}

float Player::GetTilt() const
{
    // A player without a first-person camera reports a level view.
    return firstPersonCamera ? firstPersonCamera->GetTilt() : 0;
}

// Turns a point to look at into a pitch angle and passes it to the other SetTilt. The instant way
// computes the angle from the direction, while the gradual way reads it from the head's own
// transform.
void Player::SetTilt(Vector3 lookAtPosition, bool isInstant)
{
    if (!firstPersonCamera || !firstPersonCameraTransform)
        return;
    const Ref<Transform> head = firstPersonCameraTransform;
    if (isInstant)
    {
        const Vector3 direction = Math::Normalized(lookAtPosition - head->Position());
        // Looking up is a negative pitch: a direction with y = 0.5 gives asin 30 degrees and so
        // -30. The clamp matters because rounding can push y just past 1, where asin has no
        // result.
        SetTilt(-std::asin(std::clamp(direction.y, -1.f, 1.f)) * Math::radToDeg, true);
        return;
    }
    // The head looks at the point for a moment to read its pitch, and is put back.
    const Quaternion rotation = head->Rotation();
    head->LookAt(lookAtPosition);
    float pitch = head->LocalEulerAngles().x;
    // Euler angles run from 0 to 360, so a slight upward look reads as 350 and becomes -10.
    // Without this the camera would be sent the long way round.
    if (pitch > 180)
        pitch -= 360;
    head->SetRotation(rotation);
    SetTilt(pitch, false);
}

void Player::SetTilt(float pitchAngle, bool isInstant)
{
    if (firstPersonCamera)
        firstPersonCamera->SetPitch(pitchAngle, isInstant);
}

void Player::SetHeadTurnTarget(Ref<Transform> target, Vector3 offset, bool isInstant, HeadFacing facing)
{
    // While the lock is on, a request to face a hotspot becomes a request to let go, so a head
    // already turned to one comes back gradually. Other kinds of facing pass through, and so do
    // requests for inactive players.
    if (IsActivePlayer() && lockHotspotHeadTurning && facing == HeadFacing::Hotspot)
    {
        ClearHeadTurnTarget(false, HeadFacing::Hotspot);
        return;
    }
    NPC::SetHeadTurnTarget(target, offset, isInstant, facing);
}

// Fills the caller's record and returns that same record. Values that do not apply are reset or
// are guarded by a flag or ID that is, since an earlier save may have left something in them.
PlayerData& Player::SaveData(PlayerData& playerData)
{
    playerData.playerID = id;
    const Vector3 position = GetTransform()->Position();
    playerData.playerLocX = position.x;
    playerData.playerLocY = position.y;
    playerData.playerLocZ = position.z;
    // Just the turn about the vertical axis is kept; LoadData rebuilds the rotation from that one
    // angle.
    playerData.playerRotY = Math::EulerAngles(TransformRotation()).y;
    // A custom state that cannot be saved is recorded as false and comes back as Idle.
    playerData.inCustomCharState = charState == CharState::Custom && CanSaveCustomState();
    playerData.playerWalkSpeed = walkSpeedScale;
    playerData.playerRunSpeed = runSpeedScale;

    playerData.playerUpLock = upMovementLocked;
    playerData.playerDownLock = downMovementLocked;
    playerData.playerLeftlock = leftMovementLocked;
    playerData.playerRightLock = rightMovementLocked;
    playerData.playerRunLock = static_cast<int>(runningLocked);
    playerData.playerFreeAimLock = freeAimLocked;

    if (AnimEngine* engine = GetAnimEngine())
        engine->SavePlayerData(playerData, *this);
    playerData.playerWalkSound = AssetLoader::GetAssetInstanceID(walkSound);
    playerData.playerRunSound = AssetLoader::GetAssetInstanceID(runSound);
    playerData.playerPortraitGraphic = AssetLoader::GetAssetInstanceID(portraitIcon.texture);
    playerData.playerSpeechLabel = GetName();
    playerData.playerDisplayLineID = displayLineID;
    playerData.playerLockDirection = lockDirection;
    playerData.playerLockScale = lockScale;
    playerData.playerSpriteDirection = GetSpriteDirectionToSave();
    playerData.playerSpriteScale = spriteScale;

    // The record is reused from one save to the next: a walk that has since ended must not come back with a load.
    playerData.playerPathData.clear();
    playerData.playerActivePath = 0;
    playerData.playerLockedPath = false;
    playerData.playerTargetNode = targetNode;
    playerData.playerPrevNode = prevNode;
    playerData.playerIsRunning = isRunning;
    // Stored apart from the path data because LoadData passes it to SetPath when it restores the
    // player's own path.
    playerData.playerPathAffectY = activePath && activePath->affectY;
    // The player's own path is rebuilt for each walk, so its contents are saved. A path placed in
    // the scene is saved by its constant ID, and only then is the lock recorded.
    if (activePath && activePath == ownPath)
        playerData.playerPathData = Serializer::PathDataOf(*ownPath);
    else if (activePath)
    {
        playerData.playerActivePath = Serializer::GetConstantID(activePath->GetGameObject(), false);
        playerData.playerLockedPath = lockedPath;
    }
    playerData.lastPlayerTargetNode = lastPathTargetNode;
    playerData.lastPlayerPrevNode = lastPathPrevNode;
    // The path walked before the present one is kept by ID alone; 0 stands for none.
    playerData.lastPlayerActivePath =
        lastPathActivePath ? Serializer::GetConstantID(lastPathActivePath->GetGameObject(), false) : 0;
    playerData.playerLockHotspotHeadTurning = lockHotspotHeadTurning;

    // Following is off in the record unless proved otherwise below. The active player never saves
    // a target, so the distances and frequency are left untouched and mean nothing in that case.
    playerData.followTargetID = 0;
    playerData.followTargetIsPlayer = false;
    playerData.followAcrossScenes = false;
    if (followTarget && !IsActivePlayer())
    {
        playerData.followFrequency = followFrequency;
        playerData.followDistance = followDistance;
        playerData.followDistanceMax = followDistanceMax;
        playerData.followFaceWhenIdle = followFaceWhenIdle;
        playerData.followRandomDirection = followRandomDirection;
        // The player as a target is marked by a flag instead of an ID, so the follower is not tied
        // to one particular object when loaded.
        if (followTargetIsPlayer)
        {
            playerData.followTargetIsPlayer = true;
            playerData.followAcrossScenes = followAcrossScenes;
        }
        else
        {
            playerData.followTargetID = Serializer::GetConstantID(followTarget->GetGameObject(), false);
            // An ID of 0 reads as no target in LoadData, so the character would stop following
            // after a load; hence the warning.
            if (playerData.followTargetID == 0)
                OvixDebug::LogWarning(fmt::format("Want to save follow data for {} but {} has no ID!", Name(),
                                                  followTarget->GetGameObject()->Name()),
                                      Ref<Player>(this));
        }
    }
    playerData.playerIgnoreGravity = ignoreGravity;
    const SavedHeadAndSorting looks = SaveHeadAndSorting("The Player");
    playerData.isHeadTurning = looks.isHeadTurning;
    playerData.headTargetID = looks.headTargetID;
    playerData.headTargetX = looks.headTargetOffset.x;
    playerData.headTargetY = looks.headTargetOffset.y;
    playerData.headTargetZ = looks.headTargetOffset.z;
    playerData.playerLockSorting = looks.lockSorting;
    playerData.playerSortingOrder = looks.sortingOrder;
    playerData.playerSortingLayer = looks.sortingLayer;
    playerData.followSortingMap = looks.followSortingMap;
    playerData.customSortingMapID = looks.customSortingMapID;
    playerData.leftHandIKState = leftHandIKController.CreateSaveData();
    playerData.rightHandIKState = rightHandIKController.CreateSaveData();
    playerData.spriteDirectionData = GetSpriteDirectionData().SaveData();
    // Comes last, when the player's own values are already in the record.
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        levelStorage->SavePlayerData(Ref<Player>(this), playerData);
    return playerData;
}

// Restores the record in an order that counts: place and facing first, then looks and following,
// then a halt, and only after it the path, so that the halt cannot end a walk just restored.
void Player::LoadData(const PlayerData& playerData)
{
    upMovementLocked = playerData.playerUpLock;
    downMovementLocked = playerData.playerDownLock;
    leftMovementLocked = playerData.playerLeftlock;
    rightMovementLocked = playerData.playerRightLock;
    runningLocked = static_cast<PlayerMoveLock>(playerData.playerRunLock);
    freeAimLocked = playerData.playerFreeAimLock;

    // A pending player start was resolved into the record by the save system before it came here.
    Teleport({playerData.playerLocX, playerData.playerLocY, playerData.playerLocZ});
    SetRotation(playerData.playerRotY);
    // Follows SetRotation so that it works from the restored facing and not the old one.
    SetMoveDirectionAsForward();
    // A speed of zero or less, as in a record that was never filled, keeps the present scale
    // instead of leaving the player unable to move.
    if (playerData.playerWalkSpeed > 0)
        walkSpeedScale = playerData.playerWalkSpeed;
    if (playerData.playerRunSpeed > 0)
        runSpeedScale = playerData.playerRunSpeed;
    if (AnimEngine* engine = GetAnimEngine())
        engine->LoadPlayerData(playerData, *this);
    LoadSoundsAndPortrait(playerData.playerWalkSound, playerData.playerRunSound, playerData.playerPortraitGraphic);
    // An empty label keeps the name the player already has.
    if (!playerData.playerSpeechLabel.empty())
        SetName(playerData.playerSpeechLabel, playerData.playerDisplayLineID);
    lockDirection = playerData.playerLockDirection;
    lockScale = playerData.playerLockScale;
    // Carries the sorting values alone; the head's values go straight from the record to
    // LoadHeadTurnTarget. It is used twice, here for the lock and near the end for the sorting
    // maps.
    const SavedHeadAndSorting looks{.lockSorting = playerData.playerLockSorting,
                                    .sortingOrder = playerData.playerSortingOrder,
                                    .sortingLayer = playerData.playerSortingLayer,
                                    .followSortingMap = playerData.followSortingMap,
                                    .customSortingMapID = playerData.customSortingMapID};
    LoadSortingLock(looks);
    // Without the lock the saved direction is ignored. With it, the flipping is brought up to date
    // at once so that the sprite matches the restored direction.
    if (lockDirection && !playerData.playerSpriteDirection.empty())
    {
        spriteDirection = playerData.playerSpriteDirection;
        UpdateFrameFlipping(true);
    }
    if (lockScale)
        spriteScale = playerData.playerSpriteScale;

    // The player flag wins over an ID. An ID that finds no character here gives a null target and
    // ends in StopFollowing, the same as having no target at all.
    if (playerData.followTargetIsPlayer)
        FollowAssign({}, true, playerData.followFrequency, playerData.followDistance, playerData.followDistanceMax,
                     playerData.followFaceWhenIdle, playerData.followRandomDirection);
    else if (const Ref<Char> target = playerData.followTargetID != 0
                                          ? ConstantID::GetComponent<Char>(playerData.followTargetID)
                                          : Ref<Char>{})
        FollowAssign(target, false, playerData.followFrequency, playerData.followDistance, playerData.followDistanceMax,
                     playerData.followFaceWhenIdle, playerData.followRandomDirection);
    else
        StopFollowing();

    // A saved custom animation stays: only a restored path makes the player halt into Idle.
    Halt(true);
    charState = playerData.inCustomCharState ? CharState::Custom : CharState::Idle;
    // Path data is present just when the player was walking their own path, so it is tried before
    // the scene path. The nodes are restored ahead of SetPath, because the target index refers to
    // them.
    if (!playerData.playerPathData.empty() && ownPath)
    {
        Serializer::RestorePathData(*ownPath, playerData.playerPathData);
        SetPath(ownPath, playerData.playerTargetNode, playerData.playerPrevNode, playerData.playerPathAffectY);
        // Running is set after SetPath so that the saved pace is the one that stands.
        isRunning = playerData.playerIsRunning;
        lockedPath = false;
    }
    else if (playerData.playerActivePath != 0)
    {
        // If no such path is found, the player simply stays halted in the state chosen above.
        if (const Ref<Paths> path = ConstantID::GetComponent<Paths>(playerData.playerActivePath))
        {
            SetPath(path, playerData.playerTargetNode, playerData.playerPrevNode);
            isRunning = playerData.playerIsRunning;
            lockedPath = playerData.playerLockedPath;
        }
    }
    if (playerData.lastPlayerActivePath != 0)
        if (const Ref<Paths> path = ConstantID::GetComponent<Paths>(playerData.lastPlayerActivePath))
            SetLastPath(path, playerData.lastPlayerTargetNode, playerData.lastPlayerPrevNode);
    // SetHeadTurnTarget consults this lock, so it is put back before the head's target is.
    lockHotspotHeadTurning = playerData.playerLockHotspotHeadTurning;
    LoadHeadTurnTarget(playerData.isHeadTurning, playerData.headTargetID,
                       {playerData.headTargetX, playerData.headTargetY, playerData.headTargetZ});
    ignoreGravity = playerData.playerIgnoreGravity;
    LoadSortingMaps(looks);
    LoadHandIKStates(playerData.leftHandIKState, playerData.rightHandIKState);
    GetSpriteDirectionData().LoadData(playerData.spriteDirectionData);
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        levelStorage->LoadPlayerData(Ref<Player>(this), playerData);
}

// Called on the player to copy, usually a prefab: the copy is changed and returned, and this
// object stays as it is. The ID is set before the spawn event so that listeners can already read
// it.
Ref<Player> Player::SpawnFromPrefab(int spawnID)
{
    const Ref<Player> spawned = Engine::Instantiate(Ref<Player>(this));
    if (!spawned)
        return {};
    // The copy takes the source's exact name, whatever name instantiating gave it.
    spawned->GetGameObject()->SetName(GetGameObject()->Name());
    spawned->SetID(spawnID);

    // A negative ID marks a player that belongs to one scene, so the log names that scene.
    if (spawnID < 0)
    {
        const Ref<Engine::Scene> scene = spawned->GetGameObject()->GetScene();
        OvixDebug::Log(fmt::format("Spawned instance of Player '{}' into scene {}.", spawned->Name(),
                                   scene ? scene->Name() : std::string()),
                       spawned);
    }
    else
        OvixDebug::Log(fmt::format("Spawned instance of Player '{}'.", spawned->Name()), spawned);

    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnPlayerSpawn(spawned);
    return spawned;
}

void Player::RemoveFromScene()
{
    // Listeners are told first, while the player can still be seen and holds its objects.
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnPlayerRemove(Ref<Player>(this));
    // Let go before the loops below, or a held object that is a child of the player would be
    // hidden and deleted with it.
    ReleaseHeldObjects();

    // Deletion may be put off by the scene changer, so the player is made invisible at once, and
    // its colliders become triggers, which no longer block anything.
    for (const Ref<Engine::Renderer>& renderer : GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetEnabled(false);
    for (const Ref<Engine::Collider2D>& collider : GetComponentsInChildren<Engine::Collider2D>(true))
        collider->isTrigger = true;
    // A character controller also counts as a collider, but is skipped and keeps its setting.
    for (const Ref<Engine::Collider>& collider : GetComponentsInChildren<Engine::Collider>(true))
        if (!collider.As<Engine::CharacterController>())
            collider->isTrigger = true;

    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        sceneChanger->ScheduleForDeletion(GetGameObject());
    else
        Engine::Destroy(GetGameObject());
}

// Lets the played character interact with the others: hotspots on an inactive player are turned
// on, and those on the active one are turned off so that they cannot be picked. Nothing changes
// unless player switching is allowed and this player opts in.
void Player::AutoSyncHotspot()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!autoSyncHotspotState || !settings || settings->playerSwitching != PlayerSwitching::Allow)
        return;
    const bool turnOn = !IsActivePlayer();
    for (const Ref<Hotspot>& hotspot : GetComponentsInChildren<Hotspot>(true))
    {
        if (turnOn)
            hotspot->TurnOn();
        else
            hotspot->TurnOff();
    }
}

void Player::Awake()
{
    // The camera is looked for just when the scene has player movement; without it both camera
    // references stay as they are.
    if (VaraZirizev::GetPlayerMovement())
    {
        firstPersonCamera = GetComponentInChildren<Ovix::FirstPersonCamera>();
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        const Ref<Player> active = VaraZirizev::GetPlayer();
        // A player woken as it is spawned is not yet the active one; then its own camera is the one wanted.
        if (!firstPersonCamera && settings && settings->movementMethod == MovementMethod::FirstPerson &&
            (!active || !active->firstPersonCameraTransform))
            OvixDebug::LogWarning("Could not find a FirstPersonCamera script on the Player - one is necessary for "
                                  "first-person movement.",
                                  Ref<Object>(this));
        // The head's transform is kept beside the camera because SetTilt needs both.
        if (firstPersonCamera)
            firstPersonCameraTransform = firstPersonCamera->GetTransform();
    }
    NPC::Awake();
}

void Player::OnEnable()
{
    Char::OnEnable();
    // Each change of active player can alter which side of the switch this one is on, so every
    // player listens, not just the two concerned.
    Listen(EventManager::OnSetPlayer, [this](Ref<Player>) { AutoSyncHotspot(); });
    // Run once at once as well, since the active player may have been set before this one began to
    // listen.
    AutoSyncHotspot();
}

// The first-person camera is not listed here, as Awake finds it again from the player's children.
void Player::Describe(TypeBuilder<Player>& type)
{
    type.Base<NPC>()
        .Field("id", &Player::id)
        .Field("jumpAnim", &Player::jumpAnim)
        .Field("hotspotDetector", &Player::hotspotDetector)
        .Field("lockedPath", &Player::lockedPath)
        .Field("tankTurnFloat", &Player::tankTurnFloat)
        .Field("toggleRun", &Player::toggleRun)
        .Field("lockHotspotHeadTurning", &Player::lockHotspotHeadTurning)
        .Field("prepareToJump", &Player::prepareToJump)
        .Field("autoSyncHotspotState", &Player::autoSyncHotspotState)
        .Field("runningLocked", &Player::runningLocked)
        .Field("upMovementLocked", &Player::upMovementLocked)
        .Field("downMovementLocked", &Player::downMovementLocked)
        .Field("leftMovementLocked", &Player::leftMovementLocked)
        .Field("rightMovementLocked", &Player::rightMovementLocked)
        .Field("freeAimLocked", &Player::freeAimLocked)
        .Field("jumpingLocked", &Player::jumpingLocked);
}
ENGINE_REGISTER(Player);

} // namespace Ovix
