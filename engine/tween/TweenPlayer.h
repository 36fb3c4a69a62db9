#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

/// What a TweenPlayer animates.
enum class TweenType
{
    /// Nothing: a timer whose delay, loops and callbacks run as any tween's.
    None,
    Move,
    LocalMove,
    Rotate,
    LocalRotate,
    Scale,
    /// The colour of a UI graphic or a sprite.
    Color,
    /// The alpha of a canvas group, a UI graphic or a sprite.
    Fade,
    AnchorPosition,
    Size,
};

/// A tween that designer data places on an object: it makes its one tween when it wakes, aimed at its own object, so
/// that control by that object finds it together with any other tweens of the object. The tween keeps running while
/// the object is inactive, and dies with the component.
///
/// {"type": "TweenPlayer", "animationType": "Fade", "endValueFloat": 0, "duration": 0.3, "id": "show",
///  "autoKill": false, "hasOnComplete": true, "onComplete": {"calls": [{"target": "Menu", "method": "Shown"}]}}
class TweenPlayer : public Component
{
public:
    TweenType animationType = TweenType::Move;
    /// The object whose transform, rect transform, canvas group, UI graphic or sprite renderer it moves. Empty: its
    /// own. Either way the tween is aimed at its own object, which control by target finds it by.
    Ref<GameObject> target;
    std::string id;
    /// Seconds, or units a second when speed-based.
    float duration = 1;
    float delay = 0;
    Ease easeType = Ease::OutQuad;
    /// For Ease::CustomCurve, over [0, 1].
    AnimationCurve easeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    /// The back eases' overshoot or the elastic eases' amplitude; 0 takes the ease's own.
    float easeOvershootOrAmplitude = 0;
    float easePeriod = 0;
    /// −1 loops for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isFrom = false;
    bool isSpeedBased = false;
    bool ignoreTimeScale = false;
    bool autoPlay = true;
    bool autoKill = true;
    /// The end value of Fade.
    float endValueFloat = 0;
    /// The end value of the moves, turns, scales, AnchorPosition and Size (x and y).
    Vector3 endValueVector{0, 0, 0};
    Color endValueColor = Color::white;

    /// Each event is raised only while its flag is on.
    bool hasOnStart = false;
    bool hasOnPlay = false;
    bool hasOnUpdate = false;
    bool hasOnStepComplete = false;
    bool hasOnComplete = false;
    bool hasOnRewind = false;
    bool hasOnTweenCreated = false;
    UiEvent<> onStart;
    UiEvent<> onPlay;
    UiEvent<> onUpdate;
    UiEvent<> onStepComplete;
    UiEvent<> onComplete;
    UiEvent<> onRewind;
    UiEvent<> onTweenCreated;

    /// Empty once it is killed, or before the component wakes.
    Ref<Tween> GetTween() const { return tween; }
    int Loops() const { return loops; }

    /// Makes the tween when there is none; the component does so when it wakes. False, with a warning, when the type
    /// finds nothing to move.
    bool CreateTween();

    // On every tween of the own object, as control by target.
    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards();
    void Restart();
    void Rewind();
    void SmoothRewind();
    void Complete();
    /// Without completing it.
    void Kill();

    // On the own object's tweens with an ID.
    void PlayById(std::string_view tweenId);
    void PlayForwardById(std::string_view tweenId);
    void PlayBackwardsById(std::string_view tweenId);
    void RestartById(std::string_view tweenId);

    // On every tween with an ID, anywhere.
    void PlayAllById(std::string_view tweenId);
    void PauseAllById(std::string_view tweenId);
    void PlayForwardAllById(std::string_view tweenId);
    void PlayBackwardsAllById(std::string_view tweenId);
    void RestartAllById(std::string_view tweenId);
    void RewindAllById(std::string_view tweenId);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<TweenPlayer>& type);

private:
    Ref<Tween> MakeTween();
    void HookCallbacks(Tween& made);
    /// The tweens of the own object, or those of them with an ID.
    TweenFilter Mine() const;
    TweenFilter Mine(std::string_view tweenId) const;

    Ref<Tween> tween;
    /// What a None tween moves.
    float timerValue = 0;
};

} // namespace Engine
