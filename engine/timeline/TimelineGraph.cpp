/*
 * Runs one play of a timeline: it makes the behaviours, works out each clip's weight and local
 * time, and delivers the callbacks. In a frame, Evaluate takes each unmuted track through
 * UpdateInputs, then the play and pause callbacks, then the clips' ProcessFrame and last the
 * mixer's. The time comes from the director, so it must be set before Evaluate is called.
 * Per-track lists share the clip index of the track asset, and the `active` flags carry over from
 * frame to frame, so that a clip hears play and pause only on a change.
 */
#include "engine/timeline/TimelineGraph.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/timeline/Director.h"
#include "engine/timeline/PlayableAsset.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackAsset.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{

/// The rising weight over a blend of that length from its start; 1 without a blend.
float Ramp(double elapsed, double length)
{
    if (length <= 0)
        return 1;
    // Half a second into a blend of 2 seconds gives 0.25.
    return static_cast<float>(std::clamp(elapsed / length, 0.0, 1.0));
}

// Skips absent behaviours, so callers need not check for a track without a mixer or a clip without
// a behaviour. The rest go through Guarded, with the behaviour as the object concerned.
template <class Function>
void Call(const std::shared_ptr<PlayableBehaviour>& behaviour, Function&& function)
{
    if (behaviour)
        Guarded(Ref<Object>(behaviour.get()), [&] { function(*behaviour); });
}

} // namespace

// Works in passes over all tracks: collect, make mixers, make clip behaviours, start. The duration
// is read once here, so a later change to the asset's length does not reach this graph.
TimelineGraph::TimelineGraph(Director& director, const TimelineAsset& asset)
    : director(director), duration(asset.Duration())
{
    for (int index = 0; index < asset.TrackCount(); ++index)
    {
        const std::shared_ptr<TrackAsset>& trackAsset = asset.tracks[index];
        if (!trackAsset)
            continue;
        Track& track = tracks.emplace_back();
        track.asset = trackAsset;
        // The index in the asset, which still counts absent tracks, because the director's
        // bindings use it: in a list of an absent track and a real one, the real one has index 1.
        track.index = index;
        track.instanceID = trackAsset->InstanceID();
        track.binding = director.GetGenericBinding(index);
        // Sized once and for all here; frames hold a span over this list, so resizing it later
        // would leave them dangling.
        track.inputs.resize(trackAsset->clips.size());
        track.active.assign(trackAsset->clips.size(), false);
        track.inside.assign(trackAsset->clips.size(), false);
    }
    // Tracks hand their settings to their clip assets as they make their mixers, so every mixer comes first.
    for (Track& track : tracks)
        Guarded(Ref<Object>(track.asset.get()), [&] {
            track.mixer =
                track.asset->CreateTrackMixer(director, track.binding, static_cast<int>(track.asset->clips.size()));
        });
    for (Track& track : tracks)
        for (std::size_t index = 0; index < track.asset->clips.size(); ++index)
        {
            const TimelineClip& clip = track.asset->clips[index];
            std::shared_ptr<PlayableBehaviour> behaviour;
            if (clip.asset)
                Guarded(Ref<Object>(clip.asset.get()), [&] { behaviour = clip.asset->CreatePlayable(director); });
            else
                Log::Warning(fmt::format("{}: {}: track \"{}\", clip {}: no asset, so it plays nothing",
                                         director.Name(), asset.Name(), track.asset->name, index),
                             Ref<Object>(&director));
            // Pushed even when null, so that the behaviour's index stays that of its clip.
            track.clips.push_back(std::move(behaviour));
        }
    for (Track& track : tracks)
    {
        // The inputs still hold their defaults at this point, weight 0 and no behaviour, as the
        // first evaluation is what fills them.
        const FrameData frame = Frame(track, 0, false);
        Call(track.mixer, [&](PlayableBehaviour& mixer) { mixer.OnGraphStart(frame); });
        for (const std::shared_ptr<PlayableBehaviour>& clip : track.clips)
            Call(clip, [&](PlayableBehaviour& behaviour) { behaviour.OnGraphStart(frame); });
    }
}

// Describes the track as its mixer sees it; EvaluateTrack replaces `self` and `inputs` for each
// clip. The inputs are a view of the track's own list, not a copy, so a frame must not be kept
// beyond the call it is passed to.
FrameData TimelineGraph::Frame(const Track& track, double deltaTime, bool playing) const
{
    FrameData frame;
    frame.director = &director;
    frame.binding = track.binding;
    frame.deltaTime = deltaTime;
    frame.time = director.Time();
    frame.self = {track.mixer.get(), 1, director.Time(), duration};
    frame.inputs = track.inputs;
    frame.playing = playing;
    frame.trackIndex = track.index;
    frame.trackInstanceID = track.instanceID;
    return frame;
}

