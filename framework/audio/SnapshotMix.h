#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class AudioMixerSnapshot;
}

namespace Ovix
{

/// One snapshot of a blend of mixer snapshots, and its share in the blend.
struct SnapshotMix
{
    Ref<Engine::AudioMixerSnapshot> snapshot;
    float weight = 1;

    static void Describe(TypeBuilder<SnapshotMix>& type)
    {
        type.Field("snapshot", &SnapshotMix::snapshot).Field("weight", &SnapshotMix::weight);
    }
};

} // namespace Ovix
