#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <memory>

namespace Engine
{

/// The kinds of an animator's parameters.
enum class AnimatorParameterType
{
    Float = 1,
    Int = 3,
    Bool = 4,
    /// A flag that the transition it lets through clears.
    Trigger = 9,
};

/// How a condition compares a parameter with its threshold. If and IfNot test a Bool or a Trigger.
enum class AnimatorConditionMode
{
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7,
};

/// How a layer joins those below it.
enum class AnimatorLayerBlending
{
    Override = 0,
    Additive = 1,
};

/// The state machines of an Animator, read from content: parameters, and layers of states joined by transitions.
///
///     {"type": "AnimatorController",
///      "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Jump", "type": "Trigger"}],
///      "layers": [{"name": "Base", "defaultState": "Idle",
///                  "states": [{"name": "Idle", "clip": "animations/Idle.json"}, {"name": "Walk", ...}],
///                  "transitions": [{"from": "Idle", "to": "Walk", "duration": 0.25,
///                                   "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]}]}
class AnimatorController : public Asset
{
public:
    struct Parameter
    {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        /// A Bool or a Trigger is set when this is not 0.
        float defaultValue = 0;

        static void Describe(TypeBuilder<Parameter>& type);
    };

    struct Condition
    {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;

        static void Describe(TypeBuilder<Condition>& type);
    };

    struct Transition
    {
        /// The state it leaves; empty for any state.
        std::string from;
        std::string to;
        /// All of them must hold.
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        /// The normalised time of the state it leaves from which it may be taken; within each round of a looping
        /// state when below 1.
        float exitTime = 0.75f;
        /// Of the cross-fade: seconds when fixed, else a part of the length of the state it leaves.
        float duration = 0.25f;
        bool fixedDuration = true;
        /// The normalised time at which the state it leads to starts.
        float offset = 0;
        /// For a transition from any state: whether it may start the current state over.
        bool canTransitionToSelf = true;

        static void Describe(TypeBuilder<Transition>& type);
    };

    struct State
    {
        std::string name;
        std::string tag;
        /// None: the state lasts a second a round and moves nothing.
        Ref<AnimationClip> clip;
        float speed = 1;
        /// A Float parameter that multiplies the speed; empty for none.
        std::string speedParameter;
        /// Made afresh for each animator.
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

        /// Whether it starts over at its end: its clip's loop.
        bool Loops() const { return clip && clip->IsLooping(); }
        /// Seconds a round at speed 1.
        float Length() const;

        static void Describe(TypeBuilder<State>& type);
    };

    struct Layer
    {
        std::string name;
        float weight = 1;
        AnimatorLayerBlending blending = AnimatorLayerBlending::Override;
        /// The first state when empty.
        std::string defaultState;
        std::vector<State> states;
        std::vector<Transition> transitions;

        /// -1 when there is none of that name.
        int FindState(std::string_view stateName) const;
        /// By the hash of its name or of "Layer.Name".
        int FindState(int hash) const;

        static void Describe(TypeBuilder<Layer>& type);
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    /// -1 when there is none of that name.
    int FindParameter(std::string_view parameterName) const;
    int FindParameter(int hash) const;

    static void Describe(TypeBuilder<AnimatorController>& type);

private:
    /// Reports states and parameters that the transitions name but the file lacks.
    void Check();
};

} // namespace Engine
