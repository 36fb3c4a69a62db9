#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class AudioSource;
}

namespace Ovix
{

/// A sound object in the scene: an audio source within the game's volume model. The state handler drives it.
class Sound : public Component
{
public:
    /// Goes on playing while the game is paused.
    bool playWhilePaused = false;

    Ref<Engine::AudioSource> GetAudioSource() const;

    /// One frame's step, called by the state handler.
    virtual void _Update() {}

    static void Describe(TypeBuilder<Sound>& type);
};

} // namespace Ovix
