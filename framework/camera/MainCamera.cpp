/*
 * Drives the one rendering camera from whichever game camera is attached. SetGameCamera records
 * the old view and either cuts through SnapToAttached or starts a timed blend through
 * SmoothChange. On each frame _LateUpdate then builds currentFrameCameraData, from the attached
 * camera or from a mix with oldCameraData, and ApplySnapshot writes it to the engine camera. A
 * GameCamera25D skips the mix and is copied directly. The class also remembers the last cameras
 * used in gameplay, so that a caller can return to one after a cutscene.
 */
#include "framework/camera/MainCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "framework/camera/FirstPersonCamera.h"
#include "framework/camera/GameCamera25D.h"
#include "framework/camera/GameCameraData.h"
#include "framework/camera/_Camera.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/Tags.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{

namespace
{

// Conversation options count as gameplay only if the settings allow it; without a settings
// manager, only Normal does.
bool GameplayAllowed(GameState state)
{
    if (state == GameState::Normal)
        return true;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return state == GameState::DialogOptions && settings && settings->allowGameplayDuringConversations;
}

} // namespace

// Life cycle and driving.

void MainCamera::OnInitGameEngine(bool /*hideWhileLoading*/)
{
    if (GetGameObject()->Tag() != Tags::mainCamera)
        OvixDebug::LogWarning(
            "The Ovix MainCamera does not have the 'MainCamera' tag.  It may not be recognised as the "
            "same MainCamera by custom scripts or third-party assets.",
            this);

    // A forced ratio is kept however the device is held, for the rest of the run.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // This writes to the settings manager itself, so everything else that reads landscapeModeOnly
    // sees the change. It comes before RecalculateRects so that the rects are worked out after it.
    if (settings && settings->forceAspectRatio)
        settings->landscapeModeOnly = false;

    RecalculateRects();
    ChooseFadeTexture();

    // The picture of the previous scene keeps covering the view while this one starts.
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
        sceneChanger && !(settings && settings->useLoadingScreen))
        if (const Ref<Engine::Texture> texture = sceneChanger->GetAndResetTransitionTexture())
            SetFadeTexture(texture);
}

void MainCamera::OnEnable()
{
    Listen(EventManager::OnAfterChangeScene, &MainCamera::OnAfterChangeScene);
    Listen(EventManager::OnEnterGameState, &MainCamera::OnEnterGameState);
}

void MainCamera::Start()
{
    RecalculateRects();
}

void MainCamera::OnDestroy()
{
    crossfadeTexture = {};
}

// Order matters: the snapshot is built and applied first, and the shake comes last, on top of the
// placed camera. In a loading scene nothing runs, not even the fade.
void MainCamera::_LateUpdate()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->IsInLoadingScene())
        return;

    if (overlayFrames > 0)
        --overlayFrames;
    WatchScreenChanges();
    UpdateCameraFade();

    if (_attachedCamera)
    {
        const Ref<GameCamera25D> fixedView = _attachedCamera.As<GameCamera25D>();
        if (fixedView)
            FollowFixedView(fixedView);
        else if (mainCameraMode == MainCameraMode::NormalTransition)
            UpdateCameraTransition();
        else
            SnapshotAttached();
        // A fixed view has already moved the transform. Under a timeline override the snapshot is
        // still kept up to date but not applied, so the override's pose stands.
        if (!fixedView && !timelineOverride && currentFrameCameraData)
            ApplySnapshot(*currentFrameCameraData);
    }

    // Only the shake stops while paused; the fade and the camera following above have already run.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
        stateHandler && stateHandler->GetGameState() == GameState::Paused)
        return;
    UpdateShake();
}

void MainCamera::FollowFixedView(Ref<GameCamera25D> fixedView)
{
    // The backdrop is painted for this very viewpoint, so the view is copied, never blended.
    if (const Ref<Engine::Transform> view = fixedView->CameraTransform())
    {
        Transform()->SetPosition(view->Position());
        Transform()->SetRotation(view->Rotation());
    }
    // The transform and offset are set before the snapshot is taken from this object, so that the
    // snapshot holds the new view and a later switch starts from it.
    perspectiveOffset = fixedView->GetPerspectiveOffset();
    if (currentFrameCameraData && currentFrameCameraData.use_count() == 1)
        *currentFrameCameraData = GameCameraData(*this);
    else
        currentFrameCameraData = std::make_shared<GameCameraData>(*this);
}

