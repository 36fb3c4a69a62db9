/*
 * Animates an object by handing the work to an animation engine chosen by class name. AssignValues
 * resolves the references and then lets the engine do its own assignment; Run, Skip and Label
 * likewise obtain the engine through ChosenEngine and pass it this action, whose public fields are
 * the state they share. The engine is made on first need and kept until another class name is
 * chosen. The CreateNew functions only fill in fields, two local helpers doing so for playing a
 * state and for changing a parameter, and nothing plays until the action runs.
 */
#include "framework/actions/object/ActionAnim.h"

#include "framework/characters/AnimEngine.h"
#include "framework/characters/Player.h"
#include "framework/characters/Shapeable.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

namespace Ovix
{

ActionAnim::ActionAnim()
    : Action(ActionCategory::Object, "Animate",
             "Plays a clip, changes an animator's parameter or glides a blend shape on an object.")
{}

// Defined here because engine is a unique_ptr to a type that the header only declares; deleting it
// needs the full AnimEngine definition included above.
ActionAnim::~ActionAnim() = default;

// Compares the class name wanted now with the one last used, so a change of animationEngine or
// customClassName takes effect on the next call. The action owns the engine, and the returned
// pointer dangles once another class replaces it, so it must not be held across a change of kind.
AnimEngine* ActionAnim::ChosenEngine()
{
    const std::string className = AnimEngine::ClassName(animationEngine, customClassName);
    if (className != engineClass)
    {
        // Stored before the creation, so a failed attempt is remembered too: the same name gives
        // null again without another try.
        engineClass = className;
        engine = Engine::CreateByName<AnimEngine>(className);
    }
    return engine.get();
}

void ActionAnim::AssignValues(const ParameterList* parameters)
{
    // The two names have no runtime copies: the resolved text replaces the field itself, and a
    // later call starts from it.
    clip2D = AssignString(parameters, clip2DParameterID, clip2D);
    parameterName = AssignString(parameters, parameterNameID, parameterName);
    // One parameter ID and one constant ID serve the clip player, the animator, the sprite object
    // and the shape object alike; the type asked for tells the lookups apart.
    runtimeAnim = AssignFile<Engine::Animation>(parameters, parameterID, constantID, _anim, false);
    runtimeAnimator = AssignFile<Engine::Animator>(parameters, parameterID, constantID, animator, false);
    runtimeAnim2D = AssignFile(parameters, parameterID, constantID, _anim2D);
    if (isPlayer)
    {
        // With isPlayer set, shapeObject is ignored, and having no player leaves the reference
        // empty.
        const Ref<Player> player = AssignPlayer(-1, parameters, -1);
        runtimeShapeObject = player ? player->GetComponent<Shapeable>() : Ref<Shapeable>();
    }
    else
        runtimeShapeObject = AssignFile<Shapeable>(parameters, parameterID, constantID, shapeObject, false);
    // Comes last so that the engine finds the runtime references already filled.
    if (AnimEngine* chosen = ChosenEngine())
        chosen->ActionAnimAssignValues(*this, parameters);
}

float ActionAnim::Run()
{
    AnimEngine* chosen = ChosenEngine();
    if (!chosen)
    {
        // With no engine nothing could finish the action, so isRunning is cleared and 0 returned
        // to keep it from waiting.
        LogWarning("Could not create animation engine!");
        isRunning = false;
        return 0;
    }
    return chosen->ActionAnimRun(*this);
}

void ActionAnim::Skip()
{
    if (AnimEngine* chosen = ChosenEngine())
        chosen->ActionAnimSkip(*this);
    // Cleared after the engine's turn, and even when there is no engine, so a skipped action is
    // not left marked as running.
    isRunning = false;
}

std::string ActionAnim::Label()
{
    // Asking for a label can create the engine, so this method cannot be const.
    AnimEngine* chosen = ChosenEngine();
    return chosen ? chosen->ActionAnimLabel(*this) : std::string();
}

namespace
{

std::shared_ptr<ActionAnim> PlayingState(AnimationEngine kind, Ref<Engine::Animator> animator,
                                         const std::string& clipName, int layerIndex, float transitionTime,
                                         bool waitUntilFinish)
{
    auto action = std::make_shared<ActionAnim>();
    action->animationEngine = kind;
    action->animator = animator;
    // The play choice goes into both method fields, because the clip-playing and the
    // animator-driven engines each have their own enum for it.
    action->method = AnimMethod::PlayCustom;
    // The default here is ChangeParameterValue, so without this line the animator-driven engines
    // would be told to change a parameter instead of playing the clip.
    action->methodAnimator = AnimMethodAnimator::PlayCustom;
    action->clip2D = clipName;
    action->layerInt = layerIndex;
    action->fadeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

std::shared_ptr<ActionAnim> ChangingParameter(AnimationEngine kind, Ref<Engine::Animator> animator,
                                              const std::string& parameterName, std::optional<float> newValue)
{
    auto action = std::make_shared<ActionAnim>();
    action->animationEngine = kind;
    action->animator = animator;
    action->methodAnimator = AnimMethodAnimator::ChangeParameterValue;
    action->parameterName = parameterName;
    // The presence of a value decides the type, not the value itself: nullopt gives a Trigger,
    // while 0 gives a Float set to 0.
    action->animatorParameterType = newValue ? AnimatorParameterType::Float : AnimatorParameterType::Trigger;
    action->parameterValue = newValue.value_or(0.f);
    return action;
}

} // namespace

std::shared_ptr<ActionAnim> ActionAnim::CreateNew_SpritesStandard_PlayCustom(Ref<Engine::Animator> animator,
                                                                             const std::string& clipName,
                                                                             int layerIndex, float transitionTime,
                                                                             bool waitUntilFinish)
{
    return PlayingState(AnimationEngine::SpritesStandard, animator, clipName, layerIndex, transitionTime,
                        waitUntilFinish);
}

std::shared_ptr<ActionAnim> ActionAnim::CreateNew_SpritesComplex_PlayCustom(Ref<Engine::Animator> animator,
                                                                            const std::string& clipName, int layerIndex,
                                                                            float transitionTime, bool waitUntilFinish)
{
    return PlayingState(AnimationEngine::SpritesComplex, animator, clipName, layerIndex, transitionTime,
                        waitUntilFinish);
}

std::shared_ptr<ActionAnim> ActionAnim::CreateNew_SpritesComplex_ChangeParameterValue(Ref<Engine::Animator> animator,
                                                                                      const std::string& parameterName)
{
    return ChangingParameter(AnimationEngine::SpritesComplex, animator, parameterName, std::nullopt);
}

std::shared_ptr<ActionAnim> ActionAnim::CreateNew_SpritesComplex_ChangeParameterValue(Ref<Engine::Animator> animator,
                                                                                      const std::string& parameterName,
                                                                                      float newValue)
{
    return ChangingParameter(AnimationEngine::SpritesComplex, animator, parameterName, newValue);
}

std::shared_ptr<ActionAnim> ActionAnim::CreateNew_Animator_PlayCustom(Ref<Engine::Animator> animator,
                                                                      const std::string& clipName, int layerIndex,
                                                                      float transitionTime, bool waitUntilFinish)
{
    return PlayingState(AnimationEngine::Animator, animator, clipName, layerIndex, transitionTime, waitUntilFinish);
}

std::shared_ptr<ActionAnim> ActionAnim::CreateNew_Animator_ChangeParameterValue(Ref<Engine::Animator> animator,
                                                                                const std::string& parameterName)
{
    return ChangingParameter(AnimationEngine::Animator, animator, parameterName, std::nullopt);
}

std::shared_ptr<ActionAnim> ActionAnim::CreateNew_Animator_ChangeParameterValue(Ref<Engine::Animator> animator,
                                                                                const std::string& parameterName,
                                                                                float newValue)
{
    return ChangingParameter(AnimationEngine::Animator, animator, parameterName, newValue);
}

std::shared_ptr<ActionAnim> ActionAnim::CreateNew_BlendShape(Ref<Shapeable> shapeable, int shapeKey, float shapeValue,
                                                             float transitionTime, bool waitUntilFinish)
{
    auto action = std::make_shared<ActionAnim>();
    // Selects the Legacy engine and sets method alone; methodAnimator keeps its default of
    // ChangeParameterValue.
    action->animationEngine = AnimationEngine::Legacy;
    action->method = AnimMethod::BlendShape;
    // Takes effect because isPlayer stays false; otherwise AssignValues would use the player's
    // shape object.
    action->shapeObject = shapeable;
    action->shapeKey = shapeKey;
    // Stored without clamping, so the caller keeps it within 0 to 100.
    action->shapeValue = shapeValue;
    action->fadeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionAnim::Describe(TypeBuilder<ActionAnim>& type)
{
    // The runtime references and the engine are not registered, as AssignValues and ChosenEngine
    // fill them again.
    type.Base<Action>()
        .Field("parameterID", &ActionAnim::parameterID)
        .Field("constantID", &ActionAnim::constantID)
        .Field("_anim", &ActionAnim::_anim)
        .Field("clip", &ActionAnim::clip)
        .Field("fadeTime", &ActionAnim::fadeTime)
        .Field("_anim2D", &ActionAnim::_anim2D)
        .Field("animator", &ActionAnim::animator)
        .Field("clip2D", &ActionAnim::clip2D)
        .Field("clip2DParameterID", &ActionAnim::clip2DParameterID)
        .Field("wrapMode2D", &ActionAnim::wrapMode2D)
        .Field("layerInt", &ActionAnim::layerInt)
        .Field("shapeObject", &ActionAnim::shapeObject)
        .Field("shapeKey", &ActionAnim::shapeKey)
        .Field("shapeValue", &ActionAnim::shapeValue)
        .Field("isPlayer", &ActionAnim::isPlayer)
        .Field("methodAnimator", &ActionAnim::methodAnimator)
        .Field("animatorParameterType", &ActionAnim::animatorParameterType)
        .Field("parameterName", &ActionAnim::parameterName)
        .Field("parameterNameID", &ActionAnim::parameterNameID)
        .Field("parameterValue", &ActionAnim::parameterValue)
        .Field("animationEngine", &ActionAnim::animationEngine)
        .Field("customClassName", &ActionAnim::customClassName)
        .Field("method", &ActionAnim::method)
        .Field("blendMode", &ActionAnim::blendMode)
        .Field("playMode", &ActionAnim::playMode);
}
ENGINE_REGISTER(ActionAnim);

} // namespace Ovix
