/*
 * Steps tweens through quarter-second frames and checks where the moved value stands, which
 * callbacks came and whether the tween still lives. The tests make tweens with MoveX or the Tweens
 * functions, let time pass with Frames, then read X() or the shared calls list. Complete, Rewind,
 * Restart and Goto act inside the call, so their effects are checked with no frame in between. A
 * Ref to a tween turns false once the tween is dead, which is how a kill is told from a pause.
 * Durations and delays fall on whole frames, so a linear move of 4 in one second gains 1 a frame.
 */
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

using TweenPlayback = TweenTest;

TEST_F(TweenPlayback, AValueMovesByItsEaseAfterItsDelayAndDiesAtTheEnd)
{
    // The delay takes two whole frames, so the third frame is the first to move the box, by a
    // quarter of 4. Three more reach the end.
    Ref<Tween> linear = &MoveX(4, 1).SetDelay(0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0) << "still waiting its delay";
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 1);
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_FALSE(linear) << "a tween that auto-kills is gone when it completes";

    Ref<GameObject> other = AddObject("Other");
    Tweens::LocalMove(other->GetTransform(), {4, 0, 0}, 1);
    Frames(2);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 4 is 3; a linear ease would
    // give 2.
    EXPECT_FLOAT_EQ(other->GetTransform()->LocalPosition().x, 3) << "OutQuad by default";
}

TEST_F(TweenPlayback, LoopsRestartGoBackAndForthOrAddUp)
{
    struct Case
    {
        LoopType type;
        float x[4];
    };
    // The samples come every half second over two loops of a second. On the boundary between the
    // loops Restart already shows the next loop's start, 0, but after the last loop it stays at
    // the end, 4. Incremental begins its second loop at 4 and adds another 4.
    for (const Case& loops : {Case{LoopType::Restart, {2, 0, 2, 4}}, Case{LoopType::Yoyo, {2, 4, 2, 0}},
                              Case{LoopType::Incremental, {2, 4, 6, 8}}})
    {
        // A tween starts from where the box stands, so the end position of the previous case must
        // be cleared first.
        Moved()->SetLocalPosition({});
        Ref<Tween> tween = &MoveX(4, 1).SetLoops(2, loops.type);
        int steps = 0;
        tween->OnStepComplete([&] { ++steps; });
        for (float expected : loops.x)
        {
            Frames(2);
            EXPECT_FLOAT_EQ(X(), expected) << EnumName(loops.type) << " at " << tween->Elapsed();
        }
        EXPECT_EQ(steps, 2) << EnumName(loops.type);
        EXPECT_FALSE(tween);
    }
}

TEST_F(TweenPlayback, AnEndlessTweenLoopsForEverAndCannotBeCompleted)
{
    // A loop count of -1 means no end: 40 frames are 10 seconds, or ten whole loops, and Complete
    // has no last value to jump to, so it leaves the tween running.
    Ref<Tween> tween = &MoveX(4, 1).SetLoops(-1);
    int steps = 0;
    tween->OnStepComplete([&] { ++steps; }).OnComplete(Note("complete"));
    Frames(40);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(tween->CompletedLoops(), 10);

    tween->Complete();
    EXPECT_TRUE(tween);
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(TweenPlayback, ASmoothRewindTakesAnEndlessTweenBackThroughItsCurrentLoopOnly)
{
    Ref<Tween> tween = &MoveX(4, 1).SetLoops(-1);
    // 10.5 seconds: ten loops are done and the eleventh stands at 2. The rewind needs just two
    // frames to undo that half loop, not the 42 frames played so far.
    Frames(42);
    ASSERT_FLOAT_EQ(X(), 2) << "halfway through its eleventh loop";
    tween->SmoothRewind();
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0);
    Frames(4);
    EXPECT_FLOAT_EQ(X(), 0) << "it rests at the start";
}

