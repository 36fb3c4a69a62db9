/*
 * Turns a sprite character's state into animator parameters, with facing given as an angle and,
 * where the sprite has directions, a number. PlayIdle and PlayTurn each write speed, talk, turn
 * and facing together, so no value from the other is left behind. Without an animator they do
 * nothing.
 */
#include "framework/characters/AnimEngine_SpritesComplex.h"

#include "engine/animation/Animator.h"
#include "framework/characters/Char.h"
#include "framework/save/PlayerData.h"
#include "framework/save/remember/NPCData.h"

namespace Ovix
{

namespace
{

// 180 divided by pi. TurnHead uses it to bring the head's angle into the same unit as spriteAngle.
constexpr float degreesPerRadian = 57.29578f;

} // namespace

void AnimEngine_SpritesComplex::Declare(Char& owner)
{
    AnimEngine::Declare(owner);
    turningStyle = TurningStyle::Linear;
    isSpriteBased = true;
    updateHeadAlways = true;
    owner.frameFlipping = Ovix_2DFrameFlipping::None;
}

void AnimEngine_SpritesComplex::SetDirectionValues(Engine::Animator& animator) const
{
    SetFloat(animator, character->angleParameter, character->spriteAngle);
    // A sprite without directions has no number to give, so the parameter keeps its value.
    if (character->GetSpriteDirectionData().HasDirections())
        SetInteger(animator, character->directionParameter, character->GetSpriteDirectionInt());
}

void AnimEngine_SpritesComplex::PlayIdle()
{
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator)
        return;
    SetFloat(*animator, character->moveSpeedParameter, character->GetMoveSpeed());
    SetTalkValues(*animator);
    // Clears the -1 or 1 that PlayTurn may have left, which would keep the turn going.
    SetFloat(*animator, character->turnParameter, 0);
    SetDirectionValues(*animator);
}

void AnimEngine_SpritesComplex::PlayTurn(float turn)
{
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator)
        return;
    SetFloat(*animator, character->turnParameter, turn);
    SetTalkValues(*animator);
    // A turn is made on the spot, so any walking speed left by PlayIdle is set to zero.
    SetFloat(*animator, character->moveSpeedParameter, 0);
    SetDirectionValues(*animator);
}

void AnimEngine_SpritesComplex::PlayVertical()
{
    if (const Ref<Engine::Animator> animator = character->GetAnimator())
        SetFloat(*animator, character->verticalMovementParameter, character->heightChange);
}

void AnimEngine_SpritesComplex::TurnHead(Vector2 angles)
{
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator || character->headYawParameter.empty())
        return;
    // The head's yaw is relative to the body, so the body's angle is added. With 0.5 radians and a
    // spriteAngle of 350, the sum is about 378.6, which wraps to 18.6. One correction is enough as
    // long as the sum lies between -360 and 720.
    float yaw = angles.x * degreesPerRadian + character->spriteAngle;
    if (yaw > 360)
        yaw -= 360;
    else if (yaw < 0)
        yaw += 360;
    // Snapped with the character's own setting, so the head faces one of the angles its sprites
    // allow.
    SetFloat(*animator, character->headYawParameter, Char::FlattenSpriteAngle(yaw, character->angleSnapping));
}

float AnimEngine_SpritesComplex::ActionCharAnimRun(ActionCharAnim& action)
{
    return RunAnimatorAction(action, true);
}

void AnimEngine_SpritesComplex::SavePlayerData(PlayerData& playerData, Player&)
{
    // Walk, talk, run: the order that LoadPlayerData reads back.
    SaveParameterNames(playerData.playerWalkAnim, playerData.playerTalkAnim, playerData.playerRunAnim);
}

void AnimEngine_SpritesComplex::LoadPlayerData(const PlayerData& playerData, Player&)
{
    LoadParameterNames(playerData.playerWalkAnim, playerData.playerTalkAnim, playerData.playerRunAnim);
}

void AnimEngine_SpritesComplex::SaveNPCData(NPCData& npcData, Char&)
{
    SaveParameterNames(npcData.walkAnim, npcData.talkAnim, npcData.runAnim);
}

void AnimEngine_SpritesComplex::LoadNPCData(const NPCData& npcData, Char&)
{
    LoadParameterNames(npcData.walkAnim, npcData.talkAnim, npcData.runAnim);
}

void AnimEngine_SpritesComplex::Describe(TypeBuilder<AnimEngine_SpritesComplex>& type)
{
    type.Base<AnimEngine>();
}
ENGINE_REGISTER(AnimEngine_SpritesComplex);

} // namespace Ovix
