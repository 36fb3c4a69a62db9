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

enum class AnimPlayModeBase
{
    PlayOnceAndClamp = 1,
    Loop = 2,
};

enum class AnimMethodCharAnimator
{
    ChangeParameterValue = 0,
    SetStandard = 1,
    PlayCustom = 2,
};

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

/// "Animate": plays, stops or changes a character's animations, through the character's animation engine.
// TODO(ActionCharAnim): the remaining fields, assignment, Run and Skip, Describe and registering.
class ActionCharAnim : public Action
{
public:
    /// The character that the action animates this run.
    Ref<Char> runtimeAnimChar;
    Ref<Engine::AnimationClip> clip;
    /// A sprite animation's state name.
    std::string clip2D;
    AnimMethodChar method = AnimMethodChar::PlayCustom;
    AnimLayer layer = AnimLayer::Base;
    AnimStandard standard = AnimStandard::Idle;
    bool includeDirection = false;
    bool changeSound = false;
    Ref<Engine::AudioClip> newSound;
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
    float parameterValue = 0;
    bool hideHead = false;

    ActionCharAnim() : Action(ActionCategory::Character, "Animate", "Affects a character's animation.") {}
};

} // namespace Ovix
