#pragma once

#include "engine/lipsync/Expression.h"
#include "engine/scene/Component.h"

namespace Engine
{

class SkeletonAnimation;
class Transform;

/// A figure's eyes on its skeleton: blinks by swapping the eyes slot to its closed attachment, now and then or when
/// asked, turns the eye and head bones towards a look target, and wanders when random.
class EyesController : public Component
{
public:
    Ref<SkeletonAnimation> skeleton;
    std::string eyesSlot = "eyes";
    std::string openAttachment = "eyes/Open";
    std::string closedAttachment = "eyes/Closed";
    /// Bones moved towards the look target; empty for none.
    std::string eyeBone;
    std::string headBone;
    /// Units the eye bone moves and degrees the head bone turns at most.
    float eyeRange = 0.03f;
    float headRange = 6;
    /// The lids' expressions: their components' timing makes a blink's own, and their events are raised.
    std::vector<Expression> blinkLids;

    bool enableHead = true;
    bool enableEye = true;
    bool enableBlink = true;
    bool enableTrack = true;
    Ref<Transform> lookTarget;
    /// With affinity the eyes keep to the look target for that share of the time, and look away for the rest.
    bool useAffinity = false;
    float affinityPercentage = 0.75f;
    float affinityTimerMin = 2;
    float affinityTimerMax = 5;
    bool randomHead = false;
    bool randomEye = false;
    bool randomBlink = true;
    /// Seconds between random blinks.
    float blinkIntervalMin = 2;
    float blinkIntervalMax = 5;

    /// Starts a blink; zeros take the lids' own timing.
    void NewBlink(float durationOn, float durationHold, float durationOff);
    bool IsBlinking() const { return blinkStart >= 0; }
    bool EyesClosed() const { return closed; }

    void SetLookTarget(Ref<Transform> target) { lookTarget = target; }
    void EnableHead(bool value) { enableHead = value; }
    void EnableEye(bool value) { enableEye = value; }
    void EnableEyelidBlink(bool value) { enableBlink = value; }
    void EnableEyelidTrack(bool value) { enableTrack = value; }

    void Start() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<EyesController>& type);

private:
    void UpdateBlink(float now);
    void UpdateLook(float now);
    void SetClosed(bool value);
    void RaiseLids(bool starting) const;
    float NextInterval(float low, float high) const;

    float blinkStart = -1;
    float blinkOn = 0;
    float blinkHold = 0;
    float blinkOff = 0;
    float nextBlink = 0;
    float nextLookChange = 0;
    bool lookingAway = false;
    Vector2 wander{0, 0};
    bool closed = false;
};

} // namespace Engine
