/*
 * Tests what a scene's settings decide during play: where the player enters, whether the scene's
 * or the game's perspective and vertical reduction apply, and how the default sound treats a clip.
 * Scenes, settings and content are written first and read by Start. After that the tests change
 * fields on the live settings object, or the scene changer's record of the previous scene, and ask
 * the same questions again.
 */
#include "framework/core/SceneSettings.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "framework/audio/Sound.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerStart.h"
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::StartsWith;

namespace
{

class SceneSettingsTest : public GameTest
{
protected:
    // Only patches the settings and leaves Start to the tests, as they have scenes and content of
    // their own to write before it.
    void SetUp() override { PatchManager("SettingsManager", R"({"movementMethod": "None"})"); }
};

} // namespace

TEST_F(SceneSettingsTest, ThePlayerEntersAtTheStartForWhereItCameFrom_ElseAtTheDefault)
{
    WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "Player"}]})");
    // Main has build index 0 and B has 1. FromA therefore serves arrivals from Main, while
    // Default's -1 matches neither index and is reached through defaultPlayerStart.
    WriteGameScene(
        "B",
        R"({"name": "Default", "position": [0, 0], "components": [{"type": "PlayerStart", "previousScene": -1}]},
                      {"name": "FromA", "position": [4, 1], "components": [{"type": "PlayerStart", "previousScene": 0}]})",
        R"("defaultPlayerStart": "Default")");
    Start();
    const Ref<Player> hero = VaraZirizev::GetPlayer();
    ASSERT_TRUE(hero);

    int starts = 0;
    // Subscribed after Start, so Main's own start is not counted and the first count belongs to B.
    const Engine::Subscription watching = EventManager::OnStartScene.Subscribe([&] { ++starts; });
    ASSERT_TRUE(VaraZirizev::GetSceneChanger()->ChangeScene(1, false));
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Active()->BuildIndex() == 1; }));
    EXPECT_THAT(hero->GetTransform()->Position(), IsNear(Vector3(4, 1, 0)));
    EXPECT_EQ(starts, 1);

    // The last argument has B loaded again although it is already active. The previous scene is
    // then B itself, index 1, which neither start names, so the hero lands at the default.
    ASSERT_TRUE(VaraZirizev::GetSceneChanger()->ChangeScene(1, false, true));
    // Waits for the second start event, because the active build index is 1 both before and after
    // the reload and would end the wait at once.
    ASSERT_TRUE(RunUntil([&] { return starts == 2; }));
    EXPECT_THAT(hero->GetTransform()->Position(), IsNear(Vector3(0, 0, 0))) << "no start is for arrivals from B";
    EXPECT_EQ(starts, 2);
}

TEST_F(SceneSettingsTest, AStartChosenByNameMatchesThatScene_AndAnEmptyNameNothing)
{
    WriteGameScene("Main", R"({"name": "ByName", "components": [{"type": "PlayerStart", "chooseSceneBy": "Name",
                                 "previousSceneName": "Harbour"}]},
                              {"name": "NoName", "components": [{"type": "PlayerStart", "chooseSceneBy": "Name"}]})");
    WriteGameScene("Harbour");
    Start();
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();

    // Index 1 is Harbour, the second scene written. ByName matches through that scene's name;
    // NoName has no name to compare and must not match by accident.
    sceneChanger->previousGlobalSceneIndex = 1;
    EXPECT_TRUE(Find<PlayerStart>("ByName")->MatchesPreviousScene(0));
    EXPECT_FALSE(Find<PlayerStart>("NoName")->MatchesPreviousScene(0));
    EXPECT_EQ(GetSceneSettings()->GetPlayerStart(0), Find<PlayerStart>("ByName"));
    // Index 0 is Main, which no start names. Without a default to fall back on, the lookup returns
    // an empty handle that callers have to expect.
    sceneChanger->previousGlobalSceneIndex = 0;
    EXPECT_FALSE(GetSceneSettings()->GetPlayerStart(0)) << "no default start is set";
}

TEST_F(SceneSettingsTest, APlayerWithoutAStartIsWarnedOf)
{
    WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "Player"}]})");
    Start();
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("No default PlayerStart was found.  The Player and camera may "
                                                       "not be set up correctly until one is defined in the Scene "
                                                       "Manager.")));
}

