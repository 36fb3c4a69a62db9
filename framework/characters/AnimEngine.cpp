/*
 * Supplies the neutral base of the animation engines and the helpers that derived engines share.
 * The virtual action methods do nothing or report 0, meaning done, so an action list moves on when
 * an engine does not override them. Declare stores the owning character, and most helpers use it
 * without a null test, so it must run first. The run helpers for animator states and blend shapes
 * are called repeatedly for one action: the first call starts the work and sets isRunning, and
 * later calls use that flag to tell when the wait is over.
 */
#include "framework/characters/AnimEngine.h"

#include "engine/animation/Animator.h"
#include "framework/actions/character/ActionCharAnim.h"
#include "framework/actions/character/ActionCharRender.h"
#include "framework/actions/dialogue/ActionSpeech.h"
#include "framework/actions/object/ActionAnim.h"
#include "framework/characters/Char.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/characters/Shapeable.h"

namespace Ovix
{

void AnimEngine::Declare(Char& owner)
{
    // Overwrites the style and sprite flag along with the owner, so values set before this call
    // are lost.
    character = Ref<Char>(&owner);
    turningStyle = TurningStyle::Script;
    isSpriteBased = false;
}

// Empty bodies let an engine with nothing to save skip these hooks.
void AnimEngine::SavePlayerData(PlayerData&, Player&) {}
void AnimEngine::LoadPlayerData(const PlayerData&, Player&) {}
void AnimEngine::SaveNPCData(NPCData&, Char&) {}
void AnimEngine::LoadNPCData(const NPCData&, Char&) {}

void AnimEngine::ActionCharAnimAssignValues(ActionCharAnim&, const ParameterList*) {}

float AnimEngine::ActionCharAnimRun(ActionCharAnim&)
{
    return 0;
}

void AnimEngine::ActionCharAnimSkip(ActionCharAnim& action)
{
    // The call is virtual, so an engine that overrides only the run method gets this skip as well.
    // Its return value, a wait, is dropped.
    ActionCharAnimRun(action);
}

void AnimEngine::ActionSpeechRun(ActionSpeech&) {}

void AnimEngine::ActionSpeechSkip(ActionSpeech& action)
{
    // As with the character action, an overridden run also serves as the skip.
    ActionSpeechRun(action);
}

std::string AnimEngine::ActionAnimLabel(ActionAnim&)
{
    return {};
}

void AnimEngine::ActionAnimAssignValues(ActionAnim&, const ParameterList*) {}

float AnimEngine::ActionAnimRun(ActionAnim&)
{
    return 0;
}

void AnimEngine::ActionAnimSkip(ActionAnim& action)
{
    // Skipping runs the action once and ignores any wait it asks for.
    ActionAnimRun(action);
}

float AnimEngine::ActionCharRenderRun(ActionCharRender&)
{
    return 0;
}

void AnimEngine::TurnHead(Vector2) {}

void AnimEngine::ShowExpressionOnShapeable() const
{
    // Seconds for a face to change.
    constexpr float expressionChangeTime = 0.2f;
    // Unlike most helpers here, this one tolerates being called before Declare.
    if (!character || !character->mapExpressionsToShapeable)
        return;
    const Ref<Shapeable> shapeable = character->GetShapeable();
    if (!shapeable)
        return;
    // Having no current expression is a valid state: the whole group is faded out, so no earlier
    // face lingers.
    if (const std::shared_ptr<Expression> expression = character->CurrentExpression())
        shapeable->SetActiveKey(character->expressionGroupID, expression->ID, 100, expressionChangeTime,
                                MoveMethod::Smooth, nullptr);
    else
        shapeable->DisableAllKeys(character->expressionGroupID, expressionChangeTime, MoveMethod::Smooth, nullptr);
}

void AnimEngine::SetFloat(Engine::Animator& animator, const std::string& parameter, float value)
{
    if (!parameter.empty())
        animator.SetFloat(parameter, value);
}

void AnimEngine::SetInteger(Engine::Animator& animator, const std::string& parameter, int value)
{
    if (!parameter.empty())
        animator.SetInteger(parameter, value);
}

void AnimEngine::SetBool(Engine::Animator& animator, const std::string& parameter, bool value)
{
    if (!parameter.empty())
        animator.SetBool(parameter, value);
}

void AnimEngine::SetTalkValues(Engine::Animator& animator) const
{
    // Talking is sent each time, but the phoneme and expression only while their features are in
    // use; otherwise those parameters keep their last value.
    SetBool(animator, character->talkParameter, character->isTalking);
    if (character->LipSyncGameObject())
        SetInteger(animator, character->phonemeParameter, character->GetLipSyncFrame());
    if (character->useExpressions)
        SetInteger(animator, character->expressionParameter, character->GetExpressionID());
}

void AnimEngine::SetStandardSpeedAndSound(const ActionCharAnim& action) const
{
    // Only the gait named by the action's standard changes. Any standard other than Run or Walk
    // leaves speeds and sounds alone.
    if (action.changeSpeed && action.standard == AnimStandard::Run)
        character->runSpeedScale = action.newSpeed;
    else if (action.changeSpeed && action.standard == AnimStandard::Walk)
        character->walkSpeedScale = action.newSpeed;
    if (action.changeSound && action.standard == AnimStandard::Run)
        character->runSound = action.newSound;
    else if (action.changeSound && action.standard == AnimStandard::Walk)
        character->walkSound = action.newSound;
}

std::string AnimEngine::ClassName(AnimationEngine kind, const std::string& customClass)
{
    // The kind's enumerator name becomes part of the class name, so renaming an enumerator or a
    // derived class breaks the match between them.
    if (kind != AnimationEngine::Custom)
        return "AnimEngine_" + std::string(Engine::EnumName(kind));
    return customClass.empty() ? std::string("AnimEngine") : customClass;
}

Engine::AnimatorStateInfo AnimEngine::TargetState(Engine::Animator& animator, int layer)
{
    // While a fade runs, the current state is still the old one. Its time may already be past the
    // end, so a wait that read it could finish before the new state had played.
    return animator.IsInTransition(layer) ? animator.GetNextAnimatorStateInfo(layer)
                                          : animator.GetCurrentAnimatorStateInfo(layer);
}

void AnimEngine::SetParameter(Engine::Animator& animator, const std::string& name, AnimatorParameterType type,
                              float value)
{
    if (name.empty())
        return;
    switch (type)
    {
    case AnimatorParameterType::Float: animator.SetFloat(name, value); break;
    // The cast cuts toward zero, so 2.9 sends 2.
    case AnimatorParameterType::Int: animator.SetInteger(name, static_cast<int>(value)); break;
    // Any value above 0 is true: 1 gives true, while 0 and -1 give false.
    case AnimatorParameterType::Bool: animator.SetBool(name, value > 0); break;
    // A trigger has no value, so the action's number is ignored.
    case AnimatorParameterType::Trigger: animator.SetTrigger(name); break;
    }
}

float AnimEngine::RunAnimatorAction(ActionCharAnim& action, bool addDirection)
{
    // Without an animator the action counts as done at once.
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator)
        return 0;

