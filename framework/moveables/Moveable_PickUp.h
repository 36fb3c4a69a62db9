#pragma once

#include "framework/core/LerpUtils.h"
#include "framework/moveables/DragBase.h"

namespace Engine
{
class FixedJoint;
}

namespace Ovix
{

class ActionListAsset;
class Interaction;

/// The draggable that the player lifts and carries in three dimensions: it hangs on a fixed joint whose anchor follows
/// the pointer at a constant distance from the camera, and can be turned, moved nearer or farther, and thrown.
class Moveable_PickUp : public DragBase
{
public:
    bool allowRotation = false;
    float breakForce = 300;
    bool allowThrow = false;
    float chargeTime = 0.5f;
    float pullbackDistance = 0.6f;
    float throwForce = 400;
    bool autoSetConstraints = true;
    ActionListSource actionListSource{};
    Ref<Interaction> interactionOnGrab;
    Ref<Interaction> interactionOnDrop;
    Ref<ActionListAsset> actionListAssetOnGrab;
    Ref<ActionListAsset> actionListAssetOnDrop;
    int moveParameterID = -1;
    int dropParameterID = -1;
    float initialLift = 0.05f;
    bool isChargingThrow = false;
    float throwCharge = 0;
    float chargeStartTime = 0;
    bool inRotationMode = false;
    Ref<Engine::FixedJoint> fixedJoint;
    Ref<Engine::Rigidbody> fixedJointRigidbody;
    float originalDistanceToCamera = 0;
    Vector3 worldMousePosition{};
    Vector3 deltaMovement{};
    LerpUtils::Vector3Lerp fixedJointLerp{false};
    Vector3 fixedJointOffset{};

    Vector3 FixedJointPosition() const;
    void SetFixedJointPosition(Vector3 value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void UpdateMovement() override;
    bool CanToggleCursor() override;
    void Grab(Vector3 grabPosition) override;
    void LetGo(bool ignoreInteractions = false) override;
    void ApplyDragForce(Vector3 force, Vector3 _screenMousePosition, float _distanceToCamera) override;
    void UpdateZoom() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    /// Forgets a broken joint, and stops being held.
    void UnsetFixedJoint();
    void ChargeThrow();
    void ReleaseThrow();
    void SetRotationMode(bool on);
    void CreateFixedJoint();
    void UpdateFixedJoint();
    Vector3 GetWorldMousePosition() const;
    /// The carrying distance along the camera's forward axis for a pointer off the screen's centre.
    float GetAlignedDistance(Vector3 screenMousePosition) const;
    void RunInteraction(bool onGrab);

    static void Describe(TypeBuilder<Moveable_PickUp>& type);

private:
    void Disconnect();
};

} // namespace Ovix