void MainCamera::SnapshotAttached()
{
    // A frame at rest allocates nothing: the snapshot is refilled while nobody else holds it.
    if (currentFrameCameraData && currentFrameCameraData.use_count() == 1)
        *currentFrameCameraData = GameCameraData(*_attachedCamera);
    else
        currentFrameCameraData = std::make_shared<GameCameraData>(*_attachedCamera);
}

// Counts down from transitionDuration and mixes the old view with the attached camera's present
// one, so the blend heads for a target that may itself be moving.
void MainCamera::UpdateCameraTransition()
{
    if (transitionTimer <= 0)
        return;
    transitionTimer -= Time::DeltaTime();
    if (transitionTimer <= 0)
    {
        // This frame shows the previous blend once more; the next follows the camera itself.
        ResetMoving();
        return;
    }

    // With a duration of 2 and 0.5 left, remaining is 0.25 and the easing gets 0.75. The division
    // needs a duration above zero, which the timer check above ensures, as both are set together.
    const float remaining = transitionTimer / transitionDuration;
    // Reads the previous camera afresh each frame, so that it keeps its own motion while fading
    // out instead of freezing where the switch happened.
    if (retainPreviousSpeed && previousAttachedCamera)
        oldCameraData = std::make_shared<GameCameraData>(*previousAttachedCamera);
    const float weight = AdvGame::Interpolate(1 - remaining, moveMethod, timeCurve ? &*timeCurve : nullptr);
    if (!oldCameraData)
        oldCameraData = std::make_shared<GameCameraData>(*this);
    currentFrameCameraData = oldCameraData->CreateMix(std::make_shared<GameCameraData>(*_attachedCamera), weight,
                                                      moveMethod == MoveMethod::Curved);
}

// Projection is handled in two steps for 2D data: the custom matrix is dropped first, and the
// vanishing point is put back only once the lens values are in place. Data that is not 2D leaves
// the matrix alone, and relies on SetGameCamera having reset it.
void MainCamera::ApplySnapshot(const GameCameraData& data)
{
    const Ref<Engine::Camera> camera = Camera();
    if (!camera)
        return;
    if (data.is2D)
    {
        perspectiveOffset = data.perspectiveOffset;
        camera->ResetProjectionMatrix();
    }
    Transform()->SetPosition(data.position);
    Transform()->SetRotation(data.rotation);
    camera->orthographic = data.isOrthographic;
    camera->fieldOfView = data.fieldOfView;
    camera->orthographicSize = data.orthographicSize;
    focalDistance = data.focalDistance;
    // An orthographic view has no vanishing point, so only 2D perspective views get the shifted
    // matrix.
    if (data.is2D && !data.isOrthographic)
        camera->SetProjectionMatrix(AdvGame::SetVanishingPoint(*camera, perspectiveOffset, false));
    camera->usePhysicalProperties = data.usePhysicalProperties;
    camera->sensorSize = data.sensorSize;
    camera->lensShift = data.lensShift;
}

void MainCamera::BlendCameras(const std::shared_ptr<GameCameraData>& from, const std::shared_ptr<GameCameraData>& to,
                              float weight, MoveMethod method, const AnimationCurve* curve)
{
    // Leaves the attached camera and the transition timer untouched; only the current snapshot and
    // the engine camera change. Without a timeline override, _LateUpdate can replace this pose
    // with the attached camera's.
    if (!from || !to)
        return;
    const float eased = AdvGame::Interpolate(weight, method, curve);
    currentFrameCameraData = from->CreateMix(to, eased, method == MoveMethod::Curved);
    ApplySnapshot(*currentFrameCameraData);
}

void MainCamera::BlendCameras(Ref<_Camera> from, Ref<_Camera> to, float weight, MoveMethod method,
                              const AnimationCurve* curve)
{
    if (!from && !to)
        return;
    // With one side absent there is nothing to mix, so the other is shown in full whatever the
    // weight.
    if (!from || !to)
    {
        ApplySnapshot(GameCameraData(from ? *from : *to));
        return;
    }
    BlendCameras(std::make_shared<GameCameraData>(*from), std::make_shared<GameCameraData>(*to), weight, method, curve);
}

// Attaching.