TEST_F(TweenPlayback, CallbacksComeInOrder)
{
    // One frame of delay, then two loops of two frames each. "start" comes in the frame that uses
    // up the delay, before the box has moved. The last loop reports its step before the
    // completion, and the kill follows in the same frame.
    Ref<Tween> tween = &MoveX(4, 0.5f).SetLoops(2).SetDelay(0.25f);
    Record(*tween);
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("play", "start"));
    Frames(4);
    EXPECT_THAT(calls, ElementsAre("play", "start", "step", "step", "complete", "kill"));
}

TEST_F(TweenPlayback, AnInstantCompleteOrRewindFiresItsCallbackInsideTheCall)
{
    // With auto-kill on, the first Complete would end the tween and leave nothing to rewind. No
    // frame has run yet, so "play" and "start" do not appear in the record.
    Ref<Tween> tween = &MoveX(4, 1).SetAutoKill(false);
    Record(*tween);

    tween->Rewind();
    EXPECT_THAT(calls, ElementsAre("rewind")) << "even a tween that never ran reports its rewind";

    tween->Complete();
    EXPECT_THAT(calls, ElementsAre("rewind", "complete"));
    EXPECT_FLOAT_EQ(X(), 4);
    tween->Complete();
    EXPECT_THAT(calls, ElementsAre("rewind", "complete")) << "a complete tween completes once";

    tween->Rewind();
    EXPECT_THAT(calls, ElementsAre("rewind", "complete", "rewind"));
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(tween->IsPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0) << "a rewound tween waits to be played";

    Ref<Tween> dying = &MoveX(2, 1);
    dying->Complete();
    EXPECT_FALSE(dying) << "completing kills a tween that auto-kills, within the call";
}

TEST_F(TweenPlayback, PlayingBackwardsFiresRewindOnReachingTheStart)
{
    Ref<Tween> tween = &MoveX(4, 1).SetAutoKill(false);
    Record(*tween);
    Frames(2);
    // Two frames brought the box to 2, so it takes two frames to go back. Passing 1 raises
    // nothing; the rewind callback waits for the start itself.
    tween->PlayBackwards();
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_THAT(calls, ElementsAre("play", "start"));
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_THAT(calls, ElementsAre("play", "start", "rewind"));
    EXPECT_FALSE(tween->IsPlaying());

    tween->Complete();
    tween->PlayBackwards();
    EXPECT_FALSE(tween->IsComplete());
    Frames(4);
    EXPECT_FLOAT_EQ(X(), 0);
    // The record also holds the completion made just above, so the rewinds are counted instead of
    // matching the whole list.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "rewind"), 2) << "from the end too";

    tween->PlayForward();
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 2);
    tween->Flip();
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 1) << "a flipped tween turns round";
}

TEST_F(TweenPlayback, RelativeFromAndSpeedBasedTweensTakeTheirValuesWhenTheyStart)
{
    Moved()->SetLocalPosition({1, 0, 0});
    MoveX(2, 1).SetRelative();
    Frames(4);
    EXPECT_FLOAT_EQ(X(), 3) << "relative: the end counts from the start";

    // The box stands at 3 after the relative move. From swaps the ends: it jumps to 5 and travels
    // back to 3, passing 4 at half time.
    MoveX(5, 1).From();
    EXPECT_FLOAT_EQ(X(), 5) << "a from-tween shows its first value at once";
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 4);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 3);

    // Here the second argument is a speed, not a time. From 3 to 7 is 4 units, so the duration
    // becomes 2 seconds, and one frame covers an eighth of the way: 3.5. The duration is read
    // after a frame, when the tween has started and its distance is known.
    Ref<Tween> speed = &MoveX(7, 2).SetSpeedBased();
    Frames(1);
    EXPECT_FLOAT_EQ(speed->Duration(), 2) << "4 units at 2 a second";
    EXPECT_FLOAT_EQ(X(), 3.5f);
}

