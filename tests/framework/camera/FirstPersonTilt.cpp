#include "framework/camera/FirstPersonCamera.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::HasSubstr;

namespace
{

/// A first-person player whose head camera sits 1.6 units up.
class FirstPersonTilt : public GameTest
{
protected:
    void StartWith(bool withHead)
    {
        const std::string head = withHead ? R"(, "children": [{"name": "Head", "position": [0, 1.6, 0],
                         "components": [{"type": "Camera"}, {"type": "FirstPersonCamera"}]}])"
                                          : "";
        WriteContent("templates/Hero.json",
                     R"({"name": "Hero", "components": [{"type": "Player", "animationEngine": "Legacy"}])" + head +
                         "}");
        PatchManager("SettingsManager", R"({"player": "templates/Hero.json", "movementMethod": "FirstPerson"})");
        WriteGameScene("Main");
        Start();
        player = VaraZirizev::GetPlayer();
    }

    Ref<Player> player;
};

} // namespace

TEST_F(FirstPersonTilt, TheHeadTiltsWithinItsLimitsAndLooksAtAPoint)
{
    StartWith(true);
    TakeWarnings();
    const Ref<FirstPersonCamera> head = player->FirstPersonCameraComponent();
    ASSERT_TRUE(head);
    EXPECT_EQ(player->FirstPersonCamera(), head->GetTransform());
    EXPECT_FALSE(player->IsTilting());
    VaraZirizev::GetMainCamera()->SetFirstPerson();
    EXPECT_EQ(VaraZirizev::GetMainCamera()->attachedCamera(), Ref<_Camera>(head))
        << "in first person the head is the game camera";
    EXPECT_TRUE(GetSettings()->IsInFirstPerson());

    player->SetTilt(80, true);
    RunFrame();
    EXPECT_FLOAT_EQ(player->GetTilt(), 60) << "held at the limit";
    EXPECT_FLOAT_EQ(head->GetTargetTilt(), 80);
    EXPECT_NEAR(head->GetTransform()->LocalEulerAngles().x, 60, 1e-3f);

    head->SetPitch(0, true);
    head->IncreasePitch(0.5f);
    EXPECT_FLOAT_EQ(player->GetTilt(), 7.5f);
    EXPECT_FLOAT_EQ(head->GetTargetTilt(), 7.5f);

    // A point as far ahead as it is below the head: 45 degrees down.
    player->SetTilt(head->GetTransform()->Position() + Vector3(0, -2, 2), true);
    EXPECT_NEAR(head->GetTargetTilt(), 45, 1e-3f);
    player->SetTilt(head->GetTransform()->Position() + Vector3(0, 2, 2), false);
    EXPECT_NEAR(head->GetTargetTilt(), -45, 1e-3f);
}

TEST_F(FirstPersonTilt, APlayerWithoutAHeadCameraIsWarnedOfAndNeverTilts)
{
    StartWith(false);
    EXPECT_THAT(TakeWarnings(),
                testing::Contains(HasSubstr("Could not find a FirstPersonCamera script on the Player")));
    player->SetTilt(30, true);
    EXPECT_FALSE(player->IsTilting());
    EXPECT_EQ(player->GetTilt(), 0);
}
