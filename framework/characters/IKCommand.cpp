/*
 * Blends one hand toward a target: a clock runs forward while the command is active and backward
 * once it is let go, and the curve read at that clock gives the weight. Update has to be called
 * for the clock to move; the IK pass only reads the result and hands it to the animator. A command
 * can also be written as text, as a target ID and a curve, and rebuilt from it at the end of its
 * transition.
 */
#include "framework/characters/IKCommand.h"

#include "engine/animation/Animator.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"
#include "framework/save/Serializer.h"

#include <algorithm>

namespace Ovix
{

// The duration is read from the member because `curve` has been moved from by then. This relies on
// transitionCurve being declared before transitionDuration in the class.
IKCommand::IKCommand(Ref<Transform> target, AnimationCurve curve, bool onInstantly)
    : targetTransform(target), transitionCurve(std::move(curve)),
      transitionDuration(std::max(0.f, transitionCurve.EndTime()))
{
    if (onInstantly)
    {
        // The clock goes to the end as well as the weight; left at 0, the next Update would take
        // the weight from the start of the curve.
        transitionTime = transitionDuration;
        actualWeight = 1;
    }
}

void IKCommand::Update(float deltaTime)
{
    // The clock stays within 0 and the duration, so a reach let go at 0.2 s of 0.5 s needs only
    // 0.2 s to come back.
    transitionTime =
        isActive ? std::min(transitionTime + deltaTime, transitionDuration) : std::max(transitionTime - deltaTime, 0.f);
    UpdateWeight();
}

void IKCommand::UpdateWeight()
{
    // The curve gives weight over seconds. One of no length has nothing to glide along.
    if (transitionDuration <= 0)
        actualWeight = isActive ? 1.f : 0.f;
    else
        actualWeight = Math::Clamp01(transitionCurve.Evaluate(transitionTime));
}

void IKCommand::OnAnimatorIK(Engine::Animator& animator, Engine::AvatarIKGoal goal, const IKCommand* otherCommand) const
{
    if (!targetTransform)
        return;
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    float weight = actualWeight;
    if (otherCommand && otherCommand->targetTransform)
    {
        // At 0.1 s of 0.4 s the goal lies a quarter of the way from the old target to the new one.
        const float along = Math::Clamp01(ProportionAlong());
        position = Math::Lerp(otherCommand->Position(), position, along);
        rotation = Math::Slerp(otherCommand->Rotation(), rotation, along);
        weight += otherCommand->actualWeight;
    }
    animator.SetIKPosition(goal, position);
    animator.SetIKRotation(goal, rotation);
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
}

void IKCommand::Deactivate(const AnimationCurve* curve)
{
    if (curve)
    {
        // The clock is rescaled to the new length: 0.3 s of 0.6 s becomes 0.5 s on a curve of 1 s.
        const float newDuration = std::max(0.f, curve->EndTime());
        // A command of no length was fully on: it lets go from the end of the new curve.
        transitionTime = transitionDuration > 0 ? transitionTime * newDuration / transitionDuration : newDuration;
        transitionCurve = *curve;
        transitionDuration = newDuration;
    }
    // The flag has to change before the weight is taken, since a curve of no length gives 1 or 0
    // by the flag alone.
    isActive = false;
    UpdateWeight();
}

std::string IKCommand::GetSaveData() const
{
    int constantID = 0;
    if (targetTransform)
    {
        // LoadData refuses an ID of 0, so a target without one comes back as no command at all.
        constantID = Serializer::GetConstantID(targetTransform->GetGameObject(), false);
        if (constantID == 0)
            OvixDebug::LogWarning("Cannot save IK target " + targetTransform->GetGameObject()->Name() +
                                      " because it has no Constant ID component.",
                                  targetTransform->GetGameObject());
    }
    return Engine::Text::FromInt(constantID) + ":" + CurveToString(transitionCurve);
}

std::optional<IKCommand> IKCommand::LoadData(std::string_view data)
{
    const std::vector<std::string_view> parts = Engine::Text::Split(data, ':');
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> constantID = Engine::Text::ParseInt(parts[0]);
    if (!constantID || *constantID == 0)
        return std::nullopt;
    const Ref<ConstantID> found = Serializer::returnConstantID(*constantID);
    if (!found)
    {
        OvixDebug::LogWarning("Could not find IK target with Constant ID = " + Engine::Text::FromInt(*constantID));
        return std::nullopt;
    }
    std::optional<AnimationCurve> curve = StringToCurve(parts[1]);
    if (!curve)
        return std::nullopt;
    return IKCommand(found->GetTransform(), std::move(*curve), true);
}

std::string IKCommand::CurveToString(const AnimationCurve& curve)
{
    std::string text;
    // Only the time and value of a key go into the text.
    for (const Engine::Keyframe& key : curve.keys)
        Engine::Text::AppendPart(text, "#",
                                 Engine::Text::FromFloat(key.time) + "," + Engine::Text::FromFloat(key.value));
    return text;
}

std::optional<AnimationCurve> IKCommand::StringToCurve(std::string_view data)
{
    AnimationCurve curve;
    for (std::string_view pair : Engine::Text::Split(data, '#'))
    {
        const std::vector<std::string_view> numbers = Engine::Text::Split(pair, ',');
        if (numbers.size() != 2)
            continue;
        const std::optional<float> time = Engine::Text::ParseFloat(numbers[0]);
        const std::optional<float> value = Engine::Text::ParseFloat(numbers[1]);
        if (time && value)
            curve.keys.push_back({*time, *value});
    }
    if (curve.keys.empty())
        return std::nullopt;
    return curve;
}

Vector3 IKCommand::Position() const
{
    return targetTransform ? targetTransform->Position() : Vector3(0, 0, 0);
}

Quaternion IKCommand::Rotation() const
{
    return targetTransform ? targetTransform->Rotation() : Math::identity;
}

float IKCommand::ProportionAlong() const
{
    // No length counts as finished, which avoids dividing by zero and puts the goal on the new
    // target at once.
    return transitionDuration > 0 ? transitionTime / transitionDuration : 1.f;
}

} // namespace Ovix
