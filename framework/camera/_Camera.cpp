/*
 * Gives the game cameras their shared ground: lazy lookups of the camera and transforms, a target
 * to look at, and registration with the state handler. Awake turns off the object's own Camera
 * when a main camera exists, and the split-screen calls turn a camera on and off again.
 * SwitchTarget keeps the target and its character in step, and TargetForward relies on that pair.
 */
#include "framework/camera/_Camera.h"

#include "engine/render/Camera.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Char.h"
#include "framework/characters/Player.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

Ref<Engine::Camera> _Camera::Camera()
{
    if (_camera)
        return _camera;
    // The camera may sit on a child, even an inactive one. A failed search is not remembered, so
    // each later call searches and warns again.
    _camera = GetComponent<Engine::Camera>();
    if (!_camera)
        _camera = GetComponentInChildren<Engine::Camera>(true);
    if (!_camera)
        OvixDebug::LogWarning(GetGameObject()->Name() + " has no Camera component!", this);
    return _camera;
}

Ref<Engine::Transform> _Camera::Transform()
{
    if (!_transform)
        _transform = GetTransform();
    return _transform;
}

Ref<Engine::Transform> _Camera::CameraTransform()
{
    if (!_cameraTransform)
    {
        // This is the transform of the object that holds the Camera, which differs from
        // Transform() when the Camera is on a child.
        if (const Ref<Engine::Camera> camera = Camera())
            _cameraTransform = camera->GetTransform();
    }
    return _cameraTransform;
}

Ref<Engine::Transform> _Camera::Target()
{
    // In player mode the player is looked up on each call, so a change of player shows at once and
    // the stored target is ignored.
    if (targetIsPlayer)
    {
        const Ref<Player> player = VaraZirizev::GetPlayer();
        return player ? player->GetTransform() : Ref<Engine::Transform>{};
    }
    return target;
}

Vector3 _Camera::TargetForward()
{
    // Reads the stored pair even in player mode, so it follows the last SwitchTarget and not
    // Target().
    if (targetChar)
        return targetChar->GetTransform()->Forward();
    if (target)
        return target->Forward();
    return {};
}

bool _Camera::IsActive()
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    return mainCamera && mainCamera->attachedCamera() == Ref<_Camera>(this);
}

Vector3 _Camera::PositionRelativeToCamera(Vector3 v)
{
    // The flattened vector shortens as the camera tilts: pitched 60 degrees down, forward has a
    // horizontal length of 0.5, so v.x = 1 moves half a unit.
    Vector3 forward = Transform()->Forward();
    forward.y = 0;
    return forward * v.x + Transform()->Right() * v.z;
}

float _Camera::ConstrainAxis(float value, Vector2 range)
{
    if (range.x == range.y)
        return range.x;
    // Sorting the ends lets a range be given either way round: 7 in (5, -5) gives 5.
    const float low = std::min(range.x, range.y);
    const float high = std::max(range.x, range.y);
    return Math::Clamp(value, low, high);
}

void _Camera::SetSplitScreen()
{
    const Ref<Engine::Camera> own = Camera();
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    if (!own || !mainCamera)
        return;
    // As the second camera of a split, this one draws its own view.
    own->SetEnabled(true);
    own->rect = mainCamera->GetSplitScreenRect(false);
}

void _Camera::RemoveSplitScreen()
{
    const Ref<Engine::Camera> own = Camera();
    // A disabled camera is not drawing a split, so its rect is left alone.
    if (!own || !own->Enabled())
        return;
    own->rect = {0, 0, 1, 1};
    own->SetEnabled(false);
}

void _Camera::Awake()
{
    // The main camera draws; this one only says where to look. The hub finds a main camera that has not woken yet.
    if (const Ref<Engine::Camera> own = GetComponent<Engine::Camera>(); own && VaraZirizev::GetMainCamera())
        own->SetEnabled(false);
    // Running the designer's target through SwitchTarget fills in targetChar. The call is virtual,
    // so a derived camera's override runs here too.
    SwitchTarget(target);
}

void _Camera::OnEnable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<_Camera>(this));
}

void _Camera::Start()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Register(Ref<_Camera>(this));
}

void _Camera::OnDisable()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->Unregister(Ref<_Camera>(this));
}

void _Camera::SwitchTarget(Ref<Engine::Transform> newTarget)
{
    // Both fields change together, and a null target clears both. Setting target alone would leave
    // TargetForward on the old character.
    target = newTarget;
    targetChar = newTarget ? newTarget->GetComponent<Char>() : Ref<Char>{};
}

void _Camera::ResetTarget()
{
    if (!targetIsPlayer)
        return;
    // Without a current player the old target stays.
    if (const Ref<Player> player = VaraZirizev::GetPlayer())
        SwitchTarget(player->GetTransform());
}

Ovix::TransparencySortMode _Camera::TransparencySortMode()
{
    // A missing camera counts as perspective.
    const Ref<Engine::Camera> camera = Camera();
    return camera && camera->orthographic ? Ovix::TransparencySortMode::Orthographic
                                          : Ovix::TransparencySortMode::Perspective;
}

void _Camera::Describe(TypeBuilder<_Camera>& type)
{
    type.Field("targetIsPlayer", &_Camera::targetIsPlayer)
        .Field("target", &_Camera::target)
        .Field("isDragControlled", &_Camera::isDragControlled)
        .Field("focalDistance", &_Camera::focalDistance)
        .Field("targetChar", &_Camera::targetChar)
        .Field("inputMovement", &_Camera::inputMovement)
        .Field("is2D", &_Camera::is2D);
}
ENGINE_REGISTER(_Camera);

} // namespace Ovix
