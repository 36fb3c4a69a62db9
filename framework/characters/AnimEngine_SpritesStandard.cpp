/*
 * Plays a sprite character's standard and custom animations by building animator state names, and
 * runs the matching actions for characters and objects. PlayIdle, PlayWalk, PlayRun and PlayTalk
 * put the body on layer 0 through PlayStandard, then PlaySeparateHead refreshes a head on
 * headLayer, using the suffix that TurnHead left in headDirection. The names themselves live on
 * the character, so a changed name shows at the next play call. The run methods are called
 * repeatedly: isRunning tells a first call from a later one, a positive return is a wait in
 * seconds, and 0 ends the action.
 */
#include "framework/characters/AnimEngine_SpritesStandard.h"

#include "engine/animation/Animator.h"
#include "framework/actions/character/ActionCharAnim.h"
#include "framework/actions/object/ActionAnim.h"
#include "framework/characters/Char.h"
#include "framework/characters/Player.h"
#include "framework/save/PlayerData.h"
#include "framework/save/remember/NPCData.h"

namespace Ovix
{

namespace
{

/// Before the state's end, the wait stops this much earlier, in seconds.
constexpr float endMargin = 0.1f;
/// Where a skipped custom animation is shown from.
constexpr float skippedTime = 0.8f;
// TurnHead gets its yaw in radians while sprite angles are in degrees: 0.5 radians become about
// 28.6 degrees.
constexpr float degreesPerRadian = 57.29578f;

} // namespace

void AnimEngine_SpritesStandard::Declare(Char& owner)
{
    AnimEngine::Declare(owner);
    turningStyle = TurningStyle::Linear;
    // Char::Awake reads this flag: antiGlideMode stays on for a sprite-based engine without root
    // motion and is switched off for other engines.
    isSpriteBased = true;
    updateHeadAlways = true;
}

// Both settings count: with a CustomFace character the head layer is left alone here even when
// separateTalkingLayer is on.
bool AnimEngine_SpritesStandard::HasSeparateHead() const
{
    return character->talkingAnimation == TalkingAnimation::Standard && character->separateTalkingLayer;
}

void AnimEngine_SpritesStandard::Play(const std::string& stateName, int layer)
{
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator || stateName.empty())
        return;
    if (!character->crossfadeAnims)
    {
        animator->Play(stateName, layer);
        return;
    }
    // Asking again for the state that shows or is fading in must not begin another fade, or
    // repeated calls with one name would keep restarting it.
    if (animator->GetCurrentAnimatorStateInfo(layer).IsName(stateName) ||
        animator->GetNextAnimatorStateInfo(layer).IsName(stateName))
        return;
    // Despite its name animCrossfadeSpeed is a duration in seconds, so a larger value fades more
    // slowly.
    animator->CrossFadeInFixedTime(stateName, character->animCrossfadeSpeed, layer);
}

void AnimEngine_SpritesStandard::PlayStandard(const std::string& name)
{
    // Checked before the suffix is added: an empty name would become something like "_D", which
    // the empty test in Play lets through.
    if (name.empty())
        return;
    // The direction brings its own "_": "walk" facing "_L" plays "walk_L", while a character
    // without directions plays plain "walk".
    Play(character->GetSpriteDirectionData().HasDirections() ? name + character->GetSpriteDirection() : name, 0);
}

void AnimEngine_SpritesStandard::PlayLipSyncFrame(int layer)
{
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator || character->talkAnimSprite.empty())
        return;
    const std::string direction = layer > 0 ? headDirection : character->GetSpriteDirection();
    animator->speed = 0;
    // The third argument is a normalised time, so the talk state serves as a strip of mouth
    // shapes: 0.5 shows its middle.
    animator->Play(character->talkAnimSprite + direction, layer, character->GetLipSyncNormalised());
    animator->speed = 1;
}

void AnimEngine_SpritesStandard::PlaySeparateHead()
{
    if (!HasSeparateHead())
        return;
    // A silent head uses the idle name whatever the body does, so a walking body may play "walk_D"
    // below a head playing "idle_L".
    if (!character->isTalking)
        Play(character->idleAnimSprite + headDirection, character->headLayer);
    else if (character->LipSyncGameObject())
        PlayLipSyncFrame(character->headLayer);
    else
        Play(character->talkAnimSprite + headDirection, character->headLayer);
}

void AnimEngine_SpritesStandard::PlayIdle()
{
    PlayStandard(character->idleAnimSprite);
    PlaySeparateHead();
}

void AnimEngine_SpritesStandard::PlayWalk()
{
    PlayStandard(character->walkAnimSprite);
    PlaySeparateHead();
}

