/*
 * Stores two clip lists as text, each clip as its asset instance ID, and looks the clips up again
 * on load. ClipKeys and ClipsOf are the two directions and must agree on the separator. Loading
 * replaces both lists outright.
 */
#include "framework/save/remember/RememberFootstepSounds.h"

#include "framework/characters/FootstepSounds.h"
#include "framework/core/AssetLoader.h"
#include "framework/save/remember/FootstepSoundData.h"

#include "engine/audio/AudioClip.h"

namespace Ovix
{

namespace
{

using Clips = std::vector<Ref<Engine::AudioClip>>;

// Empty clips are left out, but a "|" still follows every place but the last, as stored games have it.
std::string ClipKeys(const Clips& clips)
{
    // Clips a, none and b give "a||b"; a followed by none gives "a|".
    std::string keys;
    for (std::size_t i = 0; i < clips.size(); ++i)
    {
        if (clips[i])
            keys += AssetLoader::GetAssetInstanceID(clips[i]);
        if (i + 1 < clips.size())
            keys += '|';
    }
    return keys;
}

Clips ClipsOf(std::string_view keys)
{
    Clips clips;
    // An empty text means no clips, and the list it is loaded into becomes empty.
    if (keys.empty())
        return clips;
    // A key for which no clip is found is dropped, so the loaded list can be shorter than the
    // saved one.
    for (const std::string_view key : Text::Split(keys, '|'))
        if (const Ref<Engine::AudioClip> clip = AssetLoader::RetrieveAsset(Ref<Engine::AudioClip>(), key))
            clips.push_back(clip);
    return clips;
}

} // namespace

std::string RememberFootstepSounds::SaveData()
{
    FootstepSoundData data;
    if (const Ref<FootstepSounds> sounds = GetGameObject()->GetComponent<FootstepSounds>())
    {
        data.walkSounds = ClipKeys(sounds->footstepSounds);
        data.runSounds = ClipKeys(sounds->runSounds);
    }
    return WriteRecord(data);
}

void RememberFootstepSounds::LoadData(const std::string& stringData)
{
    const std::optional<FootstepSoundData> data = ReadRecord<FootstepSoundData>(stringData);
    const Ref<FootstepSounds> sounds = GetGameObject()->GetComponent<FootstepSounds>();
    if (!data || !sounds)
        return;
    sounds->footstepSounds = ClipsOf(data->walkSounds);
    sounds->runSounds = ClipsOf(data->runSounds);
}

void RememberFootstepSounds::Describe(TypeBuilder<RememberFootstepSounds>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberFootstepSounds);

} // namespace Ovix
