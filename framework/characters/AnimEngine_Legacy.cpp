/*
 * Plays clips directly on a character's Animation and, for object actions, on the one the action
 * carries. Standard clips loop through PlayStandard, while head looks and speech clips sit on
 * layers of their own, limited to the neck bone's branch. Actions that wait are polled: the first
 * call starts the clip and returns a pause time, later calls repeat it until the clip ends, and 0
 * means done. The action's isRunning flag holds that state between calls. The skip methods put the
 * end result in place without waiting.
 */
#include "framework/characters/AnimEngine_Legacy.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "framework/actions/character/ActionCharAnim.h"
#include "framework/actions/dialogue/ActionSpeech.h"
#include "framework/actions/object/ActionAnim.h"
#include "framework/characters/Char.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/AssetLoader.h"
#include "framework/save/PlayerData.h"
#include "framework/save/remember/NPCData.h"

namespace Ovix
{

namespace
{

Engine::WrapMode WrapModeOf(AnimPlayMode mode)
{
    switch (mode)
    {
    case AnimPlayMode::Loop: return Engine::WrapMode::Loop;
    case AnimPlayMode::PlayOnceAndClamp: return Engine::WrapMode::ClampForever;
    // Leaves the switch for the return below, which also catches a value outside the enum.
    case AnimPlayMode::PlayOnce: break;
    }
    return Engine::WrapMode::Once;
}

Engine::WrapMode WrapModeOf(AnimPlayModeBase mode)
{
    // There is no play-once mode here: whatever is not Loop clamps, so the last pose is held
    // instead of being dropped when the clip ends.
    return mode == AnimPlayModeBase::Loop ? Engine::WrapMode::Loop : Engine::WrapMode::ClampForever;
}

Engine::AnimationBlendMode BlendModeOf(AnimationBlendMode mode)
{
    return mode == AnimationBlendMode::Additive ? Engine::AnimationBlendMode::Additive
                                                : Engine::AnimationBlendMode::Blend;
}

/// The bone whose branch a clip on that layer moves; none on the base, which moves the whole body.
Ref<Transform> MixingBoneOf(const Char& character, AnimLayer layer)
{
    switch (layer)
    {
    case AnimLayer::Base: break;
    case AnimLayer::UpperBody: return character.upperBodyBone;
    case AnimLayer::LeftArm: return character.leftArmBone;
    case AnimLayer::RightArm: return character.rightArmBone;
    // These four layers move the same branch, so only their layer numbers keep their clips apart.
    case AnimLayer::Neck:
    case AnimLayer::Head:
    case AnimLayer::Face:
    case AnimLayer::Mouth: return character.neckBone;
    }
    return {};
}

/// Holds a head-look clip at its end, the head turned all the way, at a weight on the neck's layer.
void BlendHeadLook(Engine::Animation& animation, const Char& character, Ref<Engine::AnimationClip> clip, float weight)
{
    if (!clip)
        return;
    const int layer = AdvGame::GetAnimLayerInt(AnimLayer::Neck);
    Engine::AnimationState* state = animation.GetState(clip->Name());
    // The setup runs only when the clip has no state yet or its state sits on another layer. Later
    // calls find it on the neck's layer and change nothing but the weight.
    if (!state || state->layer != layer)
    {
        state = &animation.AddClip(clip, clip->Name());
        state->layer = layer;
        state->mixingTransform = MixingBoneOf(character, AnimLayer::Neck);
        state->wrapMode = Engine::WrapMode::ClampForever;
        // Time at the end and speed at zero freeze the clip on its last frame, so the weight alone
        // decides how far the head turns.
        state->normalizedTime = 1;
        state->speed = 0;
    }
    animation.Blend(clip->Name(), weight, 0);
}

} // namespace

void AnimEngine_Legacy::Declare(Char& owner)
{
    AnimEngine::Declare(owner);
    turningStyle = TurningStyle::Script;
    isSpriteBased = false;
    updateHeadAlways = false;
}

void AnimEngine_Legacy::PlayStandard(Ref<Engine::AnimationClip> clip)
{
    const Ref<Engine::Animation> animation = character->GetAnimation();
    if (!clip || !animation)
        return;
    // A clip that is already enabled is left alone. Without this test, repeated calls for the same
    // clip would start its crossfade again and again.
    if (const Engine::AnimationState* state = animation->GetState(clip->Name()); state && state->enabled)
        return;
    AdvGame::PlayAnimClip(animation, clip, Engine::WrapMode::Loop, character->animCrossfadeSpeed);
}

void AnimEngine_Legacy::PlayIdle()
{
    PlayStandard(character->idleAnim);
}

void AnimEngine_Legacy::PlayWalk()
{
    PlayStandard(character->walkAnim);
}

void AnimEngine_Legacy::PlayRun()
{
    PlayStandard(character->runAnim);
}

void AnimEngine_Legacy::PlayTalk()
{
    PlayStandard(character->talkAnim);
}

void AnimEngine_Legacy::PlayJump()
{
    // A character that is not a Player, or a player without a jump clip, falls back to the idle
    // clip.
    if (const auto* player = dynamic_cast<const Player*>(&*character); player && player->jumpAnim)
        PlayStandard(player->jumpAnim);
    else
        PlayIdle();
}

void AnimEngine_Legacy::PlayTurnLeft()
{
    PlayStandard(character->turnLeftAnim);
}

void AnimEngine_Legacy::PlayTurnRight()
{
    PlayStandard(character->turnRightAnim);
}

void AnimEngine_Legacy::TurnHead(Vector2 angles)
{
    const Ref<Engine::Animation> animation = character->GetAnimation();
    if (!animation)
        return;
    // A unit of each angle turns the head all the way. The four poses share one layer, so their weights together are
    // kept within 1: a look up and to the side leans toward both.
    float side = Math::Clamp01(std::abs(angles.x));
    float tilt = Math::Clamp01(std::abs(angles.y));
    // Scaling both by the total keeps their ratio. For angles of (-0.8, 0.6) the total is 1.4, so
    // side becomes about 0.57 and tilt about 0.43: the left and up poses get those weights, the
    // right and down poses get 0.
    if (const float total = side + tilt; total > 1)
    {
        side /= total;
        tilt /= total;
    }
    // All four poses are written on every call, even at weight 0, because a pose the head has just
    // turned away from would otherwise keep its old weight.
    BlendHeadLook(*animation, *character, character->headLookLeftAnim, angles.x < 0 ? side : 0);
    BlendHeadLook(*animation, *character, character->headLookRightAnim, angles.x > 0 ? side : 0);
    BlendHeadLook(*animation, *character, character->headLookUpAnim, angles.y > 0 ? tilt : 0);
    BlendHeadLook(*animation, *character, character->headLookDownAnim, angles.y < 0 ? tilt : 0);
}

void AnimEngine_Legacy::OnSetExpression()
{
    ShowExpressionOnShapeable();
}

float AnimEngine_Legacy::StartAction(ActionCharAnim& action)
{
    // May be null here. Only the two custom-clip cases use it, and both test it first; the other
    // cases change the character's settings and work without it.
    const Ref<Engine::Animation> animation = character->GetAnimation();
    switch (action.method)
    {
    case AnimMethodChar::PlayCustom:
        // Nothing to play means the action ends at once, with the character's state left as it
        // was.
        if (!action.clip || !animation)
            return 0;
        character->charState = CharState::Custom;
        AdvGame::PlayAnimClip(animation, AdvGame::GetAnimLayerInt(action.layer), action.clip,
                              BlendModeOf(action.blendMode), WrapModeOf(action.playMode), action.fadeTime,
                              MixingBoneOf(*character, action.layer));
        // A looping clip never reaches an end, so waiting for it would hold the action forever;
        // the wait request is ignored for loops.
        if (action.willWait && action.playMode != AnimPlayMode::Loop)
        {
            action.isRunning = true;
            return Action::defaultPauseTime;
        }
        return 0;

    case AnimMethodChar::StopCustom:
        // The clip is stopped only if it is playing, but the character goes back to idle either
        // way, even when the action names no clip.
        if (action.clip && animation && animation->IsPlaying(action.clip->Name()))
            animation->Stop(action.clip->Name());
        character->charState = CharState::Idle;
        return 0;

    case AnimMethodChar::ResetToIdle:
        character->ResetBaseClips();
        character->charState = CharState::Idle;
        return 0;

    case AnimMethodChar::SetStandard:
        // A missing clip leaves the current standard clip in place, while the speed and sound
        // settings below are still applied.
        if (action.clip)
        {
            switch (action.standard)
            {
            case AnimStandard::Idle: character->idleAnim = action.clip; break;
            case AnimStandard::Walk: character->walkAnim = action.clip; break;
            case AnimStandard::Run: character->runAnim = action.clip; break;
            case AnimStandard::Talk: character->talkAnim = action.clip; break;
            }
        }
        SetStandardSpeedAndSound(action);
        return 0;
    }
    return 0;
}

float AnimEngine_Legacy::ActionCharAnimRun(ActionCharAnim& action)
{
    // The flag separates the call that starts the clip from the calls that poll it.
    if (!action.isRunning)
        return StartAction(action);

    const Ref<Engine::Animation> animation = character->GetAnimation();
    // Both tests are needed. A play-once clip stops by itself and fails IsPlaying, but a clamped
    // one goes on counting as playing, so its time has to be compared with its length: a clamped
    // clip of 2 seconds still waits at 1.9 and is done at 2.0. Losing the clip or the Animation
    // also ends the wait.
    if (animation && action.clip && animation->IsPlaying(action.clip->Name()) &&
        animation->Time(action.clip->Name()) < action.clip->Length())
        return Action::defaultPauseTime;
    if (action.idleAfter)
        character->charState = CharState::Idle;
    // Cleared so that the next run of the same action starts the clip again instead of polling it.
    action.isRunning = false;
    return 0;
}

void AnimEngine_Legacy::ActionCharAnimSkip(ActionCharAnim& action)
{
    const Ref<Engine::Animation> animation = character->GetAnimation();
    // Stopping, resetting and setting standard clips take effect at once, so skipping them is the
    // same as running them. A custom play with no clip or no Animation also comes here, and
    // StartAction returns without doing anything.
    if (action.method != AnimMethodChar::PlayCustom || !action.clip || !animation)
    {
        StartAction(action);
        action.isRunning = false;
        return;
    }
    if (action.playMode == AnimPlayMode::Loop)
    {
        character->charState = CharState::Custom;
        AdvGame::PlayAnimClip(animation, action.clip, Engine::WrapMode::Loop);
        return;
    }
    // A full run would have ended in idle, so the clip is not shown at all.
    if (action.idleAfter)
    {
        character->charState = CharState::Idle;
        return;
    }
    character->charState = CharState::Custom;
    AdvGame::PlayAnimClipFrame(animation, action.clip, WrapModeOf(action.playModeBase), 1);
}

void AnimEngine_Legacy::ActionSpeechRun(ActionSpeech& action)
{
    const Ref<Engine::Animation> animation = character->GetAnimation();
    if (!animation)
        return;
    // Each on its own layer over the body's clip, kept to the head.
    const auto play = [&](Ref<Engine::AnimationClip> clip, AnimLayer layer) {
        // The clips play once with no fade and are not waited for. Either may be missing, and the
        // other still plays.
        if (clip)
            AdvGame::PlayAnimClip(animation, AdvGame::GetAnimLayerInt(layer), clip, Engine::AnimationBlendMode::Blend,
                                  Engine::WrapMode::Once, 0, MixingBoneOf(*character, layer));
    };
    play(action.headClip, AnimLayer::Head);
    play(action.mouthClip, AnimLayer::Mouth);
}

void AnimEngine_Legacy::SavePlayerData(PlayerData& playerData, Player&)
{
    // Asset ids are stored, not the clips themselves. The four clips saved are the same four that
    // the SetStandard method can replace; turn, jump and head-look clips are not written here.
    playerData.playerIdleAnim = AssetLoader::GetAssetInstanceID(character->idleAnim);
    playerData.playerWalkAnim = AssetLoader::GetAssetInstanceID(character->walkAnim);
    playerData.playerRunAnim = AssetLoader::GetAssetInstanceID(character->runAnim);
    playerData.playerTalkAnim = AssetLoader::GetAssetInstanceID(character->talkAnim);
}

void AnimEngine_Legacy::LoadPlayerData(const PlayerData& playerData, Player&)
{
    // Each clip is looked up from its saved id, with the clip in use now passed along, and the
    // result replaces that clip on the character.
    character->idleAnim = AssetLoader::RetrieveAsset(character->idleAnim, playerData.playerIdleAnim);
    character->walkAnim = AssetLoader::RetrieveAsset(character->walkAnim, playerData.playerWalkAnim);
    character->runAnim = AssetLoader::RetrieveAsset(character->runAnim, playerData.playerRunAnim);
    character->talkAnim = AssetLoader::RetrieveAsset(character->talkAnim, playerData.playerTalkAnim);
}

void AnimEngine_Legacy::SaveNPCData(NPCData& npcData, Char&)
{
    // The same four clips as for the player, in the NPC record's own fields. They are read from
    // the engine's character, not from the unnamed argument.
    npcData.idleAnim = AssetLoader::GetAssetInstanceID(character->idleAnim);
    npcData.walkAnim = AssetLoader::GetAssetInstanceID(character->walkAnim);
    npcData.runAnim = AssetLoader::GetAssetInstanceID(character->runAnim);
    npcData.talkAnim = AssetLoader::GetAssetInstanceID(character->talkAnim);
}

void AnimEngine_Legacy::LoadNPCData(const NPCData& npcData, Char&)
{
    character->idleAnim = AssetLoader::RetrieveAsset(character->idleAnim, npcData.idleAnim);
    character->walkAnim = AssetLoader::RetrieveAsset(character->walkAnim, npcData.walkAnim);
    character->runAnim = AssetLoader::RetrieveAsset(character->runAnim, npcData.runAnim);
    character->talkAnim = AssetLoader::RetrieveAsset(character->talkAnim, npcData.talkAnim);
}

std::string AnimEngine_Legacy::ActionAnimLabel(ActionAnim& action)
{
    // Empty for a blend shape action or when no clip is set, so no name is read through a null
    // clip.
    return action.method != AnimMethod::BlendShape && action.clip ? action.clip->Name() : std::string();
}

float AnimEngine_Legacy::ActionAnimRun(ActionAnim& action)
{
    // Handled before the Animation is looked at, because a shape change does not use one.
    if (action.method == AnimMethod::BlendShape)
        return RunObjectShape(action);
    const Ref<Engine::Animation> animation = action.runtimeAnim;
    // Tested before the null checks below, so an object that loses its clip or Animation during
    // the wait still gets its flag cleared and the action finishes.
    if (action.isRunning)
    {
        if (animation && action.clip && animation->IsPlaying(action.clip->Name()) &&
            animation->Time() < action.clip->Length())
            return Action::defaultPauseTime;
        action.isRunning = false;
        return 0;
    }
    if (!action.clip || !animation)
        return 0;
    if (action.method == AnimMethod::StopCustom)
    {
        if (animation->IsPlaying(action.clip->Name()))
            animation->Stop();
        return 0;
    }
    AdvGame::PlayAnimClip(animation, action.clip, WrapModeOf(action.playMode), action.fadeTime);
    // As with characters, a loop is never waited for, since it has no end.
    if (!action.willWait || action.playMode == AnimPlayMode::Loop)
        return 0;
    action.isRunning = true;
    return Action::defaultPauseTime;
}

void AnimEngine_Legacy::ActionAnimSkip(ActionAnim& action)
{
    if (action.method == AnimMethod::BlendShape)
    {
        SkipObjectShape(action);
        return;
    }
    const Ref<Engine::Animation> animation = action.runtimeAnim;
    if (!action.clip || !animation)
        return;
    // Stopping takes no time and never sets isRunning, so the normal run already does all that a
    // skip needs.
    if (action.method == AnimMethod::StopCustom)
    {
        ActionAnimRun(action);
        return;
    }
    // A clip that ends shows its last frame; a looping one plays on.
    if (action.playMode == AnimPlayMode::Loop)
        AdvGame::PlayAnimClip(animation, action.clip, Engine::WrapMode::Loop);
    else
        AdvGame::PlayAnimClipFrame(animation, action.clip, WrapModeOf(action.playMode), 1);
}

void AnimEngine_Legacy::Describe(TypeBuilder<AnimEngine_Legacy>& type)
{
    // The class has no fields of its own, so only the base is named.
    type.Base<AnimEngine>();
}
ENGINE_REGISTER(AnimEngine_Legacy);

} // namespace Ovix
