#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class NavMeshAgent;
}

namespace Ovix
{

class Char;

/// Lets the engine's navigation agent on a character's object walk it, in scenes that use the engine's own navigation,
/// while the character still decides where to go and, if asked, turns itself.
class NavMeshAgentIntegration : public Component
{
public:
    /// Walk and run speeds come from the character, not from the agent.
    bool useOvixForSpeedValues = false;
    /// With the agent's own speed, how much faster it runs.
    float runSpeedFactor = 2;
    /// The character turns itself, rather than the agent turning it.
    bool useOvixForTurning = true;
    /// The agent's speed when this woke.
    float originalSpeed = 0;
    Ref<Engine::NavMeshAgent> navMeshAgent;
    Ref<Char> _char;
    /// A player of a game moved by direct control: the agent walks it only in cutscenes.
    bool disableDuringGameplay = false;
    /// The destination last given to the agent.
    Vector3 targetPosition{};

    void Awake() override;
    void Start() override;
    void Update() override;
    /// The agent is put where the character was teleported to.
    void OnTeleport();

    static void Describe(TypeBuilder<NavMeshAgentIntegration>& type);

private:
    void SetMotionControl();
    void SetCharacterPosition();
};

} // namespace Ovix
