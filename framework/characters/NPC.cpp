/*
 * Adds to a character the stepping out of the player's way, the following of another character,
 * and the saving and loading of its state. Each frame _Update handles evasion, then following,
 * then chooses the movement state before the base update runs. Evading and following share the
 * active path and followUpdateTimer, and isEvadingPlayer keeps the distance check from ending an
 * evasive step. FollowAssign checks and sets the follow values, StopFollowing clears the target,
 * and loading goes through the same two calls.
 */
#include "framework/characters/NPC.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationManager.h"
#include "framework/characters/Paths.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/AssetLoader.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Serializer.h"
#include "framework/save/remember/NPCData.h"

namespace Ovix
{

namespace
{

/// The route to `target`: the navigation's when the scene has one, else the target alone.
std::vector<Vector3> RouteTo(Vector3 from, Vector3 target, Ref<Char> walker)
{
    // A manager may be present without an engine, so both are tested. The fallback is a single
    // point, a straight line that takes no account of obstacles.
    const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
    if (navigation && navigation->navigationEngine)
        return navigation->navigationEngine->GetPointsArray(from, target, walker);
    return {target};
}

} // namespace

void NPC::Awake()
{
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
    {
        // A layer name that the game does not define keeps the default number.
        if (const int on = Engine::Layers::NameToLayer(settings->hotspotLayer); on >= 0)
            LayerOn = on;
        if (const int off = Engine::Layers::NameToLayer(settings->deactivatedLayer); off >= 0)
            LayerOff = off;
    }
    Char::Awake();
}

void NPC::_Update()
{
    // Being idle means that an earlier step aside is over, so the flag is cleared before a new one
    // is considered. A path that is not paused blocks the step and is left alone.
    if (moveOutOfPlayersWay && charState == CharState::Idle)
    {
        isEvadingPlayer = false;
        if (!activePath || pausePath)
            StepAside();
    }

    // Looked up again every frame, so a follower of the player moves on to the new one when the
    // active player changes.
    ResolveFollowTarget();
    if (followTarget)
    {
        // FollowUpdate refills the timer, so a frequency of 2 means a new route about every 2
        // seconds, not twice a second.
        followUpdateTimer -= Time::DeltaTime();
        if (followUpdateTimer <= 0)
            FollowUpdate();
    }

    if (activePath && followTarget)
    {
        FollowCheckDistance();
        FollowCheckDistanceMax();
    }

    // The distance checks above can end the path, so it is tested afresh here.
    if (activePath && !pausePath)
    {
        // Walking waits until the turn is done. Meanwhile a custom state drops to idle, and a
        // character still moving slows down first.
        if (!IsTurningBeforeWalking())
            charState = CharState::Move;
        else if (charState == CharState::Custom)
            charState = CharState::Idle;
        else if (charState == CharState::Move)
            StartDecelerating();
    }

    // Runs after the choice above, so that it finds this frame's state and not the last one's.
    BaseUpdate();
}

void NPC::ResolveFollowTarget()
{
    if (!followTargetIsPlayer)
        return;
    const Ref<Player> player = VaraZirizev::GetPlayer();
    // The follower is never its own target, as when it becomes the active player itself.
    followTarget = player && player.Get() != this ? Ref<Char>(player) : Ref<Char>{};
}

// --- Stepping aside ---

void NPC::StepAside()
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!player || player.Get() == this)
        return;
    // Points from the player to this character, so its length is also the distance between them.
    const Vector3 away = GetTransform()->Position() - player->GetTransform()->Position();
    if (Math::Magnitude(away) >= minPlayerDistance)
        return;

    std::vector<Vector3> points;
    if (TryStepDirection(away, points))
        MoveAlongPoints(points, false, true);
    else
    {
        const Vector3 up = GetTransform()->Up();
        const Vector3 sideways[] = {Math::Normalized(Math::Cross(up, away)), Math::Normalized(Math::Cross(-up, away)),
                                    -away};
        bool found = false;
        // Each try overwrites `points`, so after the break it holds the route that passed, and its
        // last point is the place to go.
        for (const Vector3& direction : sideways)
            if (TryStepDirection(direction, points))
            {
                found = true;
                break;
            }
        if (!found)
            return;
        MoveToPoint(points.back(), false, false);
    }
    // Without the flag, a follower closer than followDistance would have this step ended by its
    // next distance check. The full timer also holds back the next follow route.
    isEvadingPlayer = true;
    followUpdateTimer = followFrequency;
}

