#pragma once

#include "framework/core/Vocabulary.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class Animator;
enum class AvatarIKGoal;
} // namespace Engine

namespace Ovix
{

/// One reach of a hand toward a target: its weight rises along a curve of weight over seconds while it is active, and
/// falls back along it once deactivated.
class IKCommand
{
public:
    Ref<Transform> targetTransform;
    AnimationCurve transitionCurve;
    /// Seconds: the time of the curve's last key, at least 0.
    float transitionDuration = 0;
    float transitionTime = 0;
    /// 0..1.
    float actualWeight = 0;
    bool isActive = true;

    /// An instant command starts at full weight, any other at none.
    IKCommand(Ref<Transform> target, AnimationCurve curve, bool onInstantly);

    /// Moves the time on while active, back while not, and takes the weight from the curve.
    void Update(float deltaTime);
    /// Sets the hand's goal; with `otherCommand`, the one going out, the goal blends from its target to this one's.
    void OnAnimatorIK(Engine::Animator& animator, Engine::AvatarIKGoal goal, const IKCommand* otherCommand) const;
    /// Starts letting go; with a curve, along that one, from the same share of its length.
    void Deactivate(const AnimationCurve* curve = nullptr);
    bool HasTarget(Ref<Transform> transform) const { return transform && targetTransform == transform; }

    /// "constantID:time,value#time,value…"; the ID is 0, with a warning, for a target without a constant ID.
    std::string GetSaveData() const;
    /// A command at full weight; none when the text does not name a target and a curve, with a warning for a
    /// target that is not found.
    static std::optional<IKCommand> LoadData(std::string_view data);
    static std::string CurveToString(const AnimationCurve& curve);
    /// Pairs that are not two numbers are skipped; none when no pair is left.
    static std::optional<AnimationCurve> StringToCurve(std::string_view data);

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// 0..1 of the transition; 1 for one of no length.
    float ProportionAlong() const;
    bool IsReadyToDestroy() const { return !isActive && actualWeight <= 0; }
    bool IsActive() const { return isActive; }
    bool IsInTransition() const { return actualWeight < 1; }

private:
    void UpdateWeight();
};

} // namespace Ovix
