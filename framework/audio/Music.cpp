/*
 * Binds the shared Soundtrack logic to the music settings and save fields. Awake wakes the channel
 * with the Music type, which picks the music option volume and the music ducking in Sound. Each
 * override asks the settings manager at the time of the call, so a changed setting takes effect at
 * the next use; without a manager the answers are no table, a load fade of 0 and false.
 */
#include "framework/audio/Music.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/MainData.h"

namespace Ovix
{

void Music::Describe(TypeBuilder<Music>& type)
{
    type.Base<Soundtrack>();
}
ENGINE_REGISTER(Music);

void Music::Awake()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    WakeChannel(SoundType::Music, settings && settings->playMusicWhilePaused);
}

MainData Music::SaveMainData(MainData mainData)
{
    SaveFields({mainData.musicQueueData, mainData.lastMusicQueueData, mainData.musicTimeSamples,
                mainData.lastMusicTimeSamples, mainData.oldMusicTimeSamples});
    return mainData;
}

void Music::LoadMainData(const MainData& mainData)
{
    LoadFields(mainData.musicQueueData, mainData.lastMusicQueueData, mainData.musicTimeSamples,
               mainData.lastMusicTimeSamples, mainData.oldMusicTimeSamples);
}

bool Music::EndsOthers() const
{
    // Asked by EndOthers before a new track starts; when true, the other playing sounds of type
    // Music are faded out.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->autoEndOtherMusicWhenPlayed;
}

const std::vector<MusicStorage>* Music::Storages() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Points into the settings object, so callers use it at once and do not keep it.
    return settings ? &settings->musicStorages : nullptr;
}

float Music::LoadFadeTime() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? settings->loadMusicFadeTime : 0.f;
}

bool Music::CrossfadeWhenLoading() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->crossfadeMusicWhenLoading;
}

bool Music::RestartTrackWhenLoading() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->restartMusicTrackWhenLoading;
}

} // namespace Ovix