TEST_F(TweenPlayback, ATweenOnUnscaledTimeRunsWhileTheGameClockStands)
{
    Ref<GameObject> other = AddObject("Other");
    Tweens::LocalMove(other->GetTransform(), {4, 0, 0}, 1).SetEase(Ease::Linear).SetIgnoreTimeScale(true);
    // The same move without the unscaled flag is the control: at scale 0 it gets no time and stays
    // at 0.
    MoveX(4, 1);
    Time::SetScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_GT(other->GetTransform()->LocalPosition().x, 0);
    Time::SetScale(1);
}

TEST_F(TweenPlayback, ATweenHalvesItsPaceByItsTimeScale)
{
    MoveX(4, 1).SetTimeScale(0.5f);
    // Half a second at half pace is a quarter of a second of the tween's own time.
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(TweenPlayback, TweensAreKilledByTargetAndById)
{
    Ref<GameObject> other = AddObject("Other");
    // Two tweens share an ID on different targets and two share a target under different IDs, so a
    // filter that looked at the wrong one of the two would give another count.
    Ref<Tween> boxA = &MoveX(4, 1).SetId("a");
    Ref<Tween> boxB = &Tweens::Scale(Moved(), {2, 2, 2}, 1).SetId("b");
    Ref<Tween> otherA = &Tweens::LocalMove(other->GetTransform(), {1, 1, 1}, 1).SetId("a");

    EXPECT_EQ(Tweens::Kill(TweenFilter::WithId("a")), 2);
    EXPECT_FALSE(boxA);
    EXPECT_FALSE(otherA);
    EXPECT_TRUE(boxB);
    EXPECT_FALSE(Tweens::IsTweening(TweenFilter::WithId("a")));
    EXPECT_TRUE(Tweens::IsTweening(TweenFilter::Of(Moved())));

    // A filter with both a target and an ID needs both to match; what is left on the box has the
    // ID "b".
    EXPECT_EQ(Tweens::Kill(TweenFilter::Of(Moved(), "a")), 0);
    EXPECT_EQ(Tweens::Kill(TweenFilter::Of(Moved())), 1);
    EXPECT_FALSE(boxB);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_EQ(Tweens::Kill(TweenFilter::WithId("")), 0) << "an empty ID names no tween";
}

TEST_F(TweenPlayback, ATweenOfADestroyedTargetDiesQuietly)
{
    Ref<Tween> tween = &MoveX(4, 1);
    tween->OnComplete(Note("complete"));
    // Made from a getter and a setter alone, this tween has no object whose end could end it.
    Ref<Tween> free = &Tweens::To<float>([] { return 0.f; }, [](float) {}, 1, 1);
    Frames(1);
    // X() and Moved() go through the box, so they must not be called from here on.
    Destroy(box);
    Frames(2);
    EXPECT_FALSE(tween);
    EXPECT_TRUE(free) << "a tween with no target lives on";
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Tweens::Count(), 1);
}

