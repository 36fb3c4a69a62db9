/*
 * Checks that ScreenManager notices changes of the display's safe area and announces them, and
 * that SafeArea panels turn the area into anchors. The tests set sizes, orientations and areas on
 * the headless device, run a few frames and read the anchors back as shares of the screen. The
 * screen starts at 1280 by 720, which the expected fractions are worked out from. Further tests
 * cover a panel enabled late, an object without a RectTransform and the simulated phone areas.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/RectTransform.h"
#include "porting/core/ScreenManager.h"
#include "porting/ui/SafeArea.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

using testing::ElementsAre;

class SafeAreaTest : public PortingTest
{
protected:
    SafeAreaTest()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // The game goes to the display's size as it starts.
        Device().SetDisplayModes({{1280, 720, 60}});
    }

    /// An overlay canvas with a panel that follows the safe area, in both directions or across only.
    void AddPanels(bool enabled = true)
    {
        // The enabled argument reaches the panel "Both" alone, while "Across" is always on. "Both"
        // leaves _conformY at its default and follows in both directions; "Across" switches the
        // vertical one off.
        AddJson(std::string(R"({"name": "Hud", "components": [{"type": "RectTransform"},
            {"type": "Canvas", "renderMode": "ScreenSpaceOverlay"}],
          "children": [
            {"name": "Both", "components": [{"type": "RectTransform"}, {"type": "SafeArea", "enabled": )") +
                (enabled ? "true" : "false") + R"(}]},
            {"name": "Across", "components": [{"type": "RectTransform"},
                {"type": "SafeArea", "_conformY": false}]}]})");
    }

    // Anchors are fractions of the parent, with min the lower left corner and max the upper right
    // one. The full screen is (0, 0) and (1, 1).
    std::pair<Vector2, Vector2> Anchors(std::string_view panel)
    {
        const Ref<Engine::RectTransform> rect = Find<Engine::RectTransform>(panel);
        return {rect->anchorMin, rect->anchorMax};
    }
};

TEST_F(SafeAreaTest, TurningResizingOrANewSafeAreaIsAnnouncedOnceAndThePanelsFollow)
{
    Start();
    // Declared before the subscription whose callback refers to it, so it is destroyed after it.
    std::vector<Rect> announced;
    const Subscription heard = ScreenManager::OnChangeSafeArea.Subscribe([&](Rect area) { announced.push_back(area); });
    AddPanels();
    RunFrames(2);
    EXPECT_TRUE(announced.empty()) << "nothing changed since the first frame";
    EXPECT_THAT(Anchors("Hud/Both"), testing::Pair(IsNear(Vector2(0, 0)), IsNear(Vector2(1, 1))));

    // A notch on the left once the phone lies on its side.
    const Rect notched{64, 0, 1216, 700};
    // Area and orientation change between the same two frames, which is why a single announcement
    // is expected for the pair.
    Device().SetSafeArea(notched);
    Device().SetOrientation(Engine::ScreenOrientation::LandscapeRight);
    RunFrames(3);
    EXPECT_THAT(announced, ElementsAre(notched));
    EXPECT_EQ(ScreenManager::SafeArea(), notched);
    // The left edge is 64 / 1280 = 0.05 and the right one (64 + 1216) / 1280 = 1. The area starts
    // at the bottom and is 700 of 720 high, so 20 pixels at the top stay free.
    EXPECT_THAT(Anchors("Hud/Both"), testing::Pair(IsNear(Vector2(0.05f, 0)), IsNear(Vector2(1, 700.f / 720))));
    EXPECT_THAT(Anchors("Hud/Across"), testing::Pair(IsNear(Vector2(0.05f, 0)), IsNear(Vector2(1, 1))))
        << "the full height, following only across";

    // The turn gets a frame of its own and is announced although no new area was set for it. The
    // resize and its area follow together and count as one more, which makes three with the first.
    Device().SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    RunFrame();
    Device().Resize({640, 360});
    Device().SetSafeArea({0, 0, 640, 360});
    RunFrames(2);
    EXPECT_EQ(announced.size(), 3u) << "the turn and the resize, each once";
    // The area now covers the whole 640 by 360 screen, so the same panel goes back to full
    // anchors. Fractions left over from the old size would show here.
    EXPECT_THAT(Anchors("Hud/Both"), testing::Pair(IsNear(Vector2(0, 0)), IsNear(Vector2(1, 1))));
}

TEST_F(SafeAreaTest, APanelEnabledLaterTakesTheCurrentAreaAtTheEndOfThatFrame)
{
    Start();
    AddPanels(false);
    // As shares of 1280 by 720 this is 128 / 1280 = 0.1 to 1152 / 1280 = 0.9 across, and 36 / 720
    // = 0.05 to 684 / 720 = 0.95 upwards.
    Device().SetSafeArea({128, 36, 1024, 648});
    RunFrames(2);
    const Ref<SafeArea> late = Find<SafeArea>("Hud/Both");
    // The scene text gives no anchors, so (0.5, 0.5) is what an untouched RectTransform has.
    EXPECT_THAT(Anchors("Hud/Both"), testing::Pair(IsNear(Vector2(0.5f, 0.5f)), IsNear(Vector2(0.5f, 0.5f))))
        << "a disabled panel does not follow";
    // The area does not change again after this, so the panel has to fetch the current one itself
    // instead of waiting for an announcement.
    late->SetEnabled(true);
    RunFrame();
    EXPECT_THAT(Anchors("Hud/Both"), testing::Pair(IsNear(Vector2(0.1f, 0.05f)), IsNear(Vector2(0.9f, 0.95f))));
}

TEST_F(SafeAreaTest, AnObjectWithoutALayoutRectangleSaysSoAndGoes)
{
    Start();
    const Ref<GameObject> object = AddObject("Loose");
    object->AddComponent<SafeArea>();
    // The error is there as soon as the component is added, before a frame has run. The object
    // itself goes in the next frame.
    EXPECT_THAT(TakeErrors(), ElementsAre("The safe area cannot be applied: \"Loose\" has no RectTransform"));
    RunFrame();
    // A Ref to a destroyed object tests as false.
    EXPECT_FALSE(object);
}

TEST_F(SafeAreaTest, TheSimulatedPhoneScreensAreSharesOfTheScreenThatNothingApplies)
{
    ScreenManager::SafeAreaSimulationUI simulation;
    EXPECT_FALSE(simulation.IsSimulationOn());
    // Walks the presets through pointers to member functions. Each one overwrites the area of the
    // same simulation object, which is then checked to lie in shares of the screen rather than in
    // pixels.
    for (auto preset :
         {&ScreenManager::SafeAreaSimulationUI::SetToiPhoneX, &ScreenManager::SafeAreaSimulationUI::SetToPixel3XL_LSL,
          &ScreenManager::SafeAreaSimulationUI::SetToPixel3XL_LSR})
    {
        (simulation.*preset)();
        EXPECT_TRUE(ScreenManager::SafeAreaSimulationUI::IsNormalized(simulation.SimulatedSafeArea()));
    }
    EXPECT_FALSE(ScreenManager::SafeAreaSimulationUI::IsNormalized({0, 0, 1280, 720}));

    Start();
    // If the simulation were applied, the area would be {128, 72, 1024, 576}, which is 0.1 and 0.8
    // of each side.
    AddJson(R"({"name": "Other", "components": [{"type": "ScreenManager",
        "_safeAreaSimUI": {"_simulation": "On", "_simulatedSafeArea": [0.1, 0.1, 0.8, 0.8]}}]})");
    RunFrames(2);
    EXPECT_EQ(ScreenManager::SafeArea(), (Rect{0, 0, 1280, 720})) << "the device's own area stands";
}

} // namespace
} // namespace Kestrum
