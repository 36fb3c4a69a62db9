/*
 * Taps two hotspots through injected touch events and counts how often their use lists run, before
 * and after actions switch the hotspots or their buttons off and on. SetUp prepares settings and
 * scene, starts the game and then gives each hotspot a button whose list raises a counter shared
 * with the test. Single actions are run or checked through ActionCalls, while the template actions
 * are also played from a list.
 */
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actionlists/Interaction.h"
#include "framework/actions/custom/ActionCheckMultipleTemplate.h"
#include "framework/actions/custom/ActionCheckTemplate.h"
#include "framework/actions/custom/ActionTemplate.h"
#include "framework/actions/hotspot/ActionHotspotEnable.h"
#include "framework/actions/hotspot/ActionInteraction.h"
#include "framework/actions/hotspot/ActionInteractionCheck.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "tests/framework/actionlists/TestActions.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::DeviceEvent;
using Engine::Ref;
using Engine::TouchPhase;
using Engine::Vector3;

namespace
{

/// A door hotspot with a knob hotspot below it, each with one use list that counts its runs.
class HotspotActions : public GameTest
{
public:
    void SetUp() override
    {
        // Written before Start so that the game comes up with them. With doubleTapHotspots off,
        // one tap is enough to run the use list.
        PatchManager("SettingsManager",
                     R"({"inputMethod": "TouchScreen", "movementMethod": "None", "doubleTapHotspots": false})");
        // Door covers x from -1 to 1 and Knob from 2.5 to 3.5, so a tap at 0 or at 3 meets just
        // one of them.
        WriteGameScene("Main", R"(
            {"name": "Door", "components": [{"type": "BoxCollider2D", "size": [2, 2]}, {"type": "Hotspot"}],
             "children": [{"name": "Knob", "position": [3, 0, 0],
                           "components": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Hotspot"}]}]})");
        Start();
        // Drains the start-up warnings, since later tests compare the complete set of warnings.
        Warnings();
        RunFrames(6);
        door = Find<Hotspot>("Door");
        knob = Find<Hotspot>("Door/Knob");
        GiveUseButton(door, doorRuns);
        GiveUseButton(knob, knobRuns);
    }

    // Replaces the hotspot's use buttons with a single one at index 0. Its list is named after the
    // hotspot, such as DoorUse, and shares the counter with the caller.
    void GiveUseButton(Ref<Hotspot> hotspot, std::shared_ptr<int> counter)
    {
        const Ref<Ovix::Interaction> list = Add<Ovix::Interaction>(hotspot->Name() + "Use");
        list->actions = {std::make_shared<TestActions::Count>(counter)};
        auto button = std::make_shared<Button>();
        button->interaction = list;
        hotspot->useButtons = {button};
        hotspot->provideUseInteraction = true;
    }

    /// A finger pressed and lifted over a point of the world.
    void Tap(Vector3 world)
    {
        // Touches are given in screen coordinates, so the world point goes through the main camera
        // first.
        const Vector3 screen = VaraZirizev::GetMainCamera()->Camera()->WorldToScreenPoint(world);
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            Device().Inject(
                {.kind = DeviceEvent::Kind::Touch, .position = {screen.x, screen.y}, .finger = 1, .phase = phase});
        // Both touch phases are queued before any frame runs; these frames give the game time to
        // handle them and run the list.
        RunFrames(8);
    }

    void TapBoth()
    {
        Tap({0, 0, 0});
        Tap({3, 0, 0});
    }

    Ref<Hotspot> door;
    Ref<Hotspot> knob;
    std::shared_ptr<int> doorRuns = std::make_shared<int>(0);
    std::shared_ptr<int> knobRuns = std::make_shared<int>(0);
};

TEST_F(HotspotActions, AHotspotDisabledWithItsChildrenAnswersNoTapUntilEnabledAgain)
{
    // Shows that both hotspots answer at first, so that unchanged counts later on mean they were
    // switched off.
    TapBoth();
    ASSERT_EQ(*doorRuns, 1);
    ASSERT_EQ(*knobRuns, 1);

    const auto disable = ActionHotspotEnable::CreateNew(door, ActionHotspotEnable::ChangeType::Disable);
    disable->affectChildren = true;
    ActionCalls::Run(disable);
    TapBoth();
    EXPECT_EQ(*doorRuns, 1);
    EXPECT_EQ(*knobRuns, 1);

    const auto enableDoorOnly = ActionHotspotEnable::CreateNew(door, ActionHotspotEnable::ChangeType::Enable);
    ActionCalls::Run(enableDoorOnly);
    TapBoth();
    EXPECT_EQ(*doorRuns, 2);
    EXPECT_EQ(*knobRuns, 1) << "the child stays off without affectChildren";
}

TEST_F(HotspotActions, AMissingButtonWarnsAndChangesNothing)
{
    // Door has only use button 0, so index 3 is missing; the action warns and leaves button 0
    // enabled.
    const auto disable =
        ActionInteraction::CreateNew(door, ActionInteraction::ChangeType::Disable, InteractionType::Use, 3);
    ActionCalls::Run(disable);
    EXPECT_THAT(Warnings(),
                testing::ElementsAre(testing::HasSubstr("Cannot change Hotspot Door's Use button 3 because it "
                                                        "doesn't exist!")));
    EXPECT_FALSE(door->useButtons[0]->isDisabled);

    // Door was given no inventory buttons, so even index 0 is missing. The check then counts as
    // false and warns.
    const auto check = ActionInteractionCheck::CreateNew(door, InteractionType::Inventory, 0);
    EXPECT_FALSE(ActionCalls::Check(check));
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("Cannot check Hotspot Door's Inventory button 0")));
}

TEST_F(HotspotActions, AnInteractionSwitchedOffIsCheckedAsOffAndAnswersNoTap)
{
    const auto check = ActionInteractionCheck::CreateNew(door, InteractionType::Use, 0);
    EXPECT_TRUE(ActionCalls::Check(check));
    ActionCalls::Run(ActionInteraction::CreateNew(door, ActionInteraction::ChangeType::Disable, InteractionType::Use));
    // The same check object now gives the opposite answer, because it looks at the button's state
    // each time it is asked.
    EXPECT_FALSE(ActionCalls::Check(check));
    Tap({0, 0, 0});
    EXPECT_EQ(*doorRuns, 0);
}

TEST_F(HotspotActions, TheTemplatesTakeOneFrameFailAndTakeTheFirstOutput)
{
    const auto blank = std::make_shared<ActionTemplate>();
    // The first Run asks for the default pause and the second returns 0, which is what makes the
    // action last one frame.
    EXPECT_EQ(blank->Run(), Action::defaultPauseTime);
    EXPECT_EQ(blank->Run(), 0);
    EXPECT_FALSE(ActionCalls::Check(std::make_shared<ActionCheckTemplate>()));

    // The first output skips to index 2, the ActionTemplate, and so jumps over the ten second
    // pause at index 1. A list that entered that pause would still be running after three frames.
    const Ref<Cutscene> list = RunList(R"([{"type": "ActionCheckMultipleTemplate",
                                            "endings": [{"resultAction": "Skip", "skipAction": 2},
                                                        {"resultAction": "Stop"}]},
                                           {"type": "ActionPause", "timeToPause": 10},
                                           {"type": "ActionTemplate"}])");
    RunFrames(3);
    EXPECT_FALSE(VaraZirizev::GetActionListManager()->IsListRunning(list)) << "went to the last, which ends";
}

} // namespace