void MainCamera::SetGameCamera(Ref<_Camera> newCamera, float transitionTime, MoveMethod method,
                               const AnimationCurve* curve, bool retainSpeed, bool snapCamera)
{
    // A null camera is ignored, so this cannot be used to detach the current one. From here the
    // old state must be read before _attachedCamera is overwritten.
    if (!newCamera)
        return;
    // Raised before the change, so listeners still find the old camera attached. The time passed
    // is the one asked for, even if the cut below sets it to zero.
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnSwitchCamera(_attachedCamera, newCamera, transitionTime);

    // Leaving a fixed 2.5D view is a cut: its backdrop cannot blend.
    if (_attachedCamera.As<GameCamera25D>())
    {
        // Going from one fixed view to another keeps the background setup, as the new view
        // activates its own backdrop further down.
        if (!newCamera.As<GameCamera25D>())
            RemoveBackground();
        transitionTime = 0;
    }

    previousAttachedCamera = _attachedCamera;
    // Starts from what is on screen: a switch made halfway through a blend from A to B begins at
    // that halfway view, not at B. The snapshot is shared, not copied, and the use count checks
    // elsewhere stop it being refilled in place.
    oldCameraData = currentFrameCameraData ? currentFrameCameraData : std::make_shared<GameCameraData>(*this);
    // Only allowed from a settled view. In the middle of a blend the previous camera's own view is
    // not what is shown, and reading it afresh would make the picture jump.
    retainPreviousSpeed = mainCameraMode == MainCameraMode::NormalSnap && retainSpeed;
    const Ref<Engine::Camera> camera = Camera();
    // Drops a vanishing-point matrix left by a 2D camera, since ApplySnapshot does not reset it
    // for other cameras.
    if (camera)
        camera->ResetProjectionMatrix();

    // Set only for a real blend between two different cameras; a cut, or attaching the same camera
    // again, leaves it empty.
    transitionFromCamera = transitionTime > 0 && newCamera != _attachedCamera ? _attachedCamera : Ref<_Camera>{};
    _attachedCamera = newCamera;

    // Outside gameplay the choice waits a frame and is made from the state found then, so a camera
    // set just before gameplay resumes is still recorded.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
    {
        if (stateHandler->IsInGameplay())
            UpdateLastGameplayCameras();
        else
            StartTask(UpdateLastGameplayCamerasNextFrame());
    }

    // The clip planes are not among the values ApplySnapshot writes, so they are copied here, at
    // once even when the view blends.
    if (const Ref<Engine::Camera> newEngineCamera = newCamera->Camera(); newEngineCamera && camera)
    {
        camera->farClipPlane = newEngineCamera->farClipPlane;
        camera->nearClipPlane = newEngineCamera->nearClipPlane;
    }
    if (const Ref<GameCamera25D> fixedView = newCamera.As<GameCamera25D>())
        fixedView->SetActiveBackground();
    // The engine has no sort mode of its own for the whole game, so the attached camera's always applies.
    if (camera)
        camera->transparencySortMode = newCamera->TransparencySortMode() == Ovix::TransparencySortMode::Orthographic
                                           ? Engine::TransparencySortMode::Orthographic
                                           : Engine::TransparencySortMode::Perspective;

    if (transitionTime > 0)
    {
        SmoothChange(transitionTime, method, curve);
        return;
    }
    if (_attachedCamera)
    {
        // The camera must reach its final place before SnapToAttached takes its snapshot, or the
        // cut would show it on its way there.
        if (snapCamera)
            _attachedCamera->MoveCameraInstant();
        SnapToAttached();
    }
}

// Expects a duration above zero; SetGameCamera sends anything else to SnapToAttached.
void MainCamera::SmoothChange(float duration, MoveMethod method, const AnimationCurve* curve)
{
    moveMethod = method;
    mainCameraMode = MainCameraMode::NormalTransition;
    StopCrossfade();
    transitionDuration = transitionTimer = duration;
    // Keeps its own copy, so the caller's curve need not outlive the call. Other methods clear it,
    // so that a curve from an earlier blend is not used again.
    if (method == MoveMethod::CustomCurve && curve)
        timeCurve = *curve;
    else
        timeCurve.reset();
    if (!oldCameraData)
        oldCameraData = std::make_shared<GameCameraData>(*this);
}

Task MainCamera::UpdateLastGameplayCamerasNextFrame()
{
    co_await Engine::NextFrame();
    // Goes through the state handler's entry point rather than recording directly, so that the
    // gameplay check and the first-person switch both apply.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        OnEnterGameState(stateHandler->GetGameState());
}

