/*
 * Checks when the game signs in to its game service and what it does with the answer. Tests queue
 * outcomes in a scripted client, start a run, and then either leave the first scene, which sets
 * off the silent attempt, or call StoreServices directly. The client records each prompt it was
 * asked for, and the log tells how the attempt ended. The preference `gpg_auth.status` carries a
 * cancel or a sign-out into later runs. Follow-up steps may come in a later frame, so tests run
 * frames before they look.
 */
#include "tests/support/PortingTest.h"

#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/services/GameServices.h"
#include "porting/services/StoreServices.h"
#include "porting/services/StoreServices_GooglePlayGames.h"
#include "tests/porting/services/ScriptedGameServices.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Prompt = Engine::SignInPrompt;

/// The game starts on "Main" (build index 0, as a splash would) and goes on to "Harbour".
class GameServiceSignIn : public PortingTest
{
protected:
    // Written before the start, because `LeaveTheFirstScene` loads this scene by its build index
    // 1.
    GameServiceSignIn() { WriteGameScene("Harbour"); }

    ScriptedGameServices& StartOn(std::deque<Engine::SignInStatus> signIns = {})
    {
        // Ending a run resets its client.
        if (IsRunning())
            Stop();
        auto client = std::make_unique<ScriptedGameServices>();
        client->signIns = std::move(signIns);
        // Valid until the run ends, and so is the reference returned below: a test that starts
        // again must use the new one.
        service = client.get();
        Engine::GameServices::SetClient(std::move(client));
        Start();
        // What the start itself logs is dropped here, so that strict matches see only what the
        // test causes.
        Warnings();
        TakeInfos();
        return *service;
    }

    void LeaveTheFirstScene()
    {
        Engine::Scenes::Load(1);
        // The silent attempt has been made once this frame is over.
        RunFrame();
    }

    /// Absent is Ok.
    static int StoredStatus() { return Engine::Preferences::GetInt("gpg_auth.status", 0); }

    ScriptedGameServices* service = nullptr;
};

TEST_F(GameServiceSignIn, TheFirstSceneAfterTheSplashMakesOneSilentAttemptWhichRetriesWithAPromptOnce)
{
    // TIMEOUT answers the silent attempt and INTERNAL_ERROR the one with a prompt.
    StartOn({ScriptedGameServices::Error("TIMEOUT"), ScriptedGameServices::Error("INTERNAL_ERROR")});
    EXPECT_EQ(StoreServices::BackendName(), "GPG");
    EXPECT_EQ(service->activations, 1);
    EXPECT_THAT(service->prompts, IsEmpty());

    LeaveTheFirstScene();
    EXPECT_THAT(service->prompts, ElementsAre(Prompt::NoPrompt));
    EXPECT_THAT(TakeInfos(), Contains(EndsWith("***  StoreServices_GPG: SignIn(noninteractively) failed with error: "
                                               "TIMEOUT; trying to repeat interactively.")));
    // The retry is not made in the frame of the failure: one prompt was recorded until here, and
    // the second needs further frames.
    RunFrames(2);
    EXPECT_THAT(service->prompts, ElementsAre(Prompt::NoPrompt, Prompt::CanPrompt));
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("SignIn(interactively) failed with error: INTERNAL_ERROR")));
    // A plain error is not stored, so it does not hold back the silent attempt of a later run.
    EXPECT_EQ(StoredStatus(), 0);

    // Later scenes make no attempt of their own.
    Engine::Scenes::Load(0);
    RunFrames(4);
    EXPECT_EQ(service->prompts.size(), 2u);
}

TEST_F(GameServiceSignIn, WithoutInternetAFailedSilentAttemptIsNotRepeated)
{
    // No outcomes are queued, so the attempt fails with SIGN_IN_REQUIRED. Offline, that is logged
    // as a final warning, not as an info that promises a repeat.
    StartOn().internet = false;
    LeaveTheFirstScene();
    RunFrames(3);
    EXPECT_THAT(service->prompts, ElementsAre(Prompt::NoPrompt));
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("SignIn(noninteractively) failed with error: SIGN_IN_REQUIRED")));
    EXPECT_FALSE(StoreServices::Authenticated());
}

TEST_F(GameServiceSignIn, TheShippedClientFailsHonestly)
{
    // Started without `SetClient`, so the engine's own client answers, not the scripted one.
    Start();
    Warnings();
    LeaveTheFirstScene();
    RunFrames(3);
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("SignIn(noninteractively) failed with error: NetworkError")));
    // Asking for the screen while signed out starts an attempt with a prompt. Its failure is
    // logged first, then that of the screen.
    StoreServices::ShowAchievementsUI();
    RunFrames(2);
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("SignIn(interactively) failed with error: NetworkError"),
                                        EndsWith("ShowAchievementsUI() failed: not authenticated.")));
    EXPECT_FALSE(StoreServices::Authenticated());
}

