/*
 * Drives the engine's navigation agent from a character's own decisions. On wake it finds the
 * agent and the character, and on start it settles who moves and turns the character. Each update
 * then copies the character's target and speed to the agent, or, for a player under direct control
 * outside cutscenes, switches the agent off and gives movement back to the character. The last
 * target is kept between updates, so the agent's route and the character's path can differ for a
 * while without the agent losing its way.
 */
#include "framework/characters/NavMeshAgentIntegration.h"

#include "framework/characters/Char.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

namespace Ovix
{

void NavMeshAgentIntegration::Awake()
{
    // Without an agent the wake ends here and _char stays empty, which the later methods test
    // before they do anything.
    navMeshAgent = GetComponent<Engine::NavMeshAgent>();
    if (!navMeshAgent)
        return;
    // Taken before the updates begin to overwrite the agent's speed; the run speed is worked out
    // from this value.
    originalSpeed = navMeshAgent->speed;
    _char = GetComponent<Char>();
}

void NavMeshAgentIntegration::Start()
{
    if (!_char)
    {
        OvixDebug::LogWarning("A 'Player' or 'NPC' component must be attached to " + GetGameObject()->Name() +
                                  " for the NavMeshAgentIntegration script to work.",
                              this);
        return;
    }
    SetMotionControl();
    // With another movement method than point and click, the player walks itself in normal play
    // and the agent takes over for cutscenes.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (_char->IsPlayer() && settings && settings->movementMethod != MovementMethod::PointAndClick)
        disableDuringGameplay = true;
    const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
    if (sceneSettings && sceneSettings->navigationMethod != Ovix_NavigationMethod::BuiltInNavMesh)
        OvixDebug::LogWarning("The NavMeshAgentIntegration script on " + GetGameObject()->Name() +
                                  " needs the scene's pathfinding method to be the engine's built-in navigation.",
                              this);
}

void NavMeshAgentIntegration::Update()
{
    if (!_char || !navMeshAgent)
        return;
    if (!disableDuringGameplay)
    {
        SetMotionControl();
        SetCharacterPosition();
        return;
    }
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (stateHandler && stateHandler->GetGameState() == GameState::Cutscene)
    {
        navMeshAgent->SetEnabled(true);
        SetMotionControl();
        SetCharacterPosition();
        return;
    }
    // Repeated on each update outside a cutscene, so the agent lets go again as soon as the
    // cutscene ends.
    navMeshAgent->SetEnabled(false);
    _char->motionControl = MotionControl::Automatic;
}

void NavMeshAgentIntegration::SetMotionControl()
{
    if (_char)
        _char->motionControl = useOvixForTurning ? MotionControl::JustTurning : MotionControl::Manual;
}

void NavMeshAgentIntegration::SetCharacterPosition()
{
    // While the character turns on the spot before it sets off, the agent keeps its old
    // destination and speed.
    if (!_char || !navMeshAgent || _char->IsTurningBeforeWalking())
        return;
    // A character that is moving but has no path keeps the earlier target, so the agent still
    // finishes its walk.
    if (_char->GetPath() || _char->charState == CharState::Idle)
        targetPosition = _char->GetTargetPosition();

    // A runner that is about to stop drops to a walk inside the stopping distance, before the
    // speed is chosen below.
    if (_char->isRunning &&
        Math::Distance(GetTransform()->Position(), targetPosition) < navMeshAgent->stoppingDistance &&
        _char->WillStopAtNextNode())
        _char->isRunning = false;

    // The factor is applied to the saved speed, not to the current one, so it does not build up
    // from frame to frame: 3.5 with a factor of 2 gives 7 on each update.
    if (useOvixForSpeedValues)
        navMeshAgent->speed = _char->isRunning ? _char->runSpeedScale : _char->walkSpeedScale;
    else
        navMeshAgent->speed = _char->isRunning ? originalSpeed * runSpeedFactor : originalSpeed;

    // A destination can be set only for an agent that stands on the mesh.
    if (!navMeshAgent->IsOnNavMesh())
        return;
    // The agent is asked again only when the destination moved, so that a walk at rest searches nothing; an agent on
    // its way is always turned to the new one, even when that lies within its stopping distance.
    const bool moved = navMeshAgent->HasPath() ? !Math::Approximately(navMeshAgent->Destination(), targetPosition)
                                               : Math::Distance(GetTransform()->Position(), targetPosition) >
                                                     navMeshAgent->stoppingDistance;
    if (moved)
        navMeshAgent->SetDestination(targetPosition);
}

void NavMeshAgentIntegration::OnTeleport()
{
    if (!_char || !navMeshAgent)
        return;
    // Replaces the target from before the jump, which a later update could otherwise keep and send
    // the agent back to.
    targetPosition = _char->GetTargetPosition();
    navMeshAgent->Warp(GetTransform()->Position());
}

void NavMeshAgentIntegration::Describe(TypeBuilder<NavMeshAgentIntegration>& type)
{
    type.Field("useOvixForSpeedValues", &NavMeshAgentIntegration::useOvixForSpeedValues)
        .Field("runSpeedFactor", &NavMeshAgentIntegration::runSpeedFactor)
        .Field("useOvixForTurning", &NavMeshAgentIntegration::useOvixForTurning)
        .Field("originalSpeed", &NavMeshAgentIntegration::originalSpeed)
        .Field("navMeshAgent", &NavMeshAgentIntegration::navMeshAgent)
        .Field("_char", &NavMeshAgentIntegration::_char)
        .Field("disableDuringGameplay", &NavMeshAgentIntegration::disableDuringGameplay)
        .Field("targetPosition", &NavMeshAgentIntegration::targetPosition)
        .Method("OnTeleport", &NavMeshAgentIntegration::OnTeleport);
}
ENGINE_REGISTER(NavMeshAgentIntegration);

} // namespace Ovix
