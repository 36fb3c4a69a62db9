#include "framework/audio/Sound.h"

#include "engine/audio/AudioSource.h"

namespace Ovix
{

Ref<Engine::AudioSource> Sound::GetAudioSource() const
{
    return GetComponent<Engine::AudioSource>();
}

void Sound::Describe(TypeBuilder<Sound>& type)
{
    type.Field("playWhilePaused", &Sound::playWhilePaused);
}
ENGINE_REGISTER(Sound);

} // namespace Ovix
