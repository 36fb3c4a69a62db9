/*
 * Shared behaviour of objects that can be grabbed and moved: switching on and off, holding,
 * zooming, sounds, ignored collisions and running action lists. Awake creates the helper objects
 * and sounds that the later methods use, and enabling registers the object with the state handler.
 * Whether it can be grabbed rests on three things together: the isOn flag, the object's layer and
 * an optional camera limit. Grab and LetGo change isHeld before they raise their events, so
 * listeners see the new state.
 */
#include "framework/moveables/DragBase.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/audio/Sound.h"
#include "framework/camera/InteractiveBoundary.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/Player.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerInput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace Ovix
{

namespace
{

/// The drag that holds a grabbed body still against its drag force, per second.
constexpr float heldDrag = 20;
/// Seconds over which the move sound fades out once the object slows.
constexpr float moveSoundFadeTime = 0.2f;

// Both components must sit on the object itself; a rigid body alone does not count.
bool HasMoveableBody(const GameObject& object)
{
    return object.GetComponent<Engine::Rigidbody>() && object.GetComponent<Moveable>();
}

} // namespace

// Takes a pointer to the member that holds the layer's name, so one lookup serves each layer
// setting. Without a settings manager it gives -1, which PlaceOnLayer ignores.
int DragBase::SettingsLayer(std::string SettingsManager::*name)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? Engine::Layers::NameToLayer((*settings).*name) : -1;
}

Ref<Transform> DragBase::CameraTransform()
{
    return VaraZirizev::CameraMainTransform();
}

void DragBase::Awake()
{
    Moveable::Awake();
    // As a child of this object, the grab point follows its movement and rotation once Grab has
    // put it on the grabbed spot.
    const Ref<GameObject> grabObject = GameObject::Create(Name() + " (Grab point)", GetTransform());
    grabPoint = grabObject->GetTransform();
    grabPoint->SetLocalPosition({});

    // Without a clip no sound object is made, and PlayMoveSound returns at once while moveSound is
    // null.
    if (moveSoundClip)
    {
        const Ref<GameObject> soundObject = GameObject::Create(Name() + " (Move sound)", GetTransform());
        soundObject->GetTransform()->SetLocalPosition({});
        soundObject->AddComponent<Engine::AudioSource>([](Engine::AudioSource& source) { source.playOnAwake = false; });
        moveSound = soundObject->AddComponent<Sound>();
    }

    const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
    // A negative iconID means no icon. The icon found is copied, so drawing does not depend on the
    // manager's own entry staying in place.
    const CursorIcon* found = cursorManager && iconID >= 0 ? cursorManager->GetCursorIconFromID(iconID) : nullptr;
    icon = found ? std::optional<CursorIcon>(*found) : std::nullopt;

    collideSound = GetComponent<Sound>();
    // A Sound already on the object is reused. Otherwise one is added, on top of an existing audio
    // source if there is one, whose settings are then left alone.
    if (!collideSound)
    {
        if (!GetComponent<Engine::AudioSource>())
            GetGameObject()->AddComponent<Engine::AudioSource>(
                [](Engine::AudioSource& source) { source.playOnAwake = false; });
        collideSound = GetGameObject()->AddComponent<Sound>();
    }
}

void DragBase::OnEnable()
{
    Moveable::OnEnable();
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<DragBase>(this));
    Listen(EventManager::OnSwitchCamera, &DragBase::OnSwitchCamera);
}

void DragBase::Start()
{
    // Repeats the registration from OnEnable, which is skipped when no state handler can be found
    // at that point.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<DragBase>(this));
}

void DragBase::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<DragBase>(this));
    Moveable::OnDisable();
}

// On and off.

bool DragBase::IsOn(bool accountForCamera) const
{
    if (!GetGameObject())
        return false;
    // Off means both on the deactivated layer and isOn false. An object that the camera limit has
    // moved to that layer still has isOn set, so it passes here and the camera test below decides.
    if (GetGameObject()->Layer() == SettingsLayer(&SettingsManager::deactivatedLayer) && !isOn)
        return false;
    if (accountForCamera && limitToCamera)
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
            if (mainCamera->attachedCamera() != limitToCamera)
                return false;
    return true;
}

// With manualSet false only the layer changes. A manual call also sets isOn and applies the camera
// limit again, so turning the object on while another camera is active puts it back on the
// deactivated layer.
void DragBase::TurnOn(bool manualSet)
{
    PlaceOnLayer(SettingsLayer(&SettingsManager::hotspotLayer));
    if (!manualSet)
        return;
    // Has to precede LimitToCamera, which reads isOn to choose the layer.
    isOn = true;
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        LimitToCamera(mainCamera->attachedCamera());
}

