#pragma once

#include "framework/characters/IKCommand.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

/// Reaches one of a character's hands for its targets by inverse kinematics: a new target blends in from the one
/// before, which is then let go.
class IKLimbController
{
public:
    /// At most two: the one going out and the current one.
    std::vector<IKCommand> ikCommands;
    /// While it has targets to reach for.
    bool isControlling = false;

    /// Nothing without a target or a curve.
    void AddTarget(Ref<Transform> target, const AnimationCurve* curve, bool isInstant);
    /// Lets go at once, or along each command's curve.
    void Clear(bool isInstant);
    /// The frame's step, by game time.
    void Update();
    void OnAnimatorIK(Engine::Animator& animator, Engine::AvatarIKGoal goal);

    /// Empty unless it controls the hand toward an active target.
    std::string CreateSaveData() const;
    /// Lets go at once, then reaches for the saved target at full weight.
    void LoadData(std::string_view data);
};

} // namespace Ovix
