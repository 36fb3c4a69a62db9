/*
 * Runs one zoom at a time from Idle through Opening, Opened and Closing back to Idle, moving the
 * camera, the zone and a cover together. OpenZoom picks a camera adapter, SetState announces the
 * change, and Animate, driven by a phase hook, turns a clock into a progress between 0 and 1 that
 * poses everything. When the clock runs out, FinishTransition settles the zone, and FinishClosing
 * resets the state before it opens a zone that was waiting. The manager's own object serves as the
 * cover, so a press on it can close the zone.
 */
#include "porting/ui/zoom/ZoomZoneManager.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Phase.h"
#include "engine/ui/EventSystem.h"
#include "engine/virtualcamera/BlenderSettings.h"
#include "engine/virtualcamera/CameraBrain.h"
#include "engine/virtualcamera/VirtualCamera.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/interface/Menu.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/ui/OvixMenu.h"
#include "porting/ui/zoom/ZoomZoneCameraStandard.h"
#include "porting/ui/zoom/ZoomZoneCameraVirtual.h"

#include <cmath>

namespace Kestrum
{

namespace
{

using Settings = ZoomZoneManager::ZoomZoneAnimationSettings;
using Constants = ZoomZoneManager::ZoomZoneSystemConstants;

struct Statics
{
    Ref<ZoomZoneManager> instance;
    Ref<Engine::BlenderSettings> blendSettingsNormal;
    Ref<Engine::BlenderSettings> blendSettingsInstant;
};

RunLocal<Statics> statics;

constexpr float BlendTime = 0.32f;

void BuildBlendTables()
{
    const std::string opened(ZoomZoneManager::ZoomZoneOpenedCameraName);
    const std::string closed(ZoomZoneManager::ZoomZoneClosedCameraName);
    const Engine::BlendDefinition cut{Engine::BlendDefinition::Style::Cut, 0};
    const Engine::BlendDefinition linear{Engine::BlendDefinition::Style::Linear, BlendTime};
    if (!statics->blendSettingsNormal)
    {
        statics->blendSettingsNormal = Engine::Assets::Create<Engine::BlenderSettings>();
        statics->blendSettingsNormal->Add(Engine::BlenderSettings::AnyCamera, closed, cut);
        statics->blendSettingsNormal->Add(closed, opened, linear);
        statics->blendSettingsNormal->Add(opened, closed, linear);
    }
    if (!statics->blendSettingsInstant)
    {
        statics->blendSettingsInstant = Engine::Assets::Create<Engine::BlenderSettings>();
        statics->blendSettingsInstant->Add(Engine::BlenderSettings::AnyCamera, opened, cut);
        statics->blendSettingsInstant->Add(opened, Engine::BlenderSettings::AnyCamera, cut);
    }
}

/// After the brains, so that the zone stands where the view is shown in this very frame, and after the main camera's
/// late step, so that a zoom of the main camera itself stands.
void AnimateAfterCameras()
{
    // Read directly, because Instance() would create a manager when there is none.
    const Ref<ZoomZoneManager> manager = statics->instance;
    if (manager && manager->IsActiveAndEnabled())
        manager->Animate();
}

const Engine::PhaseHook animateHook(Engine::Phase::VirtualCameras, &AnimateAfterCameras, 10);

Vector3 WithZ(Vector3 v, float z)
{
    return {v.x, v.y, z};
}

} // namespace

ZoomZoneManager::OnZoomZoneStateChangedEventHandler ZoomZoneManager::OnZoomZoneStateChanged;

ZoomZoneManager::ZoomZoneRecord::ZoomZoneRecord(Ref<ZoomZone> zone, Ref<Transform> trigger) : zoom(zone)
{
    if (!zoom)
        return;
    // With no trigger the zone grows out of the middle of the view.
    if (!trigger)
        if (const Ref<Engine::Camera> camera = MainEngineCamera())
            trigger = camera->GetTransform();
    if (trigger)
        closed.emplace(*trigger, Constants::InactiveZoomZoneZ, Settings::ClosedScale);
    // A zone that has not woken has no original pose, so the record stays without an opened one
    // and OpenZoom ignores it.
    if (zoom->OriginalPosition())
        opened.emplace(*zoom->OriginalPosition(), 0.f, 0.f, Settings::Scale, Constants::ActiveZoomZoneZ);
}

ZoomZoneManager::AnimationStateStruct::AnimationStateStruct(std::shared_ptr<IZoomZoneCamera> camera)
    : Camera(std::move(camera))
{
    if (!Camera)
        return;
    const float size = Camera->OrthographicSize();
    // AnimateZone divides by this size, so a camera that reports 0 counts as 1.
    CameraInitialOrthographicSize = size > 0 ? size : 1;
    if (const Ref<Transform> transform = Camera->GetTransform())
        CameraInitialPosition = transform->Position();
}

// The static operations

Ref<ZoomZoneManager> ZoomZoneManager::Instance()
{
    if (statics->instance)
        return statics->instance;
    // A manager already in the scene is taken before a new one is made. Queries such as
    // ZoomZoneIsOpen come through here too, so merely asking can create the object.
    Ref<ZoomZoneManager> found = Engine::FindObjectOfType<ZoomZoneManager>();
    if (!found)
        found = Engine::GameObject::Create("ZoomZoneManager")->AddComponent<ZoomZoneManager>();
    Engine::KeepAcrossScenes(found->GetGameObject());
    statics->instance = found;
    return found;
}

void ZoomZoneManager::ZoomZoneOpen(Ref<ZoomZone> zoom, Ref<Transform> trigger, bool instantly)
{
    Instance()->OpenZoom(std::make_shared<ZoomZoneRecord>(zoom, trigger), instantly);
}

void ZoomZoneManager::ZoomZoneClose(Ref<ZoomZone> zoom, bool instantly)
{
    Instance()->CloseZoom(zoom, instantly);
}

bool ZoomZoneManager::ZoomZoneIsOpen(Ref<ZoomZone> zoom)
{
    const Ref<ZoomZoneManager> manager = Instance();
    const ZoomZoneState state = manager->_zoomZoneState;
    // A zone still opening counts as open, while one on its way back does not.
    if (state == ZoomZoneState::Idle || state == ZoomZoneState::Closing)
        return false;
    if (!zoom)
        return true;
    return IsValidZoomZoneRecord(manager->_currentZoomZone) && manager->_currentZoomZone->zoom == zoom;
}

ZoomZoneState ZoomZoneManager::GetState(Ref<ZoomZone>& current, Ref<ZoomZone>& pending)
{
    const Ref<ZoomZoneManager> manager = Instance();
    current = IsValidZoomZoneRecord(manager->_currentZoomZone) ? manager->_currentZoomZone->zoom : Ref<ZoomZone>();
    pending = IsValidZoomZoneRecord(manager->_pendingZoomZone) ? manager->_pendingZoomZone->zoom : Ref<ZoomZone>();
    return manager->_zoomZoneState;
}

ZoomZoneState ZoomZoneManager::GetState()
{
    return Instance()->_zoomZoneState;
}

Ref<Engine::BlenderSettings> ZoomZoneManager::BlendSettingsNormal()
{
    BuildBlendTables();
    return statics->blendSettingsNormal;
}

Ref<Engine::BlenderSettings> ZoomZoneManager::BlendSettingsInstant()
{
    BuildBlendTables();
    return statics->blendSettingsInstant;
}

void ZoomZoneManager::OnRuntimeMethodLoad()
{
    Instance();
}

void ZoomZoneManager::OnRuntimeMethodLoadAfterScene()
{
    Instance();
}

bool ZoomZoneManager::IsValidZoomZoneRecord(const RecordPtr& record)
{
    return record && record->zoom && record->closed && record->opened;
}

// Shifts pos so that the view stays inside the bounds. With bounds centred on x 0, boundsOrtho 5
// and aspect 2, the bounds reach 10 to each side; a view with ortho 4 reaches 8, so at pos.x 5 it
// would end at 13 and is pulled back by 3 to x 2. A view at least as large as the bounds is
// reduced to them through ortho and centred, so below that point it can stick out on one side of
// an axis but not on both.
Vector3 ZoomZoneManager::KeepInBounds(float aspect, Vector3 boundsPos, float boundsOrtho, Vector3 pos, float& ortho)
{
    if (ortho >= boundsOrtho)
    {
        ortho = boundsOrtho;
        return boundsPos;
    }
    const float viewHalfWidth = ortho * aspect;
    const float boundsHalfWidth = boundsOrtho * aspect;
    Vector3 result = pos;
    if (const float over = (boundsPos.x - boundsHalfWidth) - (pos.x - viewHalfWidth); over > 0)
        result.x += over;
    if (const float over = (pos.x + viewHalfWidth) - (boundsPos.x + boundsHalfWidth); over > 0)
        result.x -= over;
    if (const float over = (pos.y + ortho) - (boundsPos.y + boundsOrtho); over > 0)
        result.y -= over;
    if (const float over = (boundsPos.y - boundsOrtho) - (pos.y - ortho); over > 0)
        result.y += over;
    return result;
}

Ref<Engine::Camera> ZoomZoneManager::MainEngineCamera()
{
    const Ref<Ovix::MainCamera> mainCamera = Ovix::VaraZirizev::GetMainCamera();
    return mainCamera ? mainCamera->Camera() : Ref<Engine::Camera>();
}

// Choosing the camera

bool ZoomZoneManager::GetZoomZoneVCams(Ref<Engine::Camera> camera, Ref<Engine::VirtualCamera>& openedVCam,
                                       Ref<Engine::VirtualCamera>& closedVCam)
{
    openedVCam = {};
    closedVCam = {};
    if (!camera)
        return false;
    const Ref<Transform> root = camera->GetTransform()->Root();
    // Inactive cameras are wanted too, because the adapter deactivates the objects of those it
    // switches off. Both names must be found; on false, one of the outputs may still be set.
    for (const Ref<Engine::VirtualCamera>& candidate : root->GetComponentsInChildren<Engine::VirtualCamera>(true))
    {
        if (candidate->Name() == ZoomZoneOpenedCameraName)
            openedVCam = candidate;
        else if (candidate->Name() == ZoomZoneClosedCameraName)
            closedVCam = candidate;
        if (openedVCam && closedVCam)
            return true;
    }
    return false;
}

// Prefers the scene's pair of zoom cameras, then the virtual camera being shown, then the engine
// camera itself. It must run before the animation state is built: cameras of the pair that are not
// live are first laid over the present view, and the state then reads its starting position and
// size from the adapter.
std::shared_ptr<IZoomZoneCamera> ZoomZoneManager::SelectZoomZoneCamera() const
{
    const Ref<Engine::Camera> camera = MainEngineCamera();
    const Ref<Engine::CameraBrain> brain =
        camera ? camera->GetComponent<Engine::CameraBrain>() : Ref<Engine::CameraBrain>();
    const Ref<Engine::VirtualCamera> active = brain ? brain->ActiveVirtualCamera() : Ref<Engine::VirtualCamera>();
    Ref<Engine::VirtualCamera> opened;
    Ref<Engine::VirtualCamera> closed;
    if (GetZoomZoneVCams(camera, opened, closed))
    {
        const Ref<Transform> view = camera->GetTransform();
        for (const Ref<Engine::VirtualCamera>& zoomCamera : {opened, closed})
        {
            if (zoomCamera == active)
                continue;
            const Ref<Transform> transform = zoomCamera->GetTransform();
            transform->SetPosition(view->Position());
            transform->SetRotation(view->Rotation());
            transform->SetLocalScale(view->LocalScale());
            zoomCamera->lens.orthographicSize = camera->orthographicSize;
        }
        return std::make_shared<ZoomZoneCameraVirtual>(opened, closed, brain);
    }
    // The empty closed camera makes the adapter foreign, so it swaps no cameras and leaves the
    // blends alone.
    if (active)
        return std::make_shared<ZoomZoneCameraVirtual>(active, Ref<Engine::VirtualCamera>(),
                                                       Ref<Engine::CameraBrain>());
    return std::make_shared<ZoomZoneCameraStandard>(camera);
}

// Opening and closing

void ZoomZoneManager::RaiseStateChanged(Ref<ZoomZone> zoom, ZoomZoneState state) const
{
    OnZoomZoneStateChanged(zoom, state);
}

// The instant flag goes to the adapter first because SetTransition depends on it. The current
// record must already be in place, since its zone is named in the notice. Subscribers hear of the
// new state before an instant change is carried out, so an instant open reports Opening and then
// Opened.
void ZoomZoneManager::SetState(ZoomZoneState state, bool instantly)
{
    _zoomZoneState = state;
    if (const std::shared_ptr<IZoomZoneCamera>& camera = _animationState.Camera)
    {
        camera->SetOperateInstantly(instantly);
        camera->SetTransition(state);
    }
    RaiseStateChanged(_currentZoomZone->zoom, state);
    if (instantly)
    {
        // With the clock at its end, this one Animate call draws the final pose and finishes the
        // transition.
        _animationState.CurrentTransitionTime = Settings::TransitionTime;
        Animate();
    }
}

void ZoomZoneManager::OpenZoom(RecordPtr zoomRecord, bool instantly)
{
    if (!IsValidZoomZoneRecord(zoomRecord) || !MainEngineCamera())
        return;
    if (_zoomZoneState != ZoomZoneState::Idle)
    {
        // A normal request waits until the current zone has closed, and a later request takes its
        // place in the queue. If the zone is already closing, the CloseZoom call changes nothing;
        // if it is still opening, the movement turns round.
        if (!instantly)
        {
            _pendingZoomZone = std::move(zoomRecord);
            CloseZoom({}, false);
            return;
        }
        // A zone that waited would open and be replaced within this call, and never report Idle.
        _pendingZoomZone = nullptr;
        CloseZoom({}, true);
        // Closing reports Idle, and a subscriber may have opened another zone in answer. That zone
        // stands and this request is dropped.
        if (_zoomZoneState != ZoomZoneState::Idle)
            return;
    }
    _animationState = AnimationStateStruct(SelectZoomZoneCamera());
    _currentZoomZone = std::move(zoomRecord);
    ActivateZoomCover(true);
    SetState(ZoomZoneState::Opening, instantly);
}

void ZoomZoneManager::CloseZoom(Ref<ZoomZone> zoom, bool instantly)
{
    if (_zoomZoneState == ZoomZoneState::Idle || !IsValidZoomZoneRecord(_currentZoomZone))
        return;
    if (zoom && zoom != _currentZoomZone->zoom)
        return;
    // A running close is not restarted, but an instant request may still cut it short.
    if (!instantly && _zoomZoneState == ZoomZoneState::Closing)
        return;
    // Closing counts progress as 1 minus the clock's share of the transition, so the clock is
    // mirrored to keep the picture from jumping. Were the transition 1 second long and reversed
    // after 0.25, progress would stand at 0.25; the clock becomes 0.75, and closing starts from 1
    // - 0.75 = 0.25. A fully open zone starts at clock 0, which is progress 1.
    float& clock = _animationState.CurrentTransitionTime;
    if (_zoomZoneState == ZoomZoneState::Opened)
        clock = 0;
    else if (_zoomZoneState == ZoomZoneState::Opening)
        clock = Settings::TransitionTime - clock;
    // FinishTransition brings the hotspots forward only once the zone is fully open, and they go
    // back here before the zone starts to shrink.
    _currentZoomZone->zoom->ActivateHotspots(false);
    SetState(ZoomZoneState::Closing, instantly);
}

// Changes depth alone. AnimateCover sets x, y and scale and carries this z along.
void ZoomZoneManager::ActivateZoomCover(bool activate)
{
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition(
        WithZ(transform->Position(), activate ? Constants::ActiveCoverZ : Constants::InactiveCoverZ));
}

void ZoomZoneManager::InitializeZoomCover()
{
    // AnimateCover calls this again each time, so if Start found no main camera, the cover is
    // built once there is one.
    if (_zoomCover.fade)
        return;
    const Ref<Engine::Camera> camera = MainEngineCamera();
    if (!camera)
        return;
    const float aspect = camera->Aspect();
    const float size = camera->orthographicSize;
    const Vector3 position = camera->GetTransform()->Position();
    const Ref<GameObject> object = GetGameObject();

    const Ref<Engine::BoxCollider2D> collider = object->GetOrAddComponent<Engine::BoxCollider2D>();
    // Collider and sprite both measure one unit around the object's centre, so the object's scale
    // is the cover's width and height.
    collider->SetOffset({0, 0});
    collider->SetSize({1, 1});
    const Ref<Engine::SpriteRenderer> fade = object->GetOrAddComponent<Engine::SpriteRenderer>();
    const Ref<Engine::Texture> white = Engine::Assets::Create<Engine::Texture>(1, 1, Color::white);
    white->Apply();
    const Ref<Engine::Sprite> sprite = Engine::Sprite::Create(white, {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
    sprite->SetName("GeneratedTexture_#00");
    fade->sprite = sprite;
    fade->color = {0, 0, 0, 0};
    fade->sortingOrder = Constants::CoverSortingOrder;

    const Ref<Transform> transform = GetTransform();
    transform->SetPosition({position.x, position.y, Constants::InactiveCoverZ});
    transform->SetLocalScale({aspect * 2 * size, 2 * size, 1});
    _zoomCover = {fade, collider};
}

void ZoomZoneManager::OnBeforeChangeScene()
{
    // Cleared before the close, which would otherwise open the waiting zone in the scene being
    // left.
    _pendingZoomZone = nullptr;
    ZoomZoneClose({}, true);
}

// The frame

void ZoomZoneManager::Animate()
{
    // Both the pose and the end test use the clock as it stood on entry. When a time step carries
    // it past the end, the next call still draws the final pose, clamped to exactly 1 or 0, before
    // the state changes.
    const float clockBefore = _animationState.CurrentTransitionTime;
    float progress = Math::Clamp01(clockBefore / Settings::TransitionTime);
    if (_zoomZoneState == ZoomZoneState::Closing)
        progress = Math::Clamp01(1 - clockBefore / Settings::TransitionTime);

    // Has to come before the validity checks: they skip a record whose zone is gone, and CloseZoom
    // ignores it as well, so the state would never return to Idle.
    if (_zoomZoneState != ZoomZoneState::Idle && _currentZoomZone && !_currentZoomZone->zoom)
    {
        AbandonDestroyedZone();
        return;
    }
    // The camera goes first because the cover and the zone take their size from the value it sets.
    if (_zoomZoneState != ZoomZoneState::Idle)
        AnimateCamera(progress);

    const Ref<Engine::Camera> camera = MainEngineCamera();
    // The cover follows the view in Idle as well, so it is already in position when a zone opens.
    if (camera)
        AnimateCover(*camera);
    if (_zoomZoneState == ZoomZoneState::Idle || !IsValidZoomZoneRecord(_currentZoomZone))
        return;
    if (camera)
        AnimateZone(progress, camera->GetTransform()->Position(), CoverSize(*camera));
    if (_zoomCover.fade)
        _zoomCover.fade->color.a = Settings::BackFade * progress;
    // While open, the clock rests at the transition time. Progress stays at 1, and
    // FinishTransition, still called each time, finds nothing to do.
    if (_zoomZoneState != ZoomZoneState::Opened)
        _animationState.CurrentTransitionTime += Time::DeltaTime();
    if (clockBefore >= Settings::TransitionTime)
        FinishTransition();
}

void ZoomZoneManager::AnimateCamera(float progress)
{
    const std::shared_ptr<IZoomZoneCamera>& adapter = _animationState.Camera;
    const Ref<Transform> transform = adapter ? adapter->GetTransform() : Ref<Transform>();
    if (!transform)
        return;
    // Also while open: the main camera's late step puts its own pose back every frame, and would undo the zoom.
    const float initialSize = _animationState.CameraInitialOrthographicSize;
    // If the initial size were 5 and LevelUpscale 1.25, the size would run from 5 at progress 0 to
    // 4 at progress 1.
    float size = Math::Lerp(initialSize, initialSize / Settings::LevelUpscale, progress);
    if (IsValidZoomZoneRecord(_currentZoomZone))
    {
        // The camera heads for the trigger's x and y but keeps its own depth. KeepInBounds holds
        // it within the view it started from and may lower the size through its reference, so the
        // size is applied afterwards. At progress 0 the size equals the bounds and the starting
        // position itself comes back, so a close ends where the zoom began.
        const Vector3 trigger = WithZ(_currentZoomZone->closed->position, transform->Position().z);
        const Vector3 target = Math::Lerp(_animationState.CameraInitialPosition, trigger, progress);
        transform->SetPosition(
            KeepInBounds(adapter->Aspect(), _animationState.CameraInitialPosition, initialSize, target, size));
    }
    adapter->SetOrthographicSize(size);
}

float ZoomZoneManager::CoverSize(const Engine::Camera& camera) const
{
    // With virtual cameras the new size sits on the virtual camera's lens and not on the engine
    // camera, so during a zoom the adapter is asked.
    if (_zoomZoneState != ZoomZoneState::Idle && _animationState.Camera)
        return _animationState.Camera->OrthographicSize();
    return camera.orthographicSize;
}

void ZoomZoneManager::AnimateCover(const Engine::Camera& camera)
{
    InitializeZoomCover();
    const Vector3 view = camera.GetTransform()->Position();
    const float aspect = camera.Aspect();
    const float size = CoverSize(camera);
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition({view.x, view.y, transform->Position().z});
    // Half as large again as the view, so the edges stay covered while the camera moves. Size 5
    // and aspect 1.6 show 16 by 10 units, and the cover becomes 24 by 15.
    transform->SetLocalScale({2 * size * aspect * 1.5f, 2 * size * 1.5f, 1});
}

void ZoomZoneManager::AnimateZone(float progress, Vector3 view, float size)
{
    const ZoomZoneRecord& record = *_currentZoomZone;
    const ZoomZone::Position& closed = *record.closed;
    const ZoomZone::Position& opened = *record.opened;
    // The target follows the view as it is now. The offset is scaled by progress here and again
    // when the position is interpolated below, so at progress 0.5 a quarter of it applies, and at
    // 1 the whole.
    const Vector3 centre{view.x + Math::Lerp(0, Settings::DestOffsetX, progress),
                         view.y + Math::Lerp(0, Settings::DestOffsetY, progress), opened.position.z};

    Vector3 scale;
    if (progress <= Settings::ScaleTimePart)
        scale = Math::Lerp(closed.localScale, opened.localScale, Math::Clamp01(progress / Settings::ScaleTimePart));
    else
    {
        // Past ScaleTimePart the zone swells and settles again. The bump climbs from 0 to 1 at the
        // middle of the remaining stretch and falls back to 0. Were the part 0.6, progress 0.8
        // would give 1 - |2 * 0.2 / 0.4 - 1| = 1, the full MaxScale, and progress 0.9 would give
        // 0.5.
        const float rest = 1 - Settings::ScaleTimePart;
        const float bump = Math::Clamp01(1 - std::fabs(2 * (progress - Settings::ScaleTimePart) / rest - 1));
        const float rise = (Settings::MaxScale - Settings::Scale) * bump;
        scale = {opened.localScale.x + rise, opened.localScale.y + rise, opened.localScale.z};
    }
    // The zone keeps its size on screen while the camera zooms.
    const float keep = size / _animationState.CameraInitialOrthographicSize;
    // When the camera's size has gone from 5 to 4, keep is 0.8, which offsets the enlargement of 5
    // / 4. The z scale is left as it is.
    scale.x *= keep;
    scale.y *= keep;

    const Ref<Transform> transform = record.zoom->GetTransform();
    transform->SetPosition(Math::Lerp(closed.position, centre, progress));
    transform->SetRotation(Math::Lerp(closed.rotation, opened.rotation, progress));
    transform->SetLocalScale(scale);
}

void ZoomZoneManager::FinishTransition()
{
    // Opened is set here without SetState, so the adapter is not told. Pinning the clock discards
    // any overshoot.
    if (_zoomZoneState == ZoomZoneState::Opening)
    {
        _currentZoomZone->zoom->ActivateHotspots(true);
        _zoomZoneState = ZoomZoneState::Opened;
        _animationState.CurrentTransitionTime = Settings::TransitionTime;
        RaiseStateChanged(_currentZoomZone->zoom, ZoomZoneState::Opened);
        return;
    }
    if (_zoomZoneState != ZoomZoneState::Closing)
        return;
    // Held in a local because FinishClosing drops the record before it reports the zone.
    const Ref<ZoomZone> closedZone = _currentZoomZone->zoom;
    closedZone->Park(true);
    FinishClosing(closedZone);
}

// Everything is reset before Idle is reported, so a subscriber can open a zone from within the
// notice. With a pair of cameras, the closed one is current by now and is switched off; a foreign
// camera ignores the call and stays on.
void ZoomZoneManager::FinishClosing(Ref<ZoomZone> closedZone)
{
    ActivateZoomCover(false);
    _zoomZoneState = ZoomZoneState::Idle;
    _animationState.CurrentTransitionTime = 0;
    if (_animationState.Camera)
        _animationState.Camera->SetEnabled(false);
    _currentZoomZone = nullptr;
    RaiseStateChanged(closedZone, ZoomZoneState::Idle);
    // Moved out first: a subscriber of the open may queue a zone of its own.
    if (RecordPtr pending = std::exchange(_pendingZoomZone, nullptr))
        OpenZoom(std::move(pending), false);
}

void ZoomZoneManager::AbandonDestroyedZone()
{
    // The zone is gone with its scene or by a script: close at once, putting the camera back where it stood.
    if (const std::shared_ptr<IZoomZoneCamera>& adapter = _animationState.Camera)
    {
        // The transition comes before the transform is fetched, because it makes the closed camera
        // of a pair the current one. The starting position and size then go to that camera and not
        // to the opened one.
        adapter->SetOperateInstantly(true);
        adapter->SetTransition(ZoomZoneState::Closing);
        if (const Ref<Transform> transform = adapter->GetTransform())
            transform->SetPosition(_animationState.CameraInitialPosition);
        adapter->SetOrthographicSize(_animationState.CameraInitialOrthographicSize);
    }
    // Animate returns straight after this, so its own fade step is not reached.
    if (_zoomCover.fade)
        _zoomCover.fade->color.a = 0;
    // There is no zone left to name, so subscribers get Idle with an empty reference.
    FinishClosing({});
}

// Pointer and player

void ZoomZoneManager::OnMouseDown()
{
    if (!CanBeClosedByPlayer())
        return;
    CloseZoom({}, false);
    // The press that closes the zone is the cover's alone, as a menu's press is the menu's: the framework hears it
    // after this notice, and must not take it as a click on the scene behind, which would walk the player there.
    if (const Ref<Ovix::PlayerInput> playerInput = Ovix::VaraZirizev::GetPlayerInput())
    {
        playerInput->ResetMouseClick();
        playerInput->ResetClick();
    }
    // What a click on nothing would still do: the hotspot chosen in the zone is let go, and its label with it.
    if (const Ref<Ovix::PlayerInteraction> interaction = Ovix::VaraZirizev::GetPlayerInteraction())
    {
        interaction->StopMovingToHotspot();
        interaction->DeselectHotspot();
    }
}

// Without a state handler the answer is no. Presses over the inventory or other interface belong
// to those, and outside normal play the zone stays as it is.
bool ZoomZoneManager::CanBeClosedByPlayer() const
{
    const Ref<Ovix::StateHandler> stateHandler = Ovix::VaraZirizev::GetStateHandler();
    if (!stateHandler || MousePointerOverInventory())
        return false;
    return !UiBlocksClick() && stateHandler->GetGameState() == Ovix::GameState::Normal;
}

namespace
{

bool IsTouchScreen()
{
    const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    return settings && settings->inputMethod == Ovix::InputMethod::TouchScreen;
}

/// The first touch, when it began in this frame.
std::optional<Engine::Touch> NewFirstTouch()
{
    // Only the touch at index 0 counts, and only in the frame it begins, so a finger held or
    // dragged is not taken for a new press.
    if (Engine::Input::TouchCount() == 0)
        return std::nullopt;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Began)
        return std::nullopt;
    return touch;
}

} // namespace

bool ZoomZoneManager::MousePointerOverInventory()
{
    Vector2 point;
    if (IsTouchScreen())
    {
        const std::optional<Engine::Touch> touch = NewFirstTouch();
        if (!touch)
            return false;
        // Touches count y from the bottom, while the menu test wants it from the top, as the
        // inverted mouse gives it. On a screen 1080 high, a touch at y 200 becomes 880.
        point = {touch->position.x, float(Ovix::OvixScreen::Height()) - touch->position.y};
    }
    else
    {
        const Ref<Ovix::PlayerInput> playerInput = Ovix::VaraZirizev::GetPlayerInput();
        if (!playerInput)
            return false;
        point = playerInput->GetInvertedMouse();
    }
    const std::shared_ptr<Ovix::Menu> inventory = Ovix::PlayerMenus::GetMenuWithName(OvixMenu::Inventory::Name);
    // A missing inventory menu counts as not being under the pointer.
    return inventory && inventory->IsPointInside(point);
}

bool ZoomZoneManager::UiBlocksClick()
{
    const Ref<Ovix::PlayerMenus> playerMenus = Ovix::VaraZirizev::GetPlayerMenus();
    const Ref<Engine::EventSystem> eventSystem = playerMenus ? playerMenus->EventSystem() : Ref<Engine::EventSystem>();
    if (!eventSystem)
        return false;
    if (!IsTouchScreen())
        return eventSystem->IsPointerOverGameObject();
    // The event system is asked about this finger by its id. With no new touch, nothing blocks the
    // click.
    const std::optional<Engine::Touch> touch = NewFirstTouch();
    return touch && eventSystem->IsPointerOverGameObject(touch->fingerId);
}

// Life cycle

void ZoomZoneManager::Awake()
{
    BuildBlendTables();
}

void ZoomZoneManager::Start()
{
    InitializeZoomCover();
    Listen(Ovix::EventManager::OnBeforeChangeScene, &ZoomZoneManager::OnBeforeChangeScene);
}

void ZoomZoneManager::OnDestroy()
{
    // Only the registered manager clears the entry, so destroying another one leaves it in use.
    // The next Instance() call then finds or makes a successor.
    if (statics->instance.Get() == this)
        statics->instance = {};
}

void ZoomZoneManager::Describe(TypeBuilder<ZoomZoneManager>&) {}
ENGINE_REGISTER(ZoomZoneManager);

} // namespace Kestrum