void MainCamera::SnapToAttached()
{
    // Without an engine camera on the attached camera nothing is changed, not even the mode or
    // timer.
    if (!_attachedCamera || !_attachedCamera->Camera())
        return;
    mainCameraMode = MainCameraMode::NormalSnap;
    transitionDuration = transitionTimer = 0;
    transitionFromCamera = {};

    // Compares the two cameras' own transforms, not the view on screen. With no previous camera it
    // counts as not turned.
    const bool turned = previousAttachedCamera &&
                        previousAttachedCamera->Transform()->Rotation() != _attachedCamera->Transform()->Rotation();
    currentFrameCameraData = std::make_shared<GameCameraData>(*_attachedCamera);
    ApplySnapshot(*currentFrameCameraData);

    if (!turned || SceneSettings::IsEngine2D())
        return;
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!stateHandler || !stateHandler->IsInGameplay() || !settings ||
        settings->movementMethod != MovementMethod::Direct ||
        settings->directMovementType != DirectMovementType::RelativeToCamera)
        return;
    // So that direct movement keeps its heading across the cut.
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput(); playerInput)
        if (const Ref<Player> player = VaraZirizev::GetPlayer(); player && !player->IsLockedToPath())
            playerInput->cameraLockSnap = true;
}

void MainCamera::ResetMoving()
{
    mainCameraMode = MainCameraMode::NormalSnap;
    transitionDuration = transitionTimer = 0;
}

// transitionFromCamera can still hold the old camera after a blend ends, because ResetMoving does
// not clear it. Checking the mode keeps that leftover from being returned.
Ref<_Camera> MainCamera::GetTransitionFromCamera() const
{
    return mainCameraMode == MainCameraMode::NormalTransition ? transitionFromCamera : Ref<_Camera>{};
}

// After attaching A and then B in gameplay, lastNavCamera is B and lastNavCamera2 is A. Recording
// B again leaves both as they are, so the older entry is not lost to a repeat.
void MainCamera::UpdateLastGameplayCameras()
{
    if (_attachedCamera && _attachedCamera != lastNavCamera)
        lastNavCamera2 = lastNavCamera;
    lastNavCamera = _attachedCamera;
}

Ref<_Camera> MainCamera::GetLastGameplayCamera()
{
    // Gives the camera to go back to. With B attached and A before it, that is A; with a cutscene
    // camera attached that was never recorded, it is B. If no earlier camera was kept, the
    // attached one itself is returned.
    if (lastNavCamera)
        return lastNavCamera2 && _attachedCamera == lastNavCamera ? lastNavCamera2 : lastNavCamera;
    OvixDebug::LogWarning("Could not get the last gameplay camera - was it previously set?", this);
    return {};
}

// The current camera is recorded before SetFirstPerson can replace it, so it remains available as
// the earlier gameplay camera.
void MainCamera::OnEnterGameState(GameState gameState)
{
    if (GameplayAllowed(gameState))
        UpdateLastGameplayCameras();

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->movementMethod != MovementMethod::FirstPerson)
        return;
    if (gameState == GameState::Normal ||
        (gameState == GameState::DialogOptions && settings->useFPCamDuringConversations))
        SetFirstPerson();
}

void MainCamera::SetFirstPerson()
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!player)
    {
        OvixDebug::LogWarning("Cannot set first-person camera because no Player can be found!", this);
        return;
    }
    if (const Ref<FirstPersonCamera> head = player->FirstPersonCameraComponent())
        SetGameCamera(head, 0, MoveMethod::Linear, nullptr, false, true);
    // Needed when the switch was made outside gameplay, where SetGameCamera puts off recording. If
    // the camera is already recorded, nothing changes.
    UpdateLastGameplayCameras();
}

// Queries and switches.

Ref<Engine::Camera> MainCamera::Camera()
{
    // Looks on this object first, then among its children. A failed search is not remembered, so
    // each later call searches and logs again, and callers must handle null.
    if (ownCamera)
        return ownCamera;
    ownCamera = GetComponent<Engine::Camera>();
    if (!ownCamera)
        ownCamera = GetComponentInChildren<Engine::Camera>(true);
    if (!ownCamera)
        OvixDebug::LogError("The MainCamera script requires a Camera component.", GetGameObject());
    return ownCamera;
}

Ref<Engine::Transform> MainCamera::Transform()
{
    if (!_transform)
        _transform = GetTransform();
    return _transform;
}

void MainCamera::Enable()
{
    if (const Ref<Engine::Camera> camera = Camera())
        camera->SetEnabled(true);
    SetAudioState(true);
}

void MainCamera::Disable()
{
    if (const Ref<Engine::Camera> camera = Camera())
        camera->SetEnabled(false);
    SetAudioState(false);
}

bool MainCamera::IsEnabled()
{
    const Ref<Engine::Camera> camera = Camera();
    return camera && camera->Enabled();
}

