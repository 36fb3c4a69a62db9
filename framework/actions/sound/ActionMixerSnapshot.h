#pragma once

#include "framework/actionlists/Action.h"
#include "framework/audio/SnapshotMix.h"

#include <vector>

namespace Engine
{
class AudioMixer;
}

namespace Ovix
{

/// "Set Mixer snapshot": moves the audio mixer to one snapshot, or to a weighted blend of several, over a time.
class ActionMixerSnapshot : public Action
{
public:
    /// 1 for `snapshot` alone; more for the blend of `snapshotMixes`.
    int numSnapshots = 1;
    Ref<Engine::AudioMixer> audioMixer;
    Ref<Engine::AudioMixerSnapshot> snapshot;
    std::vector<SnapshotMix> snapshotMixes;
    /// Seconds.
    float changeTime = 0;

    ActionMixerSnapshot();

    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionMixerSnapshot> CreateNew_Single(Ref<Engine::AudioMixerSnapshot> snapshot,
                                                                 float transitionTime = 0,
                                                                 bool waitUntilFinish = false);
    static std::shared_ptr<ActionMixerSnapshot> CreateNew_Mix(std::vector<SnapshotMix> snapshotMixData,
                                                              Ref<Engine::AudioMixer> audioMixer,
                                                              float transitionTime = 0, bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionMixerSnapshot>& type);

private:
    void Transition(float time);
};

} // namespace Ovix
