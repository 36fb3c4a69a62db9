#pragma once

#include "engine/animation/AnimationBinding.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorPose.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/scene/Component.h"

#include <array>
#include <limits>

namespace Engine
{

/// The limbs that inverse kinematics reaches with.
enum class AvatarIKGoal
{
    LeftFoot = 0,
    RightFoot = 1,
    LeftHand = 2,
    RightHand = 3,
};

/// Plays an AnimatorController on its object and its children: its parameters, and on each layer a state, or two
/// during a cross-fade. The pose is set at Phase::Animation, by scaled time; the first one after the animator is
/// enabled, or a layer told what to play, shows the time that it starts from.
class Animator : public Component
{
public:
    /// Marks a call that gives no time.
    static constexpr float noTime = -std::numeric_limits<float>::infinity();

    Ref<AnimatorController> controller;
    /// Scales the time of every layer.
    float speed = 1;
    /// By real time: runs on at time scale 0, as a paused game's menus do.
    bool unscaledTime = false;

    /// The parameters as the controller lists them, with their defaults.
    const std::vector<AnimatorController::Parameter>& Parameters() const;
    /// Each warns once for a parameter that the controller lacks, or of another type, and changes nothing.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// These answer 0 or false after their warning.
    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name);
    bool GetBool(std::string_view name);
    /// By the hash of the name (AnimatorStateInfo::StringToHash), as saved games keep them.
    void SetFloat(int hash, float value);
    void SetInteger(int hash, int value);
    void SetBool(int hash, bool value);
    void SetTrigger(int hash);

    /// Starts a state at once, ending any cross-fade; `layer` -1 looks in every layer. Without a time, the state that
    /// plays already goes on as it is, and another starts from its beginning. A state that is not there is warned of
    /// once, and nothing changes.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = noTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = noTime);
    /// Fades into a state over a part of the length of the state that plays.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = noTime);
    /// Fades into a state over seconds; the offset too is in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float fixedTimeOffset = noTime);

    /// Empty for a layer that is not there.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    /// What a cross-fade leads to; empty when there is none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);
    /// From 0 to 1. The first layer always counts in full.
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);
    int LayerCount() const;
    /// Empty for a layer that is not there.
    std::string_view GetLayerName(int layer) const;
    /// -1 when there is none of that name.
    int GetLayerIndex(std::string_view name) const;
    bool HasState(int layer, int stateHash) const;

    /// For the frame: moves the time on, takes transitions, and sets the pose.
    void Sample();

    // Inverse kinematics. Each frame, after the pose is set, `OnAnimatorIK` asks its handlers for the look-at point
    // and the limbs' goals, which stay as set until changed, for whatever poses the bones to read.

    /// Raised with the layer index once a frame, after the pose.
    Event<int> OnAnimatorIK;
    void SetLookAtPosition(Vector3 point) { lookAt.position = point; }
    /// Each weight 0..1; `clampWeight` limits how far the body may turn.
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    Vector3 LookAtPosition() const { return lookAt.position; }
    float LookAtWeight() const { return lookAt.weight; }
    float LookAtBodyWeight() const { return lookAt.bodyWeight; }
    float LookAtHeadWeight() const { return lookAt.headWeight; }
    float LookAtEyesWeight() const { return lookAt.eyesWeight; }
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    /// 0..1.
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Animator>& type);

private:
    struct LookAt
    {
        Vector3 position{0, 0, 0};
        float weight = 0;
        float bodyWeight = 0;
        float headWeight = 1;
        float eyesWeight = 0;
        float clampWeight = 0.5f;
    };

    struct IKGoal
    {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    IKGoal& Goal(AvatarIKGoal goal) { return goals[static_cast<std::size_t>(goal) % goals.size()]; }
    const IKGoal& Goal(AvatarIKGoal goal) const { return goals[static_cast<std::size_t>(goal) % goals.size()]; }

    LookAt lookAt;
    std::array<IKGoal, 4> goals{};

    struct Playing
    {
        int state = -1;
        float normalizedTime = 0;
    };

    /// A transition with its states and parameters found.
    struct Route
    {
        /// -1 for any state.
        int from;
        int to;
        std::vector<int> parameters;
    };

    struct StateNames
    {
        int shortNameHash;
        int fullPathHash;
        int tagHash;
    };

    struct LayerState
    {
        Playing current;
        Playing next;
        /// Seconds into the cross-fade, and its whole length.
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
        /// Set by a call that chose the state: the next sampling shows the time that the call gave.
        bool hold = true;
        /// The behaviours of the state that plays have not yet been told that it entered.
        bool entering = true;
        /// One for each state of the layer.
        std::vector<AnimationBinding> bindings;
        std::vector<StateNames> names;
        /// The Float parameter that multiplies each state's speed, or -1.
        std::vector<int> speedParameters;
        std::vector<Route> routes;
        std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours;
    };

    struct Value
    {
        float number = 0;
        bool flag = false;
    };

    /// Sets everything up from the controller, when it has changed or was never set up.
    bool Prepare();
    void Rebind();
    /// The parameter's index after checking its type; -1 after a warning.
    int ParameterIndex(int index, std::string_view name, AnimatorParameterType type, std::string_view call);
    int ParameterIndex(std::string_view name, AnimatorParameterType type, std::string_view call);
    int ParameterIndex(int hash, AnimatorParameterType type, std::string_view call);
    /// The layer and state to play; false after a warning.
    bool FindTarget(std::string_view stateName, int hash, int& layer, int& state, std::string_view call);
    int FindState(int layer, int hash) const;
    bool ValidLayer(int layer, std::string_view call);

    void StartState(int layer, int state, float normalizedTime);
    void BeginFade(int layer, int state, float seconds, float normalizedTime);
    void Advance(int layer, float seconds);
    bool TryTransitions(int layer, float before);
    bool Holds(const AnimatorController::Transition& transition, const Route& route,
               const AnimatorController::State& from, float before, float after) const;
    void TakeTriggers(const Route& route);
    float StateSpeed(int layer, int state) const;
    void BlendLayer(int layer);

    AnimatorStateInfo Info(int layer, const Playing& playing) const;
    void EnterState(int layer, const Playing& playing);
    void UpdateState(int layer, const Playing& playing);
    void ExitState(int layer, const Playing& playing);
    template <class Call>
    void CallBehaviours(int layer, const Playing& playing, Call call);
    /// Seconds into the clip of a state at its normalised time.
    static float ClipTime(const AnimatorController::State& state, float normalizedTime);

    Ref<AnimatorController> prepared;
    std::vector<Value> values;
    std::vector<LayerState> layers;
    AnimatorPose pose;
};

} // namespace Engine
