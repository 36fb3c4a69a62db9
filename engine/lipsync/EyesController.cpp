/*
 * Makes a character blink and look about, once a frame in LateUpdate. A blink is a clock started
 * by NewBlink: UpdateBlink swaps the eye attachment by the time since blinkStart, where a value
 * below 0 means that no blink runs, and events mark its start and end. UpdateLook then picks a
 * direction, towards the target or a wander point, and adds it to the eye and head bones of the
 * pose.
 */
#include "engine/lipsync/EyesController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/lipsync/ExpressionEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{

/// A blink's own timing when neither the caller nor the lids give one: seconds closing, closed and opening.
constexpr float defaultOn = 0.05f;
constexpr float defaultHold = 0.05f;
constexpr float defaultOff = 0.08f;
/// Seconds between the places that random eyes wander to.
constexpr float wanderMin = 1;
constexpr float wanderMax = 3;

} // namespace

void EyesController::Describe(TypeBuilder<EyesController>& type)
{
    type.Field("skeleton", &EyesController::skeleton)
        .Field("eyesSlot", &EyesController::eyesSlot)
        .Field("openAttachment", &EyesController::openAttachment)
        .Field("closedAttachment", &EyesController::closedAttachment)
        .Field("eyeBone", &EyesController::eyeBone)
        .Field("headBone", &EyesController::headBone)
        .Field("eyeRange", &EyesController::eyeRange)
        .Field("headRange", &EyesController::headRange)
        .Field("blinkLids", &EyesController::blinkLids)
        .Field("enableHead", &EyesController::enableHead)
        .Field("enableEye", &EyesController::enableEye)
        .Field("enableBlink", &EyesController::enableBlink)
        .Field("enableTrack", &EyesController::enableTrack)
        .Field("lookTarget", &EyesController::lookTarget)
        .Field("useAffinity", &EyesController::useAffinity)
        .Field("affinityPercentage", &EyesController::affinityPercentage)
        .Field("affinityTimerMin", &EyesController::affinityTimerMin)
        .Field("affinityTimerMax", &EyesController::affinityTimerMax)
        .Field("randomHead", &EyesController::randomHead)
        .Field("randomEye", &EyesController::randomEye)
        .Field("randomBlink", &EyesController::randomBlink)
        .Field("blinkIntervalMin", &EyesController::blinkIntervalMin)
        .Field("blinkIntervalMax", &EyesController::blinkIntervalMax);
}
ENGINE_REGISTER(EyesController);

// Accepts the bounds in either order.
float EyesController::NextInterval(float low, float high) const
{
    return Random::Range(std::min(low, high), std::max(low, high));
}

void EyesController::Start()
{
    if (!skeleton)
        skeleton = GetComponentInChildren<SkeletonAnimation>();
    const float now = Time::Elapsed();
    nextBlink = now + NextInterval(blinkIntervalMin, blinkIntervalMax);
    // Due at once, so the first look is decided in the first LateUpdate rather than after a wait.
    nextLookChange = now;
}

void EyesController::NewBlink(float durationOn, float durationHold, float durationOff)
{
    // Three values of 0 or less mean that the caller gave no timing. A single positive one is
    // enough for all three to be taken as they are.
    if (durationOn <= 0 && durationHold <= 0 && durationOff <= 0)
    {
        for (const Expression& lid : blinkLids)
            for (const ExpressionComponent& component : lid.components)
            {
                // Each phase takes its longest time over all lids, so the on time and the off time
                // may come from different ones.
                durationOn = std::max(durationOn, component.durationOn);
                durationHold = std::max(durationHold, component.durationHold);
                durationOff = std::max(durationOff, component.durationOff);
            }
        if (durationOn <= 0 && durationHold <= 0 && durationOff <= 0)
        {
            durationOn = defaultOn;
            durationHold = defaultHold;
            durationOff = defaultOff;
        }
    }
    blinkOn = std::max(0.f, durationOn);
    blinkHold = std::max(0.f, durationHold);
    blinkOff = std::max(0.f, durationOff);
    // A blink begun during another restarts the clock without a second starting event, so the one
    // ending event still matches.
    if (blinkStart < 0)
        RaiseLids(true);
    blinkStart = Time::Elapsed();
}

void EyesController::RaiseLids(bool starting) const
{
    for (const Expression& lid : blinkLids)
        if (!lid.EventName().empty())
            (starting ? ExpressionEvents::OnAnimationStarting
                      : ExpressionEvents::OnAnimationEnding)(Ref<Object>(this), std::string(lid.EventName()));
}