// Refreshes every input of the track, including clips outside the time, because the mixer reads
// them all.
void TimelineGraph::UpdateInputs(Track& track, double time) const
{
    const std::vector<TimelineClip>& clips = track.asset->clips;
    for (std::size_t index = 0; index < clips.size(); ++index)
    {
        const TimelineClip& clip = clips[index];
        PlayableInput& input = track.inputs[index];
        input.behaviour = track.clips[index].get();
        input.duration = clip.duration;
        // For a start of 2, a duration of 3 and a clip-in of 0.5, time 4 gives 2.5 and time 9
        // gives 3.5. Past its end a clip stays at its final local time, and PositionMixer relies
        // on that to tell a finished clip from one that the time has jumped back before.
        input.localTime = clip.clipIn + std::clamp(time - clip.start, 0.0, std::max(0.0, clip.duration));
        // A clip that ends with the timeline still shows at the very end.
        const bool inside = time >= clip.start && (time < clip.End() || (time == clip.End() && clip.End() >= duration));
        // Stored before the weight is settled: a clip of no length at the timeline's end counts as
        // inside and is processed, though with weight 0. The end is otherwise exclusive, so of two
        // clips at 0 to 2 and 2 to 4, only the second is inside at time 2.
        track.inside[index] = inside;
        if (!inside || clip.duration <= 0)
        {
            input.weight = 0;
            continue;
        }
        // An overlap with a neighbour is the blend, in place of the ease: the two linear ramps sum to 1.
        double blendIn = clip.easeInDuration;
        // These eases hold only where no neighbour overlaps that side of the clip.
        double blendOut = clip.easeOutDuration;
        for (std::size_t other = 0; other < clips.size(); ++other)
        {
            if (other == index)
                continue;
            // Take clips at 0 to 3 and 2 to 5. The first gets a blend out of 1 second and the
            // second a blend in of 1 second, so at time 2.5 both weigh 0.5. A blend is never
            // longer than the clip itself.
            const TimelineClip& neighbour = clips[other];
            if (neighbour.start < clip.start && neighbour.End() > clip.start)
                blendIn = std::min(clip.duration, neighbour.End() - clip.start);
            if (neighbour.start > clip.start && neighbour.start < clip.End())
                blendOut = std::min(clip.duration, clip.End() - neighbour.start);
        }
        // Taking the lower ramp lets the two sides meet in a short clip: 2 seconds long with eases
        // of 2 seconds each, it peaks at 0.5 halfway.
        input.weight = std::min(Ramp(time - clip.start, blendIn), Ramp(clip.End() - time, blendOut));
    }
}

void TimelineGraph::EvaluateTrack(Track& track, double deltaTime, bool playing)
{
    if (track.asset->muted)
        return;
    UpdateInputs(track, director.Time());
    const std::vector<TimelineClip>& clips = track.asset->clips;
    // Built after UpdateInputs; the clips get copies with their own `self` and no inputs, while
    // the mixer gets this one as it stands.
    const FrameData frame = Frame(track, deltaTime, playing);
    for (std::size_t index = 0; index < clips.size(); ++index)
    {
        const bool inside = track.inside[index];
        FrameData clipFrame = frame;
        clipFrame.self = track.inputs[index];
        clipFrame.inputs = {};
        // Evaluating with `playing` false counts as leaving the clip, so a clip that the time is
        // still in hears OnBehaviourPause now and OnBehaviourPlay again once playing resumes.
        if (playing && inside && !track.active[index])
        {
            track.active[index] = true;
            Call(track.clips[index], [&](PlayableBehaviour& clip) { clip.OnBehaviourPlay(clipFrame); });
        }
        else if ((!inside || !playing) && track.active[index])
        {
            track.active[index] = false;
            Call(track.clips[index], [&](PlayableBehaviour& clip) { clip.OnBehaviourPause(clipFrame); });
        }
    }
    // A separate loop, so that every play and pause callback of the track has been made before any
    // of its clips is processed.
    for (std::size_t index = 0; index < clips.size(); ++index)
    {
        if (!track.inside[index])
            continue;
        FrameData clipFrame = frame;
        clipFrame.self = track.inputs[index];
        clipFrame.inputs = {};
        Call(track.clips[index], [&](PlayableBehaviour& clip) { clip.ProcessFrame(clipFrame); });
    }
    // Runs even when no clip is inside; PositionMixer needs that frame to put its object at the
    // end of the clip that has just finished.
    Call(track.mixer, [&](PlayableBehaviour& mixer) { mixer.ProcessFrame(frame); });
}

// Two passes over the same list, so the tracks keep their asset order within each group.
void TimelineGraph::Evaluate(double deltaTime, bool playing)
{
    for (Track& track : tracks)
        if (track.asset->EvaluatesFirst())
            EvaluateTrack(track, deltaTime, playing);
    for (Track& track : tracks)
        if (!track.asset->EvaluatesFirst())
            EvaluateTrack(track, deltaTime, playing);
}

void TimelineGraph::Pause()
{
    // No time passes, but the clips under the time and the mixers still process this frame, so
    // what they show stays in place.
    Evaluate(0, false);
}

// Neither moves the time nor repeats OnGraphStart: the behaviours live on into the next round with
// whatever state they have gathered.
void TimelineGraph::Rewind()
{
    PauseClips();
}

// Goes by the `active` flags rather than the time and evaluates nothing, so it also suits a
// director whose time has already moved. A second call in a row finds no flag set and does
// nothing.
void TimelineGraph::PauseClips()
{
    for (Track& track : tracks)
    {
        const FrameData frame = Frame(track, 0, false);
        for (std::size_t index = 0; index < track.clips.size(); ++index)
            if (track.active[index])
            {
                // Cleared before the callback, so that a callback leading back here would not
                // pause the same clip twice.
                track.active[index] = false;
                Call(track.clips[index], [&](PlayableBehaviour& clip) { clip.OnBehaviourPause(frame); });
            }
    }
}

void TimelineGraph::Stop()
{
    // Comes first so that a clip which heard OnBehaviourPlay hears its pause before OnGraphStop.
    // The behaviours themselves are released only with the graph.
    PauseClips();
    for (Track& track : tracks)
    {
        const FrameData frame = Frame(track, 0, false);
        Call(track.mixer, [&](PlayableBehaviour& mixer) { mixer.OnGraphStop(frame); });
        for (const std::shared_ptr<PlayableBehaviour>& clip : track.clips)
            Call(clip, [&](PlayableBehaviour& behaviour) { behaviour.OnGraphStop(frame); });
    }
}

} // namespace Engine
