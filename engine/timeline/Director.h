#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class TimelineAsset;
class TimelineGraph;

/// What a director does when its time reaches the timeline's end.
enum class DirectorWrapMode
{
    /// Stays at the end, still playing, until stopped.
    Hold = 0,
    Loop = 1,
    /// Stops, and the time goes back to 0.
    None = 2,
};

/// Which clock moves a playing director on.
enum class DirectorUpdateMode
{
    /// Scaled time: a scale of 0 holds the time, and the director plays on.
    GameTime = 0,
    UnscaledGameTime = 1,
    /// Only SetTime and Evaluate move it.
    Manual = 2,
};

enum class PlayState
{
    Paused = 0,
    Playing = 1,
};

/// The object that a director binds to a track, by the track's name.
struct TrackBinding
{
    std::string track;
    /// A scene object or one of its components.
    Ref<Object> object;

    static void Describe(TypeBuilder<TrackBinding>& type);
};

/// A scene object that the clips of a timeline asset name, since an asset cannot point into a scene.
struct ExposedReference
{
    std::string name;
    Ref<Object> value;

    static void Describe(TypeBuilder<ExposedReference>& type);
};

/// Plays a timeline asset against the objects of its scene. Each play builds the tracks' mixers and then the clips'
/// behaviours; each frame, before the late step, it evaluates the tracks that move objects and then the others: the
/// clips that the time enters hear OnBehaviourPlay, the clips under the time process the frame, and then the mixer.
///
///     {"type": "Director", "playableAsset": "timelines/Intro.json", "playOnAwake": false,
///      "bindings": [{"track": "Hero moves", "object": "Hero"}],
///      "references": [{"name": "Close-up", "value": "CloseUpCamera"}]}
class Director : public Component
{
public:
    Ref<TimelineAsset> playableAsset;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    /// Seconds: where a play from the start begins.
    double initialTime = 0;
    std::vector<TrackBinding> bindings;
    std::vector<ExposedReference> references;

    /// Raised after the change.
    Event<Ref<Director>> played;
    Event<Ref<Director>> paused;
    Event<Ref<Director>> stopped;

    Director();
    ~Director() override;

    /// Plays from the time as it stands, also after a stop; a paused director resumes.
    void Play();
    void Play(Ref<TimelineAsset> asset);
    /// Holds the time; the clips under it hear OnBehaviourPause, and the mixers process one frame as not playing.
    void Pause();
    /// Ends the graph: the clips under the time hear OnBehaviourPause and every behaviour OnGraphStop. The time stays.
    void Stop();
    /// Shows the timeline at its time now, building the graph when there is none; a stopped director stays stopped.
    void Evaluate();
    /// Sets the time to the end and shows it there; unless the director holds at the end, it then stops.
    void JumpToEnd();

    /// Seconds.
    double Time() const { return time; }
    /// Seconds; the next evaluation starts from there with no time passed.
    void SetTime(double seconds);
    /// Seconds: the asset's, 0 without one.
    double Duration() const;
    /// Playing or Paused; a stopped director counts as paused.
    PlayState State() const;
    /// Whether a graph stands: played or evaluated, and not stopped since.
    bool IsGraphValid() const { return graph != nullptr; }

    /// The object bound to the track at that index of the asset, or absent.
    Ref<Object> GetGenericBinding(int trackIndex) const;
    /// Takes effect at the next play.
    void SetGenericBinding(int trackIndex, Ref<Object> object);
    /// The value named in the reference table, or absent.
    Ref<Object> GetReferenceValue(std::string_view name) const;
    void SetReferenceValue(std::string_view name, Ref<Object> value);

    /// Moves a playing director on by a frame of its clock; called by the timeline phase.
    void Step();

    void Awake() override;
    /// Plays when `playOnAwake` asks, unless the director was told otherwise before.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Director>& type);

private:
    double time = 0;
    PlayState state = PlayState::Paused;
    /// The time moved by SetTime since the last evaluation, so that nothing counts as passed.
    bool timeWasSet = true;
    std::unique_ptr<TimelineGraph> graph;
    std::unique_ptr<TimelineGraph> retired;
    bool evaluating = false;
    /// Played, paused, stopped, evaluated or given a time since it woke.
    bool commanded = false;

    void BuildGraph();
    void EndGraph();
    void EvaluateAt(double deltaTime);
};

} // namespace Engine