    // A repeat call only polls the state started earlier; it must not reach the switch below,
    // which would restart the fade.
    if (action.isRunning)
    {
        // normalizedTime counts whole plays, so 0.5 is halfway and 1.3 is in the second loop. The
        // wait therefore ends near the end of the first play, even for a looping state.
        if (TargetState(*animator, action.layerInt).normalizedTime < 0.98f)
            return Action::defaultPauseTime;
        action.isRunning = false;
        return 0;
    }

    switch (action.methodAnimator)
    {
    case AnimMethodCharAnimator::ChangeParameterValue:
        SetParameter(*animator, action.parameterName, action.animatorParameterType, action.parameterValue);
        break;

    case AnimMethodCharAnimator::SetStandard:
        // An empty name keeps the character's present parameter, while the speed and sound changes
        // below still apply.
        if (!action.parameterName.empty())
        {
            switch (action.animatorCharParameter)
            {
            case AnimatorCharParameter::MoveSpeedFloat: character->moveSpeedParameter = action.parameterName; break;
            case AnimatorCharParameter::TalkBool: character->talkParameter = action.parameterName; break;
            case AnimatorCharParameter::TurnFloat: character->turnParameter = action.parameterName; break;
            }
        }
        if (action.changeSpeed)
        {
            // One action sets both speeds here: newSpeed goes to walking and parameterValue to
            // running. This differs from SetStandardSpeedAndSound, where the standard picks one of
            // them.
            character->walkSpeedScale = action.newSpeed;
            character->runSpeedScale = action.parameterValue;
        }
        if (action.changeSound)
        {
            // Sound, unlike speed, follows the standard, so one action changes a single gait's
            // sound.
            if (action.standard == AnimStandard::Run)
                character->runSound = action.newSound;
            else if (action.standard == AnimStandard::Walk)
                character->walkSound = action.newSound;
        }
        break;

    case AnimMethodCharAnimator::PlayCustom:
        // Nothing to play means nothing to wait for, so willWait has no effect here.
        if (action.clip2D.empty())
            break;
        {
            // The direction text is joined straight onto the name with no separator added, so the
            // animator needs a state with exactly that combined name.
            const std::string state = addDirection && action.includeDirection
                                          ? action.clip2D + character->GetSpriteDirection()
                                          : action.clip2D;
            animator->CrossFadeInFixedTime(state, action.fadeTime, action.layerInt);
        }
        if (action.willWait)
        {
            // The flag sends the next call to the polling branch above.
            action.isRunning = true;
            return Action::defaultPauseTime;
        }
        break;
    }
    return 0;
}

