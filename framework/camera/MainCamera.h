#pragma once

#include "framework/camera/CameraEnums.h"
#include "framework/core/AdvGame.h"
#include "framework/core/GameState.h"
#include "framework/interface/MenuOrientation.h"

#include <memory>
#include <optional>

namespace Engine
{
class AudioListener;
class Camera;
class Texture;
} // namespace Engine

namespace Ovix
{

class _Camera;
class GameCamera25D;
class GameCameraData;
struct PlayerData;
enum class LoadingGame;

/// Which transform gives the forward and right of direct movement.
enum class MainCameraForwardDirection
{
    MainCameraComponent = 0,
    CameraComponent = 1,
};

/// The component on the scene's one rendering camera. Game cameras say where to look; this one attaches to one of
/// them and copies its pose, projection and lens into the engine camera every late frame, at once or blended from the
/// previous view. It also draws the fades and crossfades, and keeps the playable screen area with its borders.
class MainCamera : public Component
{
public:
    enum class MainCameraMode
    {
        NormalSnap = 0,
        NormalTransition = 1,
    };

    /// The designer's fade picture, normally black.
    Ref<Engine::Texture> fadeTexture;
    Ref<Engine::Texture> tempFadeTexture;
    Ref<_Camera> _attachedCamera;
    Ref<_Camera> lastNavCamera;
    Ref<_Camera> lastNavCamera2;
    bool renderFading = true;
    Ref<_Camera> transitionFromCamera;
    MainCameraMode mainCameraMode = MainCameraMode::NormalSnap;
    bool isCrossfading = false;
    Ref<Engine::Texture> crossfadeTexture;
    Vector2 perspectiveOffset{};
    /// Seconds; the timer counts down to 0.
    float fadeDuration = 0;
    float fadeTimer = 0;
    /// GUI depth of the overlay; lower draws over higher.
    int drawDepth = -1000;
    /// 0 is a clear view, 1 a covered one.
    float alpha = 0;
    FadeType fadeType = FadeType::fadeIn;
    CameraFadePauseBehaviour cameraFadePauseBehaviour = CameraFadePauseBehaviour::Cancel;
    AnimationCurve fadeCurve;
    std::shared_ptr<GameCameraData> currentFrameCameraData;
    MoveMethod moveMethod = MoveMethod::Linear;
    /// Seconds.
    float transitionDuration = 0;
    float transitionTimer = 0;
    std::optional<AnimationCurve> timeCurve;
    Ref<_Camera> previousAttachedCamera;
    std::shared_ptr<GameCameraData> oldCameraData;
    bool retainPreviousSpeed = false;
    Ref<Engine::Texture> actualFadeTexture;
    float shakeStartTime = 0;
    float shakeDuration = 0;
    float shakeStartIntensity = 0;
    CameraShakeEffect shakeEffect = CameraShakeEffect::Translate;
    float shakeIntensity = 0;
    Vector3 shakePosition{};
    Vector3 shakeRotation{};
    AnimationCurve shakeCurve;
    Ref<Engine::Camera> borderCam;
    /// Fraction of the safe area's width or height that each border covers; 0 for none.
    float borderWidth = 0;
    /// Horizontal: bars above and below; Vertical: left and right.
    MenuOrientation borderOrientation = MenuOrientation::Horizontal;
    /// In GUI pixels.
    Rect borderRect1{};
    Rect borderRect2{};
    Rect midBorderRect{};
    Vector2 aspectRatioScaleCorrection{};
    Vector2 aspectRatioOffsetCorrection{};
    bool isSplitScreen = false;
    bool isTopLeftSplit = false;
    CameraSplitOrientation splitOrientation = CameraSplitOrientation::Horizontal;
    Ref<_Camera> splitCamera;
    float splitAmountMain = 0.49f;
    float splitAmountOther = 0.49f;
    /// Fractions of the screen.
    Rect overlayRect{};
    float overlayDepthBackup = 0;
    float focalDistance = 10;
    bool timelineOverride = false;
    bool timelineFadeOverride = false;
    Ref<Engine::Texture> timelineFadeTexture;
    float timelineFadeWeight = 0;
    Rect safeScreenRectInverted{};
    Rect playableScreenRect{};
    Rect playableScreenRectRelative{};
    Rect playableScreenRectInverted{};
    Rect playableScreenRectRelativeInverted{};
    /// Pixels.
    float playableScreenDiagonalLength = 0;
    Rect lastSafeRect{};
    float lastAspectRatio = 0;
    /// Frames for which the fade texture is forced over the whole view.
    int overlayFrames = 0;
    MainCameraForwardDirection forwardDirection = MainCameraForwardDirection::MainCameraComponent;

    // Life cycle and driving.

    /// When the scene comes up; the flag is not used.
    void OnInitGameEngine(bool hideWhileLoading);
    /// Listens to scene changes and game states while enabled.
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    /// Once a frame, from the state handler's late pass after the characters.
    void _LateUpdate();

    // Attaching.

