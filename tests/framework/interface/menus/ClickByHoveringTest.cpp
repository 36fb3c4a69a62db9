/*
 * Checks that resting the pointer on a menu button clicks it through the hover example, by
 * counting frames rather than waiting on a clock. SetUp patches the settings and menu data, starts
 * the game and adds the hover component; PointAt then moves a pretend pointer over a button.
 * Clicks come back through the OnMenuElementClick event into a list of titles, which the tests
 * compare with what a 50-frame countdown should have produced.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "framework/core/EventManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/examples/ClickByHoveringCursorExample.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace
{

/// A framework-drawn menu of two buttons that the example clicks when the pointer rests on one.
class ClickByHoveringTest : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 0, "title": "Hud",
            "enabledOnStart": true, "sizeType": "Manual", "manualSize": [40, 40], "elements": [
              {"type": "MenuButton", "ID": 0, "title": "Map", "label": "Map", "buttonClickType": "CustomScript",
               "isClickable": true, "sizeType": "Manual", "slotSize": [30, 10]},
              {"type": "MenuButton", "ID": 1, "title": "Bag", "label": "Bag", "buttonClickType": "CustomScript",
               "isClickable": true, "sizeType": "Manual", "slotSize": [30, 10]}]}]})");
        Start();
        RunFrames(2);
        hover = Add<ClickByHoveringCursorExample>("Hover");
        hud = PlayerMenus::GetMenuWithName("Hud");
    }

    /// Rests the pointer on a button's slot, in the screen's pixels from the bottom left.
    void PointAt(std::string_view title)
    {
        const Vector2 centre = hud->GetSlotCentre(hud->GetElementWithName(title), 0);
        // The slot centre is measured from the top and the device from the bottom, so y is
        // flipped: on a screen 600 high, a centre at y 40 is sent as 560.
        Device().Inject({.kind = Engine::DeviceEvent::Kind::PointerMoved,
                         .position = {centre.x, static_cast<float>(Device().ScreenSize().y) - centre.y}});
        RunFrame();
    }

    Ref<ClickByHoveringCursorExample> hover;
    std::shared_ptr<Menu> hud;
    std::vector<std::string> clicks;
    // Declared after clicks, so it is destroyed before the vector its handler writes to.
    Subscription onClick =
        EventManager::OnMenuElementClick.Subscribe([this](std::shared_ptr<Menu>, std::shared_ptr<MenuElement> element,
                                                          int, int) { clicks.push_back(element->title); });
};

TEST_F(ClickByHoveringTest, APointerRestingOnASlotClicksItOnceAfterTheHoverTime)
{
    PointAt("Map");
    // The countdown falls by the fixed step each frame: 1 s is 50 frames.
    RunFrames(45);
    EXPECT_TRUE(clicks.empty());
    // PointAt already ran one frame, so 46 had passed at the check above; these ten make 56, past
    // the 50 needed.
    RunFrames(10);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Map"}));
    // Long enough for two more countdowns, so a hover that rearmed itself would show up as extra
    // clicks.
    RunFrames(120);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Map"}));
}

TEST_F(ClickByHoveringTest, MovingToAnotherSlotAndBackStartsTheCountdownAgain)
{
    PointAt("Map");
    RunFrames(30);
    PointAt("Bag");
    RunFrames(5);
    PointAt("Map");
    // Map has now had 31 frames and then 41, 72 in all. A countdown that merely paused over Bag
    // would have clicked by now; 15 more frames bring the second stay alone to 56.
    RunFrames(40);
    EXPECT_TRUE(clicks.empty());
    RunFrames(15);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Map"}));
}

} // namespace