void DragBase::TurnOff(bool manualSet)
{
    PlaceOnLayer(SettingsLayer(&SettingsManager::deactivatedLayer));
    // Without manualSet the flag keeps its value, so a later camera switch can bring a
    // camera-limited object back.
    if (manualSet)
        isOn = false;
}

void DragBase::PlaceOnLayer(int layer)
{
    // Happens when SettingsLayer finds no settings; the object then keeps the layer it has.
    if (layer < 0)
        return;
    GetGameObject()->SetLayer(layer);
    if (!childrenShareLayer)
        return;
    for (const Ref<Transform>& child : GetTransform()->Children())
        if (child)
            child->GetGameObject()->SetLayer(layer);
}

void DragBase::OnSwitchCamera(Ref<_Camera> /*fromCamera*/, Ref<_Camera> toCamera, float /*transitionTime*/)
{
    if (limitToCamera)
        LimitToCamera(toCamera);
}

void DragBase::LimitToCamera(Ref<_Camera> camera)
{
    if (!limitToCamera || !camera)
        return;
    // Both must hold: an object turned off by hand stays off even when its own camera becomes
    // active.
    const bool onHere = camera == limitToCamera && isOn;
    PlaceOnLayer(SettingsLayer(onHere ? &SettingsManager::hotspotLayer : &SettingsManager::deactivatedLayer));
}

// Grabbing.

bool DragBase::CanGrab() const
{
    return IsOn(true) && PlayerIsWithinBoundary();
}

bool DragBase::PlayerIsWithinBoundary() const
{
    // With no boundary to test, or no player to test against it, the object counts as within
    // reach.
    if (!interactiveBoundary || !VaraZirizev::GetPlayer())
        return true;
    return interactiveBoundary->PlayerIsPresent();
}

bool DragBase::IsOnScreen(Vector3 worldPoint) const
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    // Without cameras the point cannot be projected, so it counts as on screen.
    if (!mainCamera || !camera)
        return true;
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return mainCamera->GetPlayableScreenArea(false, false).Contains(Vector2(screen.x, screen.y));
}

bool DragBase::IsOnScreen() const
{
    switch (offScreenRelease)
    {
    case OffScreenRelease::GrabPoint: return IsOnScreen(GetGrabPosition());
    case OffScreenRelease::TransformCentre: return IsOnScreen(GetTransform()->Position());
    case OffScreenRelease::DoNotRelease: return true;
    }
    return true;
}

bool DragBase::IsCloseToCamera(float maxDistance) const
{
    const Ref<Transform> camera = CameraTransform();
    return camera && Math::Distance(GetGrabPosition(), camera->Position()) < maxDistance;
}

Vector3 DragBase::GetGrabPosition() const
{
    // The grab point does not exist before Awake, so the object's own position stands in for it.
    return grabPoint ? grabPoint->Position() : GetTransform()->Position();
}

void DragBase::Grab(Vector3 grabPosition)
{
    isHeld = true;
    if (grabPoint)
        grabPoint->SetPosition(grabPosition);
    if (_rigidbody)
    {
        // The body's own values are saved before heldDrag replaces them. They must be back in
        // place before another Grab, or 20 would be saved as the original.
        originalDrag = _rigidbody->drag;
        originalAngularDrag = _rigidbody->angularDrag;
        _rigidbody->drag = heldDrag;
        _rigidbody->angularDrag = heldDrag;
    }
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnGrabMoveable(Ref<DragBase>(this));
}

// The argument has no effect at this level; an override may give it one.
void DragBase::LetGo(bool /*ignoreInteractions*/)
{
    isHeld = false;
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnDropMoveable(Ref<DragBase>(this));
}

void DragBase::DrawGrabIcon()
{
    DrawGrabIconAt(GetGrabPosition());
}

void DragBase::DrawGrabIconAt(Vector3 worldPoint)
{
    if (!isHeld || !showIcon || !icon)
        return;
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    if (!camera)
        return;
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    // The depth is positive in front of the camera. A point behind it would still project to
    // screen coordinates, and the icon would be drawn in a false place.
    if (screen.z > 0)
        icon->Draw(Vector2(screen.x, screen.y));
}

// Sound.

void DragBase::BaseOnCollisionEnter(const Engine::Collision& collision)
{
    // Contacts with the player are neither counted nor heard. OnCollisionExit makes the same test,
    // so that numCollisions goes up and down for the same kind of contact.
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!player || collision.gameObject == player->GetGameObject())
        return;
    ++numCollisions;
    // Contacts at time zero, as between objects that start out touching, are counted but stay
    // silent.
    if (collideSound && collideSoundClip && Time::Elapsed() > 0)
        collideSound->Play(collideSoundClip, false, 0);
}

void DragBase::OnCollisionEnter(const Engine::Collision& collision)
{
    BaseOnCollisionEnter(collision);
}

void DragBase::OnCollisionExit(const Engine::Collision& collision)
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!player || collision.gameObject == player->GetGameObject())
        return;
    --numCollisions;
}

