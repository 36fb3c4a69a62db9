/*
 * Plays the sample through the framework without a screen, mostly by touch, and checks what a
 * player would notice: fades, speech, walking, drawing order, room changes and a timeline
 * cutscene. Each test copies the sample, starts it and lets the opening cutscene finish before it
 * goes further, since that cutscene holds gameplay. Taps are only queued, so frames must run
 * before their effect can be checked. Conditions handed to RunUntil often also count or measure
 * while they wait, which lets a test judge the whole way and not just its end. Each test closes by
 * checking that no warnings were logged.
 */
#include "framework/actionlists/ActionListManager.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/FollowSortingMap.h"
#include "framework/characters/Marker.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Speech.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"
#include "tests/sample/SampleContent.h"
#include "tests/support/EngineTest.h"

#include "engine/animation/Animator.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/timeline/Director.h"

namespace
{

using SampleFramework = EngineTest;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST_F(SampleFramework, TheHarbourComesUpThroughTheFrameworkAndRunsItsStartCutscene)
{
    CopySampleFromTheHarbour(*this);
    Start();

    ASSERT_TRUE(Ovix::VaraZirizev::GetStateHandler());
    EXPECT_EQ(Ovix::VaraZirizev::PersistentEngine()->Name(), "PersistentEngine");
    EXPECT_TRUE(Ovix::VaraZirizev::GetStateHandler()->CanRun());
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Dusk falls over the harbour.")));
    EXPECT_EQ(Ovix::VaraZirizev::GetStateHandler()->GetGameState(), Ovix::GameState::Cutscene)
        << "the start cutscene holds gameplay while it waits";

    // The two waits bracket the cutscene's pause: the second message must still be missing after
    // 0.5 and be there by 1.1.
    RunFor(0.5f);
    EXPECT_THAT(TakeInfos(), Not(Contains(HasSubstr("The lamps are lit."))));
    RunFor(0.6f);
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("The lamps are lit.")));

    // Night falls: the view darkens, then clears while the narrator speaks.
    const Engine::Ref<Ovix::MainCamera> camera = Ovix::VaraZirizev::GetMainCamera();
    ASSERT_TRUE(camera);
    RunFor(0.25f);
    // Bounds on both sides show a fade under way; an alpha of 0 or 1 would mean that it hadn't
    // begun or had jumped to its end.
    EXPECT_GT(camera->GetFadeAlpha(), 0.2f) << "darkening";
    EXPECT_LT(camera->GetFadeAlpha(), 0.9f);
    RunFor(0.4f);
    EXPECT_GT(camera->GetFadeAlpha(), 0.5f) << "the fade-in has begun from the covered view";
    EXPECT_LT(camera->GetFadeAlpha(), 1);
    const std::shared_ptr<Ovix::Speech> line = Ovix::VaraZirizev::GetDialog()->GetLatestSpeech();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isAlive);
    EXPECT_EQ(line->SpeakerName(), "Narrator");
    EXPECT_EQ(line->FullText(), "Night settles on the harbour, and the gulls go quiet.");
    EXPECT_EQ(Ovix::VaraZirizev::GetStateHandler()->GetGameState(), Ovix::GameState::Cutscene)
        << "the narration holds the cutscene";

    EXPECT_TRUE(RunUntil([] { return !Ovix::VaraZirizev::GetDialog()->IsAnySpeechPlaying(); }));
    // The end of the speech isn't yet the end of the cutscene, so a few frames pass before the
    // fade and the state are checked.
    RunFrames(2);
    EXPECT_FLOAT_EQ(camera->GetFadeAlpha(), 0);
    EXPECT_EQ(Ovix::VaraZirizev::GetStateHandler()->GetGameState(), Ovix::GameState::Normal);
    EXPECT_TRUE(Ovix::SaveSystem::DoesSaveExist(0)) << "nightfall is followed by the autosave";
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

/// A finger pressed and lifted in one poll at a world point, as the main camera shows it.
void TapAt(Engine::HeadlessPlatform& device, Engine::Vector2 world)
{
    // Projected once, through the camera as it stands now, so press and lift share one screen
    // point. The tap takes effect only when the caller next runs frames; a camera that moves
    // before then would put another world point under it.
    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(Engine::Vector3(world, 0));
    for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended})
        device.Inject({.kind = Engine::DeviceEvent::Kind::Touch,
                       .position = Engine::Vector2(screen),
                       .finger = 1,
                       .phase = phase});
}