bool NPC::TryStepDirection(Vector3 direction, std::vector<Vector3>& points) const
{
    const Vector3 position = GetTransform()->Position();
    // Here the length of `direction` matters as well as its heading. For an offset of 0.5 from the
    // player and a minimum distance of 2, the step is (2 - 0.5) * 1.2 = 1.8, a little more than is
    // missing.
    Vector3 target = position + Math::Normalized(direction) * (minPlayerDistance - Math::Magnitude(direction)) * 1.2f;
    // In a 3D scene the step keeps the character's own height, so a player standing higher or
    // lower does not tilt it. In 2D, y is part of the plane of movement and is left as computed.
    if (SceneSettings::ActInScreenSpace())
        target = AdvGame::GetScreenNavMesh(target);
    else if (!SceneSettings::IsEngine2D())
        target.y = position.y;
    points = RouteTo(position, target, Ref<Char>(const_cast<NPC*>(this)));
    // Turns down a route that ends too near the start, as when something blocks the way. With a
    // minimum distance of 2 the end must be at least 1.2 away.
    return !points.empty() && Math::Distance(points.back(), position) >= minPlayerDistance * 0.6f;
}

// --- Following ---

void NPC::FollowUpdate()
{
    // Refilled before the early returns, so an update that leads nowhere also waits a full period
    // and the warning below is not logged on every frame.
    followUpdateTimer = followFrequency;
    if (!followTarget)
        return;
    // This call does more than measure: it can end the path and turn the character. At exactly
    // followDistance it does neither, and no new route is made.
    const float distance = FollowCheckDistance();
    if (distance <= followDistance)
        return;
    if (!ownPath)
    {
        OvixDebug::LogWarning("Cannot move a character with no Paths component", Ref<Object>(this));
        return;
    }
    ownPath->pathType = Ovix_PathType::ForwardOnly;
    ownPath->affectY = true;

    Vector3 destination = followTarget->GetTransform()->Position();
    if (SceneSettings::ActInScreenSpace())
        destination = AdvGame::GetScreenNavMesh(destination);
    std::vector<Vector3> points;
    const Ref<NavigationManager> navigation = VaraZirizev::GetNavigationManager();
    if (navigation && navigation->navigationEngine)
    {
        // A point near the target can only come from the navigation engine. Without one,
        // followRandomDirection has no effect here and the character heads for the target itself.
        if (followRandomDirection)
            destination = navigation->navigationEngine->GetPointNear(destination, followDistance, followDistanceMax);
        points = navigation->navigationEngine->GetPointsArray(GetTransform()->Position(), destination, Ref<Char>(this));
    }
    else
        points = {destination};
    // The distance decides between walking and running: with limits of 2 and 4, a target 3 away is
    // walked to and one 5 away is run to.
    MoveAlongPoints(points, distance > followDistanceMax, true);
    // The path is a follow path from here on, so the distance check may end it again.
    isEvadingPlayer = false;
}

float NPC::FollowCheckDistance()
{
    // No target reads as distance 0, which FollowUpdate would take as near enough.
    if (!followTarget)
        return 0;
    const float distance = Math::Distance(followTarget->GetTransform()->Position(), GetTransform()->Position());
    // Measures the distance and, when the target is near, also stops the character; an evasive
    // step is left to finish.
    if (distance < followDistance && !isEvadingPlayer)
    {
        // A randomly chosen end point is not the target's own place, so that path is walked to its
        // end and not cut off on coming near.
        if (!followRandomDirection)
            EndPath();
        // Tested after EndPath, so a character that has just stopped can turn to its target in the
        // same call.
        if (!activePath && followFaceWhenIdle)
            SetLookDirection(followTarget->GetTransform()->Position() - GetTransform()->Position(), false);
    }
    return distance;
}

void NPC::FollowCheckDistanceMax()
{
    if (!followTarget)
        return;
    const float distance = FollowCheckDistance();
    // Asks for a new route when the pace no longer fits. With a maximum of 4, a walker 4.5 away is
    // sent on at a run and a runner 3.8 away at a walk; at exactly 4 the pace stays as it is.
    if ((!isRunning && distance > followDistanceMax) || (isRunning && distance < followDistanceMax))
        FollowUpdate();
}

