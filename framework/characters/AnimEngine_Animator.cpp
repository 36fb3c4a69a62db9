/*
 * Writes a character's speed, turn, talk, jump, height and head values into animator parameters,
 * whose names the character holds, and leaves the choice of motion to the animator. Walking,
 * running and talking all go through PlayIdle, since the values alone tell them apart. The
 * animator is fetched afresh on each call that writes parameters, and without one nothing is
 * written. Saved games therefore hold parameter names rather than clips.
 */
#include "framework/characters/AnimEngine_Animator.h"

#include "engine/animation/Animator.h"
#include "framework/characters/Char.h"
#include "framework/save/PlayerData.h"
#include "framework/save/remember/NPCData.h"

namespace Ovix
{

void AnimEngine_Animator::Declare(Char& owner)
{
    AnimEngine::Declare(owner);
    turningStyle = TurningStyle::RootMotion;
    isSpriteBased = false;
    // Copied once, so a later change to ikHeadTurning does not get here until Declare runs again.
    updateHeadAlways = owner.ikHeadTurning;
}

void AnimEngine_Animator::PlayIdle()
{
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator)
        return;
    SetFloat(*animator, character->moveSpeedParameter, character->GetMoveSpeed(true));
    SetTalkValues(*animator);
    SetFloat(*animator, character->turnParameter, character->GetTurnFloat());
    // Writing the flag here is what clears it after PlayJump has set it: once isJumping is false,
    // the next idle, walk, run or talk call ends the jump state.
    if (character->IsPlayer())
        SetBool(*animator, character->jumpParameter, character->isJumping);
}

void AnimEngine_Animator::PlayJump()
{
    if (!character->IsPlayer())
    {
        AnimEngine::PlayJump();
        return;
    }
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator)
        return;
    SetBool(*animator, character->jumpParameter, true);
    SetTalkValues(*animator);
}

void AnimEngine_Animator::PlayVertical()
{
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator)
        return;
    SetFloat(*animator, character->verticalMovementParameter, character->heightChange);
    SetBool(*animator, character->isGroundedParameter, character->IsGrounded());
}

void AnimEngine_Animator::TurnHead(Vector2 angles)
{
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator)
        return;
    SetFloat(*animator, character->headYawParameter, angles.x);
    SetFloat(*animator, character->headPitchParameter, angles.y);
}

void AnimEngine_Animator::OnSetExpression()
{
    ShowExpressionOnShapeable();
}

float AnimEngine_Animator::ActionCharAnimRun(ActionCharAnim& action)
{
    return RunAnimatorAction(action, false);
}

void AnimEngine_Animator::SavePlayerData(PlayerData& playerData, Player&)
{
    // The argument order is walk, talk, run. Loading must pass the same order, or the names would
    // come back swapped.
    SaveParameterNames(playerData.playerWalkAnim, playerData.playerTalkAnim, playerData.playerRunAnim);
}

void AnimEngine_Animator::LoadPlayerData(const PlayerData& playerData, Player&)
{
    LoadParameterNames(playerData.playerWalkAnim, playerData.playerTalkAnim, playerData.playerRunAnim);
}

void AnimEngine_Animator::SaveNPCData(NPCData& npcData, Char&)
{
    SaveParameterNames(npcData.walkAnim, npcData.talkAnim, npcData.runAnim);
}

void AnimEngine_Animator::LoadNPCData(const NPCData& npcData, Char&)
{
    LoadParameterNames(npcData.walkAnim, npcData.talkAnim, npcData.runAnim);
}

void AnimEngine_Animator::Describe(TypeBuilder<AnimEngine_Animator>& type)
{
    type.Base<AnimEngine>();
}
ENGINE_REGISTER(AnimEngine_Animator);

} // namespace Ovix
