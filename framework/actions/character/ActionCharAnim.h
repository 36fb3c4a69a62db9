/*
 * Declares the action that plays, stops or retunes a character's animations, together with the
 * enums its fields store. A caller fills the fields directly or through a CreateNew function,
 * whose name pairs an animation engine with an operation. The action then goes through
 * AssignValues, which is handed the run's parameter list, and through Run or Skip. Two separate
 * method enums serve different engines and number their operations differently, so a stored number
 * means something only together with the field that holds it.
 */
#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/AdvGame.h"

#include <string>

namespace Engine
{
class AnimationClip;
class AudioClip;
} // namespace Engine

namespace Ovix
{

class Char;
// Declared without its enumerators. A scoped enum declared this way has int as its underlying
// type, so it can be stored by value and cast to here; that is why the default further down is
// written as a number. The full definition must keep int or the two declarations conflict.
enum class AnimationEngine;

enum class AnimMethodChar
{
    PlayCustom = 0,
    StopCustom = 1,
    ResetToIdle = 2,
    SetStandard = 3,
};

enum class AnimStandard
{
    Idle = 0,
    Walk = 1,
    Run = 2,
    Talk = 3,
};

enum class AnimPlayMode
{
    PlayOnce = 0,
    PlayOnceAndClamp = 1,
    Loop = 2,
};

// Has no member for 0, because its numbers line up with AnimPlayMode: 1 clamps and 2 loops in
// both, so converting a value from this enum to the other keeps its meaning. The reverse fails for
// PlayOnce (0), which has no counterpart here.
enum class AnimPlayModeBase
{
    PlayOnceAndClamp = 1,
    Loop = 2,
};

// The numbers do not match AnimMethodChar: PlayCustom is 2 here but 0 there, where 2 is
// ResetToIdle. Casting one enum to the other would select a different operation.
enum class AnimMethodCharAnimator
{
    ChangeParameterValue = 0,
    SetStandard = 1,
    PlayCustom = 2,
};

// The SetStandard factories pair one of these with a new parameter name, so the enum picks which
// role is renamed, while the name itself travels as a string.
enum class AnimatorCharParameter
{
    MoveSpeedFloat = 0,
    TalkBool = 1,
    TurnFloat = 2,
};

enum class AnimatorParameterType
{
    Float = 0,
    Int = 1,
    Bool = 2,
    Trigger = 3,
};

/// How a legacy clip mixes with those already playing.
enum class AnimationBlendMode
{
    Blend = 0,
    Additive = 1,
};

/// "Animate": plays, stops or changes a character's animations, through the character's animation engine.
class ActionCharAnim : public Action
{
public:
    int parameterID = -1;
    int constantID = 0;
    /// The engine whose settings the designer edits; not read in play.
    /// SpritesStandard (2) by default.
    AnimationEngine editingAnimEngine = static_cast<AnimationEngine>(2);
    bool isPlayer = false;
    int playerID = -1;
    // The authored choice, kept apart from runtimeAnimChar so that resolving a run need not
    // overwrite it.
    Ref<Char> animChar;
    /// The character that the action animates this run.
    Ref<Char> runtimeAnimChar;
    Ref<Engine::AnimationClip> clip;
    /// A sprite animation's state name.
    std::string clip2D;
    int clip2DParameterID = -1;
    AnimMethodChar method = AnimMethodChar::PlayCustom;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;
    AnimLayer layer = AnimLayer::Base;
    AnimStandard standard = AnimStandard::Idle;
    bool includeDirection = false;
    bool changeSound = false;
    Ref<Engine::AudioClip> newSound;
    int newSoundParameterID = -1;
    int newSpeedParameterID = -1;
    // A bare index beside the AnimLayer field; the PlayCustom factories likewise take a plain int
    // layerIndex.
    int layerInt = 0;
    bool idleAfter = true;
    bool idleAfterCustom = false;
    AnimPlayMode playMode = AnimPlayMode::PlayOnce;
    AnimPlayModeBase playModeBase = AnimPlayModeBase::PlayOnceAndClamp;
    /// Seconds.
    float fadeTime = 0;
    bool changeSpeed = false;
    float newSpeed = 0;
    AnimMethodCharAnimator methodAnimator = AnimMethodCharAnimator::ChangeParameterValue;
    AnimatorCharParameter animatorCharParameter = AnimatorCharParameter::MoveSpeedFloat;
    AnimatorParameterType animatorParameterType = AnimatorParameterType::Float;
    std::string parameterName;
    int parameterNameID = -1;
    // One float stands beside four parameter types, so an Int or Bool has to be expressed as a
    // number here too. Whole numbers stay exact in a float up to 16,777,216.
    float parameterValue = 0;
    int parameterValueParameterID = -1;
    bool hideHead = false;
    bool doLoop = false;