// Falls back to the engine camera's object, since that may be a child of this one. Like Camera, it
// may return null.
Ref<Engine::AudioListener> MainCamera::AudioListener()
{
    if (_audioListener)
        return _audioListener;
    _audioListener = GetComponent<Engine::AudioListener>();
    if (!_audioListener)
        if (const Ref<Engine::Camera> camera = Camera())
            _audioListener = camera->GetGameObject()->GetComponent<Engine::AudioListener>();
    if (!_audioListener)
        OvixDebug::LogWarning("No AudioListener found on the MainCamera!", GetGameObject());
    return _audioListener;
}

void MainCamera::SetAudioState(bool state)
{
    if (const Ref<Engine::AudioListener> listener = AudioListener())
        listener->SetEnabled(state);
}

void MainCamera::SetCameraTag(const std::string& tag)
{
    // The tag goes on the object holding the engine camera, which need not be this one.
    if (const Ref<Engine::Camera> camera = Camera())
        camera->GetGameObject()->SetTag(tag);
}

bool MainCamera::IsOrthographic()
{
    const Ref<Engine::Camera> camera = Camera();
    return camera && camera->orthographic;
}

// Flattened to the ground but not normalised: a camera pitched 60 degrees down gives a vector
// about 0.5 long, and one looking straight down gives zero. Callers that need a direction must
// scale it themselves.
Vector3 MainCamera::ForwardVector()
{
    Ref<Engine::Transform> basis = Transform();
    if (forwardDirection == MainCameraForwardDirection::CameraComponent)
        if (const Ref<Engine::Camera> camera = Camera())
            basis = camera->GetTransform();
    Vector3 forward = basis->Forward();
    forward.y = 0;
    return forward;
}

Vector3 MainCamera::RightVector()
{
    Ref<Engine::Transform> basis = Transform();
    if (forwardDirection == MainCameraForwardDirection::CameraComponent)
        if (const Ref<Engine::Camera> camera = Camera())
            basis = camera->GetTransform();
    // Unlike ForwardVector, this is not flattened, so a rolled camera gives a vector with some
    // height in it.
    return basis->Right();
}

// x runs along the camera's forward and z along its right; y is ignored. So (2, 0, 1) gives twice
// the forward vector plus the right vector.
Vector3 MainCamera::PositionRelativeToCamera(Vector3 v)
{
    return ForwardVector() * v.x + RightVector() * v.z;
}

void MainCamera::ResetProjection()
{
    const Ref<Engine::Camera> camera = Camera();
    if (!camera)
        return;
    perspectiveOffset = {};
    camera->SetProjectionMatrix(AdvGame::SetVanishingPoint(*camera, perspectiveOffset, false));
    camera->ResetProjectionMatrix();
}

void MainCamera::PrepareForBackground()
{
    const Ref<Engine::Camera> camera = Camera();
    if (!camera)
        return;
    // Clearing depth alone keeps what was drawn before, so a background rendered earlier shows
    // behind the scene. Its layer then leaves this camera's mask, so that it is not drawn a second
    // time.
    camera->clearFlags = Engine::CameraClearFlags::Depth;
    // An unknown layer name gives a negative index, which must not reach the mask.
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        if (const int layer = Engine::Layers::NameToLayer(settings->backgroundImageLayer); layer >= 0)
            camera->cullingMask = camera->cullingMask & ~LayerMask::Of(layer);
}

void MainCamera::RemoveBackground()
{
    const Ref<Engine::Camera> camera = Camera();
    if (!camera)
        return;
    camera->clearFlags = Engine::CameraClearFlags::Skybox;
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        if (const int layer = Engine::Layers::NameToLayer(settings->backgroundImageLayer); layer >= 0)
            camera->cullingMask = camera->cullingMask & ~LayerMask::Of(layer);
}

std::string MainCamera::DrawStatus()
{
    if (!IsEnabled())
        return "MainCamera: Disabled";
    if (timelineOverride)
        return "Current camera: Set by Timeline";
    // With no camera attached the name is left blank.
    return "Current camera: " + (_attachedCamera ? _attachedCamera->GetGameObject()->Name() : std::string{});
}

void MainCamera::Describe(TypeBuilder<MainCamera>& type)
{
    type.Field("fadeTexture", &MainCamera::fadeTexture)
        .Field("renderFading", &MainCamera::renderFading)
        .Field("drawDepth", &MainCamera::drawDepth)
        .Field("focalDistance", &MainCamera::focalDistance)
        .Field("forwardDirection", &MainCamera::forwardDirection)
        .Field("splitAmountMain", &MainCamera::splitAmountMain)
        .Field("splitAmountOther", &MainCamera::splitAmountOther);
}
ENGINE_REGISTER(MainCamera);

} // namespace Ovix