    /// Attaches a game camera, at once or over `transitionTime` seconds of game time. A missing camera is ignored.
    void SetGameCamera(Ref<_Camera> newCamera, float transitionTime = 0, MoveMethod method = MoveMethod::Linear,
                       const AnimationCurve* curve = nullptr, bool retainSpeed = false, bool snapCamera = true);
    /// Copies the attached camera at once and ends any transition.
    void SnapToAttached();
    /// A timed transition towards the camera already attached.
    void SmoothChange(float duration, MoveMethod moveMethod, const AnimationCurve* curve = nullptr);
    /// Ends a transition where it stands.
    void ResetMoving();
    Ref<_Camera> attachedCamera() const { return _attachedCamera; }
    const std::shared_ptr<GameCameraData>& CurrentFrameCameraData() const { return currentFrameCameraData; }
    bool IsInTransition() const { return transitionTimer > 0; }
    /// The camera being left during a transition.
    Ref<_Camera> GetTransitionFromCamera() const;
    /// The gameplay view to come back to after a cutscene camera.
    Ref<_Camera> GetLastGameplayCamera();
    void SetFirstPerson();
    /// The view blended from one snapshot to another by an eased weight.
    void BlendCameras(const std::shared_ptr<GameCameraData>& from, const std::shared_ptr<GameCameraData>& to,
                      float weight, MoveMethod method = MoveMethod::Linear, const AnimationCurve* curve = nullptr);
    /// The same between two game cameras; a missing one gives the other alone.
    void BlendCameras(Ref<_Camera> from, Ref<_Camera> to, float weight, MoveMethod method = MoveMethod::Linear,
                      const AnimationCurve* curve = nullptr);

    // Queries and switches.

    Ref<Engine::Camera> Camera();
    Ref<Engine::Transform> Transform();
    /// On this object, else on the engine camera's; none, with a warning, without one.
    Ref<Engine::AudioListener> AudioListener();
    void Enable();
    void Disable();
    bool IsEnabled();
    void SetAudioState(bool state);
    void SetCameraTag(const std::string& tag);
    bool IsOrthographic();
    /// Flattened: y is cleared and not renormalised.
    Vector3 ForwardVector();
    Vector3 RightVector();
    Vector3 PositionRelativeToCamera(Vector3 v);
    Vector2 GetPerspectiveOffset() const { return perspectiveOffset; }
    float GetFocalDistance() const { return focalDistance; }
    void ResetProjection();
    virtual void PrepareForBackground();
    virtual void RemoveBackground();
    static bool AllowProjectionShifting(const Engine::Camera&) { return false; }
    /// The main camera's line in the debug status window.
    std::string DrawStatus();

    // Fades, crossfades and overlays.

    void SetDefaultFadeTexture(Ref<Engine::Texture> texture);
    void SetFadeTexture(Ref<Engine::Texture> texture);
    void ReleaseFadeTexture();
    Ref<Engine::Texture> GetFadeTexture();
    float GetFadeAlpha() const { return alpha; }
    virtual void FadeIn(float duration, bool forceCompleteTransition = true,
                        CameraFadePauseBehaviour pauseBehaviour = CameraFadePauseBehaviour::Cancel,
                        const AnimationCurve* curve = nullptr);
    virtual void FadeOut(float duration, bool forceCompleteTransition = true,
                         CameraFadePauseBehaviour pauseBehaviour = CameraFadePauseBehaviour::Cancel,
                         const AnimationCurve* curve = nullptr);
    /// Takes `texture`, when there is one, as the temporary fade picture first.
    void FadeOut(float duration, Ref<Engine::Texture> texture, bool forceCompleteTransition = true,
                 CameraFadePauseBehaviour pauseBehaviour = CameraFadePauseBehaviour::Cancel,
                 const AnimationCurve* curve = nullptr);
    virtual bool isFading();
    /// Freezes the current view and fades it away over the linked camera.
    void Crossfade(float duration, Ref<_Camera> linkedCamera, const AnimationCurve* curve = nullptr);
    void StopCrossfade();
    /// Freezes the rendered frame as the fade picture and covers the screen with it. Call after the frame is drawn.
    void TakeOverlayScreenshot();
    void ForceOverlayForFrames(int frames) { overlayFrames = frames; }
    bool IsShowingForcedOverlay() const { return overlayFrames > 0; }
    virtual void OnAfterChangeScene(LoadingGame loadingGame);
    /// In the GUI pass.
    void DrawCameraFade();

    // Shaking.

    /// Starts a shake that fades from `intensity` (world units of displacement, degrees of tilt) to nothing over
    /// `duration` seconds of game time, along `curve` when one is given.
    void Shake(float intensity, float duration, CameraShakeEffect effect, const AnimationCurve* curve = nullptr);
    void StopShaking();
    bool IsShaking() const { return shakeIntensity > 0; }