void NPC::FollowAssign(Ref<Char> newFollowTarget, bool newFollowTargetIsPlayer, float newFollowFrequency,
                       float newFollowDistance, float newFollowDistanceMax, bool faceWhenIdle,
                       bool newFollowRandomDirection, bool newFollowAcrossScenes)
{
    // The flag wins over the target passed in, so a caller may leave the target empty, as LoadData
    // does.
    if (newFollowTargetIsPlayer)
        newFollowTarget = VaraZirizev::GetPlayer();
    std::string_view fault;
    if (!newFollowTarget || newFollowTarget.Get() == this)
        fault = " cannot follow because no target was set.";
    else if (newFollowFrequency <= 0)
        fault = " cannot follow because frequency was zero.";
    else if (newFollowDistance <= 0)
        fault = " cannot follow because distance was zero.";
    else if (newFollowDistanceMax <= 0)
        fault = " cannot follow because max distance was zero.";
    // One bad value ends any following already under way; the former target is not kept.
    if (!fault.empty())
    {
        StopFollowing();
        OvixDebug::LogWarning("NPC " + GetGameObject()->Name() + std::string(fault), Ref<Object>(this));
        return;
    }

    followTarget = newFollowTarget;
    followTargetIsPlayer = newFollowTargetIsPlayer;
    followFrequency = newFollowFrequency;
    // The first route comes after a full period, not at once.
    followUpdateTimer = newFollowFrequency;
    followDistance = newFollowDistance;
    followDistanceMax = newFollowDistanceMax;
    followFaceWhenIdle = faceWhenIdle;
    followRandomDirection = newFollowRandomDirection;
    const auto* self = dynamic_cast<const Player*>(this);
    // Holds only for an object that is itself a Player, is not the local one, and follows the
    // active player. A plain NPC gets false whatever was asked for.
    followAcrossScenes = newFollowAcrossScenes && newFollowTarget == Ref<Char>(VaraZirizev::GetPlayer()) && self &&
                         !self->IsLocalPlayer();
}

void NPC::FollowStop()
{
    // A path walked without a follow target has nothing to do with following and is left running.
    if (followTarget)
        EndPath();
}

void NPC::StopFollowing()
{
    // Must come before the target is cleared, since FollowStop ends the path only while there is
    // one.
    FollowStop();
    followTarget = {};
    followTargetIsPlayer = false;
    followFrequency = 0;
    followDistance = 0;
}

// --- Showing ---

void NPC::HideFromView(Ref<Char> player)
{
    // Halting comes before the move, so that no path is left to lead the character back into view.
    Halt(true);
    Teleport(GetTransform()->Position() + Vector3(100, -100, 100));
    if (player)
        OvixDebug::Log("NPC '" + GetGameObject()->Name() +
                           "' was moved out of the way to make way for the associated Player '" +
                           player->GetGameObject()->Name() + "'.",
                       Ref<Object>(this));
}

void NPC::TurnOn()
{
    GetGameObject()->SetLayer(LayerOn);
}

void NPC::TurnOff()
{
    // Only the layer changes; nothing here disables the object or ends its path.
    GetGameObject()->SetLayer(LayerOff);
}

// --- Saving ---

