/*
 * Hands character animation over to the character's own animation engine. AssignValues settles the
 * shared fields and the character, then lets the engine settle what it needs; Run and Skip pass
 * the whole action to the engine, which reads its settings from there. The factory functions only
 * fill in fields: those for standard sprites choose through method, those for complex sprites and
 * the Animator through methodAnimator. They set animChar, so AssignValues has to run before Run
 * can find a character.
 */
#include "framework/actions/character/ActionCharAnim.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/Char.h"

namespace Ovix
{

void ActionCharAnim::AssignValues(const ParameterList* parameters)
{
    // The resolved values replace the fields themselves, so the engine finds them in place when it
    // is given this action below. Each current value is also passed in along with its parameter
    // ID.
    newSound = AssignObject<Engine::AudioClip>(parameters, newSoundParameterID, newSound);
    newSpeed = AssignFloat(parameters, newSpeedParameterID, newSpeed);
    parameterName = AssignString(parameters, parameterNameID, parameterName);
    clip2D = AssignString(parameters, clip2DParameterID, clip2D);
    runtimeAnimChar = AssignCharacter(parameters, isPlayer, playerID, parameterID, parameterID, constantID, animChar);
    // The engine comes last because it is reached through the character resolved just above. With
    // no character or no engine, the shared fields are still settled and nothing more happens.
    if (runtimeAnimChar)
        if (AnimEngine* engine = runtimeAnimChar->GetAnimEngine())
            engine->ActionCharAnimAssignValues(*this, parameters);
}

float ActionCharAnim::Run()
{
    // Without a character there is nobody to ask for an engine, so the action ends at once.
    // Clearing isRunning keeps it from being left marked as under way.
    if (!runtimeAnimChar)
    {
        LogWarning("Could not create animation engine!");
        isRunning = false;
        return 0;
    }
    AnimEngine* engine = runtimeAnimChar->GetAnimEngine();
    // The same ending as above, but the warning can name the character and carry it as context.
    if (!engine)
    {
        LogWarning("Could not create animation engine for " + runtimeAnimChar->GetName(), runtimeAnimChar);
        isRunning = false;
        return 0;
    }
    // The engine's result is returned unchanged as this action's wait. Unlike the failing paths,
    // this one leaves isRunning alone, and the engine gets the action by reference.
    return engine->ActionCharAnimRun(*this);
}

void ActionCharAnim::Skip()
{
    // The same two conditions that make Run warn are passed over in silence here.
    if (!runtimeAnimChar)
        return;
    if (AnimEngine* engine = runtimeAnimChar->GetAnimEngine())
        engine->ActionCharAnimSkip(*this);
}

namespace
{

// Common start of the factory functions. It sets animChar and not runtimeAnimChar, because
// AssignValues works the latter out. Fields that a factory does not set afterwards keep their
// defaults.
std::shared_ptr<ActionCharAnim> Animating(Ref<Char> character)
{
    auto action = std::make_shared<ActionCharAnim>();
    action->animChar = character;
    return action;
}

} // namespace

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_SpritesStandard_PlayCustom(
    Ref<Char> characterToAnimate, const std::string& clipName, bool addDirectionalSuffix, int layerIndex,
    float transitionTime, bool waitUntilFinish, bool returnToIdleAfter)
{
    auto action = Animating(characterToAnimate);
    // The choice goes into method here and not into methodAnimator, which keeps its default.
    action->method = AnimMethodChar::PlayCustom;
    action->clip2D = clipName;
    action->includeDirection = addDirectionalSuffix;
    action->layerInt = layerIndex;
    action->fadeTime = transitionTime;
    action->willWait = waitUntilFinish;
    action->idleAfter = returnToIdleAfter;
    return action;
}

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_SpritesStandard_SetStandard(
    Ref<Char> characterToAnimate, AnimStandard standardToChange, const std::string& newStandardName,
    Ref<Engine::AudioClip> newSound, float newSpeed)
{
    auto action = Animating(characterToAnimate);
    action->method = AnimMethodChar::SetStandard;
    action->standard = standardToChange;
    // For a standard animation clip2D carries its new name, the same field that holds the clip to
    // play in PlayCustom.
    action->clip2D = newStandardName;
    // The two change flags are derived from the arguments, so a caller leaves something as it is
    // by passing an empty sound, or a speed of 0 or less. A newSpeed of 2 sets changeSpeed, while
    // 0 leaves it false and is still stored in newSpeed.
    action->changeSound = static_cast<bool>(newSound);
    action->newSound = newSound;
    action->changeSpeed = newSpeed > 0;
    action->newSpeed = newSpeed;
    return action;
}

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_SpritesStandard_ResetToIdle(
    Ref<Char> characterToAnimate, bool waitForCustomAnimationToFinish)
{
    auto action = Animating(characterToAnimate);
    action->method = AnimMethodChar::ResetToIdle;
    // The wait for a custom animation is kept in idleAfterCustom, apart from idleAfter, which
    // belongs to playing a clip, and from willWait, which this function does not touch.
    action->idleAfterCustom = waitForCustomAnimationToFinish;
    return action;
}

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_SpritesComplex_PlayCustom(
    Ref<Char> characterToAnimate, const std::string& clipName, bool addDirectionalSuffix, int layerIndex,
    float transitionTime, bool waitUntilFinish)
{
    auto action = Animating(characterToAnimate);
    // The clip settings go into the same fields as for standard sprites, but the choice goes into
    // methodAnimator. There is no argument for returning to idle, so idleAfter keeps its default.
    action->methodAnimator = AnimMethodCharAnimator::PlayCustom;
    action->clip2D = clipName;
    action->includeDirection = addDirectionalSuffix;
    action->layerInt = layerIndex;
    action->fadeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_SpritesComplex_ChangeParameterValue(
    Ref<Char> characterToAnimate, const std::string& parameterName)
{
    auto action = Animating(characterToAnimate);
    action->methodAnimator = AnimMethodCharAnimator::ChangeParameterValue;
    // A trigger is fired and holds no value, so this overload takes none and leaves parameterValue
    // at its default.
    action->animatorParameterType = AnimatorParameterType::Trigger;
    action->parameterName = parameterName;
    return action;
}

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_SpritesComplex_ChangeParameterValue(
    Ref<Char> characterToAnimate, const std::string& parameterName, float parameterValue)
{
    // Builds the trigger form first and then turns it into a float. The type has to be set after
    // that call, which would otherwise leave it as Trigger and not as the kind that goes with
    // parameterValue.
    auto action = CreateNew_SpritesComplex_ChangeParameterValue(characterToAnimate, parameterName);
    action->animatorParameterType = AnimatorParameterType::Float;
    action->parameterValue = parameterValue;
    return action;
}

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_SpritesComplex_SetStandard(
    Ref<Char> characterToAnimate, AnimatorCharParameter parameterToChange, const std::string& newParameterName)
{
    auto action = Animating(characterToAnimate);
    action->methodAnimator = AnimMethodCharAnimator::SetStandard;
    action->animatorCharParameter = parameterToChange;
    // The new name goes into parameterName, whereas the SetStandard for standard sprites puts it
    // into clip2D.
    action->parameterName = newParameterName;
    return action;
}

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_Animator_ChangeParameterValue(
    Ref<Char> characterToAnimate, const std::string& parameterName)
{
    // The Animator functions forward to the ones for complex sprites, so both give the same action
    // and a change there reaches both. The number of arguments picks the overload: two make a
    // trigger, three a float.
    return CreateNew_SpritesComplex_ChangeParameterValue(characterToAnimate, parameterName);
}

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_Animator_ChangeParameterValue(
    Ref<Char> characterToAnimate, const std::string& parameterName, float parameterValue)
{
    return CreateNew_SpritesComplex_ChangeParameterValue(characterToAnimate, parameterName, parameterValue);
}

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_Animator_SetStandard(Ref<Char> characterToAnimate,
                                                                               AnimatorCharParameter parameterToChange,
                                                                               const std::string& newParameterName)
{
    return CreateNew_SpritesComplex_SetStandard(characterToAnimate, parameterToChange, newParameterName);
}

std::shared_ptr<ActionCharAnim> ActionCharAnim::CreateNew_Animator_PlayCustom(Ref<Char> characterToAnimate,
                                                                              const std::string& clipName,
                                                                              int layerIndex, float transitionTime,
                                                                              bool waitUntilFinish)
{
    // The false stands for addDirectionalSuffix, so an action made here has includeDirection off.
    // The other arguments keep their order around it.
    return CreateNew_SpritesComplex_PlayCustom(characterToAnimate, clipName, false, layerIndex, transitionTime,
                                               waitUntilFinish);
}

// Lists the fields by name with pointers to the members. runtimeAnimChar is listed beside
// animChar, although AssignValues writes it anew on each call.
void ActionCharAnim::Describe(TypeBuilder<ActionCharAnim>& type)
{
    type.Base<Action>()
        .Field("parameterID", &ActionCharAnim::parameterID)
        .Field("constantID", &ActionCharAnim::constantID)
        .Field("editingAnimEngine", &ActionCharAnim::editingAnimEngine)
        .Field("isPlayer", &ActionCharAnim::isPlayer)
        .Field("playerID", &ActionCharAnim::playerID)
        .Field("animChar", &ActionCharAnim::animChar)
        .Field("runtimeAnimChar", &ActionCharAnim::runtimeAnimChar)
        .Field("clip", &ActionCharAnim::clip)
        .Field("clip2D", &ActionCharAnim::clip2D)
        .Field("clip2DParameterID", &ActionCharAnim::clip2DParameterID)
        .Field("method", &ActionCharAnim::method)
        .Field("blendMode", &ActionCharAnim::blendMode)
        .Field("layer", &ActionCharAnim::layer)
        .Field("standard", &ActionCharAnim::standard)
        .Field("includeDirection", &ActionCharAnim::includeDirection)
        .Field("changeSound", &ActionCharAnim::changeSound)
        .Field("newSound", &ActionCharAnim::newSound)
        .Field("newSoundParameterID", &ActionCharAnim::newSoundParameterID)
        .Field("newSpeedParameterID", &ActionCharAnim::newSpeedParameterID)
        .Field("layerInt", &ActionCharAnim::layerInt)
        .Field("idleAfter", &ActionCharAnim::idleAfter)
        .Field("idleAfterCustom", &ActionCharAnim::idleAfterCustom)
        .Field("playMode", &ActionCharAnim::playMode)
        .Field("playModeBase", &ActionCharAnim::playModeBase)
        .Field("fadeTime", &ActionCharAnim::fadeTime)
        .Field("changeSpeed", &ActionCharAnim::changeSpeed)
        .Field("newSpeed", &ActionCharAnim::newSpeed)
        .Field("methodAnimator", &ActionCharAnim::methodAnimator)
        .Field("animatorCharParameter", &ActionCharAnim::animatorCharParameter)
        .Field("animatorParameterType", &ActionCharAnim::animatorParameterType)
        .Field("parameterName", &ActionCharAnim::parameterName)
        .Field("parameterNameID", &ActionCharAnim::parameterNameID)
        .Field("parameterValue", &ActionCharAnim::parameterValue)
        .Field("parameterValueParameterID", &ActionCharAnim::parameterValueParameterID)
        .Field("hideHead", &ActionCharAnim::hideHead)
        .Field("doLoop", &ActionCharAnim::doLoop);
}
ENGINE_REGISTER(ActionCharAnim);

} // namespace Ovix