float AnimEngine::RunObjectShape(ActionAnim& action)
{
    // The first call returned the full fade time as its wait, so a second call means the fade is
    // over and nothing needs polling.
    if (action.isRunning)
    {
        action.isRunning = false;
        return 0;
    }
    // A missing shape object ends the action; the warning is given only when the player was the
    // chosen target.
    if (!action.runtimeShapeObject)
    {
        if (action.isPlayer)
            action.LogWarning("Cannot BlendShape Player since cannot find Shapeable script on Player.");
        return 0;
    }
    action.runtimeShapeObject->Change(action.shapeKey, action.shapeValue, action.fadeTime);
    // A fade of 0 leaves nothing to wait for, even when waiting was asked for.
    if (!action.willWait || action.fadeTime <= 0)
        return 0;
    action.isRunning = true;
    return action.fadeTime;
}

float AnimEngine::RunObjectAnimator(ActionAnim& action)
{
    // Blend shapes branch off before the animator test, as they do not need one.
    if (action.methodAnimator == AnimMethodAnimator::BlendShape)
        return RunObjectShape(action);
    const Ref<Engine::Animator> animator = action.runtimeAnimator;
    if (!animator)
    {
        // Clears a wait in progress if the animator has gone, so the action ends and its next run
        // starts fresh.
        action.isRunning = false;
        return 0;
    }
    if (action.isRunning)
    {
        // Uses the same end point as a character's action: 98 percent of the first play of the
        // state faded into.
        if (TargetState(*animator, action.layerInt).normalizedTime < 0.98f)
            return Action::defaultPauseTime;
        action.isRunning = false;
        return 0;
    }
    // A parameter change is finished at once, whatever willWait says.
    if (action.methodAnimator == AnimMethodAnimator::ChangeParameterValue)
    {
        SetParameter(*animator, action.parameterName, action.animatorParameterType, action.parameterValue);
        return 0;
    }
    if (action.clip2D.empty())
        return 0;
    animator->CrossFadeInFixedTime(action.clip2D, action.fadeTime, action.layerInt);
    if (!action.willWait)
        return 0;
    action.isRunning = true;
    return Action::defaultPauseTime;
}

void AnimEngine::SkipObjectShape(ActionAnim& action)
{
    // Drops any wait under way; the zero fade time then replaces the glide.
    action.isRunning = false;
    if (action.runtimeShapeObject)
        action.runtimeShapeObject->Change(action.shapeKey, action.shapeValue, 0);
}

void AnimEngine::SkipObjectAnimator(ActionAnim& action)
{
    if (action.methodAnimator == AnimMethodAnimator::BlendShape)
    {
        SkipObjectShape(action);
        return;
    }
    // Cleared so that the run below starts the action afresh; left set, it would only poll the
    // earlier state.
    action.isRunning = false;
    RunObjectAnimator(action);
    // The run sets the flag again when willWait is on, and a skipped action must not stay marked
    // as running.
    action.isRunning = false;
}

