/*
 * Starts a video and then watches it through repeated calls to Run: the first call sets isRunning
 * and returns defaultPauseTime, later calls go to WaitForMovie, and a return of 0 lets the list go
 * on. AssignValues must come before Run when a scene's video player is used, because it fills
 * runtimeVideoPlayer. A full-screen movie instead gets a game object of its own, made in
 * RunFullScreen and destroyed in EndFullScreen. Skipping works through a key shared with the
 * player input, and pausing through an event subscription whose handler sets isPaused, which the
 * waiting code reads.
 */
#include "framework/actions/object/ActionMovie.h"

#include "framework/core/EventManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

#include "engine/assets/Assets.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/GameObject.h"

namespace Ovix
{

namespace
{

/// What skips a full-screen movie when the action names no input of its own.
constexpr std::string_view fullScreenSkipKey = "EndCutscene";

} // namespace

ActionMovie::ActionMovie()
    : Action(ActionCategory::Engine, "Play movie clip",
             "Plays, prepares, pauses or stops a video player, or plays a movie over the whole screen.")
{}

void ActionMovie::AssignValues(const ParameterList* parameters)
{
    // The 0 stands where other actions pass a constantID field; this action has no such field.
    runtimeVideoPlayer = AssignFile<Engine::VideoPlayer>(parameters, videoPlayerParameterID, 0, videoPlayer);
}

float ActionMovie::Run()
{
    // OnMaterial has no branch of its own, so it takes the video-player path along with
    // VideoPlayer.
    if (movieClipType == MovieClipType::FullScreen)
        return RunFullScreen();
    return RunVideoPlayer();
}

float ActionMovie::RunVideoPlayer()
{
    if (!runtimeVideoPlayer)
    {
        // Clears the waiting state too, so a player that vanishes during the wait ends it instead
        // of leaving the action marked as running.
        isRunning = false;
        LogWarning("Cannot play video - no Video Player found!");
        return 0;
    }
    Engine::VideoPlayer& player = *runtimeVideoPlayer;
    // A later call only polls. Falling through to the switch would prepare and play the video
    // again on each call.
    if (isRunning)
        return WaitForMovie(player);

    switch (movieMaterialMethod)
    {
    case MovieMaterialMethod::PlayMovie:
        // The clip is swapped before Prepare, so that what gets prepared is the new clip. Without
        // a newClip the player keeps the one it has.
        if (newClip)
            player.clip = newClip;
        player.Prepare();
        if (prepareOnly)
            return 0;
        player.Play();
        if (canSkip && !skipKey.empty())
            OfferSkip(skipKey);
        if (pauseWithGame)
            FollowGamePause();
        if (!willWait)
            return 0;
        // A looping video has no end to wait for, so the list goes on at once while the video
        // keeps playing.
        if (player.isLooping)
        {
            LogWarning("Cannot wait for " + std::string(player.GetGameObject()->Name()) +
                       " to finish because it is looping!");
            return 0;
        }
        isRunning = true;
        return defaultPauseTime;
    case MovieMaterialMethod::PauseMovie: player.Pause(); return 0;
    case MovieMaterialMethod::StopMovie: player.Stop(); return 0;
    }
    return 0;
}

// Always waits once a movie has started: neither willWait nor movieMaterialMethod is looked at
// here.
float ActionMovie::RunFullScreen()
{
    if (isRunning)
    {
        // The movie object may be gone by the time of a later call; the wait then ends without
        // touching it.
        if (!fullScreenMovie)
        {
            isRunning = false;
            return 0;
        }
        const float waiting = WaitForMovie(*fullScreenMovie->GetComponent<Engine::VideoPlayer>());
        // WaitForMovie gives 0 both for a skip and for a natural end, so this one test cleans up
        // after either.
        if (waiting == 0)
            EndFullScreen();
        return waiting;
    }

    // The path is the content's: the store refuses one that leads outside it, and reports a missing file.
    const Ref<Engine::VideoClip> clip =
        filePath.empty() ? Ref<Engine::VideoClip>() : Engine::Assets::Load<Engine::VideoClip>(filePath);
    if (!clip)
    {
        LogWarning("Cannot play the movie \"" + filePath + "\": no video there");
        return 0;
    }
    // Kept in a member because later calls poll this object's player and EndFullScreen has to
    // destroy it.
    fullScreenMovie = GameObject::Create("FullScreenMovie");
    fullScreenMovie->AddComponent<Engine::VideoPlayer>([&](Engine::VideoPlayer& added) {
        added.clip = clip;
        added.renderMode = Engine::VideoRenderMode::Window;
    });
    // Unlike the video-player path, an empty skipKey still allows skipping here: with canSkip true
    // and skipKey "", the key offered is "EndCutscene".
    if (canSkip)
        OfferSkip(skipKey.empty() ? std::string(fullScreenSkipKey) : skipKey);
    if (pauseWithGame)
        FollowGamePause();
    isRunning = true;
    return defaultPauseTime;
}

float ActionMovie::WaitForMovie(Engine::VideoPlayer& player)
{
    // Tested before the playing state, so that a skip counts even while the game holds the movie
    // paused.
    if (WasSkipped())
    {
        player.Stop();
        isRunning = false;
        return 0;
    }
    // isPaused covers a video that OnGameState has paused: it is not playing, yet it has not
    // ended. Without this test, pausing the game would end the wait.
    if (player.IsPlaying() || isPaused)
        return defaultPauseTime;
    isRunning = false;
    // The movie has ended by itself, so later game state changes no longer concern this action.
    gamePause = {};
    return 0;
}

// Also remembers the key in offeredSkipKey, which lets WasSkipped tell a key that was pressed from
// one that was never offered.
void ActionMovie::OfferSkip(const std::string& key)
{
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->skipMovieKey = key;
    offeredSkipKey = key;
}

bool ActionMovie::WasSkipped() const
{
    // With nothing offered, an empty skipMovieKey means nothing and must not count as a press.
    // After offering "EndCutscene", finding skipMovieKey empty does mean a skip.
    if (offeredSkipKey.empty())
        return false;
    // The player input clears the key when it is pressed.
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    return playerInput && playerInput->skipMovieKey.empty();
}

// Resets isPaused first, so that a pause left from an earlier run cannot make WaitForMovie wait on
// a video that has ended. The handler captures this, so it may run only while the action exists.
void ActionMovie::FollowGamePause()
{
    isPaused = false;
    gamePause = EventManager::OnEnterGameState.Subscribe([this] { OnGameState(); });
}

// Runs on entering a game state and compares the game's pause with the video's. Only a video that
// this handler paused is resumed: one that was already stopped when the game paused leaves
// isPaused false and stays stopped.
void ActionMovie::OnGameState()
{
    const Ref<Engine::VideoPlayer> player =
        movieClipType == MovieClipType::FullScreen
            ? (fullScreenMovie ? fullScreenMovie->GetComponent<Engine::VideoPlayer>() : Ref<Engine::VideoPlayer>())
            : runtimeVideoPlayer;
    if (!player)
        return;
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    // Without a state handler the game counts as not paused.
    const bool gamePaused = stateHandler && stateHandler->IsPaused();
    if (gamePaused && player->IsPlaying())
    {
        player->Pause();
        isPaused = true;
    }
    else if (!gamePaused && isPaused)
    {
        player->Play();
        isPaused = false;
    }
}

// Drops the subscription before the object goes, and clears the reference so that a second call
// does nothing harmful and the next run starts afresh.
void ActionMovie::EndFullScreen()
{
    gamePause = {};
    isPaused = false;
    if (fullScreenMovie)
        Engine::Destroy(fullScreenMovie);
    fullScreenMovie = {};
}

// Brings the action to its end without waiting. A full-screen movie is removed, a prepare-only
// action still prepares its player, and a looping video is left alone because it has no end to
// jump to.
void ActionMovie::Skip()
{
    isRunning = false;
    if (movieClipType == MovieClipType::FullScreen)
    {
        EndFullScreen();
        return;
    }
    if (!runtimeVideoPlayer)
        return;
    if (prepareOnly)
        runtimeVideoPlayer->Prepare();
    else if (!runtimeVideoPlayer->isLooping)
        runtimeVideoPlayer->Stop();
}

std::shared_ptr<ActionMovie> ActionMovie::CreateNew_Play(Ref<Engine::VideoPlayer> videoPlayer, bool waitUntilFinish,
                                                         bool pauseWhenGameDoes, const std::string& inputButtonToSkip)
{
    auto action = std::make_shared<ActionMovie>();
    // Has to be set, since the default is FullScreen, which would ignore the video player given
    // here.
    action->movieClipType = MovieClipType::VideoPlayer;
    action->videoPlayer = videoPlayer;
    action->willWait = waitUntilFinish;
    action->pauseWithGame = pauseWhenGameDoes;
    action->skipKey = inputButtonToSkip;
    // The key alone decides: "" gives an unskippable movie, any other name a skippable one.
    action->canSkip = !inputButtonToSkip.empty();
    return action;
}

std::shared_ptr<ActionMovie> ActionMovie::CreateNew_Prepare(Ref<Engine::VideoPlayer> videoPlayer)
{
    auto action = std::make_shared<ActionMovie>();
    action->movieClipType = MovieClipType::VideoPlayer;
    action->videoPlayer = videoPlayer;
    // movieMaterialMethod stays PlayMovie, the case in which Run looks at prepareOnly and returns
    // before Play.
    action->prepareOnly = true;
    return action;
}

std::shared_ptr<ActionMovie> ActionMovie::CreateNew_Stop(Ref<Engine::VideoPlayer> videoPlayer, bool pauseOnly)
{
    auto action = std::make_shared<ActionMovie>();
    action->movieClipType = MovieClipType::VideoPlayer;
    action->videoPlayer = videoPlayer;
    action->movieMaterialMethod = pauseOnly ? MovieMaterialMethod::PauseMovie : MovieMaterialMethod::StopMovie;
    return action;
}

// Leaves out the runtime player, the full-screen object, the offered key and the subscription,
// which are working state filled in while the action runs.
void ActionMovie::Describe(TypeBuilder<ActionMovie>& type)
{
    type.Base<Action>()
        .Field("movieClipType", &ActionMovie::movieClipType)
        .Field("movieMaterialMethod", &ActionMovie::movieMaterialMethod)
        .Field("videoPlayer", &ActionMovie::videoPlayer)
        .Field("videoPlayerParameterID", &ActionMovie::videoPlayerParameterID)
        .Field("prepareOnly", &ActionMovie::prepareOnly)
        .Field("pauseWithGame", &ActionMovie::pauseWithGame)
        .Field("newClip", &ActionMovie::newClip)
        .Field("isPaused", &ActionMovie::isPaused)
        .Field("filePath", &ActionMovie::filePath)
        .Field("skipKey", &ActionMovie::skipKey)
        .Field("canSkip", &ActionMovie::canSkip);
}
ENGINE_REGISTER(ActionMovie);

} // namespace Ovix
