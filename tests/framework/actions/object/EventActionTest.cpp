/*
 * Checks which of ActionEvent's two events fires on a run and on a skip, using two triggers as
 * indicators. The run event turns "Gate" off and the skip event turns "Bridge" off, so the pair
 * from On() tells which was called.
 */
#include "framework/actionlists/Ovix_Trigger.h"
#include "framework/actions/object/ActionEvent.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;

namespace
{

class EventAction : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteGameScene("Main", R"(
            {"name": "Gate", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "Ovix_Trigger"}]},
            {"name": "Bridge", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "Ovix_Trigger"}]})");
        Start();
        Warnings();
    }

    std::shared_ptr<ActionEvent> TurnOffGateOrOnSkipBridge(bool ignoreWhenSkipping)
    {
        auto action = std::make_shared<ActionEvent>();
        action->engineEvent.calls = {{Find("Gate"), "TurnOff"}};
        action->skipEvent.calls = {{Find("Bridge"), "TurnOff"}};
        action->ignoreWhenSkipping = ignoreWhenSkipping;
        return action;
    }

    // Gate comes first and Bridge second: (false, true) means the run event fired and the skip
    // event did not.
    std::pair<bool, bool> On() { return {Find<Ovix_Trigger>("Gate")->IsOn(), Find<Ovix_Trigger>("Bridge")->IsOn()}; }
};

TEST_F(EventAction, RunningCallsTheEventAndSkippingCallsTheSkipEventOnlyWhenAsked)
{
    EXPECT_EQ(ActionCalls::Run(TurnOffGateOrOnSkipBridge(true)), 0);
    EXPECT_EQ(On(), std::make_pair(false, true));

    // The run above left Gate off; both triggers must be on again for the next pair to be
    // conclusive.
    Find<Ovix_Trigger>("Gate")->TurnOn();
    const auto skipped = TurnOffGateOrOnSkipBridge(true);
    skipped->Skip();
    EXPECT_EQ(On(), std::make_pair(true, false));

    Find<Ovix_Trigger>("Bridge")->TurnOn();
    // With ignoreWhenSkipping false, skipping calls the run event.
    const auto skippedAsRun = TurnOffGateOrOnSkipBridge(false);
    skippedAsRun->Skip();
    EXPECT_EQ(On(), std::make_pair(false, true));
}

} // namespace
