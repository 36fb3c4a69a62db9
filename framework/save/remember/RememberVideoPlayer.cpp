/*
 * Saves a video player's position, play state and optionally its clip, and restores them at once
 * or after preparation. On the delayed path LoadData calls PrepareThenApply, which keeps the time
 * and the play choice in fields, and OnPrepareVideo applies them once the player reports that it
 * is prepared.
 */
#include "framework/save/remember/RememberVideoPlayer.h"

#include "framework/core/AssetLoader.h"
#include "framework/save/remember/VideoPlayerData.h"

#include "engine/render/VideoPlayer.h"

namespace Ovix
{

std::string RememberVideoPlayer::SaveData()
{
    VideoPlayerData data;
    if (const Ref<Engine::VideoPlayer> player = GetGameObject()->GetComponent<Engine::VideoPlayer>())
    {
        data.isPlaying = player->IsPlaying();
        data.currentFrame = player->Frame();
        data.currentTime = player->Time();
        if (saveClipAsset && player->clip)
            data.clipAssetID = AssetLoader::GetAssetInstanceID(player->clip);
    }
    return WriteRecord(data);
}

void RememberVideoPlayer::LoadData(const std::string& stringData)
{
    const std::optional<VideoPlayerData> data = ReadRecord<VideoPlayerData>(stringData);
    const Ref<Engine::VideoPlayer> player = GetGameObject()->GetComponent<Engine::VideoPlayer>();
    if (!data || !player)
        return;
    // The clip goes in first, since the time and any preparation that follow are meant for it.
    if (saveClipAsset)
        player->clip = AssetLoader::RetrieveAsset(player->clip, data->clipAssetID);
    player->SetTime(data->currentTime);

    // A video saved while not playing is stopped if its time was 0, but one saved at 12.5 seconds
    // is paused there, after a preparation if it needs one.
    if (data->isPlaying)
    {
        if (player->IsPrepared())
            player->Play();
        else
            PrepareThenApply(*player, data->currentTime, true);
    }
    else if (data->currentTime <= 0)
        player->Stop();
    else if (player->IsPrepared())
        player->Pause();
    else
        PrepareThenApply(*player, data->currentTime, false);
}

void RememberVideoPlayer::PrepareThenApply(Engine::VideoPlayer& player, double time, bool play)
{
    // Both fields are set before Prepare because the callback reads them. A second load before the
    // callback overwrites them, so the latest load wins.
    playAfterLoad = play;
    loadTime = time;
    // One subscription, however many loads come before the player is prepared.
    preparing = player.prepareCompleted.Subscribe(this, &RememberVideoPlayer::OnPrepareVideo);
    player.Prepare();
}

void RememberVideoPlayer::OnPrepareVideo(Ref<Engine::VideoPlayer> player)
{
    // Done with: a later preparation of this player is none of the load's business.
    preparing = {};
    if (!player)
        return;
    // The time is given again because LoadData set it while the player was still unprepared.
    player->SetTime(loadTime);
    if (playAfterLoad)
        player->Play();
    else
        player->Pause();
}

void RememberVideoPlayer::Describe(TypeBuilder<RememberVideoPlayer>& type)
{
    type.Base<Remember>().Field("saveClipAsset", &RememberVideoPlayer::saveClipAsset);
}
ENGINE_REGISTER(RememberVideoPlayer);

} // namespace Ovix