void AnimEngine_SpritesStandard::PlayRun()
{
    // Without a run name the character walks instead; PlayWalk refreshes the head too, hence the
    // early return.
    if (character->runAnimSprite.empty())
    {
        PlayWalk();
        return;
    }
    PlayStandard(character->runAnimSprite);
    PlaySeparateHead();
}

void AnimEngine_SpritesStandard::PlayTalk()
{
    // With a head of its own the body stands idle and PlaySeparateHead, called by PlayIdle, moves
    // the mouth. An empty talk name takes the same way.
    if (character->talkAnimSprite.empty() || HasSeparateHead())
    {
        PlayIdle();
        return;
    }
    if (character->LipSyncGameObject() && character->GetAnimator())
        PlayLipSyncFrame(0);
    else
        PlayStandard(character->talkAnimSprite);
}

void AnimEngine_SpritesStandard::TurnHead(Vector2 angles)
{
    // Tested before HasSeparateHead, so a locked character's headDirection follows the body's even
    // while no separate head is in use.
    if (character->lockDirection)
    {
        headDirection = character->GetSpriteDirection();
        return;
    }
    if (!HasSeparateHead())
        return;
    // The head's yaw is added to the body's sprite angle: a body at 0 with a yaw of 1.5708 radians
    // asks for the suffix at 90 degrees.
    std::string suffix(
        character->GetSpriteDirectionData().GetDirectionalSuffix(character->spriteAngle + angles.x * degreesPerRadian));
    // Swaps the side letter and keeps the rest, so the diagonal "DL" becomes "DR"; a suffix
    // without that letter, such as "U", stays as it is.
    const auto mirror = [&](char from, char to) {
        if (const auto at = suffix.find(from); at != std::string::npos)
            suffix[at] = to;
    };
    if (character->frameFlipping == Ovix_2DFrameFlipping::LeftMirrorsRight)
        mirror('L', 'R');
    else if (character->frameFlipping == Ovix_2DFrameFlipping::RightMirrorsLeft)
        mirror('R', 'L');
    headDirection = suffix.empty() ? suffix : "_" + suffix;
}

void AnimEngine_SpritesStandard::SavePlayerData(PlayerData& playerData, Player&)
{
    // Position alone ties the names to their fields: idle, walk, run, talk. Saving and loading,
    // for players and NPCs alike, must keep this order.
    SaveSpriteNames(playerData.playerIdleAnim, playerData.playerWalkAnim, playerData.playerRunAnim,
                    playerData.playerTalkAnim);
}

void AnimEngine_SpritesStandard::LoadPlayerData(const PlayerData& playerData, Player&)
{
    LoadSpriteNames(playerData.playerIdleAnim, playerData.playerWalkAnim, playerData.playerRunAnim,
                    playerData.playerTalkAnim);
}

void AnimEngine_SpritesStandard::SaveNPCData(NPCData& npcData, Char&)
{
    SaveSpriteNames(npcData.idleAnim, npcData.walkAnim, npcData.runAnim, npcData.talkAnim);
}

void AnimEngine_SpritesStandard::LoadNPCData(const NPCData& npcData, Char&)
{
    LoadSpriteNames(npcData.idleAnim, npcData.walkAnim, npcData.runAnim, npcData.talkAnim);
}

// Does an action's first step, for ActionCharAnimRun and for skipping. isRunning stays set when a
// custom animation is to be waited for, and is cleared otherwise.
float AnimEngine_SpritesStandard::StartAction(ActionCharAnim& action)
{
    action.isRunning = true;
    const Ref<Engine::Animator> animator = character->GetAnimator();

    if (action.method == AnimMethodChar::PlayCustom && !action.clip2D.empty() && animator)
    {
        character->charState = CharState::Custom;
        const std::string state =
            action.includeDirection ? action.clip2D + character->GetSpriteDirection() : action.clip2D;
        animator->CrossFadeInFixedTime(state, action.fadeTime, action.layerInt);
        if (HasSeparateHead())
        {
            if (action.hideHead)
                Play(hideHeadClip, character->headLayer);
            else if (action.willWait && action.layerInt == 0 && character->headLayer != 0)
                PlaySeparateHead();
        }
    }
    else if (action.method == AnimMethodChar::SetStandard && !action.clip2D.empty())
    {
        // Changes the stored name without playing it; the new state shows when that standard
        // animation is next played.
        switch (action.standard)
        {
        case AnimStandard::Idle: character->idleAnimSprite = action.clip2D; break;
        case AnimStandard::Walk: character->walkAnimSprite = action.clip2D; break;
        case AnimStandard::Run: character->runAnimSprite = action.clip2D; break;
        case AnimStandard::Talk: character->talkAnimSprite = action.clip2D; break;
        }
        SetStandardSpeedAndSound(action);
    }
    else if (action.method == AnimMethodChar::ResetToIdle)
    {
        if (action.idleAfterCustom)
            action.layerInt = 0;
        character->ResetBaseClips();
        character->charState = CharState::Idle;
    }

    // Two fixed steps let the cross-fade begin before its state is measured; a step of 0.02 gives
    // 0.04 seconds. A missing animator is not tested here: the next call finds it missing and ends
    // the action.
    if (action.method == AnimMethodChar::PlayCustom && action.willWait && !action.clip2D.empty())
        return 2 * Engine::Time::fixedDeltaTime;
    action.isRunning = false;
    return 0;
}

