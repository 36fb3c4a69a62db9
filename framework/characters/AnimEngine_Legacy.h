#pragma once

#include "framework/characters/AnimEngine.h"

namespace Engine
{
class AnimationClip;
}

namespace Ovix
{

/// Plays a 3D character's own clips (idle, walk, run, talk, turns, jump) through its Animation, looping, and holds
/// the clips that the "Animate" action gives it.
class AnimEngine_Legacy : public AnimEngine
{
public:
    void Declare(Char& owner) override;
    bool ActionCharHoldPossible() const override { return true; }

    void SavePlayerData(PlayerData& playerData, Player& player) override;
    void LoadPlayerData(const PlayerData& playerData, Player& player) override;
    void SaveNPCData(NPCData& npcData, Char& npc) override;
    void LoadNPCData(const NPCData& npcData, Char& npc) override;

    float ActionCharAnimRun(ActionCharAnim& action) override;
    void ActionSpeechRun(ActionSpeech& action) override;
    float ActionCharRenderRun(ActionCharRender& action) override { return RunRenderAction(action, false); }
    void ActionCharAnimSkip(ActionCharAnim& action) override;
    std::string ActionAnimLabel(ActionAnim& action) override;
    float ActionAnimRun(ActionAnim& action) override;
    void ActionAnimSkip(ActionAnim& action) override;

    void PlayIdle() override;
    void PlayWalk() override;
    void PlayRun() override;
    void PlayTalk() override;
    void PlayJump() override;
    void PlayTurnLeft() override;
    void PlayTurnRight() override;
    void TurnHead(Vector2 angles) override;
    void OnSetExpression() override;

    static void Describe(TypeBuilder<AnimEngine_Legacy>& type);

private:
    /// Starts a clip on the base layer, looping, unless it plays already. Without a clip, nothing.
    void PlayStandard(Ref<Engine::AnimationClip> clip);
    /// The first call of the "Animate" action.
    float StartAction(ActionCharAnim& action);
};

} // namespace Ovix
