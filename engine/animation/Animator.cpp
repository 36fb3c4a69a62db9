/*
 * Plays animation state machines: once a frame it moves the layers of each enabled animator on in
 * time, takes transitions, blends the clips of the playing states into one pose and applies it.
 * SampleAnimators drives this from the animation phase through Sample, which runs Advance for the
 * layers and then BlendLayer. Rebind resolves names of states and parameters to indices once per
 * controller. The parameter calls and the playing calls reach it through Prepare, so they work
 * before the first frame and follow a change of controller. Setters write one shared list of
 * values, which transition conditions and state speeds read. Behaviours are called in the middle
 * of these steps and may call back into the animator.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Copier.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine
{

namespace
{

using Controller = AnimatorController;

// Holds the enabled animators only: OnEnable adds to it and OnDisable removes.
RunLocal<Registry<Animator>> liveAnimators;

// Runs two full passes rather than one, so an IK handler of the first animator already sees the
// pose of the last.
void SampleAnimators()
{
    if (Registry<Animator>* animators = liveAnimators.IfCreated())
        for (Ref<Animator> animator : *animators)
            Guarded(animator, [&] { animator->Sample(); });
    // Once every pose is set, so that a goal may follow another animated object.
    if (Registry<Animator>* animators = liveAnimators.IfCreated())
        for (Ref<Animator> animator : *animators)
            Guarded(animator, [&] {
                // The index passed is 0 whatever the number of layers, so handlers run once per
                // animator and frame.
                if (animator->OnAnimatorIK.HasSubscribers())
                    animator->OnAnimatorIK(0);
            });
}

// Constructing this object is what ties the function to the phase; nothing else here calls it.
const PhaseHook sampleHook(Phase::Animation, &SampleAnimators);

// Parameters returns a reference, so it needs an empty list that outlives the call when there is
// no controller.
const std::vector<Controller::Parameter> noParameters;

// Bools and triggers both live in the flag of a Value, while floats and integers live in its
// number.
bool IsFlag(AnimatorParameterType type)
{
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

} // namespace

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime);
}
ENGINE_REGISTER(Animator);

// Only stores the weights, held to 0..1: 1.5 becomes 1 and -0.2 becomes 0. No bone moves here.
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight)
{
    lookAt.weight = Math::Clamp01(weight);
    lookAt.bodyWeight = Math::Clamp01(bodyWeight);
    lookAt.headWeight = Math::Clamp01(headWeight);
    lookAt.eyesWeight = Math::Clamp01(eyesWeight);
    lookAt.clampWeight = Math::Clamp01(clampWeight);
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight)
{
    // Goal takes the enum's number modulo the four entries, so the index stays within the array
    // for whatever value is cast to the enum.
    Goal(goal).positionWeight = Math::Clamp01(weight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight)
{
    Goal(goal).rotationWeight = Math::Clamp01(weight);
}

void Animator::OnEnable()
{
    // Enabled again, an animator starts over from its controller's defaults.
    prepared = {};
    // With the controller forgotten above, Prepare finds a difference and rebinds even when the
    // same one is still assigned. It comes before the animator joins the registry, so the frame
    // finds it set up.
    Prepare();
    liveAnimators->Add(this);
}

// Values and layers are kept, so a disabled animator still answers queries; the next enabling
// discards them.
void Animator::OnDisable()
{
    liveAnimators->Remove(this);
}

// Must run before anything indexes `layers` or `values`, because `controller` is a public field
// that can be assigned at any moment. Returns false when there is no controller, and then both
// lists are empty.
bool Animator::Prepare()
{
    if (!controller)
    {
        // OnEnable empties `prepared` by itself, so remaining layers are the second sign that
        // there is something to clear.
        if (prepared || !layers.empty())
        {
            prepared = {};
            values.clear();
            layers.clear();
            pose.Clear();
        }
        return false;
    }
    if (prepared != controller)
        Rebind();
    return true;
}

// Builds all per-animator state anew, so parameter values, layer weights and playing times set
// earlier are lost. The lists made here run parallel to the controller's own: an index into its
// states, transitions or parameters is valid in these too.
void Animator::Rebind()
{
    prepared = controller;
    const Controller& source = *controller;
    values.assign(source.parameters.size(), {});
    for (std::size_t index = 0; index < values.size(); ++index)
    {
        // The default fills both halves of the value whatever the type: a default of 1 gives
        // number 1 and flag true, and the parameter's type decides which half is used.
        values[index].number = source.parameters[index].defaultValue;
        values[index].flag = source.parameters[index].defaultValue != 0;
    }
    pose.Clear();
    // Clearing before resizing gives each layer fresh defaults, with `hold` and `entering` set;
    // resizing alone would keep the old layers' contents.
    layers.clear();
    layers.resize(source.layers.size());
    for (std::size_t index = 0; index < layers.size(); ++index)
    {
        const Controller::Layer& definition = source.layers[index];
        LayerState& layer = layers[index];
        layer.weight = index == 0 ? 1 : Math::Clamp01(definition.weight);
        layer.bindings.resize(definition.states.size());
        for (const Controller::State& state : definition.states)
        {
            layer.behaviours.push_back(Clone(state.behaviours));
            const int multiplier = source.FindParameter(state.speedParameter);
            const bool isFloat = multiplier >= 0 && source.parameters[multiplier].type == AnimatorParameterType::Float;
            // A state that names no parameter is no mistake, so only a name that fails to give a
            // Float is reported. Either way -1 is stored and the speed is multiplied by 1.
            if (!state.speedParameter.empty() && !isFloat)
                Log::WarningOnce(fmt::format("{}: state \"{}\": no Float parameter named \"{}\" for its speed",
                                             source.SourcePath().empty() ? source.Name() : source.SourcePath(),
                                             state.name, state.speedParameter),
                                 controller);
            layer.speedParameters.push_back(isFloat ? multiplier : -1);
            // A state "Run" in a layer "Base" can be found by the hash of "Run" or of "Base.Run";
            // the tag's hash is only reported in the state info.
            layer.names.push_back({AnimatorStateInfo::StringToHash(state.name),
                                   AnimatorStateInfo::StringToHash(definition.name + "." + state.name),
                                   AnimatorStateInfo::StringToHash(state.tag)});
        }
        for (const Controller::Transition& transition : definition.transitions)
        {
            // A route is stored even when its target is not found, since TryTransitions pairs
            // routes with transitions by index; it skips those with a negative target.
            Route route{transition.from.empty() ? -1 : definition.FindState(transition.from),
                        definition.FindState(transition.to),
                        {}};
            // Missing parameters are kept as negative indices to stay in step with the conditions,
            // and Holds then refuses the transition.
            for (const Controller::Condition& condition : transition.conditions)
                route.parameters.push_back(source.FindParameter(condition.parameter));
            layer.routes.push_back(std::move(route));
        }
        const int defaultState = definition.FindState(definition.defaultState);
        // Without a usable default the first state plays, and a layer without states gets -1,
        // which the playing code treats as nothing. The behaviours hear of this state only at the
        // next Sample, through `entering`.
        layer.current.state = defaultState >= 0 ? defaultState : (definition.states.empty() ? -1 : 0);
    }
}

const std::vector<Controller::Parameter>& Animator::Parameters() const
{
    return controller ? controller->parameters : noParameters;
}

// Parameters.

int Animator::ParameterIndex(int index, std::string_view name, AnimatorParameterType type, std::string_view call)
{
    if (index < 0)
    {
        Log::WarningOnce(fmt::format("{}: Animator.{}: no parameter named \"{}\"", Name(), call, name), this);
        return -1;
    }
    const AnimatorParameterType actual = prepared->parameters[index].type;
    // Asking for a Bool also accepts a Trigger, so SetBool and GetBool work on triggers. The
    // reverse is refused: SetTrigger on a Bool warns and changes nothing.
    const bool fits = type == AnimatorParameterType::Bool ? IsFlag(actual) : actual == type;
    if (!fits)
    {
        Log::WarningOnce(fmt::format("{}: Animator.{}: \"{}\" is a {} parameter", Name(), call, name, EnumName(actual)),
                         this);
        return -1;
    }
    return index;
}

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type, std::string_view call)
{
    if (!Prepare())
    {
        Log::WarningOnce(fmt::format("{}: Animator.{}: no controller", Name(), call), this);
        return -1;
    }
    return ParameterIndex(prepared->FindParameter(name), name, type, call);
}

int Animator::ParameterIndex(int hash, AnimatorParameterType type, std::string_view call)
{
    if (!Prepare())
    {
        Log::WarningOnce(fmt::format("{}: Animator.{}: no controller", Name(), call), this);
        return -1;
    }
    const int index = prepared->FindParameter(hash);
    // A missing hash has no name to show, so the warning prints it as "#" and the number. The
    // temporary string lives until the call returns, which keeps the view onto it valid.
    return ParameterIndex(index, index < 0 ? fmt::format("#{}", hash) : prepared->parameters[index].name, type, call);
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const int index = ParameterIndex(name, AnimatorParameterType::Float, "SetFloat"); index >= 0)
        values[index].number = value;
}

void Animator::SetInteger(std::string_view name, int value)
{
    // Integers share the float field, which holds whole numbers exactly up to 16,777,216.
    if (const int index = ParameterIndex(name, AnimatorParameterType::Int, "SetInteger"); index >= 0)
        values[index].number = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (const int index = ParameterIndex(name, AnimatorParameterType::Bool, "SetBool"); index >= 0)
        values[index].flag = value;
}

// The flag stays up across frames until a transition with a condition on it is taken, or until
// ResetTrigger or SetBool lowers it.
void Animator::SetTrigger(std::string_view name)
{
    if (const int index = ParameterIndex(name, AnimatorParameterType::Trigger, "SetTrigger"); index >= 0)
        values[index].flag = true;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (const int index = ParameterIndex(name, AnimatorParameterType::Trigger, "ResetTrigger"); index >= 0)
        values[index].flag = false;
}

float Animator::GetFloat(std::string_view name)
{
    const int index = ParameterIndex(name, AnimatorParameterType::Float, "GetFloat");
    return index >= 0 ? values[index].number : 0.f;
}

int Animator::GetInteger(std::string_view name)
{
    const int index = ParameterIndex(name, AnimatorParameterType::Int, "GetInteger");
    return index >= 0 ? static_cast<int>(values[index].number) : 0;
}

bool Animator::GetBool(std::string_view name)
{
    const int index = ParameterIndex(name, AnimatorParameterType::Bool, "GetBool");
    return index >= 0 && values[index].flag;
}

void Animator::SetFloat(int hash, float value)
{
    if (const int index = ParameterIndex(hash, AnimatorParameterType::Float, "SetFloat"); index >= 0)
        values[index].number = value;
}

void Animator::SetInteger(int hash, int value)
{
    if (const int index = ParameterIndex(hash, AnimatorParameterType::Int, "SetInteger"); index >= 0)
        values[index].number = static_cast<float>(value);
}

void Animator::SetBool(int hash, bool value)
{
    if (const int index = ParameterIndex(hash, AnimatorParameterType::Bool, "SetBool"); index >= 0)
        values[index].flag = value;
}

void Animator::SetTrigger(int hash)
{
    if (const int index = ParameterIndex(hash, AnimatorParameterType::Trigger, "SetTrigger"); index >= 0)
        values[index].flag = true;
}

// Layers.

bool Animator::ValidLayer(int layer, std::string_view call)
{
    // Comes before the range check, because LayerCount counts the layers of the controller last
    // set up.
    if (!Prepare())
    {
        Log::WarningOnce(fmt::format("{}: Animator.{}: no controller", Name(), call), this);
        return false;
    }
    if (layer < 0 || layer >= LayerCount())
    {
        Log::WarningOnce(fmt::format("{}: Animator.{}: no layer {}; there are {}", Name(), call, layer, LayerCount()),
                         this);
        return false;
    }
    return true;
}

// Being const, this and the name and state lookups do not call Prepare: they answer for the
// controller last set up, and give 0 before there is one.
int Animator::LayerCount() const
{
    return static_cast<int>(layers.size());
}

std::string_view Animator::GetLayerName(int layer) const
{
    return prepared && layer >= 0 && layer < LayerCount() ? std::string_view(prepared->layers[layer].name)
                                                          : std::string_view();
}

int Animator::GetLayerIndex(std::string_view name) const
{
    for (int layer = 0; layer < LayerCount(); ++layer)
        if (prepared->layers[layer].name == name)
            return layer;
    return -1;
}

float Animator::GetLayerWeight(int layer)
{
    return ValidLayer(layer, "GetLayerWeight") ? layers[layer].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (ValidLayer(layer, "SetLayerWeight"))
        layers[layer].weight = Math::Clamp01(weight);
}

// The layer must be in range. The first state that matches wins, by its short or its full hash.
int Animator::FindState(int layer, int hash) const
{
    const std::vector<StateNames>& names = layers[layer].names;
    for (std::size_t state = 0; state < names.size(); ++state)
        if (names[state].shortNameHash == hash || names[state].fullPathHash == hash)
            return static_cast<int>(state);
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const
{
    return layer >= 0 && layer < LayerCount() && FindState(layer, stateHash) >= 0;
}

// Playing.

bool Animator::FindTarget(std::string_view stateName, int hash, int& layer, int& state, std::string_view call)
{
    const auto unknown = [&] {
        const std::string shown = stateName.empty() ? fmt::format("#{}", hash) : fmt::format("\"{}\"", stateName);
        if (layer < 0)
            Log::WarningOnce(fmt::format("{}: Animator.{}: no state {}", Name(), call, shown), this);
        else
            Log::WarningOnce(fmt::format("{}: Animator.{}: no state {} in layer {}", Name(), call, shown, layer), this);
        return false;
    };
    if (layer >= 0)
    {
        if (!ValidLayer(layer, call))
            return false;
        state = FindState(layer, hash);
        // `unknown` warns and returns false, so the expression is true only for a state that was
        // found.
        return state >= 0 || unknown();
    }
    if (!Prepare())
    {
        Log::WarningOnce(fmt::format("{}: Animator.{}: no controller", Name(), call), this);
        return false;
    }
    for (layer = 0; layer < LayerCount(); ++layer)
        if ((state = FindState(layer, hash)) >= 0)
            return true;
    // The loop has run `layer` up to the layer count; putting -1 back makes the warning name no
    // layer.
    layer = -1;
    return unknown();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    int state = -1;
    if (!FindTarget(stateName, AnimatorStateInfo::StringToHash(stateName), layer, state, "Play"))
        return;
    LayerState& playing = layers[layer];
    // `noTime` is negative infinity, so the comparison is exact. A caller that gives a time, even
    // 0, always gets the restart in the last branch.
    if (normalizedTime == noTime && state == playing.next.state)
    {
        // Asked again for what it fades into, the layer goes there at once, where the fade had brought it.
        ExitState(layer, playing.current);
        playing.current = playing.next;
        playing.next = {};
    }
    else if (normalizedTime == noTime && state == playing.current.state)
    {
        // With no fade under way `next` holds no state, and both lines change nothing: playing the
        // current state again is harmless each frame.
        ExitState(layer, playing.next);
        playing.next = {};
    }
    else
    {
        // Only this branch sets `hold`, so the given time shows for one frame before it moves on;
        // the other two let time run without a pause.
        StartState(layer, state, normalizedTime == noTime ? 0 : normalizedTime);
        playing.hold = true;
    }
}

void Animator::Play(int stateHash, int layer, float normalizedTime)
{
    int state = -1;
    if (!FindTarget({}, stateHash, layer, state, "Play"))
        return;
    // A copy, because the string belongs to the controller and the behaviours that Play calls may
    // replace that. The layer passed on is the one found, so the second search stays in it.
    const std::string name = prepared->layers[layer].states[state].name;
    Play(name, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedTimeOffset)
{
    int state = -1;
    if (!FindTarget(stateName, AnimatorStateInfo::StringToHash(stateName), layer, state, "CrossFade"))
        return;
    const LayerState& playing = layers[layer];
    const std::vector<Controller::State>& states = prepared->layers[layer].states;
    const float length = playing.current.state >= 0 ? states[playing.current.state].Length() : 0;
    // The duration is a share of the state being left: 0.25 of a 2 second state fades for 0.5
    // seconds. With no state playing the length is 0, and BeginFade starts the target at once.
    BeginFade(layer, state, normalizedDuration * length, normalizedTimeOffset == noTime ? 0 : normalizedTimeOffset);
    layers[layer].hold = true;
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float fixedTimeOffset)
{
    int state = -1;
    if (!FindTarget(stateName, AnimatorStateInfo::StringToHash(stateName), layer, state, "CrossFadeInFixedTime"))
        return;
    const float length = prepared->layers[layer].states[state].Length();
    // The offset is divided by the length of the target, not of the state being left: 0.5 seconds
    // into a 2 second state is 0.25.
    BeginFade(layer, state, seconds, fixedTimeOffset == noTime ? 0 : fixedTimeOffset / length);
    layers[layer].hold = true;
}

// The new state is in place before any behaviour is called, so one that is told of an exit and
// asks what plays is given the new state. The old ones are therefore copied first. The order of
// calls is: faded-in state exits, current state exits, new state enters.
void Animator::StartState(int layer, int state, float normalizedTime)
{
    LayerState& playing = layers[layer];
    const Playing left = playing.current;
    const Playing fading = playing.next;
    playing.current = {state, normalizedTime};
    playing.next = {};
    // StartState calls EnterState itself; left set, the flag would make Sample announce the state
    // again.
    playing.entering = false;
    ExitState(layer, fading);
    ExitState(layer, left);
    EnterState(layer, playing.current);
}

void Animator::BeginFade(int layer, int state, float seconds, float normalizedTime)
{
    // A fade needs a length to divide by and a state to fade from.
    if (seconds <= 0 || layers[layer].current.state < 0)
        return StartState(layer, state, normalizedTime);
    LayerState& playing = layers[layer];
    // With A fading into B and C asked for, A exits, B becomes current at the time it had reached,
    // and C fades in over it from weight 0.
    if (playing.next.state >= 0)
    {
        // A fade that another cuts short ends where it was headed.
        const Playing left = playing.current;
        playing.current = playing.next;
        ExitState(layer, left);
    }
    playing.next = {state, normalizedTime};
    playing.fadeElapsed = 0;
    playing.fadeDuration = seconds;
    // A state counts as entered when its fade begins, not when it ends, so during a fade both
    // states are entered and both are updated.
    EnterState(layer, playing.next);
}

// The frame.

float Animator::StateSpeed(int layer, int state) const
{
    const int multiplier = layers[layer].speedParameters[state];
    return prepared->layers[layer].states[state].speed * (multiplier >= 0 ? values[multiplier].number : 1.f);
}

// For a 2 second clip, 1.25 gives 0.5 seconds when looping and 2 seconds when not. A looping clip
// played backwards to -0.25 gives 1.5 seconds, as floor rounds down to -1.
float Animator::ClipTime(const Controller::State& state, float normalizedTime)
{
    float round = Math::Clamp01(normalizedTime);
    if (state.Loops())
    {
        round = normalizedTime - std::floor(normalizedTime);
        // Exactly at the end of a round, the last frame shows rather than the first.
        if (round == 0 && normalizedTime > 0)
            round = 1;
    }
    return round * state.Length();
}

// All layers move on before any is blended, so behaviours have had their say on weights and states
// before the pose is built.
void Animator::Sample()
{
    if (!Prepare() || !IsActiveAndEnabled())
        return;
    // The animator's speed is applied here, so it scales cross-fades as well as clips.
    const float seconds = (unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed;
    for (int layer = 0; layer < LayerCount(); ++layer)
    {
        // The first sampling after a rebind: the machine is announced, then its default state, and
        // only then is that state updated.
        if (layers[layer].entering)
        {
            layers[layer].entering = false;
            CallBehaviours(layer, layers[layer].current,
                           [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo&) {
                               behaviour.OnStateMachineEnter(*this, layer);
                           });
            EnterState(layer, layers[layer].current);
        }
        if (layers[layer].hold)
            layers[layer].hold = false;
        else
            Advance(layer, seconds);
        UpdateState(layer, layers[layer].current);
        UpdateState(layer, layers[layer].next);
        // Game code may have changed the controller.
        if (prepared != controller)
            return;
    }
    // Layers are blended in rising order, and the result reaches the bones only in Apply, once the
    // last is in.
    pose.BeginFrame();
    for (int layer = 0; layer < LayerCount(); ++layer)
        BlendLayer(layer);
    pose.Apply();
}

void Animator::Advance(int layer, float seconds)
{
    const Controller::Layer& definition = prepared->layers[layer];
    const auto moveOn = [&](Playing& playing) {
        const Controller::State& state = definition.states[playing.state];
        const float before = playing.normalizedTime;
        // Normalised time counts lengths of the state: 0.5 seconds at speed 2 in a 4 second state
        // adds 0.25. It is not wrapped, so 2.5 means halfway through the third round.
        playing.normalizedTime += seconds * StateSpeed(layer, playing.state) / state.Length();
        // The span goes over in unwrapped seconds: a 2 second clip going from 0.9 to 1.15 passes
        // 1.8 to 2.3, from which the clip can tell that it crossed its end.
        if (state.clip)
            state.clip->FireEvents(before * state.Length(), playing.normalizedTime * state.Length(), state.Loops(),
                                   *GetGameObject());
        return before;
    };
    LayerState& playing = layers[layer];
    if (playing.current.state < 0)
        return;
    const float before = moveOn(playing.current);
    // Transitions are tried only while no fade runs, so a controller's own transitions never cut a
    // fade short; a call to CrossFade or Play can.
    if (playing.next.state < 0)
    {
        TryTransitions(layer, before);
        return;
    }
    moveOn(playing.next);
    // The absolute value lets a fade finish when the speed is negative and the clips run
    // backwards.
    playing.fadeElapsed += std::abs(seconds);
    if (playing.fadeElapsed >= playing.fadeDuration)
    {
        const Playing left = playing.current;
        playing.current = playing.next;
        playing.next = {};
        ExitState(layer, left);
    }
}

// The first transition that holds wins, in the controller's order within each of the two passes.
// `before` is the state's time ahead of this frame's step, needed to see whether an exit time was
// crossed.
bool Animator::TryTransitions(int layer, float before)
{
    const Controller::Layer& definition = prepared->layers[layer];
    const int current = layers[layer].current.state;
    const Controller::State& state = definition.states[current];
    const float after = layers[layer].current.normalizedTime;
    // Those from any state come first.
    for (const bool fromAny : {true, false})
        for (std::size_t index = 0; index < definition.transitions.size(); ++index)
        {
            const Route& route = layers[layer].routes[index];
            const Controller::Transition& transition = definition.transitions[index];
            if (route.to < 0 || (fromAny ? route.from != -1 : route.from != current))
                continue;
            // Without this, a condition that stays true would keep restarting the state it leads
            // to. It applies only to transitions from any state; one that names its own state as
            // source is taken.
            if (fromAny && route.to == current && !transition.canTransitionToSelf)
                continue;
            if (!Holds(transition, route, state, before, after))
                continue;
            // Lowered before the fade begins, because entering behaviours run inside BeginFade and
            // a trigger that they raise must survive.
            TakeTriggers(route);
            // A relative duration is a share of the state being left: 0.1 of 3 seconds is 0.3
            // seconds.
            const float seconds = transition.fixedDuration ? transition.duration : transition.duration * state.Length();
            BeginFade(layer, route.to, seconds, transition.offset);
            return true;
        }
    return false;
}

bool Animator::Holds(const Controller::Transition& transition, const Route& route, const Controller::State& from,
                     float before, float after) const
{
    // With neither an exit time nor a condition there is nothing to wait for, and the transition
    // is never taken.
    if (!transition.hasExitTime && transition.conditions.empty())
        return false;
    if (transition.hasExitTime)
    {
        const float exit = transition.exitTime;
        // In a looping state an exit time below 1 comes round again each round and holds only in
        // the frame that crosses it. For 0.75, going from 1.7 to 1.8 takes the floor from 0 to 1
        // and holds; from 1.8 to 1.9 it stays at 1 and does not. Otherwise the time is reached
        // once and holds from then on.
        const bool reached =
            from.Loops() && exit < 1 ? std::floor(after - exit) >= std::floor(before - exit) + 1 : after >= exit;
        if (!reached)
            return false;
    }
    // All conditions must hold, and one whose parameter was not found fails the whole transition.
    for (std::size_t each = 0; each < transition.conditions.size(); ++each)
    {
        const Controller::Condition& condition = transition.conditions[each];
        const int index = route.parameters[each];
        if (index < 0)
            return false;
        const Value& value = values[index];
        bool holds = false;
        switch (condition.mode)
        {
        case AnimatorConditionMode::If: holds = value.flag; break;
        case AnimatorConditionMode::IfNot: holds = !value.flag; break;
        case AnimatorConditionMode::Greater: holds = value.number > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = value.number < condition.threshold; break;
        case AnimatorConditionMode::Equals: holds = value.number == condition.threshold; break;
        case AnimatorConditionMode::NotEqual: holds = value.number != condition.threshold; break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Called only for the transition that is taken, so triggers tested by the others stay up. Bools in
// its conditions keep their value.
void Animator::TakeTriggers(const Route& route)
{
    for (const int index : route.parameters)
        if (index >= 0 && prepared->parameters[index].type == AnimatorParameterType::Trigger)
            values[index].flag = false;
}

void Animator::BlendLayer(int layer)
{
    const Controller::Layer& definition = prepared->layers[layer];
    LayerState& playing = layers[layer];
    // The first layer has nothing beneath it to add to, so it is never additive, whatever the
    // controller says.
    const bool additive = layer > 0 && definition.blending == AnimatorLayerBlending::Additive;
    // 0.1 seconds into a 0.4 second fade gives 0.25, so the current state counts 0.75 and the next
    // 0.25. The small minimum keeps a zero duration from dividing by zero.
    const float fade =
        playing.next.state >= 0 ? Math::Clamp01(playing.fadeElapsed / std::max(playing.fadeDuration, 1e-6f)) : 0;
    pose.BeginLayer();
    const auto blend = [&](const Playing& each, float weight) {
        if (each.state < 0)
            return;
        const Controller::State& state = definition.states[each.state];
        if (!state.clip)
            return;
        AnimationBinding& binding = playing.bindings[each.state];
        // Each state keeps its own binding, made when it is first blended and made again when it
        // no longer fits the state's clip.
        if (binding.IsStale(state.clip))
            binding.Bind(state.clip, *GetGameObject(), &pose);
        binding.Blend(ClipTime(state, each.normalizedTime), weight, additive, pose);
    };
    blend(playing.current, 1 - fade);
    blend(playing.next, fade);
    // A weight set on layer 0 is stored and reported but not used here.
    pose.EndLayer(layer == 0 ? 1 : playing.weight, additive);
}

// What plays.

AnimatorStateInfo Animator::Info(int layer, const Playing& playing) const
{
    if (playing.state < 0)
        return {};
    const Controller::State& state = prepared->layers[layer].states[playing.state];
    const StateNames& names = layers[layer].names[playing.state];
    AnimatorStateInfo info;
    info.name = state.name;
    info.shortNameHash = names.shortNameHash;
    info.fullPathHash = names.fullPathHash;
    info.tagHash = names.tagHash;
    info.normalizedTime = playing.normalizedTime;
    info.length = state.Length();
    info.speed = state.speed;
    const int multiplier = layers[layer].speedParameters[playing.state];
    // The multiplier is reported apart from the state's own speed; StateSpeed uses their product.
    // The animator's overall speed is in neither.
    info.speedMultiplier = multiplier >= 0 ? values[multiplier].number : 1.f;
    info.loop = state.Loops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer)
{
    return ValidLayer(layer, "GetCurrentAnimatorStateInfo") ? Info(layer, layers[layer].current) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer)
{
    // With no fade, `next` has no state and Info answers empty without a warning; only a bad layer
    // or a missing controller is warned of.
    return ValidLayer(layer, "GetNextAnimatorStateInfo") ? Info(layer, layers[layer].next) : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer)
{
    return ValidLayer(layer, "IsInTransition") && layers[layer].next.state >= 0;
}

// The one way in which behaviours are reached. A layer that plays nothing is passed over here, so
// callers may hand in `next` without checking for a fade.
template <class Call>
void Animator::CallBehaviours(int layer, const Playing& playing, Call call)
{
    if (playing.state < 0 || layers[layer].behaviours[playing.state].empty())
        return;
    // Taken once before the loop, so all behaviours of the state are given the same description
    // even if one of them changes parameters.
    const AnimatorStateInfo info = Info(layer, playing);
    const Ref<AnimatorController> walked = prepared;
    // A behaviour may change the controller, and with it these lists; each one called is held while it runs.
    for (std::size_t index = 0; prepared == walked && index < layers[layer].behaviours[playing.state].size(); ++index)
        if (const std::shared_ptr<StateMachineBehaviour> behaviour = layers[layer].behaviours[playing.state][index])
            Guarded(this, [&] { call(*behaviour, info); });
}

void Animator::EnterState(int layer, const Playing& playing)
{
    CallBehaviours(layer, playing, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo& info) {
        behaviour.OnStateEnter(*this, info, layer);
    });
}

void Animator::UpdateState(int layer, const Playing& playing)
{
    CallBehaviours(layer, playing, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo& info) {
        behaviour.OnStateUpdate(*this, info, layer);
    });
}

void Animator::ExitState(int layer, const Playing& playing)
{
    CallBehaviours(layer, playing, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo& info) {
        behaviour.OnStateExit(*this, info, layer);
    });
}

} // namespace Engine
