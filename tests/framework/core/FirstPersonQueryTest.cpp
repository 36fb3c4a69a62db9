/*
 * Checks that the settings judge first person by what the main camera looks through, not just by
 * the movement method. The fixture writes a player whose child Head carries a first-person camera,
 * names that player in the settings and only then starts the game. The test then moves the main
 * camera to the head, gives the player another head, and moves the camera after it.
 */
#include "framework/camera/FirstPersonCamera.h"
#include "framework/camera/GameCamera.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace
{

/// A point-and-click game whose player has a first-person head, and a scene camera beside it.
class FirstPersonQuery : public GameTest
{
protected:
    FirstPersonQuery()
    {
        WriteContent("templates/Hero.json", R"({"name": "Hero", "components": [{"type": "Player"}],
            "children": [{"name": "Head", "position": [0, 1.6, 0],
                          "components": [{"type": "Camera"}, {"type": "FirstPersonCamera"}]}]})");
        PatchManager("SettingsManager", R"({"player": "templates/Hero.json"})");
        WriteGameScene("Main", R"({"name": "Eye", "components": [{"type": "Camera"},
            {"type": "GameCamera", "targetIsPlayer": false}]})");
        Start();
        TakeWarnings();
        player = VaraZirizev::GetPlayer();
        mainCamera = VaraZirizev::GetMainCamera();
    }

    Ref<Player> player;
    Ref<MainCamera> mainCamera;
};

} // namespace

TEST_F(FirstPersonQuery, TheGameIsInFirstPersonWhileTheMainCameraLooksThroughThePlayersHead)
{
    ASSERT_TRUE(player);
    ASSERT_TRUE(mainCamera);
    const Ref<SettingsManager> settings = GetSettings();
    ASSERT_NE(settings->movementMethod, MovementMethod::FirstPerson);
    EXPECT_FALSE(settings->IsInFirstPerson());

    mainCamera->SetFirstPerson();
    EXPECT_TRUE(settings->IsInFirstPerson()) << "the player's own head";

    // A head set by script decides, whatever camera component the player carries.
    const Ref<GameCamera> eye = Engine::FindObjectOfType<GameCamera>();
    ASSERT_TRUE(eye);
    // The player's head is now Eye, but the main camera is still at Head. The two differ, so the
    // answer is no until SetGameCamera brings them together.
    player->SetFirstPersonCamera(eye->GetTransform());
    EXPECT_FALSE(settings->IsInFirstPerson()) << "the main camera still looks through the old head";
    mainCamera->SetGameCamera(eye);
    EXPECT_TRUE(settings->IsInFirstPerson()) << "the scripted head is the main camera's";
}