void DragBase::PlayMoveSound(float speed)
{
    if (!moveSound)
        return;
    // Eases the pitch towards the speed-based target, which is capped at 1. From pitch 1, with
    // factor 0.5 and speed 1, the target is 0.5; a frame of 0.02 seconds covers 0.06 of the gap
    // and gives 0.97.
    if (slidePitchFactor > 0)
        if (const Ref<Engine::AudioSource> source = moveSound->GetAudioSource())
            source->pitch = Math::Lerp(source->pitch, std::min(1.f, slidePitchFactor * speed), Time::DeltaTime() * 3);
    if (speed > slideSoundThreshold)
    {
        // Started only when silent, because this runs repeatedly during a move and would otherwise
        // restart the loop each time.
        if (!moveSound->IsPlaying())
            moveSound->Play(moveSoundClip, true, 0);
        return;
    }
    // The second test keeps a fade in progress from being started afresh on each call.
    if (moveSound->IsPlaying() && !moveSound->IsFadingOut())
        moveSound->FadeOut(moveSoundFadeTime);
}

// Zoom.

void DragBase::UpdateZoom()
{
    // Uses distanceToCamera as it stands, so the caller has to bring it up to date first. Positive
    // input moves the object away from the camera, negative input towards it.
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const Ref<Transform> camera = CameraTransform();
    if (!playerInput || !camera)
        return;
    const float zoom = playerInput->InputGetAxis("ZoomMoveable");
    Vector3 direction = Math::Normalized(GetTransform()->Position() - camera->Position());
    // Within one unit of a limit the step shrinks with the distance left. With minZoom 1 and a
    // distance of 1.4, zooming in works at 0.4 of the full rate.
    if (zoom < 0 && distanceToCamera - minZoom < 1)
        direction *= distanceToCamera - minZoom;
    else if (zoom > 0 && maxZoom - distanceToCamera < 1)
        direction *= maxZoom - distanceToCamera;

    // The sign of the input matters: an object nearer than minZoom is not beyond while it zooms
    // out, so it can move back into range.
    const bool beyond = (zoom < 0 && distanceToCamera < minZoom) || (zoom > 0 && distanceToCamera > maxZoom);
    if (_rigidbody)
    {
        if (beyond)
        {
            _rigidbody->AddForce(-zoom * direction * zoomSpeed);
            _rigidbody->SetVelocity({});
        }
        else
            _rigidbody->AddForce(zoom * direction * zoomSpeed);
        return;
    }
    // Without a body the object is moved directly, scaled by frame time, and simply stays where it
    // is once past the limit.
    if (!beyond)
        GetTransform()->SetPosition(GetTransform()->Position() + zoom * direction * zoomSpeed * Time::DeltaTime());
}

void DragBase::LimitZoom()
{
    const Ref<Transform> camera = CameraTransform();
    // A distance of zero or less gives no direction to move along, and zero would also be a
    // division by zero below.
    if (!camera || distanceToCamera <= 0)
        return;
    // Zero stands for within range, so a limit that is itself 0 moves nothing.
    const float limit = distanceToCamera < minZoom ? minZoom : distanceToCamera > maxZoom ? maxZoom : 0;
    if (limit == 0)
        return;
    const Vector3 from = camera->Position();
    // Scales the offset from the camera, keeping its direction. At distance 8 with maxZoom 4 the
    // factor is 0.5, which brings the object to distance 4.
    GetTransform()->SetPosition(from + (GetTransform()->Position() - from) * (limit / distanceToCamera));
}

// Collisions.

void DragBase::LimitCollisions()
{
    const std::vector<Ref<Engine::Collider>> own = GetComponentsInChildren<Engine::Collider>();
    const Ref<Player> player = VaraZirizev::GetPlayer();
    const std::vector<Ref<Engine::Collider>> playerColliders = ignorePlayerCollider && player
                                                                   ? player->GetComponentsInChildren<Engine::Collider>()
                                                                   : std::vector<Ref<Engine::Collider>>{};
    // Searches the whole scene, so it is done just when the option is on, and once ahead of the
    // loop instead of once per collider.
    const std::vector<Ref<Engine::Collider>> everyCollider = ignoreMoveableRigidbodies
                                                                 ? Engine::FindObjectsOfType<Engine::Collider>()
                                                                 : std::vector<Ref<Engine::Collider>>{};
    for (const Ref<Engine::Collider>& collider : own)
    {
        // The object's own colliders ignore one another, or its parts could push each other apart.
        for (const Ref<Engine::Collider>& other : own)
            if (other != collider)
                Engine::Physics::IgnoreCollision(other, collider);
        for (const Ref<Engine::Collider>& other : playerColliders)
            Engine::Physics::IgnoreCollision(other, collider);
        // Only the collider's own object is tested for a body, not its parents. The object's own
        // colliders are left out since the first inner loop has dealt with them.
        for (const Ref<Engine::Collider>& other : everyCollider)
            if (other->GetGameObject() != GetGameObject() && HasMoveableBody(*other->GetGameObject()) &&
                std::find(own.begin(), own.end(), other) == own.end())
                Engine::Physics::IgnoreCollision(other, collider);
    }
}

