/*
 * Enters the listener with the audio system when it is enabled and takes it out when disabled, if
 * there is a system then.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace Engine
{

void AudioListener::OnEnable()
{
    AudioSystem::Get().AddListener(Ref<AudioListener>(this));
}

void AudioListener::OnDisable()
{
    if (AudioSystem* system = AudioSystem::IfStarted())
        system->RemoveListener(Ref<AudioListener>(this));
}

void AudioListener::Describe(TypeBuilder<AudioListener>&) {}
ENGINE_REGISTER(AudioListener);

} // namespace Engine
