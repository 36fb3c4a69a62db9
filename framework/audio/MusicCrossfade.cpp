/*
 * Copies what a channel's source is playing to a second source on a child object, so that the copy
 * can fade out while the channel starts its next track. Create enters the result in the channel's
 * crossfades, and Soundtrack::_Update calls Step on the entries until the fade time is used up.
 */
#include "framework/audio/MusicCrossfade.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "framework/audio/Soundtrack.h"

namespace Ovix
{

void MusicCrossfade::Describe(TypeBuilder<MusicCrossfade>& type)
{
    type.Field("_audioSource", &MusicCrossfade::_audioSource)
        .Field("fadeTime", &MusicCrossfade::fadeTime)
        .Field("originalFadeTime", &MusicCrossfade::originalFadeTime)
        .Field("originalVolume", &MusicCrossfade::originalVolume);
}
ENGINE_REGISTER(MusicCrossfade);

Ref<MusicCrossfade> MusicCrossfade::Create(Ref<Soundtrack> channel, Ref<Engine::AudioSource> source, float fadeTime)
{
    if (!channel || !source || fadeTime <= 0 || !source->Clip())
        return {};
    const Ref<GameObject> object =
        GameObject::Create(std::string(Engine::EnumName(channel->soundType)) + " crossfade", channel->GetTransform());
    if (!object)
        return {};
    object->GetTransform()->SetLocalPosition({});
    const bool ignorePause = channel->GetAudioSource() ? channel->GetAudioSource()->ignoreListenerPause : false;
    const Ref<Engine::AudioSource> copy = object->AddComponent<Engine::AudioSource>([&](Engine::AudioSource& audio) {
        audio.playOnAwake = false;
        audio.ignoreListenerPause = ignorePause;
    });
    copy->SetClip(source->Clip());
    copy->outputAudioMixerGroup = source->outputAudioMixerGroup;
    copy->volume = source->volume;
    copy->loop = source->loop;
    // The copy takes over at the sample the original has reached, so the track goes on without a
    // jump.
    copy->SetTimeSamples(source->TimeSamples());
    copy->Play();

    const Ref<MusicCrossfade> crossfade = object->AddComponent<MusicCrossfade>();
    crossfade->_audioSource = copy;
    crossfade->fadeTime = crossfade->originalFadeTime = fadeTime;
    crossfade->originalVolume = copy->volume;
    channel->crossfades.push_back(crossfade);
    return crossfade;
}

void MusicCrossfade::Step(float deltaTime)
{
    // Linear in the time left: an original volume of 0.8 over 2 seconds gives 0.2 with 0.5 seconds
    // left. Create refuses a time of 0 or less, which keeps the divisor above 0.
    if (_audioSource)
        _audioSource->volume = originalVolume * fadeTime / originalFadeTime;
    fadeTime -= deltaTime;
    if (fadeTime <= 0)
        Engine::Destroy(GetGameObject());
}

} // namespace Ovix
