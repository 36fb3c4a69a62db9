#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace Engine
{

class AudioMixer;

/// A stored state of a mixer: the volumes of some of its groups, which the mixer takes over a transition. It sits in
/// the mixer's file, where content names it by the mixer's path and its own name, "audio/Main.json#Quiet".
class AudioMixerSnapshot : public Asset
{
public:
    /// One group's volume in the snapshot.
    struct Volume
    {
        /// Its name, or its path from the top ("Master/Music").
        std::string group;
        /// Decibels.
        float volume = 0;

        static void Describe(TypeBuilder<Volume>& type);
    };

    /// Groups that it does not name keep the volume they have.
    std::vector<Volume> volumes;

    /// Its mixer takes it alone over so many seconds.
    void TransitionTo(float timeToReach);

    static void Describe(TypeBuilder<AudioMixerSnapshot>& type);

private:
    friend class AudioMixer;
    Ref<AudioMixer> mixer;
};

} // namespace Engine
