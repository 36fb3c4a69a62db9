/*
 * Drives a timeline graph from a clock: Play builds the graph if none stands and enters the
 * director in a list that the Timelines phase walks, calling Step. Step moves the time on, applies
 * the wrap mode at the end and goes through EvaluateAt, the one way into the graph's evaluation. A
 * paused director keeps its graph for the next Play, while a stopped one gives it up. Behaviours
 * may call back into the director while the graph runs, so `evaluating` bars a nested evaluation
 * and `retired` keeps a graph that ended meanwhile alive until the walk is over.
 */
#include "engine/timeline/Director.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Phase.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineGraph.h"
#include "engine/timeline/TrackAsset.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine
{

namespace
{

RunLocal<Registry<Director>> playingDirectors;

void StepDirectors()
{
    if (Registry<Director>* directors = playingDirectors.IfCreated())
        for (Ref<Director> director : *directors)
        {
            // The step may destroy the director or end its play, so the reference is tested again
            // before the state is read. One that no longer plays leaves the list until Play adds
            // it again.
            Guarded(director, [&] { director->Step(); });
            if (director && director->State() != PlayState::Playing)
                directors->Remove(director);
        }
}

const PhaseHook stepHook(Phase::Timelines, &StepDirectors);

} // namespace

void TrackBinding::Describe(TypeBuilder<TrackBinding>& type)
{
    type.Field("track", &TrackBinding::track).Field("object", &TrackBinding::object);
}

void ExposedReference::Describe(TypeBuilder<ExposedReference>& type)
{
    type.Field("name", &ExposedReference::name).Field("value", &ExposedReference::value);
}

// Defined here because the header only declares TimelineGraph, and the unique_ptr members need the
// whole type to delete it.
Director::Director() = default;
Director::~Director() = default;

void Director::Describe(TypeBuilder<Director>& type)
{
    type.Field("playableAsset", &Director::playableAsset)
        .Field("playOnAwake", &Director::playOnAwake)
        .Field("extrapolationMode", &Director::extrapolationMode)
        .Field("timeUpdateMode", &Director::timeUpdateMode)
        .Field("initialTime", &Director::initialTime)
        .Field("bindings", &Director::bindings)
        .Field("references", &Director::references)
        .Method("Play", [](Director& director) { director.Play(); })
        .Method("Pause", &Director::Pause)
        .Method("Stop", &Director::Stop)
        .Method("Evaluate", &Director::Evaluate);
}
ENGINE_REGISTER(Director);

void Director::Awake()
{
    // Sets the member directly: SetTime would also set `commanded`, and Start would then not play.
    time = initialTime;
}

void Director::Start()
{
    // A saved game restored before the first frame has said what the director does.
    if (playOnAwake && playableAsset && !commanded)
        Play();
}

void Director::OnDisable()
{
    Stop();
}

void Director::OnDestroy()
{
    // After OnDisable has ended the graph this finds none, so `stopped` is not raised a second
    // time.
    Stop();
}

void Director::Play()
{
    commanded = true;
    if (!playableAsset)
    {
        Log::Warning(fmt::format("{}: Director.Play: no timeline to play", Name()), this);
        return;
    }
    if (state == PlayState::Playing)
        return;
    // A graph left by Pause or Evaluate is taken up again, so bindings changed since it was built
    // do not make a new one.
    if (!graph)
        BuildGraph();
    state = PlayState::Playing;
    // The first frame shows the time as it stands, however it came there.
    timeWasSet = true;
    playingDirectors->Add(Ref<Director>(this));
    played(Ref<Director>(this));
}

void Director::Play(Ref<TimelineAsset> asset)
{
    // Another asset needs another graph, so the old one ends first; the same asset just resumes.
    // The time is kept in both cases.
    if (asset != playableAsset)
    {
        Stop();
        playableAsset = asset;
    }
    Play();
}

void Director::Pause()
{
    commanded = true;
    if (!graph || state != PlayState::Playing)
        return;
    state = PlayState::Paused;
    // A behaviour that stops the director while it hears the pause would otherwise destroy the
    // graph under its own call.
    evaluating = true;
    graph->Pause();
    evaluating = false;
    retired.reset();
    paused(Ref<Director>(this));
}

void Director::Stop()
{
    commanded = true;
    if (!graph)
    {
        state = PlayState::Paused;
        return;
    }
    EndGraph();
    stopped(Ref<Director>(this));
}

void Director::Evaluate()
{
    // No time passes and the state stays as it is, so on a stopped director the graph is built and
    // stands, but is evaluated as not playing.
    commanded = true;
    if (!playableAsset)
        return;
    if (!graph)
        BuildGraph();
    EvaluateAt(0);
}

void Director::JumpToEnd()
{
    commanded = true;
    if (!playableAsset)
        return;
    time = Duration();
    if (!graph)
        BuildGraph();
    EvaluateAt(0);
    // Under Hold the director may still be playing; its next step then adds no time and shows the
    // end again.
    timeWasSet = true;
    if (extrapolationMode != DirectorWrapMode::Hold)
        Stop();
}

void Director::SetTime(double seconds)
{
    commanded = true;
    // Only the lower bound is held here; a time past the end is dealt with by the wrap mode in the
    // next Step.
    time = std::max(0.0, seconds);
    timeWasSet = true;
}

double Director::Duration() const
{
    return playableAsset ? playableAsset->Duration() : 0;
}

PlayState Director::State() const
{
    return graph ? state : PlayState::Paused;
}

Ref<Object> Director::GetGenericBinding(int trackIndex) const
{
    if (!playableAsset || trackIndex < 0 || trackIndex >= playableAsset->TrackCount() ||
        !playableAsset->tracks[trackIndex])
        return {};
    // Bindings go by the track's name, not its index, so they survive a reordering of tracks, and
    // tracks of the same name share one object.
    const std::string& track = playableAsset->tracks[trackIndex]->name;
    for (const TrackBinding& binding : bindings)
        if (binding.track == track)
            return binding.object;
    return {};
}

void Director::SetGenericBinding(int trackIndex, Ref<Object> object)
{
    if (!playableAsset || trackIndex < 0 || trackIndex >= playableAsset->TrackCount() ||
        !playableAsset->tracks[trackIndex])
    {
        Log::Warning(fmt::format("{}: Director.SetGenericBinding: no track {}", Name(), trackIndex), this);
        return;
    }
    const std::string& track = playableAsset->tracks[trackIndex]->name;
    for (TrackBinding& binding : bindings)
        if (binding.track == track)
        {
            binding.object = object;
            return;
        }
    bindings.push_back({track, object});
}

Ref<Object> Director::GetReferenceValue(std::string_view name) const
{
    for (const ExposedReference& reference : references)
        if (reference.name == name)
            return reference.value;
    return {};
}

void Director::SetReferenceValue(std::string_view name, Ref<Object> value)
{
    for (ExposedReference& reference : references)
        if (reference.name == name)
        {
            reference.value = value;
            return;
        }
    references.push_back({std::string(name), value});
}

void Director::Step()
{
    if (!graph || state != PlayState::Playing || timeUpdateMode == DirectorUpdateMode::Manual)
        return;
    double delta = 0;
    if (!timeWasSet)
        delta = timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Engine::Time::UnscaledDeltaTime()
                                                                       : Engine::Time::DeltaTime();
    // Cleared before the evaluation, so that a SetTime made by a behaviour during it still counts
    // for the next step.
    timeWasSet = false;
    time += delta;
    const double end = Duration();
    if (time < end)
    {
        EvaluateAt(delta);
        return;
    }
    switch (extrapolationMode)
    {
    case DirectorWrapMode::Hold:
        time = end;
        EvaluateAt(delta);
        return;
    case DirectorWrapMode::Loop:
        // With an end of 4, a time of 9 wraps to 1. An end of 0 would make fmod give NaN, so a
        // timeline without length ends as under None.
        if (end > 0)
        {
            time = std::fmod(time, end);
            graph->Rewind();
            EvaluateAt(delta);
            return;
        }
        [[fallthrough]];
    case DirectorWrapMode::None:
        // The last frame shows the end, and then the graph ends.
        time = end;
        EvaluateAt(delta);
        Stop();
        // Stop leaves the time at the end; without this the next Play would start there and end at
        // once.
        time = initialTime;
        return;
    }
}

// Needs a playableAsset, which the callers check. A binding that matches no track is only warned
// about, and the graph is built all the same.
void Director::BuildGraph()
{
    for (const TrackBinding& binding : bindings)
    {
        bool found = false;
        for (const std::shared_ptr<TrackAsset>& track : playableAsset->tracks)
            found = found || (track && track->name == binding.track);
        if (!found)
            Log::Warning(fmt::format("{}: Director.bindings: {} has no track named \"{}\"", Name(),
                                     playableAsset->Name(), binding.track),
                         this);
    }
    graph = std::make_unique<TimelineGraph>(*this, *playableAsset);
}

void Director::EndGraph()
{
    // A behaviour that stops or plays this director again from OnGraphStop finds no graph to end twice.
    std::unique_ptr<TimelineGraph> ending = std::move(graph);
    state = PlayState::Paused;
    ending->Stop();
    // A graph stopped by one of its own behaviours is still being walked; it goes once the walk is over.
    if (evaluating)
        retired = std::move(ending);
}

void Director::EvaluateAt(double deltaTime)
{
    // A behaviour that calls Evaluate from within the walk gets no second walk; the running one
    // goes on.
    if (!graph || evaluating)
        return;
    evaluating = true;
    graph->Evaluate(deltaTime, state == PlayState::Playing);
    evaluating = false;
    retired.reset();
}

} // namespace Engine