NPCData NPC::SaveData(NPCData npcData)
{
    const Vector3 angles = Math::EulerAngles(TransformRotation());
    npcData.RotX = angles.x;
    npcData.RotY = angles.y;
    npcData.RotZ = angles.z;
    // A custom state that cannot be saved is recorded as false and therefore loads as idle.
    npcData.inCustomCharState = charState == CharState::Custom && CanSaveCustomState();
    npcData.walkSound = AssetLoader::GetAssetInstanceID(walkSound);
    npcData.runSound = AssetLoader::GetAssetInstanceID(runSound);
    npcData.portraitGraphic = AssetLoader::GetAssetInstanceID(portraitIcon.texture);
    npcData.walkSpeed = walkSpeedScale;
    npcData.runSpeed = runSpeedScale;
    npcData.lockDirection = lockDirection;
    npcData.spriteDirection = GetSpriteDirectionToSave();
    npcData.lockScale = lockScale;
    npcData.spriteScale = spriteScale;
    const std::string name = GetGameObject()->Name();

    // The record comes in from the caller and may already hold values, so the path fields are
    // reset before one of them is filled.
    npcData.pathID = 0;
    npcData.pathData.clear();
    npcData.targetNode = targetNode;
    npcData.prevNode = prevNode;
    npcData.isRunning = isRunning;
    npcData.pathAffectY = activePath && activePath->affectY;
    // The character's own path is saved by its content, any other by the ID of its object. Empty
    // data together with an ID of 0 means that no path is restored.
    if (activePath && activePath == ownPath)
        npcData.pathData = Serializer::PathDataOf(*ownPath);
    else if (activePath)
    {
        npcData.pathID = Serializer::GetConstantID(activePath->GetGameObject(), false);
        if (npcData.pathID == 0)
            OvixDebug::LogWarning("Want to save path data for " + name + " but path has no ID!", Ref<Object>(this));
    }

    npcData.lastPathID = 0;
    npcData.lastTargetNode = lastPathTargetNode;
    npcData.lastPrevNode = lastPathPrevNode;
    if (lastPathActivePath)
    {
        npcData.lastPathID = Serializer::GetConstantID(lastPathActivePath->GetGameObject(), false);
        if (npcData.lastPathID == 0)
            OvixDebug::LogWarning("Want to save previous path data for " + name + " but path has no ID!",
                                  Ref<Object>(this));
    }

    npcData.followTargetID = 0;
    npcData.followTargetIsPlayer = followTargetIsPlayer;
    npcData.followFrequency = followFrequency;
    npcData.followDistance = followDistance;
    npcData.followDistanceMax = followDistanceMax;
    npcData.followFaceWhenIdle = followFaceWhenIdle;
    npcData.followRandomDirection = followRandomDirection;
    // A followed player is saved by the flag alone, since loading looks up whoever is the player
    // then. Any other target needs an ID to be found again.
    if (followTarget && !followTargetIsPlayer)
    {
        npcData.followTargetID = Serializer::GetConstantID(followTarget->GetGameObject(), false);
        if (npcData.followTargetID == 0)
            OvixDebug::LogWarning("Want to save follow data for " + name + " but " +
                                      followTarget->GetGameObject()->Name() + " has no ID!",
                                  Ref<Object>(this));
    }

    const SavedHeadAndSorting looks = SaveHeadAndSorting("The NPC " + name);
    npcData.isHeadTurning = looks.isHeadTurning;
    npcData.headTargetID = looks.headTargetID;
    npcData.headTargetX = looks.headTargetOffset.x;
    npcData.headTargetY = looks.headTargetOffset.y;
    npcData.headTargetZ = looks.headTargetOffset.z;
    npcData.lockSorting = looks.lockSorting;
    npcData.sortingOrder = looks.sortingOrder;
    npcData.sortingLayer = looks.sortingLayer;
    npcData.followSortingMap = looks.followSortingMap;
    npcData.customSortingMapID = looks.customSortingMapID;

    npcData.speechLabel = speechLabel;
    npcData.displayLineID = displayLineID;
    npcData.leftHandIKState = leftHandIKController.CreateSaveData();
    npcData.rightHandIKState = rightHandIKController.CreateSaveData();
    npcData.spriteDirectionData = GetSpriteDirectionData().SaveData();
    if (AnimEngine* engine = GetAnimEngine())
        engine->SaveNPCData(npcData, *this);
    return npcData;
}