TEST_F(SampleFramework, ATapWalksTheSailorAlongThePierAndATapOnTheLighthouseSendsHimThereToSpeak)
{
    CopySampleFromTheHarbour(*this);
    Start();
    const Engine::Ref<Ovix::Player> sailor = Ovix::VaraZirizev::GetPlayer();
    ASSERT_TRUE(sailor);
    EXPECT_NEAR(sailor->GetTransform()->Position().x, -5, 1e-3f) << "he starts at the pier's end";
    // Fetches the handler anew on each call instead of keeping a reference to it.
    const auto state = [] { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); };
    ASSERT_TRUE(RunUntil([&] { return state() == Ovix::GameState::Normal; })) << "the dusk cutscene ends";
    RunFor(0.5f);

    // Along the pier, towards the shore.
    const Engine::Vector2 onPier(-1, -2.15f);
    TapAt(Device(), onPier);
    RunFrames(2);
    const Engine::Ref<Engine::Animator> body = sailor->GetGameObject()->GetComponentInChildren<Engine::Animator>();
    ASSERT_TRUE(body);
    // Seeing the walk first matters: he is idle before the tap as well, so the wait for idle below
    // could otherwise end before he has set off.
    EXPECT_TRUE(RunUntil([&] { return body->GetCurrentAnimatorStateInfo(0).name == "walk_R"; }, 1))
        << "he walks to the right";
    ASSERT_TRUE(RunUntil([&] { return sailor->charState == Ovix::CharState::Idle; }, 10));
    // He slows to a stop within the destination threshold of where he was sent.
    const float threshold = Ovix::VaraZirizev::GetSettingsManager()->GetDestinationThreshold() + 0.05f;
    // The slack of 0.05 comes on top of the setting: with a setting of 0.1, he may stop up to 0.15
    // away. Only x and y count, as the conversion to Vector2 drops the depth.
    EXPECT_LT(Engine::Math::Distance(Engine::Vector2(sailor->GetTransform()->Position()), onPier), threshold);
    RunFrames(2);
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "idle_R");
    EXPECT_EQ(state(), Ovix::GameState::Normal);
    RunFor(0.5f);

    // At the lighthouse: a walk to its foot, off the pier and up the shore, as a cutscene, and a line on arrival.
    TapAt(Device(), {5.3f, 1.3f});
    RunFrames(2);
    EXPECT_EQ(state(), Ovix::GameState::Cutscene) << "the walk holds gameplay";
    const Engine::Ref<Ovix::Dialog> dialog = Ovix::VaraZirizev::GetDialog();
    const Engine::Ref<Engine::PolygonCollider2D> walkway = Find<Engine::PolygonCollider2D>("Walkway");
    const Engine::Ref<Ovix::FollowSortingMap> depth =
        sailor->GetGameObject()->GetComponentInChildren<Ovix::FollowSortingMap>();
    ASSERT_TRUE(depth);
    // True for x between 2.4 and 3.6: 2.5 is beside the crates, 3.7 is not.
    const auto besideTheCrates = [&] { return std::abs(sailor->GetTransform()->Position().x - 3) < 0.6f; };
    // Both counters are filled by the condition below, which RunUntil asks again and again as he
    // walks. They cover the route he takes, which his final position could not show.
    int framesOffTheWalkway = 0;
    int framesBehindTheCrates = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The small radius forgives rounding at the edge: a position less than 0.03 outside the
        // walkway still touches it.
        if (!walkway->WorldShape().OverlapsCircle(Engine::Vector2(sailor->GetTransform()->Position()), 0.03f))
            ++framesOffTheWalkway;
        // The crates are taken to be drawn at order 4, so 3 counts as behind them and 5, further
        // down, as in front; 4 itself counts as neither.
        if (besideTheCrates() && depth->SortingOrder() < 4)
            ++framesBehindTheCrates;
        // Compares the full text, so that an earlier line, such as the narrator's, doesn't end the
        // wait. There may be no line at all, hence the null test.
        const std::shared_ptr<Ovix::Speech> line = dialog->GetLatestSpeech();
        return line && line->FullText() == "The lamp is dark. Nobody can see the rocks tonight.";
    }));
    EXPECT_EQ(framesOffTheWalkway, 0) << "he keeps out of the water and goes round the crates";
    EXPECT_GT(framesBehindTheCrates, 0) << "he passes behind the crates, further up the shore";
    EXPECT_EQ(dialog->GetLatestSpeech()->SpeakerName(), "Sailor");
    const Engine::Vector3 foot = Find("LighthouseFoot")->GetTransform()->Position();
    EXPECT_LT(Engine::Math::Distance(Engine::Vector2(sailor->GetTransform()->Position()), Engine::Vector2(foot)),
              threshold);

    // He mouths the line: with no voice for it, his lip sync opens his skeleton's mouth for its reading time.
    const Engine::Ref<Engine::SkeletonAnimation> skeleton =
        sailor->GetGameObject()->GetComponentInChildren<Engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton);
    // A reference into the component, not a copy, so later reads of the slots show the pose of the
    // current frame. It is good only as long as the skeleton lives.
    const Engine::Skeleton& pose = skeleton->GetSkeleton();
    const int mouth = pose.FindSlotIndex("mouth");
    // A slot that isn't found gives a negative index, which must not reach the lookup below.
    ASSERT_GE(mouth, 0);
    const auto mouthOpen = [&] {
        // An empty slot counts as shut, just like the rest shape; any other attachment counts as
        // open.
        const auto* shape = pose.Slots()[mouth].Attachment();
        return shape && shape->name != "mouth/Rest";
    };
    int framesMouthOpen = 0;
    int framesMouthShut = 0;
    int framesTalking = 0;
    EXPECT_TRUE(RunUntil([&] {
        // Counts only while the line plays and the body is in a talk clip. Otherwise frames before
        // he starts to talk would count as shut and satisfy the check on closing by themselves.
        if (dialog->IsAnySpeechPlaying() && body->GetCurrentAnimatorStateInfo(0).name.starts_with("talk_"))
        {
            ++(mouthOpen() ? framesMouthOpen : framesMouthShut);
            // The track may be empty, so the entry is tested before its name is read; the
            // resulting bool adds 0 or 1.
            const std::shared_ptr<Engine::TrackEntry> playing = skeleton->GetAnimationState().GetCurrent(0);
            framesTalking += playing && playing->AnimationName() == "talk";
        }
        return !dialog->IsAnySpeechPlaying();
    }));
    EXPECT_GT(framesMouthOpen, 0);
    EXPECT_GT(framesMouthShut, 0) << "now and then the mouth closes";
    EXPECT_GT(framesTalking, 0) << "his skeleton plays its talk";
    RunFrames(2);
    EXPECT_EQ(state(), Ovix::GameState::Normal);
    EXPECT_FALSE(mouthOpen()) << "the mouth rests once the line is over";

    // Down the shore below the crates, he is drawn in front of them.
    TapAt(Device(), {3, -3.2f});
    int framesInFrontOfTheCrates = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (besideTheCrates() && depth->SortingOrder() > 4)
                ++framesInFrontOfTheCrates;
            // Idle alone won't do, because he is idle until the tap is handled. Asking for a frame
            // in front of the crates as well makes the wait last until he has got there.
            return sailor->charState == Ovix::CharState::Idle && framesInFrontOfTheCrates > 0;
        },
        10));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(SampleFramework,
       ATapOnTheLighthouseDoorWithOilTakesTheSailorInside_AndTheDoorThereBringsHimBackBesideIt_WithoutDuskAgain)
{
    CopySampleFromTheHarbour(*this);
    Start();
    // The keeper draws the bolt only for a sailor who brings oil.
    Ovix::VaraZirizev::GetRuntimeInventory()->Add(OilTin);
    const auto state = [] { return Ovix::VaraZirizev::GetStateHandler()->GetGameState(); };
    const auto activeScene = [] { return Engine::Scenes::Active()->Name(); };
    ASSERT_TRUE(RunUntil([&] { return state() == Ovix::GameState::Normal; })) << "the dusk cutscene ends";
    RunFor(0.5f);

    // Copied as a value while the harbour is the active scene, because the comparison goes on
    // until the scene has changed.
    const Engine::Vector3 doorStep = Find("Door/DoorStep")->GetTransform()->Position();
    TapAt(Device(), {5.3f, -0.7f});
    RunFrames(2);
    EXPECT_EQ(state(), Ovix::GameState::Cutscene) << "the walk to the door holds gameplay";
    const float threshold = Ovix::VaraZirizev::GetSettingsManager()->GetDestinationThreshold() + 0.05f;
    // Starts far above the threshold, so the check below fails if he is never measured near the
    // door.
    float closest = 100;
    // During the change the player may be missing or already belong to the other scene. Measuring
    // only a player in the harbour keeps his place inside the lighthouse out of the minimum.
    ASSERT_TRUE(RunUntil([&] {
        if (const Engine::Ref<Ovix::Player> sailor = Ovix::VaraZirizev::GetPlayer();
            sailor && sailor->GetGameObject()->GetScene()->Name() == "Harbour")
            closest = std::min(closest, Engine::Math::Distance(Engine::Vector2(sailor->GetTransform()->Position()),
                                                               Engine::Vector2(doorStep)));
        return activeScene() == "Lighthouse";
    }));
    EXPECT_LT(closest, threshold) << "he walked to the door before the room changed";
    RunFrames(2);
    const Engine::Ref<Ovix::Player> inside = Ovix::VaraZirizev::GetPlayer();
    ASSERT_TRUE(inside);
    EXPECT_THAT(inside->GetTransform()->Position(), IsNear(Find("Entrance")->GetTransform()->Position()));
    EXPECT_EQ(state(), Ovix::GameState::Normal);
    RunFor(0.5f);

    // Discards the messages so far, among them the first dusk message, so the check after his
    // return sees only what the return logged.
    TakeInfos();
    TapAt(Device(), {-4.5f, -1.2f});
    ASSERT_TRUE(RunUntil([&] { return activeScene() == "Harbour"; }));
    RunFrames(2);
    EXPECT_THAT(TakeInfos(), Not(Contains(HasSubstr("Dusk falls over the harbour."))))
        << "the evening has come already";
    EXPECT_EQ(state(), Ovix::GameState::Normal);
    const Engine::Ref<Ovix::Player> outside = Ovix::VaraZirizev::GetPlayer();
    ASSERT_TRUE(outside);
    EXPECT_THAT(outside->GetTransform()->Position(), IsNear(Find("FromLighthouse")->GetTransform()->Position()))
        << "back at the harbour, by the door he came out of";
    EXPECT_EQ(Ovix::VaraZirizev::GetSceneChanger()->PreviousSceneIndex(), 3);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

// Returns whatever state the game is in, not just the cutscene one. As a free function it can be
// called from conditions that capture nothing.
Ovix::GameState CutsceneState()
{
    return Ovix::VaraZirizev::GetStateHandler()->GetGameState();
}

TEST_F(SampleFramework, TheLighthouseWindowClosesInOnTheNightWhileTheSailorSpeaks_AndASkipEndsIt)
{
    CopySampleFromTheHarbour(*this);
    Start();
    // The keeper draws the bolt only for a sailor who brings oil.
    Ovix::VaraZirizev::GetRuntimeInventory()->Add(OilTin);
    ASSERT_TRUE(RunUntil([] { return CutsceneState() == Ovix::GameState::Normal; })) << "the dusk cutscene ends";
    RunFor(0.5f);
    TapAt(Device(), {5.3f, -0.7f});
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "Lighthouse"; }));
    RunFrames(2);

    const Engine::Ref<Ovix::MainCamera> camera = Ovix::VaraZirizev::GetMainCamera();
    const Engine::Ref<Engine::Director> director = Find<Engine::Director>("Window/NightView");
    ASSERT_TRUE(director);
    // Taken before the cutscene moves the camera; it serves both to prove the closing in and to
    // check that the view is restored.
    const float roomSize = Engine::Camera::Main()->orthographicSize;
    RunFor(0.5f);
    TapAt(Device(), {-1.1f, 1.45f});
    ASSERT_TRUE(RunUntil([&] { return director->State() == Engine::PlayState::Playing; }, 10))
        << "the sailor walks below the window and the cutscene starts";
    EXPECT_EQ(CutsceneState(), Ovix::GameState::Cutscene);

    // The view closes in on the window, and the sailor's line shows while it is close.
    RunFor(1.5f);
    EXPECT_TRUE(camera->timelineOverride);
    EXPECT_LT(Engine::Camera::Main()->orthographicSize, roomSize);
    // The window was tapped at x = -1.1, so the camera must by now be centred on that same x.
    EXPECT_NEAR(camera->Transform()->Position().x, -1.1f, 0.05f);
    const std::shared_ptr<Ovix::Speech> line = Ovix::VaraZirizev::GetDialog()->GetLatestSpeech();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isAlive);
    EXPECT_EQ(line->SpeakerName(), "Sailor");
    EXPECT_EQ(line->FullText(), "Not a light on the water. The lamp up there has to burn tonight.");

    // The view darkens for a blink before it draws back.
    ASSERT_TRUE(RunUntil([&] { return director->Time() >= 3.5; }, 3));
    // The wait above goes by the director's own time, so this check doesn't depend on how many
    // frames went by before the cutscene started.
    EXPECT_TRUE(camera->timelineFadeOverride);
    EXPECT_GT(camera->timelineFadeWeight, 0.5f);

    // Skipping the cutscene, as the cutscene key does, ends the timeline: the line goes, and the view is the room's
    // again.
    ASSERT_TRUE(Ovix::VaraZirizev::GetActionListManager()->IsInSkippableCutscene());
    // Called in the middle of the timeline, so the checks below test the clean-up after an early
    // end rather than the natural one.
    Ovix::VaraZirizev::GetActionListManager()->EndCutscene();
    RunFrames(2);
    EXPECT_FALSE(director->IsGraphValid());
    EXPECT_FALSE(camera->timelineOverride);
    EXPECT_FALSE(camera->timelineFadeOverride);
    // The shared pointer held since the line appeared keeps the speech readable here, even if the
    // dialog has let go of it.
    EXPECT_FALSE(line->isAlive);
    // Two frames after the skip the size must already match, so the view has to snap back and not
    // ease back.
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->orthographicSize, roomSize);
    EXPECT_EQ(CutsceneState(), Ovix::GameState::Normal);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

} // namespace