float AnimEngine_SpritesStandard::ActionCharAnimRun(ActionCharAnim& action)
{
    if (!action.isRunning)
        return StartAction(action);

    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator)
    {
        action.isRunning = false;
        character->charState = CharState::Idle;
        return 0;
    }

    const Engine::AnimatorStateInfo info = TargetState(*animator, action.layerInt);
    // A 2 second state at 0.75 has 2 * 0.25 - 0.1 = 0.4 seconds left. This is measured anew on
    // each call, so the wait follows the animator's real progress.
    const float left = info.length * (1 - info.normalizedTime) - endMargin;
    if (left > 0)
        return left;

    if (action.method == AnimMethodChar::ResetToIdle)
    {
        character->ResetBaseClips();
        character->charState = CharState::Idle;
    }
    else if (action.idleAfter)
        character->charState = CharState::Idle;
    action.isRunning = false;
    return 0;
}

void AnimEngine_SpritesStandard::ActionCharAnimSkip(ActionCharAnim& action)
{
    // Setting or resetting standard animations takes no time, so the first step is the whole
    // effect; isRunning is cleared around it to leave nothing to wait for.
    if (action.method != AnimMethodChar::PlayCustom)
    {
        action.isRunning = false;
        StartAction(action);
        action.isRunning = false;
        return;
    }
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (action.clip2D.empty() || !animator)
        return;
    character->charState = CharState::Custom;
    const std::string state = action.includeDirection ? action.clip2D + character->GetSpriteDirection() : action.clip2D;
    // Played without a fade from 0.8 of its length, so a 2 second state starts at 1.6 seconds.
    animator->Play(state, action.layerInt, skippedTime);
}

std::string AnimEngine_SpritesStandard::ActionAnimLabel(ActionAnim& action)
{
    return action.method == AnimMethod::PlayCustom ? action.clip2D : std::string();
}

float AnimEngine_SpritesStandard::ActionAnimRun(ActionAnim& action)
{
    if (action.method == AnimMethod::BlendShape)
        return RunObjectShape(action);
    const Ref<Engine::Animator> animator = action.runtimeAnimator;
    if (action.method != AnimMethod::PlayCustom || action.clip2D.empty() || !animator)
    {
        action.isRunning = false;
        return 0;
    }
    if (!action.isRunning)
    {
        animator->CrossFadeInFixedTime(action.clip2D, action.fadeTime, action.layerInt);
        // isRunning has not been set yet, so an action that does not wait ends here and its next
        // run starts the animation afresh.
        if (!action.willWait)
            return 0;
        action.isRunning = true;
        return 2 * Engine::Time::fixedDeltaTime;
    }
    const Engine::AnimatorStateInfo info = TargetState(*animator, action.layerInt);
    const float left = info.length * (1 - info.normalizedTime) - endMargin;
    if (left > 0)
        return left;
    action.isRunning = false;
    return 0;
}

void AnimEngine_SpritesStandard::ActionAnimSkip(ActionAnim& action)
{
    if (action.method == AnimMethod::BlendShape)
    {
        SkipObjectShape(action);
        return;
    }
    if (action.method == AnimMethod::PlayCustom && !action.clip2D.empty() && action.runtimeAnimator)
        action.runtimeAnimator->Play(action.clip2D, action.layerInt, skippedTime);
}

void AnimEngine_SpritesStandard::Describe(TypeBuilder<AnimEngine_SpritesStandard>& type)
{
    type.Base<AnimEngine>()
        .Field("hideHeadClip", &AnimEngine_SpritesStandard::hideHeadClip)
        .Field("headDirection", &AnimEngine_SpritesStandard::headDirection);
}
ENGINE_REGISTER(AnimEngine_SpritesStandard);

} // namespace Ovix
