#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class AudioSource;
}

namespace Ovix
{

class Soundtrack;

/// Keeps a channel's old track playing on a child object of its own while it fades away, so that the channel's
/// source is free for the new track.
class MusicCrossfade final : public Component
{
public:
    Ref<Engine::AudioSource> _audioSource;
    /// Seconds left.
    float fadeTime = 0;
    float originalFadeTime = 0;
    float originalVolume = 0;

    /// Takes over what `source` plays, fading it out over `fadeTime` seconds. None when the channel or source is
    /// missing, the time is 0 or less, or the source has no clip.
    static Ref<MusicCrossfade> Create(Ref<Soundtrack> channel, Ref<Engine::AudioSource> source, float fadeTime);

    /// One frame of the fade, by the channel's time step; the object goes once the fade is over.
    void Step(float deltaTime);

    static void Describe(TypeBuilder<MusicCrossfade>& type);
};

} // namespace Ovix
