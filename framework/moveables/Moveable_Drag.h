#pragma once

#include "framework/core/LerpUtils.h"
#include "framework/moveables/DragBase.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Ovix
{

class ActionListAsset;
class DragTrack;
class Interaction;

/// How a draggable moves.
enum class DragMode
{
    LockToTrack = 0,
    RotateOnly = 1,
    MoveAlongPlane = 2,
};

/// Which way the player may move a draggable along its track.
enum class DragTrackDirection
{
    NoRestriction = 0,
    ForwardOnly = 1,
    BackwardOnly = 2,
};

/// What a push along a plane is relative to.
enum class AlignDragMovement
{
    AlignToCamera = 0,
    AlignToPlane = 1,
};

/// The draggable that the player slides along a track, turns in place or pushes along a plane. On a track it keeps
/// its place (0 to 1, and whole turns on a hinge), can be moved there at a given speed, coasts a little when let go,
/// plays its move and end sounds, and runs lists when moved and dropped.
class Moveable_Drag : public DragBase
{
public:
    /// An automatic move along the track.
    struct AutoMoveTrackData
    {
        float targetValue = 0;
        /// Track units per physics step.
        float speed = 0;
        LayerMask blockLayerMask;
        /// −1 for none.
        int snapID = -1;
    };

    /// The world pose of one direct child.
    struct ChildTransformData
    {
        Vector3 originalPosition{};
        Quaternion originalRotation{1, 0, 0, 0};
    };

    /// What the track's collision filtering last saw; it is redone only when one of these changes.
    struct CollisionFilterKey
    {
        std::uint64_t collidersVersion = 0;
        Ref<DragTrack> track;
        Ref<Engine::Collider> maxCollider;
        Ref<Engine::Collider> minCollider;
        Ref<GameObject> player;
        bool ignorePlayerCollider = false;
        bool ignoreMoveableRigidbodies = false;
        bool operator==(const CollisionFilterKey&) const = default;
    };

    DragMode dragMode = DragMode::LockToTrack;
    Ref<DragTrack> track;
    DragTrackDirection dragTrackDirection = DragTrackDirection::NoRestriction;
    bool retainOriginalTransform = false;
    bool setOnStart = true;
    float trackValueOnStart = 0;
    bool applyGravity = false;
    ActionListSource actionListSource{};
    Ref<Interaction> interactionOnMove;
    Ref<Interaction> interactionOnDrop;
    Ref<ActionListAsset> actionListAssetOnMove;
    Ref<ActionListAsset> actionListAssetOnDrop;
    int moveParameterID = -1;
    int dropParameterID = -1;
    AlignDragMovement alignMovement = AlignDragMovement::AlignToCamera;
    Ref<Transform> plane;
    bool noGravityWhenHeld = true;
    bool moveWithRigidbody = true;
    Vector3 grabPositionRelative{};
    float simulatedMass = 0.2f;
    float colliderRadius = 0.5f;
    float grabDistance = 0.5f;
    float trackValue = 0;
    Vector3 _dragVector{};
    Ref<Engine::Collider> maxCollider;
    Ref<Engine::Collider> minCollider;
    int revolutions = 0;
    bool canPlayCollideSound = false;
    float screenToWorldOffset = 0;
    float lastFrameTotalCursorPositionAlong = 0;
    bool endLocked = false;
    std::optional<AutoMoveTrackData> activeAutoMove;
    bool canCallSnapEvents = true;
    Vector3 thisFrameTorque{};
    float toruqeDamping = 10;
    LerpUtils::Vector3Lerp torqueDampingLerp{true};
    Vector3 lastFrameForce{};
    float lastFrameTrackValue = 0;
    float lastFrameTotalPositionAlong = 0;
    float heldIntensity = 0;
    CollisionFilterKey collisionFilterKey;

    void Awake() override;
    void Start() override;
    void UpdateMovement() override;
    void _FixedUpdate() override;
    void DrawGrabIcon() override;
    void Grab(Vector3 grabPosition) override;
    void LetGo(bool ignoreInteractions = false) override;
    void ApplyDragForce(Vector3 force, Vector3 mousePosition, float distanceToCamera) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    bool UsesRigidbody() const;
    float ColliderWidth() const { return colliderRadius; }

    /// Puts the object on another track, at a position along it. The position is a float: an int picks the region.
    void SnapToTrack(Ref<DragTrack> newTrack, float positionAlong);
    /// The same, at the centre of the new track's region with that ID.
    void SnapToTrack(Ref<DragTrack> newTrack, int regionID);
    /// With the whole turns on a hinge.
    float GetPositionAlong() const;
    void AutoMoveAlongTrack(float _targetTrackValue, float _targetTrackSpeed, bool removePlayerControl);
    void AutoMoveAlongTrack(float _targetTrackValue, float _targetTrackSpeed, bool removePlayerControl,
                            LayerMask _blockLayerMask, int snapID = -1);
    void StopAutoMove(bool snapToTarget = true);
    /// With `beAccurate`, true while a move exists; without, until it comes near its end.
    bool IsAutoMoving(bool beAccurate = true);
    std::vector<ChildTransformData> GetChildTransforms() const;
    void SetChildTransforms(const std::vector<ChildTransformData>& childTransformData);
    /// The direction across the object that a screw is turned by, from the grab point.
    void UpdateScrewVector();

    static void Describe(TypeBuilder<Moveable_Drag>& type);

private:
    Task SetUpTrack();
    void SetGravity(bool value);
    void RunInteraction(bool onMove);
    /// The end test of the running move; may run the arrival region's list.
    bool AutoMoveEnded(bool beAccurate);
    void CheckGameplayBlocker();

    bool placedSinceSetUp = false;
    /// Counts the automatic moves started, so that a move replaced while it ends is told from the one that ended.
    int autoMoveSerial = 0;
};

} // namespace Ovix
