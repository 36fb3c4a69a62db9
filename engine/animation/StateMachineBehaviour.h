#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/TypeInfo.h"

namespace Engine
{

class Animator;

/// Game code that a state of an animator runs while it plays: listed in the state in content, by its type's name and
/// fields, and made afresh for each animator.
///
///     "behaviours": [{"type": "PlaySkeletonAnimation", "animation": "Walk"}]
class StateMachineBehaviour : public Object
{
public:
    /// When the state starts, or the cross-fade into it begins.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// Each frame in which the state plays, after the time has moved on.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// When another state takes over: after the cross-fade out of it.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// When the layer's state machine is entered, just before its default state is.
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*layer*/) {}

    static void Describe(TypeBuilder<StateMachineBehaviour>& type);
};

} // namespace Engine
