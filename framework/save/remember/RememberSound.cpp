/*
 * Wraps the sound component's own save data in a record, and on load decides whether that data may
 * touch the sound at all.
 */
#include "framework/save/remember/RememberSound.h"

#include "framework/audio/Music.h"
#include "framework/audio/Sound.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/remember/SoundData.h"

namespace Ovix
{

std::string RememberSound::SaveData()
{
    SoundData data;
    if (const Ref<Sound> sound = GetGameObject()->GetComponent<Sound>())
        data = sound->GetSaveData(data);
    return WriteRecord(data);
}

void RememberSound::LoadData(const std::string& stringData)
{
    const std::optional<SoundData> data = ReadRecord<SoundData>(stringData);
    const Ref<Sound> sound = GetGameObject()->GetComponent<Sound>();
    // A record is written for music as well; it is turned away here, on the way back.
    if (!data || !sound || sound.As<Music>())
        return;
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    // Without a save system this is false, so a sound that survives scene changes is left alone
    // while other sounds are still restored.
    const bool loadingGame = saveSystem && saveSystem->loadingGame() != LoadingGame::No;
    if (loadingGame || !sound->surviveSceneChange)
        sound->LoadData(*data);
}

void RememberSound::Describe(TypeBuilder<RememberSound>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberSound);

} // namespace Ovix
