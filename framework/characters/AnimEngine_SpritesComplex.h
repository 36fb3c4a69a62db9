/*
 * Declares a sprite engine that sends its play calls into a few shared writers: standing, walking,
 * running and talking use PlayIdle, and both turns use PlayTurn. Actions on objects are passed
 * straight to shared animator helpers.
 */
#pragma once

#include "framework/characters/AnimEngine.h"

namespace Ovix
{

/// Drives a sprite character's animator through its parameters: speed, talking, turning, the sprite angle and the
/// direction number.
class AnimEngine_SpritesComplex : public AnimEngine
{
public:
    void Declare(Char& owner) override;

    void SavePlayerData(PlayerData& playerData, Player& player) override;
    void LoadPlayerData(const PlayerData& playerData, Player& player) override;
    void SaveNPCData(NPCData& npcData, Char& npc) override;
    void LoadNPCData(const NPCData& npcData, Char& npc) override;

    float ActionCharAnimRun(ActionCharAnim& action) override;
    std::string ActionAnimLabel(ActionAnim& action) override { return ObjectAnimatorLabel(action); }
    float ActionAnimRun(ActionAnim& action) override { return RunObjectAnimator(action); }
    void ActionAnimSkip(ActionAnim& action) override { SkipObjectAnimator(action); }
    float ActionCharRenderRun(ActionCharRender& action) override { return RunRenderAction(action, true); }

    void PlayIdle() override;
    // The speed and talk values that PlayIdle reads from the character set these states apart.
    void PlayWalk() override { PlayIdle(); }
    void PlayRun() override { PlayIdle(); }
    void PlayTalk() override { PlayIdle(); }
    void PlayTurnLeft() override { PlayTurn(-1); }
    void PlayTurnRight() override { PlayTurn(1); }
    void PlayVertical() override;
    void TurnHead(Vector2 angles) override;

    static void Describe(TypeBuilder<AnimEngine_SpritesComplex>& type);

private:
    // The sign gives the side: -1 is left and 1 is right.
    void PlayTurn(float turn);
    // Takes a reference, so the caller must have checked that the animator exists.
    void SetDirectionValues(Engine::Animator& animator) const;
};

} // namespace Ovix
