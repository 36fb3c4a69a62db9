/*
 * Checks when a tween reads its start value, that its delay is spent once, that pausing keeps its
 * direction, and how one long frame is shared out over short loops.
 */
#include "tests/engine/tween/TweenTest.h"

#include <gmock/gmock.h>

namespace
{

using Engine::Ref;
using Engine::Tween;
using TweenTiming = TweenTest;

TEST_F(TweenTiming, TheStartIsTakenAfterTheDelayWhichComesOnceAndPlayKeepsTheDirection)
{
    MoveX(4, 1).SetDelay(0.5f).SetLoops(2);
    Frames(1);
    // Moved during the delay, the box starts from 2, not 0: half way to 4 is then 3, and the
    // second loop returns to 2.
    Moved()->SetLocalPosition({2, 0, 0});
    Frames(1);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 3) << "from 2, where it stood when the delay ended";
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 2) << "the second loop starts at once, without the delay";
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 3);

    Ref<Tween> back = &MoveX(8, 1);
    back->SetAutoKill(false);
    Frames(2);
    back->PlayBackwards();
    Frames(1);
    back->Pause();
    const float x = X();
    back->Play();
    Frames(1);
    EXPECT_LT(X(), x) << "play goes on backwards";

    int steps = 0;
    // Four loops of 0.05 seconds take 0.2, less than the single frame of 0.25, so all four steps
    // must come from one update.
    Ref<Tween> fast = &MoveX(1, 0.05f).SetLoops(4);
    fast->OnStepComplete([&] { ++steps; });
    RunFrame(0.25f);
    EXPECT_EQ(steps, 4) << "a long frame steps through every loop it crosses";
}

} // namespace