    // Timeline overrides.
    /// A cutscene timeline's view: `first` blended to `second` by the second's weight, with a shake; set every frame
    /// that the timeline processes. Without either camera the override ends. The snapshot of the attached camera is
    /// kept meanwhile, and not overwritten, so that an easing clip blends from the same view every frame.
    void SetTimelineOverride(Ref<_Camera> first, Ref<_Camera> second, float secondWeight, float shakeIntensity);
    void ReleaseTimelineOverride();
    /// Draws the texture over the whole view at the weight's opacity, over any other fade; no texture ends it.
    void SetTimelineFadeOverride(Ref<Engine::Texture> texture, float weight);
    void ReleaseTimelineFadeOverride();

    // Split screen and box overlay.

    /// Attaches `first` and shares the screen with `second`; the amounts are the fractions of the playable height
    /// (Horizontal) or width (Vertical) that each camera takes.
    void SetSplitScreen(Ref<_Camera> first, Ref<_Camera> second, CameraSplitOrientation orientation, bool isTopLeft,
                        float splitAmountMain, float splitAmountOther);
    /// Starts the split again with the cameras already set.
    void StartSplitScreen(float splitAmountMain, float splitAmountOther);
    /// Shows the overlay camera in the box `rect` (fractions of the playable area, y up) over the underlay's full
    /// view; with `useRectCentre`, the rectangle's position is its centre.
    void SetBoxOverlay(Ref<_Camera> underlay, Ref<_Camera> overlay, Rect rect, bool useRectCentre);
    void RemoveSplitScreen();
    /// The viewport of the main or of the second camera, as fractions of the screen, y up.
    Rect GetSplitScreenRect(bool isMainCamera);
    /// Whether a screen point in pixels lies in the main camera's part of a split; always true without one.
    bool IsPointInCamera(Vector2 point);

    // Saving.

    /// Writes the attached and last gameplay cameras, the pose, a running shake and a running split into the record.
    PlayerData& SaveData(PlayerData& playerData);
    /// Restores them; `snapCamera` makes the saved camera jump to its target even when it is already attached.
    void LoadData(const PlayerData& playerData, bool snapCamera = true);

    // The playable screen area and its borders.

    void RecalculateRects();
    void SetCameraRect();
    /// Pixels, or fractions of the screen; y from the bottom, or from the top when inverted.
    Rect GetPlayableScreenArea(bool relativeToScreen, bool invertY = false);
    float PlayableScreenDiagonalLength() const { return playableScreenDiagonalLength; }
    /// In the GUI pass, after the fade.
    void DrawBorders();
    /// Keeps the cursor inside the playable area.
    Vector2 LimitToAspect(Vector2 position);
    /// Keeps a menu inside the playable area.
    Rect LimitMenuToAspect(Rect rect);
    /// The playable area's top left, in GUI pixels.
    Vector2 GetMainGameViewOffset();
    /// A GUI-pixel point as a fraction of the safe area.
    Vector2 ConvertToMenuSpace(Vector2 point);
    /// A relative point, y up, to GUI pixels in the playable area.
    Vector2 ConvertRelativeScreenSpaceToUI(Vector2 point);
    Vector2 CorrectScreenPositionForEngineUI(Vector2 point);
    Vector2 GetWindowViewportDifference() const { return aspectRatioOffsetCorrection; }

    static void Describe(TypeBuilder<MainCamera>& type);

private:
    void OnEnterGameState(GameState gameState);
    /// Step of the late update: adds a running shake to the pose just taken.
    void UpdateShake();
    void SetMidBorder();
    /// Before a new split or overlay: lets the earlier second camera go, unless it is `next`, and puts back the depth
    /// that an earlier overlay raised.
    void ReleaseSplit(Ref<_Camera> next);
    void UpdateLastGameplayCameras();
    Task UpdateLastGameplayCamerasNextFrame();
    void SnapshotAttached();
    /// Copies a fixed 2.5D view as it stands.
    void FollowFixedView(Ref<GameCamera25D> fixedView);
    void UpdateCameraTransition();
    void ApplySnapshot(const GameCameraData& data);
    void WatchScreenChanges();
    void ChooseFadeTexture();
    void UpdateCameraFade();
    void DrawFade(Color previousColor);
    Task StartCrossfade(float duration, Ref<_Camera> linkedCamera, std::optional<AnimationCurve> curve);
    Ref<Engine::Texture> GrabScreen();
    /// Ends the crossfade that shows, leaving one that is about to start.
    void ReleaseCrossfade();
    bool SetAspectRatio();
    void CreateBorderCamera();
    void DrawBorderStrips();
    void CalculatePlayableScreenArea();
    void CalculateEngineUIAspectRatioCorrection();
    Vector2 LimitVector(Vector2 point, float xBorder, float yBorder);

    Ref<Engine::Camera> ownCamera;
    Ref<Engine::AudioListener> _audioListener;
    Ref<Engine::Transform> _transform;
    TaskHandle crossfadeTask;
    /// Set while the rectangles are being worked out, so that a listener that asks for them does not start again.
    bool recalculatingRects = false;
};

} // namespace Ovix