void EyesController::SetClosed(bool value)
{
    // The attachment is set only when the state changes, so whatever else sets the slot in between
    // is not overridden each frame.
    if (value == closed)
        return;
    closed = value;
    if (!skeleton)
        return;
    const std::string& attachment = value ? closedAttachment : openAttachment;
    if (!skeleton->GetSkeleton().SetAttachment(eyesSlot, attachment))
        Log::WarningOnce(
            fmt::format("{}/EyesController: no slot \"{}\" with an attachment \"{}\"", Name(), eyesSlot, attachment),
            this);
}

void EyesController::UpdateBlink(float now)
{
    if (blinkStart < 0)
    {
        // The enableBlink flag holds back only the random blinks; a direct call of NewBlink still
        // plays.
        if (enableBlink && randomBlink && now >= nextBlink)
            NewBlink(0, 0, 0);
        if (blinkStart < 0)
            return;
    }
    // With the default times of 0.05, 0.05 and 0.08 seconds, the eyes are shut from 0.025 to 0.14
    // and the blink ends at 0.18.
    const float since = now - blinkStart;
    // The lids count as shut from halfway down to halfway up.
    SetClosed(since >= blinkOn / 2 && since < blinkOn + blinkHold + blinkOff / 2);
    if (since < blinkOn + blinkHold + blinkOff)
        return;
    // Cleared before the ending events, so a listener that calls NewBlink from one starts a fresh
    // blink with its own starting events.
    blinkStart = -1;
    SetClosed(false);
    RaiseLids(false);
    // The wait runs from the end of a blink, whether random or asked for.
    nextBlink = now + NextInterval(blinkIntervalMin, blinkIntervalMax);
}

void EyesController::UpdateLook(float now)
{
    if (!skeleton)
        return;
    if (useAffinity && now >= nextLookChange)
    {
        // The higher affinityPercentage is, the more seldom the eyes leave the target.
        lookingAway = Random::Value() > affinityPercentage;
        nextLookChange = now + NextInterval(affinityTimerMin, affinityTimerMax);
    }
    // With affinity in use, the lines above have already moved the time on, so its timer sets the
    // pace; the wander times serve when it is off.
    if ((randomEye || randomHead) && now >= nextLookChange)
        nextLookChange = now + NextInterval(wanderMin, wanderMax);
    if ((randomEye || randomHead || lookingAway) && now >= nextLookChange - Time::DeltaTime())
        wander = Random::InsideUnitCircle();

    Vector2 direction{0, 0};
    Skeleton& pose = skeleton->GetSkeleton();
    const int head = pose.FindBoneIndex(headBone);
    const int eye = pose.FindBoneIndex(eyeBone);
    // The target comes first. Without one, or while looking away, the wander point takes over.
    if (lookTarget && enableTrack && !(useAffinity && lookingAway))
    {
        // Bones are placed in the skeleton's own space, so the target is brought there before the
        // two are compared. Without a head bone the direction is measured from the origin.
        const Vector3 local = skeleton->GetTransform()->InverseTransformPoint(lookTarget->Position());
        Vector2 from{0, 0};
        if (head >= 0)
            from = Vector2(pose.Bones()[head].world[3]);
        direction = Vector2(local) - from;
        if (skeleton->flipX)
            direction.x = -direction.x;
        const float length = glm::length(direction);
        // Only the direction counts, not the distance: a target 3 right and 4 up gives (0.6, 0.8).
        // One almost on top of the head gives no direction, which also avoids dividing by zero.
        direction = length > 0.001f ? direction / length : Vector2{0, 0};
    }
    else if (randomEye || randomHead || (useAffinity && lookingAway))
        direction = wander;
    if (direction == Vector2{0, 0})
        return;
    if (eye >= 0 && enableEye)
    {
        // This adds to what the bone holds, so the pose has to be set anew before each call, or
        // the offsets pile up frame after frame.
        pose.Bones()[eye].x += direction.x * eyeRange;
        pose.Bones()[eye].y += direction.y * eyeRange;
    }
    // Only the vertical part turns the head. Looking away with neither a target nor randomHead
    // moves the eyes alone.
    if (head >= 0 && enableHead && (lookTarget || randomHead))
        pose.Bones()[head].rotation += direction.y * headRange;
    // The changes above are to the bones' local values; their world transforms must be worked out
    // again to follow.
    pose.UpdateWorldTransform();
}

void EyesController::LateUpdate()
{
    // Both steps share one reading of the clock. Without a skeleton the look is skipped, but
    // blinks still keep time and raise their events.
    const float now = Time::Elapsed();
    UpdateBlink(now);
    UpdateLook(now);
}

} // namespace Engine
