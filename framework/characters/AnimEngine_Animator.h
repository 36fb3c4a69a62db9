#pragma once

#include "framework/characters/AnimEngine.h"

namespace Ovix
{

/// Drives a 3D character's animator through its parameters: speed, talking, turning, jumping, height and the head's
/// angles. The animation turns the character.
class AnimEngine_Animator : public AnimEngine
{
public:
    /// Seconds over which the speech action's head and mouth states fade in.
    static constexpr float speechFadeTime = 0.1f;

    void Declare(Char& owner) override;
    bool IKEnabled() const override { return true; }

    void SavePlayerData(PlayerData& playerData, Player& player) override;
    void LoadPlayerData(const PlayerData& playerData, Player& player) override;
    void SaveNPCData(NPCData& npcData, Char& npc) override;
    void LoadNPCData(const NPCData& npcData, Char& npc) override;

    float ActionCharAnimRun(ActionCharAnim& action) override;
    std::string ActionAnimLabel(ActionAnim& action) override { return ObjectAnimatorLabel(action); }
    float ActionAnimRun(ActionAnim& action) override { return RunObjectAnimator(action); }
    void ActionAnimSkip(ActionAnim& action) override { SkipObjectAnimator(action); }
    void ActionSpeechRun(ActionSpeech& action) override { PlaySpeechStates(action, speechFadeTime); }
    float ActionCharRenderRun(ActionCharRender& action) override { return RunRenderAction(action, false); }

    void PlayIdle() override;
    void PlayWalk() override { PlayIdle(); }
    void PlayRun() override { PlayIdle(); }
    void PlayTalk() override { PlayIdle(); }
    void PlayJump() override;
    void PlayVertical() override;
    void TurnHead(Vector2 angles) override;
    void OnSetExpression() override;

    static void Describe(TypeBuilder<AnimEngine_Animator>& type);
};

} // namespace Ovix