// Lists.

void DragBase::RunList(ActionListSource source, Ref<ActionList> inScene, Ref<ActionListAsset> asset, int parameterID,
                       bool unlessRunning)
{
    // The source picks which of the two references counts; the other is not looked at, even if it
    // is set.
    const bool isAsset = source == ActionListSource::AssetFile;
    if ((isAsset && !asset) || (!isAsset && !inScene))
        return;
    // An object on the deactivated layer runs no lists, whether its camera limit or TurnOff put it
    // there.
    if (GetGameObject()->Layer() == SettingsLayer(&SettingsManager::deactivatedLayer))
        return;
    if (unlessRunning)
    {
        // With unlessRunning set, a list still in progress is left to finish and is not started
        // again. Without the matching manager the check is skipped and the list runs.
        if (const Ref<ActionListManager> lists = VaraZirizev::GetActionListManager(); !isAsset && lists)
            if (lists->IsListRunning(inScene))
                return;
        if (const Ref<ActionListAssetManager> assets = VaraZirizev::GetActionListAssetManager(); isAsset && assets)
            if (assets->IsListRunning(asset))
                return;
    }

    // A negative ID means that no parameter is passed. A parameter of another type than GameObject
    // keeps its value, and the list still runs.
    const std::shared_ptr<ActionParameter> parameter = parameterID < 0 ? nullptr
                                                       : isAsset       ? asset->GetParameter(parameterID)
                                                                       : inScene->GetParameter(parameterID);
    if (parameter && parameter->parameterType == ParameterType::GameObject)
    {
        // A list in the scene takes the object alone, while an asset's parameter also gets its
        // constant ID. If the object has no such component, the reference is passed without an ID
        // and a warning is logged.
        if (!isAsset)
            parameter->SetValue(GetGameObject());
        else if (const Ref<ConstantID> constantID = GetComponent<ConstantID>())
            parameter->SetValue(GetGameObject(), constantID->GetConstantID());
        else
        {
            parameter->SetValue(GetGameObject());
            OvixDebug::LogWarning("Cannot set the value of parameter " + std::to_string(parameterID) + " ('" +
                                      parameter->label + "') as " + Name() + " has no Constant ID component.",
                                  GetGameObject());
        }
    }
    // Started last, so that the list already finds this object in its parameter.
    if (isAsset)
        asset->Interact();
    else
        inScene->Interact();
}

void DragBase::Describe(TypeBuilder<DragBase>& type)
{
    // Run-time state such as isHeld, grabPoint and numCollisions is not listed; Awake, Grab and
    // the collision callbacks set it.
    type.Base<Moveable>()
        .Field("interactiveBoundary", &DragBase::interactiveBoundary)
        .Field("limitToCamera", &DragBase::limitToCamera)
        .Field("invertInput", &DragBase::invertInput)
        .Field("maxSpeed", &DragBase::maxSpeed)
        .Field("playerMovementReductionFactor", &DragBase::playerMovementReductionFactor)
        .Field("playerMovementInfluence", &DragBase::playerMovementInfluence)
        .Field("allowZooming", &DragBase::allowZooming)
        .Field("zoomSpeed", &DragBase::zoomSpeed)
        .Field("minZoom", &DragBase::minZoom)
        .Field("maxZoom", &DragBase::maxZoom)
        .Field("rotationFactor", &DragBase::rotationFactor)
        .Field("showIcon", &DragBase::showIcon)
        .Field("iconID", &DragBase::iconID)
        .Field("moveSoundClip", &DragBase::moveSoundClip)
        .Field("collideSoundClip", &DragBase::collideSoundClip)
        .Field("slideSoundThreshold", &DragBase::slideSoundThreshold)
        .Field("slidePitchFactor", &DragBase::slidePitchFactor)
        .Field("onlyPlayLowerCollisionSound", &DragBase::onlyPlayLowerCollisionSound)
        .Field("ignoreMoveableRigidbodies", &DragBase::ignoreMoveableRigidbodies)
        .Field("ignorePlayerCollider", &DragBase::ignorePlayerCollider)
        .Field("childrenShareLayer", &DragBase::childrenShareLayer)
        .Field("offScreenRelease", &DragBase::offScreenRelease)
        .Field("speedFactor", &DragBase::speedFactor)
        .Field("isOn", &DragBase::isOn);
}
ENGINE_REGISTER(DragBase);

} // namespace Ovix
