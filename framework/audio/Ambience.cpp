/*
 * Binds the shared Soundtrack logic to the ambience settings and save fields. Awake wakes the
 * channel as an SFX sound, so it follows the SFX option volume and the SFX ducking. The overrides
 * look the settings up anew at each call; with no settings manager there is no track table, so a
 * play request ends at the missing-track warning in HandlePlay.
 */
#include "framework/audio/Ambience.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/MainData.h"

namespace Ovix
{

void Ambience::Describe(TypeBuilder<Ambience>& type)
{
    type.Base<Soundtrack>();
}
ENGINE_REGISTER(Ambience);

void Ambience::Awake()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    WakeChannel(SoundType::SFX, settings && settings->playAmbienceWhilePaused);
}

MainData Ambience::SaveMainData(MainData mainData)
{
    // The braces bind to the fields of this by-value copy, which is therefore filled before it is
    // returned.
    SaveFields({mainData.ambienceQueueData, mainData.lastAmbienceQueueData, mainData.ambienceTimeSamples,
                mainData.lastAmbienceTimeSamples, mainData.oldAmbienceTimeSamples});
    return mainData;
}

void Ambience::LoadMainData(const MainData& mainData)
{
    LoadFields(mainData.ambienceQueueData, mainData.lastAmbienceQueueData, mainData.ambienceTimeSamples,
               mainData.lastAmbienceTimeSamples, mainData.oldAmbienceTimeSamples);
}

const std::vector<MusicStorage>* Ambience::Storages() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Points into the settings object, so the result must not be kept beyond it.
    return settings ? &settings->ambienceStorages : nullptr;
}

float Ambience::LoadFadeTime() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? settings->loadAmbienceFadeTime : 0.f;
}

bool Ambience::CrossfadeWhenLoading() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->crossfadeAmbienceWhenLoading;
}

bool Ambience::RestartTrackWhenLoading() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->restartAmbienceTrackWhenLoading;
}

} // namespace Ovix
