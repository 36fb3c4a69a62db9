// The character's head and hands: turning the head toward a target, looking and reaching by IK, and holding objects.

#include "framework/characters/Char.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "framework/characters/AnimEngine.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include <cmath>

namespace Ovix
{

namespace
{

// Turns a chosen target into head angles, eases the head toward them, and passes look-at and hand
// goals to the animator. CalculateHeadTurn sets the wanted angles and the weight, and
// AnimateHeadTurn moves the actual angles after them. The result goes out through the engine's
// TurnHead or, with ikHeadTurning, through OnAnimatorIK. The angles are degrees with ikHeadTurning
// and scaled units without it. A timeline override replaces the look-at but leaves the stored
// target alone. Held objects are parented to the hand bones.
constexpr float radiansPerDegree = 0.01745329f;

/// Degrees: how far a head turns to the side, and up or down.
constexpr float maxSpriteHeadYaw = 100;
constexpr float maxHeadYaw = 70;
constexpr float maxHeadPitch = 50;

/// Degrees of yaw and pitch to one unit of the engines' head angles.
constexpr float headYawUnit = 60;
constexpr float headPitchUnit = 30;

/// Without a neck bone, the neck stands at this share of the collider's height.
constexpr float neckHeightShare = 0.8f;

} // namespace

// With a target, the angles are worked out afresh on each call, so a moving target is followed,
// while the weight eases to 1. Without one, angles and weight both ease back to zero.
void Char::CalculateHeadTurn()
{
    if (headFacing != HeadFacing::None && headTurnTarget)
    {
        headTurnWeight = headTurnWeightLerp.Update(headTurnWeight, 1, headTurnSpeed);
        targetHeadAngles = HeadAnglesToTarget();
        return;
    }
    targetHeadAngles = targetHeadAnglesLerp.Update(targetHeadAngles, Vector2(0, 0), headTurnSpeed);
    headTurnWeight = headTurnWeightLerp.Update(headTurnWeight, 0, headTurnSpeed);
}

Vector2 Char::HeadAnglesToTarget() const
{
    if (!headTurnTarget)
        return Vector2(0, 0);
    const bool is2D = SceneSettings::IsEngine2D();
    // 2D characters face within the ground plane too, screen up being their z.
    const auto flat = [is2D](Vector3 v) { return is2D ? Vector3(v.x, v.z, v.y) : v; };
    const Vector3 point = headTurnTarget->Position() + headTurnTargetOffset;
    const Vector3 toPoint = flat(point - GetTransform()->Position());
    const Vector3 direction(toPoint.x, 0, toPoint.z);
    // A target straight above or below leaves no direction in the ground plane to measure yaw
    // against, so the head faces front.
    if (Math::SqrMagnitude(direction) <= 0)
        return Vector2(0, 0);
    const Vector3 forward = TransformForward();

    // Reads the field because GetAnimEngine may build an engine, which a const method cannot do.
    // With no engine yet, the narrower yaw limit applies.
    const AnimEngine* engine = animEngine.get();
    const float maxYaw = engine && engine->isSpriteBased ? maxSpriteHeadYaw : maxHeadYaw;
    float yaw = std::min(Math::Angle(forward, direction), maxYaw);
    // The angle has no sign, so the cross product supplies the side. Positive yaw must mean toward
    // TransformRight, as OnAnimatorIK turns the head that way.
    if (Math::Cross(forward, direction).y < 0)
        yaw = -yaw;

    const Vector3 fromNeck = flat(point - NeckPosition());
    float pitch = std::min(Math::Angle(direction, fromNeck), maxHeadPitch);
    if (fromNeck.y < 0)
        pitch = -pitch;

    if (ikHeadTurning)
        return Vector2(yaw, pitch);
    // Fades the pitch as the target moves behind: 1 straight ahead, 0.5 at the side, 0 at the
    // back. A target 90 degrees to the side and 30 up gives a pitch of 30 * 0.5 / 30 = 0.5; its
    // yaw, cut to 70 for an engine that is not sprite-based, gives about 1.17.
    const float facing = 0.5f * Math::Dot(forward, Math::Normalized(direction)) + 0.5f;
    return Vector2(yaw / headYawUnit, pitch * facing / headPitchUnit);
}

Vector3 Char::NeckPosition() const
{
    if (neckBone)
        return neckBone->Position();
    // A collider of height 2 at scale 1 puts the neck 1.6 above the character's position; without
    // a collider it falls on the position itself.
    const float height = capsuleCollider ? capsuleCollider->height : 0.f;
    return GetTransform()->Position() + Math::up * (neckHeightShare * height * GetTransform()->LocalScale().y);
}

void Char::AnimateHeadTurn()
{
    AnimEngine* engine = GetAnimEngine();
    // The engine gets the angles as they stand before this call's easing. Callers that want an
    // instant turn must therefore set actualHeadAngles first.
    if (engine && !ikHeadTurning)
        engine->TurnHead(actualHeadAngles);
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    // Once the weight has faded out during gameplay, the head eases at 0.75 of its speed instead
    // of 1.25.
    const bool resting = Math::Approximately(headTurnWeight, 0) && stateHandler && stateHandler->IsInGameplay();
    actualHeadAngles =
        actualHeadAnglesLerp.Update(actualHeadAngles, targetHeadAngles, headTurnSpeed * (resting ? 0.75f : 1.25f));
}

void Char::SnapHeadMovement()
{
    headTurnWeight = headFacing != HeadFacing::None && headTurnTarget ? 1.f : 0.f;
    actualHeadAngles = targetHeadAngles;
    AnimateHeadTurn();
}

// Can be called repeatedly while a track plays: offset and weight are taken over each time, but
// the event is raised only when the target differs. An empty target ends the override.
void Char::SetTimelineHeadTurnOverride(Ref<Transform> target, Vector3 offset, float weight)
{
    if (!target)
    {
        ReleaseTimelineHeadTurnOverride();
        return;
    }
    if (!ikHeadTurning)
    {
        OvixDebug::LogWarning("Character " + GetGameObject()->Name() +
                                  " will not be able to respond to the head-turning Timeline track because they do "
                                  "not have IK head-turning enabled.",
                              GetGameObject());
        return;
    }
    const bool changed = target != timelineHeadTurnTarget;
    timelineHeadTurnOverride = true;
    timelineHeadTurnTarget = target;
    timelineHeadTurnTargetOffset = offset;
    timelineHeadTurnWeight = weight;
    if (changed)
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnSetHeadTurnTarget(Ref<Char>(this), target, offset, false);
}

void Char::ReleaseTimelineHeadTurnOverride()
{
    if (!timelineHeadTurnOverride)
        return;
    timelineHeadTurnOverride = false;
    // Forgetting the target makes the next override count as a change, even with the same target,
    // so its event is raised again.
    timelineHeadTurnTarget = {};
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnClearHeadTurnTarget(Ref<Char>(this), false);
}

void Char::ListenForIK()
{
    // Ending the old subscription first keeps a replaced animator from still driving this
    // character's IK.
    animatorIKSubscription.End();
    if (const Ref<Engine::Animator> animator = GetAnimator())
        animatorIKSubscription = animator->OnAnimatorIK.Subscribe(this, [this] { OnAnimatorIK(); });
}

void Char::OnAnimatorIK()
{
    const AnimEngine* engine = animEngine.get();
    const Ref<Engine::Animator> animator = GetAnimator();
    if (!engine || !engine->IKEnabled() || !animator)
        return;
    if (timelineHeadTurnOverride && timelineHeadTurnTarget)
    {
        // The timeline offset turns with its target, unlike headTurnTargetOffset, which is added
        // along the world axes.
        animator->SetLookAtPosition(timelineHeadTurnTarget->Position() +
                                    timelineHeadTurnTarget->Rotation() * timelineHeadTurnTargetOffset);
        animator->SetLookAtWeight(timelineHeadTurnWeight, bodyIKTurnFactor, headIKTurnFactor, eyesIKTurnFactor);
    }
    else if (ikHeadTurning)
    {
        const float yaw = actualHeadAngles.x * radiansPerDegree;
        const Vector3 turned = TransformForward() * std::cos(yaw) + TransformRight() * std::sin(yaw);
        // The look-at point lies one unit out from the neck along the yaw, raised by the tangent
        // of the pitch: 45 degrees up raises it by 1. The pitch limit of 50 keeps the tangent
        // below about 1.2.
        animator->SetLookAtPosition(NeckPosition() + turned +
                                    Math::up * std::tan(actualHeadAngles.y * radiansPerDegree));
        animator->SetLookAtWeight(headTurnWeight, bodyIKTurnFactor, headIKTurnFactor, eyesIKTurnFactor);
    }
    leftHandIKController.OnAnimatorIK(*animator, Engine::AvatarIKGoal::LeftHand);
    rightHandIKController.OnAnimatorIK(*animator, Engine::AvatarIKGoal::RightHand);
}

void Char::SetHeadTurnTarget(Ref<Transform> target, Vector3 offset, bool isInstant, HeadFacing facing)
{
    // A hotspot never takes the head from a manually set target; the reverse is allowed.
    if (facing == HeadFacing::Hotspot && headFacing == HeadFacing::Manual)
        return;
    // Compared before the fields are overwritten. A cleared head counts as changed, because
    // clearing leaves headTurnTarget in place and the same target may be set again.
    const bool changed = target != headTurnTarget || offset != headTurnTargetOffset || headFacing == HeadFacing::None;
    headTurnTarget = target;
    headTurnTargetOffset = offset;
    headFacing = facing;
    if (isInstant)
    {
        // HeadAnglesToTarget reads the target and offset fields, so they must already hold the new
        // values here.
        targetHeadAngles = actualHeadAngles = HeadAnglesToTarget();
        headTurnWeight = 1;
        AnimateHeadTurn();
    }
    if (changed || isInstant)
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnSetHeadTurnTarget(Ref<Char>(this), target, offset, isInstant);
}

// Returns false and changes nothing when there is no object or the chosen hand has no bone.
bool Char::HoldObject(Ref<GameObject> object, Hand hand)
{
    if (!object)
        return false;
    const Ref<Transform> bone = hand == Hand::Left ? leftHandBone : rightHandBone;
    if (!bone)
    {
        OvixDebug::LogWarning("Character " + GetGameObject()->Name() + " cannot hold object " + object->Name() +
                                  " - no hand bone found.",
                              GetGameObject());
        return false;
    }
    object->GetTransform()->SetParent(bone, false);
    object->GetTransform()->SetLocalPosition(Vector3(0, 0, 0));
    (hand == Hand::Left ? leftHandHeldObject : rightHandHeldObject) = object;
    return true;
}

void Char::ClearHeadTurnTarget(bool isInstant)
{
    headFacing = HeadFacing::None;
    if (isInstant)
    {
        targetHeadAngles = actualHeadAngles = Vector2(0, 0);
        // A weight of 0 could make AnimateHeadTurn choose its slower resting rate, so the weight
        // drops to 0 only after that call. Without isInstant, CalculateHeadTurn eases everything
        // back over later calls.
        headTurnWeight = 1;
        AnimateHeadTurn();
        headTurnWeight = 0;
    }
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnClearHeadTurnTarget(Ref<Char>(this), isInstant);
}

void Char::ReleaseHeldObjects()
{
    for (Ref<GameObject>* held : {&leftHandHeldObject, &rightHandHeldObject})
    {
        // An object that has since been moved out of this character's hierarchy keeps its new
        // parent; only the reference to it is dropped.
        if (*held && (*held)->GetTransform()->IsChildOf(GetTransform()))
            (*held)->GetTransform()->SetParent(Ref<Transform>{}, true);
        *held = {};
    }
}

// Clears only if the given kind of facing holds the head now, so ending a hotspot's turn leaves a
// manual one in place.
void Char::ClearHeadTurnTarget(bool isInstant, HeadFacing facing)
{
    if (headFacing == facing)
        ClearHeadTurnTarget(isInstant);
}

Vector3 Char::GetHeadTurnTarget() const
{
    // headFacing must be tested as well, since a cleared head still has its last target stored.
    if (headFacing == HeadFacing::None || !headTurnTarget)
        return Vector3(0, 0, 0);
    return headTurnTarget->Position() + headTurnTargetOffset;
}

bool Char::IsMovingHead() const
{
    return std::abs(actualHeadAngles.x - targetHeadAngles.x) > 0.1f ||
           std::abs(actualHeadAngles.y - targetHeadAngles.y) > 0.1f;
}

} // namespace Ovix