TEST_F(GameServiceSignIn, ACancelledPromptOrASignOutStopsTheSilentAttemptsOfLaterRuns)
{
    // `stored` is the number expected in the preference, and `ignored` is how the next run's log
    // line ends.
    struct Case
    {
        Engine::SignInStatus outcome;
        bool signOutAfter;
        int stored;
        std::string ignored;
    };
    // A cancelled prompt stores 1. A success stores nothing to hold later attempts back, but the
    // sign-out after it stores 2.
    for (const Case& c :
         {Case{ScriptedGameServices::Canceled(), false, 1, "ignored(previous attempt was canceled by user)"},
          Case{ScriptedGameServices::Success(), true, 2, "ignored(user signed-off)"}})
    {
        StartOn({c.outcome});
        StoreServices::SignIn(true);
        if (c.signOutAfter)
        {
            EXPECT_TRUE(StoreServices::Authenticated());
            StoreServices::SignOut();
            EXPECT_EQ(service->signOuts, 1);
        }
        EXPECT_EQ(StoredStatus(), c.stored);

        // A success is queued, so the empty list of prompts proves that the client was not asked
        // at all. The explicit call further down then uses up that same success.
        StartOn({ScriptedGameServices::Success()});
        LeaveTheFirstScene();
        EXPECT_THAT(service->prompts, IsEmpty());
        EXPECT_THAT(TakeInfos(), Contains(EndsWith("SignIn(noninteractively) " + c.ignored)));

        // Only an attempt from the menu clears it.
        StoreServices::SignIn(true);
        EXPECT_TRUE(StoreServices::Authenticated());
        EXPECT_EQ(StoredStatus(), 0);
        Engine::Preferences::DeleteKey("gpg_auth.status");
        Stop();
    }
}

TEST_F(GameServiceSignIn, PersistingTheSameStatusAgainWritesNothing)
{
    using Status = StoreServices_GooglePlayGames::AuthStatus;
    StartOn();
    const std::string prefs = Engine::Application::DataPath() + "/preferences.json";
    // The status goes to disk at once, so the file has a version to compare without ending the
    // run.
    StoreServices_GooglePlayGames::PersistentAuthStatus::Set(Status::Canceled);
    const auto written = Engine::Files::Version(prefs);
    ASSERT_TRUE(written);
    StoreServices_GooglePlayGames::PersistentAuthStatus::Set(Status::Canceled);
    EXPECT_EQ(Engine::Files::Version(prefs), written);
    StoreServices_GooglePlayGames::PersistentAuthStatus::Set(Status::Ok);
    // A different status is written. `StoredStatus` gives 0 for Ok whether the key holds 0 or is
    // absent.
    EXPECT_NE(Engine::Files::Version(prefs), written);
    EXPECT_EQ(StoredStatus(), 0);
}

TEST_F(GameServiceSignIn, CallsInTheWrongStateWarnAndStartNothing)
{
    // Holding the answer keeps the attempt open, so that calls made in the middle of it can be
    // tested.
    StartOn({ScriptedGameServices::Success()}).holdSignIn = true;
    StoreServices::SignOut();
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("SignOut() called while not authenticated.")));

    StoreServices::SignIn(true);
    EXPECT_TRUE(StoreServices::Authenticating());
    StoreServices::SignIn(true);
    StoreServices::ShowAchievementsUI();
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("SignIn(interactively) called while authenticating."),
                                        EndsWith("ShowAchievementsUI() called while authenticating.")));
    // The second sign-in and the screen were both turned down before they reached the client.
    EXPECT_EQ(service->prompts.size(), 1u);

    service->AnswerSignIn();
    EXPECT_FALSE(StoreServices::Authenticating());
    StoreServices::SignIn(false);
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("SignIn(noninteractively) called while already authenticated.")));

    // Shutting down does not end the signed-in state, so the next call draws two warnings, one for
    // each condition.
    StoreServices::Backend()->Shutdown();
    StoreServices::SignIn(true);
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("SignIn(interactively) called while not initialized."),
                                        EndsWith("SignIn(interactively) called while already authenticated.")));
}

TEST_F(GameServiceSignIn, TheServicesAchievementsScreenFirstSignsInAndShowsOnlyOnSuccess)
{
    StartOn({ScriptedGameServices::Success()}).holdSignIn = true;
    StoreServices::ShowAchievementsUI();
    EXPECT_THAT(
        TakeInfos(),
        Contains(EndsWith("ShowAchievementsUI() called while not authenticated; starting authentication flow.")));
    EXPECT_THAT(service->prompts, ElementsAre(Prompt::CanPrompt));
    // Frames alone do not bring up the screen; the request waits for the held answer.
    RunFrames(3);
    EXPECT_EQ(service->screensShown, 0);

    service->AnswerSignIn();
    // Gives the waiting request a frame to go on after the answer.
    RunFrame();
    EXPECT_EQ(service->screensShown, 1);
    EXPECT_THAT(TakeInfos(), Contains(EndsWith("ShowAchievementsUI() ok.")));

    // Signed in, it shows at once.
    StoreServices::ShowAchievementsUI();
    EXPECT_EQ(service->screensShown, 2);
    EXPECT_EQ(service->prompts.size(), 1u);
}

TEST_F(GameServiceSignIn, AClientThatAnswersInsideTheCallLeavesNoAttemptRunning)
{
    auto& client = StartOn({ScriptedGameServices::Success()});
    EXPECT_FALSE(client.holdSignIn);
    // The client calls back before `Authenticate` returns. If the attempt were marked as running
    // only after that call, `Authenticating` would stay true with no answer left to end it.
    StoreServices::SignIn(true);
    EXPECT_FALSE(StoreServices::Authenticating());
    EXPECT_TRUE(StoreServices::Authenticated());
    EXPECT_THAT(TakeInfos(), Contains(EndsWith("SignIn(interactively) ok.")));
    // The cast relies on the backend being the one named "GPG", which the first test checks.
    auto* backend = static_cast<StoreServices_GooglePlayGames*>(StoreServices::Backend());
    EXPECT_EQ(backend->AuthCount(), 1);
}

} // namespace
} // namespace Kestrum
