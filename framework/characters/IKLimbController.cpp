/*
 * Drives one hand's IK goal from a short queue of reaches, the outgoing one first and the current
 * one last. Update moves their clocks, and the IK pass then turns them into a goal and drops the
 * outgoing one of a pair once its weight is gone.
 */
#include "framework/characters/IKLimbController.h"

#include "engine/animation/Animator.h"

namespace Ovix
{

void IKLimbController::AddTarget(Ref<Transform> target, const AnimationCurve* curve, bool isInstant)
{
    if (!target || !curve)
        return;
    // With one reach going out and another coming in, a third request drops the incoming one and
    // leaves the outgoing one as `current`.
    if (ikCommands.size() > 1)
        ikCommands.erase(ikCommands.begin() + 1, ikCommands.end());
    if (ikCommands.size() == 1)
    {
        IKCommand& current = ikCommands.front();
        if (current.HasTarget(target) && !current.IsInTransition())
            return;
        // A reach caught partway is discarded, not blended from. `current` dangles after the
        // clear, so it must not be used below.
        if (isInstant || current.IsInTransition())
            ikCommands.clear();
        else
            current.Deactivate(curve);
    }
    ikCommands.emplace_back(target, *curve, isInstant);
    isControlling = true;
}

void IKLimbController::Clear(bool isInstant)
{
    if (isInstant)
    {
        ikCommands.clear();
        return;
    }
    for (IKCommand& command : ikCommands)
        command.Deactivate();
}

void IKLimbController::Update()
{
    const float deltaTime = Engine::Time::DeltaTime();
    for (IKCommand& command : ikCommands)
        command.Update(deltaTime);
}

void IKLimbController::OnAnimatorIK(Engine::Animator& animator, Engine::AvatarIKGoal goal)
{
    switch (ikCommands.size())
    {
    case 0:
        // Both weights are written as 0 so that no earlier goal goes on pulling the hand.
        animator.SetIKPositionWeight(goal, 0);
        animator.SetIKRotationWeight(goal, 0);
        isControlling = false;
        return;
    case 1: ikCommands.front().OnAnimatorIK(animator, goal, nullptr); return;
    default:
        // The outgoing command has let go: the incoming one applies alone from the next pass.
        if (ikCommands.front().IsReadyToDestroy())
        {
            ikCommands.erase(ikCommands.begin());
            return;
        }
        ikCommands[1].OnAnimatorIK(animator, goal, &ikCommands.front());
        return;
    }
}

std::string IKLimbController::CreateSaveData() const
{
    // A hand that is letting go is saved as free.
    if (!isControlling || ikCommands.empty() || !ikCommands.back().IsActive())
        return {};
    return ikCommands.back().GetSaveData();
}

void IKLimbController::LoadData(std::string_view data)
{
    Clear(true);
    if (data.empty())
        return;
    std::optional<IKCommand> command = IKCommand::LoadData(data);
    if (!command)
        return;
    ikCommands.push_back(std::move(*command));
    isControlling = true;
}

} // namespace Ovix
