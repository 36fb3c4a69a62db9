#pragma once

#include "framework/save/remember/Remember.h"

#include "engine/core/Event.h"

namespace Engine
{
class VideoPlayer;
}

namespace Ovix
{

/// Keeps its object's video player's clip, position and whether it plays. A player that is not yet prepared when the
/// state is loaded takes the position and the play state once it is.
class RememberVideoPlayer final : public Remember
{
public:
    bool saveClipAsset = false;
    /// Seconds, for the preparation under way.
    double loadTime = 0;
    bool playAfterLoad = false;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;
    /// Once the player is prepared: the loaded position, then play or pause.
    void OnPrepareVideo(Ref<Engine::VideoPlayer> player);

    static void Describe(TypeBuilder<RememberVideoPlayer>& type);

private:
    void PrepareThenApply(Engine::VideoPlayer& player, double time, bool play);

    /// Held only while a preparation that a load started is under way, so that a later clip on the player keeps its
    /// own position.
    Engine::Subscription preparing;
};

} // namespace Ovix
