#pragma once

#include "engine/physics/CollisionListener.h"
#include "framework/interface/CursorIcon.h"
#include "framework/moveables/Moveable.h"

#include <optional>

namespace Engine
{
class AudioClip;
class Collider;
} // namespace Engine

namespace Ovix
{

class ActionList;
class ActionListAsset;
class InteractiveBoundary;
class SettingsManager;
class Sound;
class _Camera;
enum class ActionListSource;

/// Which point must stay on screen for a held object to stay held.
enum class OffScreenRelease
{
    GrabPoint = 0,
    TransformCentre = 1,
    DoNotRelease = 2,
};

/// The base of the objects that the player grabs and moves: it switches them on and off for interaction, limits them
/// to a boundary and a camera, keeps the grab point, plays their sounds, zooms them and filters their collisions.
class DragBase : public Moveable, public Engine::CollisionListener
{
public:
    Ref<InteractiveBoundary> interactiveBoundary;
    Ref<_Camera> limitToCamera;
    bool isHeld = false;
    bool invertInput = false;
    float maxSpeed = 200;
    float playerMovementReductionFactor = 0;
    float playerMovementInfluence = 1;
    bool allowZooming = false;
    float zoomSpeed = 60;
    float minZoom = 1;
    float maxZoom = 3;
    float rotationFactor = 1;
    bool showIcon = false;
    int iconID = -1;
    Ref<Engine::AudioClip> moveSoundClip;
    Ref<Engine::AudioClip> collideSoundClip;
    float slideSoundThreshold = 0.03f;
    float slidePitchFactor = 1;
    bool onlyPlayLowerCollisionSound = false;
    bool ignoreMoveableRigidbodies = false;
    bool ignorePlayerCollider = false;
    bool childrenShareLayer = false;
    OffScreenRelease offScreenRelease = OffScreenRelease::GrabPoint;
    Ref<Transform> grabPoint;
    float distanceToCamera = 0;
    float speedFactor = 0.16f;
    float originalDrag = 0;
    float originalAngularDrag = 0;
    int numCollisions = 0;
    /// A copy of the cursor manager's icon, so that it animates on its own.
    std::optional<CursorIcon> icon;
    Ref<Sound> collideSound;
    Ref<Sound> moveSound;
    bool isOn = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Called by the state handler: the movement of a frame, the fixed-rate step and the grab icon in the GUI pass.
    virtual void UpdateMovement() {}
    virtual void _FixedUpdate() {}
    virtual bool CanToggleCursor() { return false; }
    virtual void DrawGrabIcon();
    virtual void Grab(Vector3 grabPosition);
    virtual void LetGo(bool ignoreInteractions = false);
    /// Each physics step while held, from the player input's record of the hold.
    virtual void ApplyDragForce(Vector3 /*force*/, Vector3 /*mousePosition*/, float /*distanceToCamera*/) {}

    /// False when gone or switched off; with `accountForCamera`, also while another game camera than limitToCamera
    /// is active.
    bool IsOn(bool accountForCamera) const;
    void TurnOn() { TurnOn(true); }
    void TurnOn(bool manualSet);
    void TurnOff() { TurnOff(true); }
    void TurnOff(bool manualSet);
    bool CanGrab() const;
    bool PlayerIsWithinBoundary() const;
    bool IsOnScreen() const;
    bool IsCloseToCamera(float maxDistance) const;
    Vector3 GetGrabPosition() const;
    bool IsHeld() const { return isHeld; }
    void PlaceOnLayer(int layer);
    void PlayMoveSound(float speed);
    virtual void UpdateZoom();
    void LimitZoom();
    void LimitCollisions();

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

    static void Describe(TypeBuilder<DragBase>& type);

protected:
    /// The settings' layer of that name, or −1 without settings or such a layer.
    static int SettingsLayer(std::string SettingsManager::*name);
    /// Counts the contact and plays the collision sound, as every kind does on a collision.
    void BaseOnCollisionEnter(const Engine::Collision& collision);
    /// Runs a grab, move or drop list with this object as its parameter `parameterID`; `unlessRunning` leaves a list
    /// that runs already alone.
    void RunList(ActionListSource source, Ref<ActionList> inScene, Ref<ActionListAsset> asset, int parameterID,
                 bool unlessRunning);
    /// The main camera's transform, or null.
    static Ref<Transform> CameraTransform();
    /// Draws the grab icon over a point of the world, while held with an icon and in front of the camera.
    void DrawGrabIconAt(Vector3 worldPoint);

private:
    void OnSwitchCamera(Ref<_Camera> fromCamera, Ref<_Camera> toCamera, float transitionTime);
    void LimitToCamera(Ref<_Camera> camera);
    bool IsOnScreen(Vector3 worldPoint) const;
};

} // namespace Ovix