    ActionCharAnim() : Action(ActionCategory::Character, "Animate", "Affects a character's animation.") {}

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    // The optional arguments are positional and convert to one another silently: 0.5 passed third
    // becomes addDirectionalSuffix = true and leaves transitionTime at 0. To set a later argument,
    // spell out those before it.
    static std::shared_ptr<ActionCharAnim> CreateNew_SpritesStandard_PlayCustom(
        Ref<Char> characterToAnimate, const std::string& clipName, bool addDirectionalSuffix = false,
        int layerIndex = 0, float transitionTime = 0, bool waitUntilFinish = false, bool returnToIdleAfter = true);
    static std::shared_ptr<ActionCharAnim> CreateNew_SpritesStandard_SetStandard(Ref<Char> characterToAnimate,
                                                                                 AnimStandard standardToChange,
                                                                                 const std::string& newStandardName,
                                                                                 Ref<Engine::AudioClip> newSound = {},
                                                                                 float newSpeed = 0);
    static std::shared_ptr<ActionCharAnim> CreateNew_SpritesStandard_ResetToIdle(
        Ref<Char> characterToAnimate, bool waitForCustomAnimationToFinish = false);
    static std::shared_ptr<ActionCharAnim> CreateNew_SpritesComplex_PlayCustom(
        Ref<Char> characterToAnimate, const std::string& clipName, bool addDirectionalSuffix = false,
        int layerIndex = 0, float transitionTime = 0, bool waitUntilFinish = false);
    static std::shared_ptr<ActionCharAnim> CreateNew_SpritesComplex_ChangeParameterValue(
        Ref<Char> characterToAnimate, const std::string& parameterName);
    // An overload rather than a default argument, so leaving the value out stays distinguishable
    // from passing 0.
    static std::shared_ptr<ActionCharAnim> CreateNew_SpritesComplex_ChangeParameterValue(
        Ref<Char> characterToAnimate, const std::string& parameterName, float parameterValue);
    static std::shared_ptr<ActionCharAnim> CreateNew_SpritesComplex_SetStandard(Ref<Char> characterToAnimate,
                                                                                AnimatorCharParameter parameterToChange,
                                                                                const std::string& newParameterName);
    static std::shared_ptr<ActionCharAnim> CreateNew_Animator_ChangeParameterValue(Ref<Char> characterToAnimate,
                                                                                   const std::string& parameterName);
    static std::shared_ptr<ActionCharAnim> CreateNew_Animator_ChangeParameterValue(Ref<Char> characterToAnimate,
                                                                                   const std::string& parameterName,
                                                                                   float parameterValue);
    static std::shared_ptr<ActionCharAnim> CreateNew_Animator_SetStandard(Ref<Char> characterToAnimate,
                                                                          AnimatorCharParameter parameterToChange,
                                                                          const std::string& newParameterName);
    static std::shared_ptr<ActionCharAnim> CreateNew_Animator_PlayCustom(Ref<Char> characterToAnimate,
                                                                         const std::string& clipName,
                                                                         int layerIndex = 0, float transitionTime = 0,
                                                                         bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionCharAnim>& type);
};

} // namespace Ovix
