/*
 * Moves the audio to one snapshot or to a weighted blend, at once or over time. Run starts the
 * move through Transition and, if asked to wait, is called a second time to finish; Skip uses the
 * same Transition with no time. numSnapshots decides whether the single snapshot or the mixer with
 * its list is used.
 */
#include "framework/actions/sound/ActionMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace Ovix
{

ActionMixerSnapshot::ActionMixerSnapshot()
    : Action(ActionCategory::Sound, "Set Mixer snapshot", "Moves the audio mixer to a snapshot, or a blend of several.")
{}

float ActionMixerSnapshot::Run()
{
    // The second call after a wait: the transition was started by the first, so this just clears
    // the flag and must not start it again.
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    Transition(changeTime);
    // With changeTime 2 and willWait set, the first call returns 2 and the next returns 0. Without
    // willWait the transition still takes 2 seconds, but the list moves on at once.
    if (!willWait || changeTime <= 0)
        return 0;
    isRunning = true;
    return changeTime;
}

void ActionMixerSnapshot::Skip()
{
    Transition(0);
}

void ActionMixerSnapshot::Transition(float time)
{
    // The single case goes through the snapshot itself, so it needs no audioMixer.
    if (numSnapshots == 1)
    {
        if (!snapshot)
        {
            LogWarning("No Audio Mixer Snapshot assigned.");
            return;
        }
        snapshot->TransitionTo(time);
        return;
    }
    if (!audioMixer)
    {
        LogWarning("No Audio Mixer assigned.");
        return;
    }
    // Two parallel lists: the weight at each position belongs to the snapshot at the same
    // position. Weights are passed on as entered, without scaling them to a total.
    std::vector<Ref<Engine::AudioMixerSnapshot>> snapshots;
    std::vector<float> weights;
    for (const SnapshotMix& mix : snapshotMixes)
    {
        snapshots.push_back(mix.snapshot);
        weights.push_back(mix.weight);
    }
    audioMixer->TransitionToSnapshots(snapshots, weights, time);
}

std::shared_ptr<ActionMixerSnapshot> ActionMixerSnapshot::CreateNew_Single(Ref<Engine::AudioMixerSnapshot> snapshot,
                                                                           float transitionTime, bool waitUntilFinish)
{
    auto action = std::make_shared<ActionMixerSnapshot>();
    action->numSnapshots = 1;
    action->snapshot = snapshot;
    action->changeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

std::shared_ptr<ActionMixerSnapshot> ActionMixerSnapshot::CreateNew_Mix(std::vector<SnapshotMix> snapshotMixData,
                                                                        Ref<Engine::AudioMixer> audioMixer,
                                                                        float transitionTime, bool waitUntilFinish)
{
    auto action = std::make_shared<ActionMixerSnapshot>();
    // Counted before the list is moved on the next line, after which its size could no longer be
    // relied on.
    action->numSnapshots = static_cast<int>(snapshotMixData.size());
    action->snapshotMixes = std::move(snapshotMixData);
    action->audioMixer = audioMixer;
    action->changeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionMixerSnapshot::Describe(TypeBuilder<ActionMixerSnapshot>& type)
{
    type.Base<Action>()
        .Field("numSnapshots", &ActionMixerSnapshot::numSnapshots)
        .Field("audioMixer", &ActionMixerSnapshot::audioMixer)
        .Field("snapshot", &ActionMixerSnapshot::snapshot)
        .Field("snapshotMixes", &ActionMixerSnapshot::snapshotMixes)
        .Field("changeTime", &ActionMixerSnapshot::changeTime);
}
ENGINE_REGISTER(ActionMixerSnapshot);

} // namespace Ovix