void NPC::LoadData(const NPCData& npcData)
{
    SetRotation(Math::Euler(npcData.RotX, npcData.RotY, npcData.RotZ));
    charState = npcData.inCustomCharState ? CharState::Custom : CharState::Idle;
    if (AnimEngine* engine = GetAnimEngine())
        engine->LoadNPCData(npcData, *this);
    // A speed of 0 or less counts as not saved and leaves the present one in place.
    if (npcData.walkSpeed > 0)
        walkSpeedScale = npcData.walkSpeed;
    if (npcData.runSpeed > 0)
        runSpeedScale = npcData.runSpeed;
    LoadSoundsAndPortrait(npcData.walkSound, npcData.runSound, npcData.portraitGraphic);
    if (!npcData.speechLabel.empty())
        SetName(npcData.speechLabel, npcData.displayLineID);
    // Carries the sorting values only; the head target is loaded by its own call further down.
    const SavedHeadAndSorting looks{.lockSorting = npcData.lockSorting,
                                    .sortingOrder = npcData.sortingOrder,
                                    .sortingLayer = npcData.sortingLayer,
                                    .followSortingMap = npcData.followSortingMap,
                                    .customSortingMapID = npcData.customSortingMapID};
    LoadSortingLock(looks);
    lockDirection = npcData.lockDirection;
    if (lockDirection && !npcData.spriteDirection.empty())
    {
        spriteDirection = npcData.spriteDirection;
        UpdateFrameFlipping(true);
    }
    lockScale = npcData.lockScale;
    if (lockScale)
        spriteScale = npcData.spriteScale;
    // Following is settled before the path is restored: StopFollowing, also reached when
    // FollowAssign refuses its values, can end the active path and would take the restored one
    // with it.
    if (npcData.followTargetIsPlayer)
        FollowAssign({}, true, npcData.followFrequency, npcData.followDistance, npcData.followDistanceMax,
                     npcData.followFaceWhenIdle, npcData.followRandomDirection);
    else if (const Ref<Char> target =
                 npcData.followTargetID != 0 ? ConstantID::GetComponent<Char>(npcData.followTargetID) : Ref<Char>{})
        FollowAssign(target, false, npcData.followFrequency, npcData.followDistance, npcData.followDistanceMax,
                     npcData.followFaceWhenIdle, npcData.followRandomDirection);
    else
        StopFollowing();

    // Ends whatever the character was doing before the load, so that a save without a path leaves
    // it standing.
    Halt(true);
    const std::string name = GetGameObject()->Name();
    if (!npcData.pathData.empty() && ownPath)
    {
        // The points go into the own path before it is set, as the saved node numbers refer to
        // them.
        Serializer::RestorePathData(*ownPath, npcData.pathData);
        SetPath(ownPath, npcData.targetNode, npcData.prevNode, npcData.pathAffectY);
        isRunning = npcData.isRunning;
    }
    else if (npcData.pathID != 0)
    {
        if (const Ref<Paths> path = ConstantID::GetComponent<Paths>(npcData.pathID))
        {
            SetPath(path, npcData.targetNode, npcData.prevNode);
            isRunning = npcData.isRunning;
        }
        else
            OvixDebug::LogWarning("Trying to assign a path for NPC " + name +
                                      ", but the path was not found - was it deleted?",
                                  Ref<Object>(this));
    }

    // Restored apart from the current path, so it comes back even when there is no current one.
    if (npcData.lastPathID != 0)
    {
        if (const Ref<Paths> path = ConstantID::GetComponent<Paths>(npcData.lastPathID))
            SetLastPath(path, npcData.lastTargetNode, npcData.lastPrevNode);
        else
            OvixDebug::LogWarning("Trying to assign the previous path for NPC " + name +
                                      ", but the path was not found - was it deleted?",
                                  Ref<Object>(this));
    }

    LoadHeadTurnTarget(npcData.isHeadTurning, npcData.headTargetID,
                       {npcData.headTargetX, npcData.headTargetY, npcData.headTargetZ});
    LoadSortingMaps(looks);
    LoadHandIKStates(npcData.leftHandIKState, npcData.rightHandIKState);
    GetSpriteDirectionData().LoadData(npcData.spriteDirectionData);
}

void NPC::Describe(TypeBuilder<NPC>& type)
{
    // isEvadingPlayer and followUpdateTimer are not registered; they belong to the running
    // behaviour and are set by the methods above.
    type.Base<Char>()
        .Field("moveOutOfPlayersWay", &NPC::moveOutOfPlayersWay)
        .Field("minPlayerDistance", &NPC::minPlayerDistance)
        .Field("followTarget", &NPC::followTarget)
        .Field("followTargetIsPlayer", &NPC::followTargetIsPlayer)
        .Field("followFrequency", &NPC::followFrequency)
        .Field("followDistance", &NPC::followDistance)
        .Field("followDistanceMax", &NPC::followDistanceMax)
        .Field("followFaceWhenIdle", &NPC::followFaceWhenIdle)
        .Field("followRandomDirection", &NPC::followRandomDirection)
        .Field("followAcrossScenes", &NPC::followAcrossScenes)
        .Method("TurnOn", &NPC::TurnOn)
        .Method("TurnOff", &NPC::TurnOff);
}
ENGINE_REGISTER(NPC);

} // namespace Ovix