std::string AnimEngine::ObjectAnimatorLabel(const ActionAnim& action)
{
    return action.methodAnimator == AnimMethodAnimator::ChangeParameterValue ? action.parameterName : action.clip2D;
}

void AnimEngine::SaveParameterNames(std::string& walk, std::string& talk, std::string& run) const
{
    // The order must mirror LoadParameterNames: the field called run carries the turn parameter,
    // so changing one side alone would swap names on loading.
    walk = character->moveSpeedParameter;
    talk = character->talkParameter;
    run = character->turnParameter;
}

void AnimEngine::LoadParameterNames(const std::string& walk, const std::string& talk, const std::string& run)
{
    character->moveSpeedParameter = walk;
    character->talkParameter = talk;
    character->turnParameter = run;
}

void AnimEngine::SaveSpriteNames(std::string& idle, std::string& walk, std::string& run, std::string& talk) const
{
    // LoadSpriteNames takes these four in the same order; as all are strings, the compiler would
    // not catch a mix-up.
    idle = character->idleAnimSprite;
    walk = character->walkAnimSprite;
    run = character->runAnimSprite;
    talk = character->talkAnimSprite;
}

void AnimEngine::LoadSpriteNames(const std::string& idle, const std::string& walk, const std::string& run,
                                 const std::string& talk)
{
    character->idleAnimSprite = idle;
    character->walkAnimSprite = walk;
    character->runAnimSprite = run;
    character->talkAnimSprite = talk;
}

void AnimEngine::PlaySpeechStates(const ActionSpeech& action, float fadeTime)
{
    const Ref<Engine::Animator> animator = character->GetAnimator();
    if (!animator)
        return;
    // Head and mouth share this rule but have their own flag, state and layer, so either can play
    // without the other.
    const auto play = [&](bool wanted, const std::string& state, int layer) {
        if (!wanted || state.empty())
            return;
        // With no fade time the state starts directly, with no blend.
        if (fadeTime > 0)
            animator->CrossFadeInFixedTime(state, fadeTime, layer);
        else
            animator->Play(state, layer);
    };
    play(action.play2DHeadAnim, action.headClip2D, action.headLayer);
    play(action.play2DMouthAnim, action.mouthClip2D, action.mouthLayer);
}

float AnimEngine::RunRenderAction(ActionCharRender& action, bool scaleSprite)
{
    // The action holds a percentage, so 150 becomes 1.5. The cast makes this a floating-point
    // division, which keeps the fraction.
    const float factor = static_cast<float>(action.scale) / 100;
    if (action.renderLock_scale == RenderLock::Set)
    {
        character->lockScale = true;
        if (scaleSprite)
            character->spriteScale = factor;
        else
            character->GetTransform()->SetLocalScale(character->originalScale * factor);
    }
    else if (action.renderLock_scale == RenderLock::Release)
        character->lockScale = false;

    if (action.renderLock_direction == RenderLock::Set)
        character->SetSpriteDirection(action.direction);
    else if (action.renderLock_direction == RenderLock::Release)
        character->lockDirection = false;

    // Covers inactive children too, so parts that are hidden now have the right map when shown.
    if (action.renderLock_sortingMap != RenderLock::NoChange)
        for (const Ref<FollowSortingMap>& follower : character->GetComponentsInChildren<FollowSortingMap>(true))
        {
            if (action.renderLock_sortingMap == RenderLock::Set)
                follower->SetSortingMap(action.runtimeSortingMap);
            else
            {
                // Hands the choice of map back to the follower and refreshes it right away.
                follower->followSortingMap = true;
                follower->UpdateSortingMap();
            }
        }

    if (action.setNewDirections)
        character->GetSpriteDirectionData() = action.spriteDirectionData;
    // Rendering changes take effect within this call, so the action never waits.
    return 0;
}

void AnimEngine::Describe(TypeBuilder<AnimEngine>& type)
{
    // The owner is not listed; it comes from Declare.
    type.Field("turningStyle", &AnimEngine::turningStyle)
        .Field("isSpriteBased", &AnimEngine::isSpriteBased)
        .Field("updateHeadAlways", &AnimEngine::updateHeadAlways);
}
ENGINE_REGISTER(AnimEngine);

} // namespace Ovix
