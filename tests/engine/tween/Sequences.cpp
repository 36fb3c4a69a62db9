/*
 * Builds sequences of tweens and steps them in quarter-second frames to check positions, callbacks
 * and lifetimes. The tweens become children of the sequence, which then decides when they play,
 * loop, complete or die.
 */
#include "tests/engine/tween/TweenTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

using Sequences = TweenTest;

TEST_F(Sequences, TweensPlayInTurnJoinedOrInsertedWithIntervalsAndCallbacks)
{
    Sequence& sequence = Tweens::NewSequence();
    // The moves take 0 to 1 s and 1 to 2 s, with the scale joined to the second. The interval adds
    // the last 0.5 s, so "end" falls at 2.5 s, together with the completion.
    sequence.Append(&MoveX(2, 1))
        .Append(&MoveX(5, 1))
        .Join(&Tweens::Scale(Moved(), {3, 3, 3}, 1).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback(Note("end"))
        .InsertCallback(0.5f, Note("half"))
        .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    Frames(2);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_THAT(calls, ElementsAre("half"));
    Frames(4);
    EXPECT_FLOAT_EQ(X(), 3.5f) << "the second move starts where the first ended";
    EXPECT_FLOAT_EQ(Moved()->LocalScale().x, 2) << "joined with the second move";
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_THAT(calls, ElementsAre("half"));
    Frames(2);
    EXPECT_THAT(calls, ElementsAre("half", "end", "complete"));
}

TEST_F(Sequences, ATweenInASequenceIsFoundOnlyThroughItAndDiesWithIt)
{
    Ref<Tween> child = &MoveX(4, 1).SetId("child");
    Ref<Tween> inserted = &Tweens::Scale(Moved(), {2, 2, 2}, 1).SetDelay(0.5f);
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(child).Insert(1, inserted);
    // Inserted at 1 s, with 0.5 s of delay and 1 s of play, it ends at 2.5 s.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f) << "the inserted tween's delay is a gap before it";
    EXPECT_FALSE(Tweens::IsTweening(TweenFilter::WithId("child")));
    // Filters do not reach a tween inside a sequence, so nothing is killed, even though the
    // inserted tween has the same target.
    EXPECT_EQ(Tweens::Kill(TweenFilter::Of(Moved())), 0);

    sequence.Append(child);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("in a sequence cannot go in another")));

    sequence.Kill();
    // The references empty themselves when the tweens die with their sequence.
    EXPECT_FALSE(child);
    EXPECT_FALSE(inserted);
}

TEST_F(Sequences, ALoopingSequenceStartsItsTweensAgainOrPlaysThemBack)
{
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo})
    {
        // The first pass leaves the object at 4, and both passes must start from 0.
        Moved()->SetLocalPosition({});
        Sequence& sequence = Tweens::NewSequence();
        sequence.Append(&MoveX(2, 0.5f)).Append(&MoveX(4, 0.5f)).SetLoops(2, type);
        int ends = 0;
        sequence.AppendCallback([&] { ++ends; });
        const bool restarts = type == LoopType::Restart;
        // 1.25 s is a quarter second into the second loop: a restart is on its way from 0 to 2, at
        // 1, while a yoyo comes back from 4, at 3.
        Frames(5);
        EXPECT_FLOAT_EQ(X(), restarts ? 1 : 3) << EnumName(type);
        Frames(1);
        EXPECT_FLOAT_EQ(X(), 2) << EnumName(type);
        Frames(2);
        EXPECT_FLOAT_EQ(X(), restarts ? 4 : 0) << EnumName(type) << ", after the last loop";
        // The callback sits at the end of a loop. A restart passes it twice, a yoyo just once, as
        // it turns round.
        EXPECT_EQ(ends, restarts ? 2 : 1) << EnumName(type);
    }
}

TEST_F(Sequences, CompletingASequenceByACallKeepsItsTweensCallbacksSilent)
{
    Ref<Tween> child = &MoveX(4, 1);
    child->OnComplete(Note("child complete"));
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(child).AppendCallback(Note("callback")).OnComplete(Note("complete"));
    // Jumps to the end state at once. Of the three callbacks, only the sequence's own completion
    // is heard.
    sequence.Complete();
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_THAT(calls, ElementsAre("complete"));
}

TEST_F(Sequences, ARewoundSequenceShowsItsStartAndPlaysBackwardsToIt)
{
    Sequence& sequence = Tweens::NewSequence();
    Ref<Tween> made = &sequence;
    // Without auto-kill off, the sequence could not be used again once it has ended.
    sequence.Append(&MoveX(2, 1)).Append(&MoveX(4, 1)).SetAutoKill(false).OnRewind(Note("rewind"));
    Frames(6);
    EXPECT_FLOAT_EQ(X(), 3);
    made->PlayBackwards();
    Frames(4);
    EXPECT_FLOAT_EQ(X(), 1);
    // The start is reached after two of these frames; the others must neither move the object nor
    // call the rewind again.
    Frames(4);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_THAT(calls, ElementsAre("rewind"));

    made->Complete();
    made->Rewind();
    EXPECT_FLOAT_EQ(X(), 0);
}
