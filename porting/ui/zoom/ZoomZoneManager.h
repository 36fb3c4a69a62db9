#pragma once

#include "engine/physics2d/PointerDown2D.h"
#include "porting/ui/zoom/IZoomZoneCamera.h"
#include "porting/ui/zoom/ZoomZone.h"

#include <memory>

namespace Engine
{
class BlenderSettings;
class BoxCollider2D;
class Camera;
class SpriteRenderer;
class VirtualCamera;
} // namespace Engine

namespace Kestrum
{

/// Opens one zoom zone at a time: in 0.4 s the zone pops out of its trigger to the middle of the view while the camera
/// zooms in towards the trigger and a cover behind the zone darkens the scene; closing plays it backwards. The cover is
/// the click target that closes the zone. One zone may wait to open once the current one has closed. It lives on its
/// own object, kept across scenes, and runs after the main camera's late step so that its zoom stands.
class ZoomZoneManager final : public Component, public Engine::PointerDown2D
{
public:
    using ZoomZoneState = Kestrum::ZoomZoneState;

    static constexpr std::string_view ZoomZoneOpenedCameraName = "ZoomZoneOpenedVCam";
    static constexpr std::string_view ZoomZoneClosedCameraName = "ZoomZoneClosedVCam";

    struct ZoomZoneSystemConstants
    {
        static constexpr float InactiveCoverZ = 50;
        static constexpr float ActiveCoverZ = -1;
        static constexpr float InactiveHotspotZ = 51;
        /// From a hotspot's starting world z.
        static constexpr float ActiveHotspotZ = -3;
        static constexpr float InactiveZoomZoneZ = 0;
        /// From the zone's starting world z.
        static constexpr float ActiveZoomZoneZ = -2;
        static constexpr int CoverSortingOrder = 99;
    };

    struct ZoomZoneAnimationSettings
    {
        /// The cover's alpha when fully open.
        static constexpr float BackFade = 0.5f;
        static constexpr float Scale = 1.0f;
        /// The overshoot's peak: x and y scale rise by MaxScale - Scale.
        static constexpr float MaxScale = 1.1f;
        static constexpr float ClosedScale = 0.0f;
        static constexpr float DestOffsetX = 0.0f;
        static constexpr float DestOffsetY = 0.1f;
        /// Seconds of scaled time.
        static constexpr float TransitionTime = 0.4f;
        /// The share of the transition in which the zone grows to its opened scale.
        static constexpr float ScaleTimePart = 0.56f;
        /// The orthographic size is divided by it.
        static constexpr float LevelUpscale = 1.16f;
    };

    struct Cover
    {
        Ref<Engine::SpriteRenderer> fade;
        Ref<Engine::BoxCollider2D> collider;
    };

    /// One request to open a zone, with the poses it animates between.
    class ZoomZoneRecord
    {
    public:
        /// Empty without a zone; without a trigger the zone grows out of the main camera's position.
        ZoomZoneRecord(Ref<ZoomZone> zone, Ref<Transform> trigger);

        Ref<ZoomZone> zoom;
        /// The trigger's x and y at z 0, shrunk to nothing.
        std::optional<ZoomZone::Position> closed;
        /// The zone's own pose, moved 2 towards the camera.
        std::optional<ZoomZone::Position> opened;
    };
    using RecordPtr = std::shared_ptr<ZoomZoneRecord>;

    struct AnimationStateStruct
    {
        AnimationStateStruct() = default;
        explicit AnimationStateStruct(std::shared_ptr<IZoomZoneCamera> camera);

        std::shared_ptr<IZoomZoneCamera> Camera;
        float CurrentTransitionTime = 0;
        /// 1 when the camera's size was 0 or less.
        float CameraInitialOrthographicSize = 1;
        Vector3 CameraInitialPosition{0};
    };

    using OnZoomZoneStateChangedEventHandler = Event<Ref<ZoomZone>, ZoomZoneState>;
    /// Opening and Closing when a transition starts, Opened and Idle when it ends.
    static OnZoomZoneStateChangedEventHandler OnZoomZoneStateChanged;

    /// The manager of the run: the one cached, else the first in the loaded scenes, else a new object of its name.
    /// Either way it is kept across scenes.
    static Ref<ZoomZoneManager> Instance();
    static void ZoomZoneOpen(Ref<ZoomZone> zoom, Ref<Transform> trigger, bool instantly);
    /// Without a zone, whichever is current.
    static void ZoomZoneClose(Ref<ZoomZone> zoom, bool instantly);
    /// Opening counts as open, Closing does not. Without a zone: whether any is open.
    static bool ZoomZoneIsOpen(Ref<ZoomZone> zoom);
    static ZoomZoneState GetState(Ref<ZoomZone>& current, Ref<ZoomZone>& pending);
    static ZoomZoneState GetState();

    /// The brain's tables: the normal one cuts to the closed camera and blends between the pair in 0.32 s; the instant
    /// one cuts both ways.
    static Ref<Engine::BlenderSettings> BlendSettingsNormal();
    static Ref<Engine::BlenderSettings> BlendSettingsInstant();

    /// The load-time hooks: each makes sure that the manager exists.
    static void OnRuntimeMethodLoad();
    static void OnRuntimeMethodLoadAfterScene();

    void OpenZoom(RecordPtr zoomRecord, bool instantly);
    void CloseZoom(Ref<ZoomZone> zoom, bool instantly);
    void Animate();
    void ActivateZoomCover(bool activate);
    void InitializeZoomCover();
    void OnBeforeChangeScene();
    bool CanBeClosedByPlayer() const;
    static bool MousePointerOverInventory();
    static bool UiBlocksClick();
    static bool IsValidZoomZoneRecord(const RecordPtr& record);
    static Vector3 KeepInBounds(float aspect, Vector3 boundsPos, float boundsOrtho, Vector3 pos, float& ortho);
    std::shared_ptr<IZoomZoneCamera> SelectZoomZoneCamera() const;
    static bool GetZoomZoneVCams(Ref<Engine::Camera> camera, Ref<Engine::VirtualCamera>& openedVCam,
                                 Ref<Engine::VirtualCamera>& closedVCam);

    ZoomZoneState State() const { return _zoomZoneState; }
    const Cover& ZoomCover() const { return _zoomCover; }
    const AnimationStateStruct& AnimationState() const { return _animationState; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnMouseDown() override;

    static void Describe(TypeBuilder<ZoomZoneManager>& type);

private:
    static Ref<Engine::Camera> MainEngineCamera();
    void RaiseStateChanged(Ref<ZoomZone> zoom, ZoomZoneState state) const;
    void SetState(ZoomZoneState state, bool instantly);
    void AnimateCamera(float progress);
    /// The view's half height that the cover and the zone are sized by.
    float CoverSize(const Engine::Camera& camera) const;
    void AnimateCover(const Engine::Camera& camera);
    void AnimateZone(float progress, Vector3 view, float size);
    void FinishTransition();
    void FinishClosing(Ref<ZoomZone> closedZone);
    void AbandonDestroyedZone();

    Cover _zoomCover;
    ZoomZoneState _zoomZoneState = ZoomZoneState::Idle;
    RecordPtr _currentZoomZone;
    RecordPtr _pendingZoomZone;
    AnimationStateStruct _animationState;
    Subscription beforeChangeScene;
};

} // namespace Kestrum