TEST_F(TweenPlayback, ATweenKeepsRunningWhileItsObjectIsInactive)
{
    MoveX(4, 1);
    box->SetActive(false);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(TweenPlayback, ACallbackMayKillOrRestartItsOwnTween)
{
    Ref<Tween> killed = &MoveX(4, 0.5f).SetLoops(3);
    // The first loop ends after two frames and the kill comes from inside its step callback. The
    // box keeps the loop's end value, 4, and neither the remaining loops nor a completion follow.
    killed->OnStepComplete([killed] { killed->Kill(); }).OnComplete(Note("complete"));
    Frames(4);
    EXPECT_FALSE(killed);
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_THAT(calls, IsEmpty());

    Moved()->SetLocalPosition({});
    Ref<Tween> again = &MoveX(4, 0.5f);
    int rounds = 0;
    // A round takes two frames, so completions fall on frames 2, 4 and 6. The first two restart
    // the tween, which must cancel its auto-kill; the third does not, and the tween dies.
    again->OnComplete([&, again] {
        if (++rounds < 3)
            again->Restart();
    });
    Frames(5);
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(again) << "restarted in its completion, it is not auto-killed";
    Frames(1);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(again);
}

TEST_F(TweenPlayback, GotoMovesOverAllLoopsWithoutCallbacks)
{
    Ref<Tween> tween = &MoveX(4, 1).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
    Record(*tween);
    // 1.25 seconds is one whole loop and a quarter of the way back from 4, hence 3. Elapsed counts
    // over all loops, Elapsed(false) within the current one, and Goto leaves the tween paused
    // unless its second argument is true.
    tween->Goto(1.25f);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(tween->CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 1.25f);
    EXPECT_FLOAT_EQ(tween->Elapsed(false), 0.25f);
    EXPECT_FALSE(tween->IsPlaying());

    // A time past the two second total is held to the end, which for two Yoyo loops is back at 0.
    tween->Goto(9);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_THAT(calls, IsEmpty());

    // Told to play on, it gains one frame: 0.75 of the way to 4.
    tween->Goto(0.5f, true);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(TweenPlayback, ControlByFilterActsOnMatchingTweensOnly)
{
    Ref<GameObject> other = AddObject("Other");
    MoveX(4, 1).SetId("slide");
    Tweens::LocalMove(other->GetTransform(), {4, 0, 0}, 1).SetId("slide").SetEase(Ease::Linear);

    EXPECT_EQ(Tweens::Pause(TweenFilter::Of(Moved())), 1);
    EXPECT_EQ(Tweens::CountPlaying(TweenFilter::WithId("slide")), 1);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(other->GetTransform()->LocalPosition().x, 2);

    // The toggle works on each match by its own state: the paused box goes on and the running one
    // stops, so both read 2 after two more frames.
    EXPECT_EQ(Tweens::TogglePause(TweenFilter::WithId("slide")), 2);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 2) << "toggled back on";
    EXPECT_FLOAT_EQ(other->GetTransform()->LocalPosition().x, 2) << "toggled off";

    // The list starts with a null entry, so a size of 1 shows that Collect replaces the contents
    // instead of adding to them.
    std::vector<Ref<Tween>> found{Ref<Tween>{}};
    Tweens::Collect(TweenFilter::Of(other->GetTransform()), found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0]->Id() == "slide" && !found[0]->IsPlaying());
    Tweens::Restart(TweenFilter::All());
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(other->GetTransform()->LocalPosition().x, 0);
}

TEST_F(TweenPlayback, TheUsualPropertiesMoveOnTheirComponents)
{
    Ref<GameObject> ui = AddJson(R"({"name": "Ui", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "CanvasGroup"}]})");
    auto rect = ui->GetComponent<RectTransform>();
    auto image = ui->GetComponent<Graphic>();
    auto group = ui->GetComponent<CanvasGroup>();
    // From 350 to 30 the short way is 40 degrees up through 360, so half way is 10. The long way
    // down would pass 190.
    Moved()->SetLocalEulerAngles({0, 0, 350});

    Tweens::LocalRotate(Moved(), {0, 0, 30}, 1).SetEase(Ease::Linear);
    Tweens::AnchorPosition(rect, {40, 20}, 1).SetEase(Ease::Linear);
    Tweens::Size(rect, {200, 300}, 1).SetEase(Ease::Linear);
    Tweens::Colour(image, Color::black, 1).SetEase(Ease::Linear);
    Tweens::Fade(group, 0, 1).SetEase(Ease::Linear);
    Frames(2);

    EXPECT_NEAR(Math::DeltaAngle(Moved()->LocalEulerAngles().z, 10), 0, 0.01f) << "the short way round";
    EXPECT_THAT(rect->anchoredPosition, IsNear(Vector2(20, 10)));
    // Half way from a new rectangle's size of 100 by 100 to 200 by 300.
    EXPECT_THAT(rect->sizeDelta, IsNear(Vector2(150, 200)));
    EXPECT_FLOAT_EQ(image->color.r, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}
