/*
 * Ties the animator's content types to their field names, answers lookups by name or hash, and
 * checks a controller once its fields are read. The Describe functions name the fields that
 * content may set, and the controller's own one hooks Check to run after a read. Check uses the
 * same lookups by name that are open to other code, so it accepts just the names that they would
 * resolve. Lookups walk their list in order and give an index or -1, so of two equal names the
 * first wins.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{

/// The length of a state without a clip, as of one whose clip is empty.
constexpr float emptyStateLength = 1;

// Splits the parameter types in two, as the condition modes are split: flags for If and IfNot,
// numbers for the rest.
bool IsFlag(AnimatorParameterType type)
{
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

} // namespace

void AnimatorController::Parameter::Describe(TypeBuilder<Parameter>& type)
{
    type.Field("name", &Parameter::name).Field("type", &Parameter::type).Field("default", &Parameter::defaultValue);
}

void AnimatorController::Condition::Describe(TypeBuilder<Condition>& type)
{
    type.Field("parameter", &Condition::parameter)
        .Field("mode", &Condition::mode)
        .Field("threshold", &Condition::threshold);
}

void AnimatorController::Transition::Describe(TypeBuilder<Transition>& type)
{
    type.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("conditions", &Transition::conditions)
        .Field("hasExitTime", &Transition::hasExitTime)
        .Field("exitTime", &Transition::exitTime)
        .Field("duration", &Transition::duration)
        .Field("fixedDuration", &Transition::fixedDuration)
        .Field("offset", &Transition::offset)
        .Field("canTransitionToSelf", &Transition::canTransitionToSelf);
}

void AnimatorController::State::Describe(TypeBuilder<State>& type)
{
    type.Field("name", &State::name)
        .Field("tag", &State::tag)
        .Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("speedParameter", &State::speedParameter)
        .Field("behaviours", &State::behaviours);
}

void AnimatorController::Layer::Describe(TypeBuilder<Layer>& type)
{
    type.Field("name", &Layer::name)
        .Field("weight", &Layer::weight)
        .Field("blending", &Layer::blending)
        .Field("defaultState", &Layer::defaultState)
        .Field("states", &Layer::states)
        .Field("transitions", &Layer::transitions);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type)
{
    // Check has to wait for both lists: transitions name their states and parameters by text, in
    // whatever order the content gives them.
    type.Field("parameters", &AnimatorController::parameters)
        .Field("layers", &AnimatorController::layers)
        .AfterRead(&AnimatorController::Check);
}
ENGINE_REGISTER(AnimatorController);

float AnimatorController::State::Length() const
{
    // A missing clip counts as 0 and so takes the same fallback as an empty one. The result is
    // above 0 in either case, so a caller may divide by it.
    const float clipLength = clip ? clip->Length() : 0;
    return clipLength > 0 ? clipLength : emptyStateLength;
}

int AnimatorController::Layer::FindState(std::string_view stateName) const
{
    for (std::size_t index = 0; index < states.size(); ++index)
        if (states[index].name == stateName)
            return static_cast<int>(index);
    return -1;
}

int AnimatorController::Layer::FindState(int hash) const
{
    // In a layer "Base", the state "Idle" answers to the hash of "Idle" and to that of
    // "Base.Idle". The names are hashed anew on each call, so a caller that asks often does better
    // to keep the index.
    for (std::size_t index = 0; index < states.size(); ++index)
        if (AnimatorStateInfo::StringToHash(states[index].name) == hash ||
            AnimatorStateInfo::StringToHash(name + "." + states[index].name) == hash)
            return static_cast<int>(index);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const
{
    for (std::size_t index = 0; index < parameters.size(); ++index)
        if (parameters[index].name == parameterName)
            return static_cast<int>(index);
    return -1;
}

int AnimatorController::FindParameter(int hash) const
{
    // Only hashes are compared: should two names share one, the earlier parameter is found.
    for (std::size_t index = 0; index < parameters.size(); ++index)
        if (AnimatorStateInfo::StringToHash(parameters[index].name) == hash)
            return static_cast<int>(index);
    return -1;
}

// Only logs. A controller with faults is still kept as read, and the lookups go on giving -1 for
// the names reported here, so whoever plays it must handle that.
void AnimatorController::Check()
{
    // An asset made without a file has no path, so its name tells the reader of the log which one
    // is meant.
    const std::string& file = SourcePath().empty() ? Name() : SourcePath();
    for (std::size_t layerIndex = 0; layerIndex < layers.size(); ++layerIndex)
    {
        const Layer& layer = layers[layerIndex];
        // A report reads, for example, layers[0].transitions[2].from: no state named "Run", with
        // the file in front. Indexes are used because names may be empty or occur twice.
        const auto report = [&](std::string_view place, std::string_view fault) {
            Log::Error(fmt::format("{}: layers[{}].{}: {}", file, layerIndex, place, fault));
        };
        // An empty name is no fault here: it stands for the first state.
        if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
            report("defaultState", fmt::format("no state named \"{}\"", layer.defaultState));
        for (std::size_t index = 0; index < layer.transitions.size(); ++index)
        {
            const Transition& transition = layer.transitions[index];
            const std::string place = fmt::format("transitions[{}]", index);
            if (!transition.from.empty() && layer.FindState(transition.from) < 0)
                report(place + ".from", fmt::format("no state named \"{}\"", transition.from));
            // Unlike "from", an empty "to" has no meaning of its own, so it is looked up and
            // reported like any unknown name.
            if (layer.FindState(transition.to) < 0)
                report(place + ".to", fmt::format("no state named \"{}\"", transition.to));
            if (!transition.hasExitTime && transition.conditions.empty())
                report(place, "a transition without conditions needs an exit time");
            for (const Condition& condition : transition.conditions)
            {
                const int parameter = FindParameter(condition.parameter);
                // Both sides must agree on whether a flag is meant. Greater on a Float gives false
                // and false and passes; Greater on a Trigger gives false and true and is reported.
                // The index is tested for -1 before it is used to reach the type.
                const bool testsFlag =
                    condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
                if (parameter < 0)
                    report(place, fmt::format("no parameter named \"{}\"", condition.parameter));
                else if (testsFlag != IsFlag(parameters[parameter].type))
                    report(place, fmt::format("{} does not test the {} \"{}\"", EnumName(condition.mode),
                                              EnumName(parameters[parameter].type), condition.parameter));
            }
        }
    }
}

} // namespace Engine
