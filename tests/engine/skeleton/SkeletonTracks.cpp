/*
 * Plays animations on the tracks of a skeleton built from a small JSON figure and reads the
 * resulting pose. Each test sets or queues entries on the animation state, runs frames so that the
 * skeleton updates, then looks at bone values and at the mouth's attachment. The wave holds a
 * constant 90 degrees, so the arm's rotation shows directly how much of it is mixed in.
 */
#include "tests/support/EngineTest.h"

#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

/// A figure with an arm that "wave" turns by 90 degrees over a second, a mouth that only "talk" keys, and a "walk"
/// that moves the body and keys no slot.
constexpr std::string_view figure = R"({"type": "SkeletonData", "defaultMix": 0.25,
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1}, {"name": "arm", "parent": "body", "x": 0.5}],
  "slots": [{"name": "mouth", "bone": "body", "attachment": "mouth/Rest"}],
  "attachments": [{"slot": "mouth", "name": "mouth/Rest"}, {"slot": "mouth", "name": "mouth/Small"},
                  {"slot": "mouth", "name": "mouth/Large"}],
  "animations": [
    {"name": "wave", "bones": [{"bone": "arm", "rotate": [[0, 90, 0, 0], [1, 90, 0, 0]]}]},
    {"name": "walk", "duration": 1, "bones": [{"bone": "body", "x": [[0, 0, 2, 2], [1, 2, 2, 2]]}]},
    {"name": "talk", "slots": [{"slot": "mouth", "attachment": [[0, "mouth/Small"]]}]}]})";

// Loads the figure into a running scene for each test. The content is written first, because the
// component names it by path when it is made.
class SkeletonTracks : public EngineTest
{
protected:
    void SetUp() override
    {
        WriteContent("characters/Figure.json", figure);
        Start();
        figureObject = AddJson(R"({"name": "Figure", "components": [
            {"type": "SkeletonAnimation", "skeletonData": "characters/Figure.json"}]})");
        skeleton = figureObject->GetComponent<SkeletonAnimation>();
    }

    SkeletonAnimationState& State() { return skeleton->GetAnimationState(); }
    const Skeleton::Bone& Bone(std::string_view name)
    {
        // The index is used unchecked, so the name has to be one of the figure's bones.
        return skeleton->GetSkeleton().Bones()[skeleton->GetSkeleton().FindBoneIndex(name)];
    }
    // Gives the name of the attachment now shown in the mouth slot, or an empty string when the
    // slot shows none.
    std::string Mouth()
    {
        const Skeleton& pose = skeleton->GetSkeleton();
        const auto* attachment = pose.Slots()[pose.FindSlotIndex("mouth")].Attachment();
        return attachment ? attachment->name : "";
    }

    Ref<GameObject> figureObject;
    Ref<SkeletonAnimation> skeleton;
};

TEST_F(SkeletonTracks, AnEntryQueuedBehindAnEmptyTrackStartsAtTheNextUpdateWithTheMixSetAfterQueueing)
{
    State().SetEmptyAnimation(1, 0);
    const std::shared_ptr<TrackEntry> wave = State().AddAnimation(1, "wave", true, 0);
    ASSERT_TRUE(wave);
    // The entry is shared with the track, so a mix length set after queueing counts as long as the
    // entry has not started.
    wave->mixDuration = 0.5f;
    EXPECT_NE(State().GetCurrent(1), wave) << "queued, not current, until the skeleton updates";

    RunFrame(0.1f);
    EXPECT_EQ(State().GetCurrent(1), wave);
    // A tenth of a second into a mix of 0.5 s is 0.2, and 0.2 of 90 degrees is 18.
    EXPECT_NEAR(wave->MixAlpha(), 0.2f, 1e-4f);
    EXPECT_NEAR(Bone("arm").rotation, 18, 1e-3f) << "a fifth of the way in from the rest pose";

    // At 0.6 s the mix of 0.5 s is over, so the entry lets go of the one it mixed from.
    RunFor(0.5f);
    EXPECT_FALSE(wave->MixingFrom());
    EXPECT_NEAR(Bone("arm").rotation, 90, 1e-3f);
}

TEST_F(SkeletonTracks, ATrackIsEmptyAgainOnceItsMixToEmptyEnds)
{
    // Nothing precedes the wave on this track, so it stands at its full 90 degrees when the mix
    // out begins.
    State().SetAnimation(1, "wave", true);
    RunFrame(0.1f);
    const std::shared_ptr<TrackEntry> empty = State().SetEmptyAnimation(1, 0.4f);
    EXPECT_TRUE(empty->IsEmptyAnimation());

    RunFrame(0.2f);
    EXPECT_EQ(State().GetCurrent(1), empty);
    EXPECT_NEAR(Bone("arm").rotation, 45, 1e-3f) << "halfway out";

    // 0.45 s in all is past the mix of 0.4 s, so the empty entry itself leaves the track and
    // nothing is current.
    RunFrame(0.25f);
    EXPECT_FALSE(State().GetCurrent(1));
    EXPECT_NEAR(Bone("arm").rotation, 0, 1e-3f);
}

