#pragma once

#include "framework/actionlists/Action.h"

#include "engine/core/Event.h"

namespace Engine
{
class VideoClip;
class VideoPlayer;
} // namespace Engine

namespace Ovix
{

enum class MovieClipType
{
    /// The file `filePath`, over the whole window on black.
    FullScreen = 0,
    /// A video on a material, which a video player shows as the video-player kind does.
    OnMaterial = 1,
    VideoPlayer = 2,
};

enum class MovieMaterialMethod
{
    PlayMovie = 0,
    PauseMovie = 1,
    StopMovie = 2,
};

/// "Play movie clip": plays, prepares, pauses or stops a scene's video player, or plays a movie over the whole window,
/// and may hold the list until it ends or the player skips it.
class ActionMovie : public Action
{
public:
    MovieClipType movieClipType = MovieClipType::FullScreen;
    MovieMaterialMethod movieMaterialMethod = MovieMaterialMethod::PlayMovie;
    Ref<Engine::VideoPlayer> videoPlayer;
    int videoPlayerParameterID = -1;
    bool prepareOnly = false;
    bool pauseWithGame = false;
    Ref<Engine::VideoClip> newClip;
    /// Whether this action paused the video because the game paused.
    bool isPaused = false;
    /// The full-screen movie, as a path in the content.
    std::string filePath;
    /// The input that skips the movie; for a full-screen movie "EndCutscene" when empty.
    std::string skipKey;
    bool canSkip = false;

    ActionMovie();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionMovie> CreateNew_Play(Ref<Engine::VideoPlayer> videoPlayer, bool waitUntilFinish,
                                                       bool pauseWhenGameDoes = false,
                                                       const std::string& inputButtonToSkip = "");
    static std::shared_ptr<ActionMovie> CreateNew_Prepare(Ref<Engine::VideoPlayer> videoPlayer);
    static std::shared_ptr<ActionMovie> CreateNew_Stop(Ref<Engine::VideoPlayer> videoPlayer, bool pauseOnly = false);

    static void Describe(TypeBuilder<ActionMovie>& type);

private:
    float RunVideoPlayer();
    float RunFullScreen();
    /// −1 while the movie plays or the game holds it paused; 0, having stopped it, once the player skips it.
    float WaitForMovie(Engine::VideoPlayer& player);
    /// Gives the player input the skip key, when the movie may be skipped.
    void OfferSkip(const std::string& key);
    bool WasSkipped() const;
    void FollowGamePause();
    void OnGameState();
    void EndFullScreen();

    Ref<Engine::VideoPlayer> runtimeVideoPlayer;
    Ref<GameObject> fullScreenMovie;
    std::string offeredSkipKey;
    Engine::Subscription gamePause;
};

} // namespace Ovix