TEST_F(SceneSettingsTest, TheScenesPerspectiveOverridesTheSettingsOnlyWhenItDiffers)
{
    PatchManager("SettingsManager", R"({"cameraPerspective": "TwoD", "movingTurning": "Engine2D"})");
    Start();
    const Ref<SceneSettings> scene = GetSceneSettings();

    // The first three fields are written to the scene, and the rest are the answers expected once
    // they are set.
    struct Case
    {
        bool overrides;
        CameraPerspective perspective;
        MovingTurning plane;
        bool differs;
        bool engine2D, topDown, screenSpace;
    };
    // The settings hold TwoD with Engine2D. In the first row the flag is off, so the scene's
    // ThreeD and TopDown are ignored; in the second it is on but repeats the settings, so nothing
    // differs. The next two rows change only the plane and the last only the perspective. Screen
    // space holds for Engine2D as well as for ScreenSpace, and under ThreeD all three answers are
    // false although the plane still says Engine2D.
    for (const Case& test : {
             Case{false, CameraPerspective::ThreeD, MovingTurning::TopDown, false, true, false, true},
             Case{true, CameraPerspective::TwoD, MovingTurning::Engine2D, false, true, false, true},
             Case{true, CameraPerspective::TwoD, MovingTurning::TopDown, true, false, true, false},
             Case{true, CameraPerspective::TwoD, MovingTurning::ScreenSpace, true, false, false, true},
             Case{true, CameraPerspective::ThreeD, MovingTurning::Engine2D, true, false, false, false},
         })
    {
        scene->overrideCameraPerspective = test.overrides;
        scene->cameraPerspective = test.perspective;
        scene->movingTurning = test.plane;
        EXPECT_EQ(scene->OverridesCameraPerspective(), test.differs);
        EXPECT_EQ(SceneSettings::GetCameraPerspective(), test.overrides ? test.perspective : CameraPerspective::TwoD)
            << "the flag alone decides whose perspective it is";
        EXPECT_EQ(SceneSettings::IsEngine2D(), test.engine2D);
        EXPECT_EQ(SceneSettings::IsTopDown(), test.topDown);
        EXPECT_EQ(SceneSettings::ActInScreenSpace(), test.screenSpace);
    }
}

TEST_F(SceneSettingsTest, TheVerticalReductionFactorIsTheScenesOnlyWhenItOverrides)
{
    PatchManager("SettingsManager", R"({"verticalReductionFactor": 0.5})");
    // The scene holds 0.25 from the beginning, yet the settings' 0.5 applies until the override
    // flag is set. Both values are exact in binary, so they can be compared without a tolerance.
    WriteGameScene("Main", {}, R"("verticalReductionFactor": 0.25)");
    Start();
    EXPECT_EQ(GetSceneSettings()->GetVerticalReductionFactor(), 0.5f);
    GetSceneSettings()->overrideVerticalReductionFactor = true;
    EXPECT_EQ(GetSceneSettings()->GetVerticalReductionFactor(), 0.25f);
}

TEST_F(SceneSettingsTest, TheDefaultSoundPlaysOneShotsOverItsClip_AndDoesNotRestartAClipOnRequest)
{
    CopyContent("sample/sound");
    // With playOnAwake off the source stays silent until the test plays something, so its time
    // starts from nothing.
    WriteGameScene("Main", R"({"name": "Speaker", "components": [{"type": "AudioSource", "playOnAwake": false},
                                                               {"type": "Sound"}]})",
                   R"("defaultSound": "Speaker")");
    Start();
    const Ref<Engine::AudioClip> tune = Engine::Assets::Load<Engine::AudioClip>("harbour-tune.ogg");
    const Ref<Engine::AudioSource> source = Find<Engine::AudioSource>("Speaker");
    const Ref<SceneSettings> scene = GetSceneSettings();

    // With the last argument true the clip plays on the source itself, and asking for it again
    // leaves it running. With false, as further down, the clip sounds as a one-shot beside it.
    scene->PlayDefaultSound(tune, false, true);
    // The frames move the play position away from zero; without them a restart could not be told
    // from a clip that played on.
    RunFrames(30);
    const float playedFor = source->Time();
    EXPECT_GT(playedFor, 0);
    scene->PlayDefaultSound(tune, false, true);
    EXPECT_GE(source->Time(), playedFor) << "the clip that plays was not restarted";

    scene->PlayDefaultSound(tune, false, false);
    EXPECT_TRUE(source->IsPlaying()) << "a one-shot neither replaces nor stops the clip";
    EXPECT_GE(source->Time(), playedFor);

    // While the game is paused the sound refuses the one-shot, with a warning that names both the
    // clip and the sound.
    GetStateHandler()->SetEnforcePauseMode(true);
    scene->PlayDefaultSound(tune, false, false);
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Cannot play audio 'harbour-tune' on Sound 'Speaker' while the "
                                                       "game is paused")));

    // An empty clip has no name to report, so no refusal is logged for it even though the game is
    // still paused.
    scene->PlayDefaultSound({}, false, false);
    EXPECT_THAT(TakeInfos(), testing::Not(testing::Contains(StartsWith("Cannot play audio"))));
}

TEST_F(SceneSettingsTest, WithoutADefaultSoundAClipIsRefusedWithAMessage)
{
    CopyContent("sample/sound");
    Start();
    // No default sound is set in this scene. The refusal is an info rather than a warning, and
    // Contains lets other infos stand beside it.
    GetSceneSettings()->PlayDefaultSound(Engine::Assets::Load<Engine::AudioClip>("harbour-tune.ogg"), false, false);
    EXPECT_THAT(TakeInfos(), testing::Contains(StartsWith("Cannot play audio 'harbour-tune' since no Default Sound is "
                                                          "defined in the scene - please assign one in the Scene "
                                                          "Manager.")));
}