TEST_F(SkeletonTracks, SetAnimationMixesByTheDefaultAndLoopsAtItsTimeScale)
{
    State().SetAnimation(0, "wave", true);
    const std::shared_ptr<TrackEntry> walk = State().SetAnimation(0, "walk", true);
    EXPECT_FLOAT_EQ(walk->mixDuration, 0.25f);
    walk->timeScale = 2;
    // At double speed 0.75 s gives a track time of 1.5 s, which wraps to 0.5 s in the one-second
    // walk. Its x runs straight from 0 to 2, so the body stands at 1.
    RunFor(0.75f);
    EXPECT_NEAR(walk->TrackTime(), 1.5f, 1e-3f);
    EXPECT_NEAR(walk->AnimationTime(), 0.5f, 1e-3f) << "a looping entry wraps";
    EXPECT_NEAR(Bone("body").x, 1, 1e-3f);
    EXPECT_NEAR(Bone("arm").rotation, 0, 1e-3f) << "the wave has mixed out";
}

TEST_F(SkeletonTracks, OnlyAnAnimationThatKeysTheMouthChangesIt)
{
    // Set on the skeleton directly, not by an animation, so it should last until something keys
    // the slot.
    ASSERT_TRUE(skeleton->GetSkeleton().SetAttachment("mouth", "mouth/Large"));
    State().SetAnimation(0, "walk", true);
    RunFor(0.5f);
    EXPECT_EQ(Mouth(), "mouth/Large");

    State().SetAnimation(0, "talk", false);
    // Without this the talk would mix in over the default 0.25 s; a mix of 0 makes it count in
    // full at the next frame.
    State().GetCurrent(0)->mixDuration = 0;
    RunFrame();
    EXPECT_EQ(Mouth(), "mouth/Small");
}

TEST_F(SkeletonTracks, TheSlotsOfAnAnimationThatMixedOutGoBackToRest)
{
    State().SetAnimation(1, "talk", false);
    RunFrame();
    ASSERT_EQ(Mouth(), "mouth/Small");
    // A mix of 0 empties the track within one frame, and the slot keyed by the talk must return to
    // its rest shape, not keep the last one.
    State().SetEmptyAnimation(1, 0);
    RunFrame();
    EXPECT_FALSE(State().GetCurrent(1));
    EXPECT_EQ(Mouth(), "mouth/Rest");

    // A shape set from outside stays while an animation that keys no slot mixes out over it.
    State().SetAnimation(1, "walk", true);
    RunFrame();
    ASSERT_TRUE(skeleton->GetSkeleton().SetAttachment("mouth", "mouth/Large"));
    State().SetEmptyAnimation(1, 0.2f);
    // Runs well past the mix of 0.2 s, so the return to rest at its end would have shown by now.
    RunFor(0.5f);
    EXPECT_EQ(Mouth(), "mouth/Large");
}

TEST_F(SkeletonTracks, AMissingAnimationWarnsOnceAndLeavesTheTrack)
{
    const std::shared_ptr<TrackEntry> walk = State().SetAnimation(0, "walk", true);
    EXPECT_FALSE(State().SetAnimation(0, "run", true));
    // Setting and queueing the same missing name both give an empty entry, but together they warn
    // once. The walk stays current.
    EXPECT_FALSE(State().AddAnimation(0, "run", true, 0));
    EXPECT_EQ(State().GetCurrent(0), walk);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no animation named \"run\"")));
    // Track indices run from 0 up to but not including maxTracks. Each of these two refusals gives
    // its own warning.
    EXPECT_FALSE(State().SetAnimation(-1, "walk", true));
    EXPECT_FALSE(State().SetEmptyAnimation(SkeletonAnimationState::maxTracks, 0));
    EXPECT_EQ(TakeWarnings().size(), 2u);
}

TEST_F(SkeletonTracks, AQueuedEntryFollowsTheEndOfTheOneBefore)
{
    const std::shared_ptr<TrackEntry> walk = State().SetAnimation(0, "walk", false);
    const std::shared_ptr<TrackEntry> wave = State().AddAnimation(0, "wave", false, 0);
    // A delay of 0 stands for the end of the entry before, moved forward by the mix: 1 s less 0.25
    // s is 0.75 s.
    EXPECT_FLOAT_EQ(wave->delay, 0.75f) << "the walk's second, less the default mix";
    RunFor(0.7f);
    EXPECT_EQ(State().GetCurrent(0), walk);
    RunFor(0.3f);
    EXPECT_EQ(State().GetCurrent(0), wave);
}

TEST_F(SkeletonTracks, BadBonesAndSlotsAreReportedAndLeftOut)
{
    // The second root repeats a name, the hand's parent is not listed before it, and the slot's
    // bone does not exist. One bone and no slot are left, with the warnings in the order of the
    // entries.
    WriteContent("characters/Bad.json", R"({"type": "SkeletonData",
        "bones": [{"name": "root"}, {"name": "root"}, {"name": "hand", "parent": "arm"}],
        "slots": [{"name": "mouth", "bone": "head"}]})");
    const Ref<GameObject> bad = AddJson(R"({"name": "Bad", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "characters/Bad.json"}]})");
    const Skeleton& pose = bad->GetComponent<SkeletonAnimation>()->GetSkeleton();
    EXPECT_EQ(pose.Bones().size(), 1u);
    EXPECT_TRUE(pose.Slots().empty());
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("the name is taken"),
                                                     testing::HasSubstr("no bone named \"arm\" before it"),
                                                     testing::HasSubstr("no bone named \"head\"")));
}

} // namespace
} // namespace Engine
