/*
 * Checks the helper that clears the UI selection once the pointer has left the selected element,
 * as happens after moving from a pad to the mouse. SetUp builds a scaled canvas with three buttons
 * and fetches the menus' event system and the player input. The tests write the pointer position
 * straight into the input, select an object through the event system, and call the deselector's
 * Update by hand, since it is a plain object that no frame updates. The static rectangle functions
 * are checked by themselves first.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/ui/UIDeselector.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

/// Two map pins on a screen canvas that is scaled from 640 wide to the window, and a foreign button.
class Deselecting : public PortingTest
{
protected:
    Deselecting()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        // An engine-UI menu, so that the menus have their event system.
        WriteContent("ui/Empty.json", R"({"name": "Empty", "components": [{"type": "RectTransform"},
            {"type": "Canvas"}]})");
        // The menu refers to the canvas file by path, so that file is written above.
        PatchManager("MenuManager", R"({"menus": [{"type": "Menu", "title": "GameMap",
            "menuSource": "EngineUiPrefab", "canvas": "ui/Empty.json"}]})");
    }

    // The map needs a running game, and the two frames after it let the canvas scale take effect
    // before any rectangle is read.
    void SetUp() override
    {
        Start();
        // Both pins are anchored to the canvas's lower left corner, so their positions count from
        // there in units of a 640 wide canvas. "Pin" has an off-centre pivot on purpose of the
        // rectangle test: it covers 90 to 130 across and 90 to 110 upwards.
        AddJson(R"({"name": "Map", "components": [{"type": "RectTransform"},
            {"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [640, 360]}],
          "children": [
            {"name": "Pin", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "pivot": [0.25, 0.5], "anchoredPosition": [100, 100], "sizeDelta": [40, 20]}, {"type": "Image"},
              {"type": "Button"}]},
            {"name": "Other", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "anchoredPosition": [300, 100], "sizeDelta": [40, 20]}, {"type": "Image"}, {"type": "Button"}]},
            {"name": "Foreign", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})");
        RunFrames(2);
        pin = Find<Engine::RectTransform>("Map/Pin");
        other = Find<Engine::RectTransform>("Map/Other");
        events = Ovix::VaraZirizev::GetPlayerMenus()->EventSystem();
        // The other tests go through this reference, so a missing event system ends SetUp here
        // with a clear message.
        ASSERT_TRUE(events);
        input = Ovix::VaraZirizev::GetPlayerInput();
    }

    // (95, 95) lies 5 units inside the pin's lower left corner. The factor turns canvas units into
    // pixels: a window 1280 wide gives 2 and so (190, 190).
    Vector2 OnPin() { return Vector2(95, 95) * static_cast<float>(Device().ScreenSize().x) / 640.0f; }
    void Select(std::string_view path) { events->SetSelectedGameObject(Find(path)); }
    // The word "none" stands for an empty selection, so a failed comparison prints something
    // readable.
    std::string Selected() const
    {
        const Ref<GameObject> selected = events->CurrentSelectedGameObject();
        return selected ? selected->Name() : "none";
    }

    Ref<Engine::RectTransform> pin;
    Ref<Engine::RectTransform> other;
    Ref<Engine::EventSystem> events;
    Ref<Ovix::PlayerInput> input;
};

TEST_F(Deselecting, AnElementsScreenRectangleIsInPixelsFromTheBottomLeftWithTheCanvasScale)
{
    const float scale = static_cast<float>(Device().ScreenSize().x) / 640;
    const Rect rect = UIDeselector::RectTransformToScreenSpace(pin);
    // A quarter of the 40 units of width lies left of the pivot, so the left edge is at 100 - 10 =
    // 90 before scaling.
    EXPECT_NEAR(rect.x, (100 - 40 * 0.25f) * scale, 0.01f) << "about its pivot";
    EXPECT_NEAR(rect.y, (100 - 20 * 0.5f) * scale, 0.01f);
    EXPECT_NEAR(rect.width, 40 * scale, 0.01f);
    EXPECT_NEAR(rect.height, 20 * scale, 0.01f);
    EXPECT_TRUE(UIDeselector::RectTransformContainsScreenPoint(pin, Vector2(95, 95) * scale));
    // 85 is 5 units left of the edge. With a centred pivot the rectangle would begin at 80 and
    // contain it, so this also shows that the pivot counts.
    EXPECT_FALSE(UIDeselector::RectTransformContainsScreenPoint(pin, Vector2(85, 95) * scale));
    // An empty rectangle contains no point, and asking is allowed.
    EXPECT_FALSE(UIDeselector::RectTransformContainsScreenPoint({}, {190, 190}));
}

TEST_F(Deselecting, APadSelectionGoesOnceThePointerIsOutside_AForeignOneStays)
{
    UIDeselector deselector;
    // The pin is passed twice among four entries, which leaves three. "Map" is listed as well,
    // though its child "Foreign" is not.
    deselector.SetElements(
        std::vector<Ref<GameObject>>{pin->GetGameObject(), other->GetGameObject(), pin->GetGameObject(), Find("Map")});
    EXPECT_EQ(deselector.GetElements().size(), 3u) << "a duplicate is dropped";

    input->mousePosition = OnPin();
    Select("Map/Pin");
    // Updated twice, because a selection cleared one step late would slip past a single call.
    deselector.Update();
    deselector.Update();
    EXPECT_EQ(Selected(), "Pin") << "the pointer is on it";
    input->mousePosition = {600, 600};
    deselector.Update();
    EXPECT_EQ(Selected(), "none") << "cleared in the first step outside";

    // Being a child of a listed object is not enough: "Foreign" is not in the list itself, so it
    // stays selected with the pointer elsewhere.
    Select("Map/Foreign");
    for (int i = 0; i < 3; ++i)
        deselector.Update();
    EXPECT_EQ(Selected(), "Foreign");
}

TEST_F(Deselecting, WithAHalfSecondDelayShortExcursionsKeepTheSelection)
{
    UIDeselector deselector(UIDeselector::Measure::Seconds, 0.5f, true);
    deselector.SetElements(std::vector<Ref<Engine::RectTransform>>{pin, other});
    input->mousePosition = {600, 600};
    Select("Map/Pin");
    // Runs the frame before each Update, so that time has moved on when the deselector looks. The
    // loop assumes frames of 1/60 s and rounds up to whole ones.
    const auto step = [&](float seconds) {
        for (float spent = 0; spent < seconds; spent += 1.0f / 60)
        {
            RunFrame();
            deselector.Update();
        }
    };
    // Outside for about 0.35 s, under the 0.5 s limit. After a short return to the pin, another
    // 0.4 s follows. Added up that would be 0.75 s and clear the selection, while a fresh count
    // stands at 0.4 s.
    step(0.05f);
    step(0.3f);
    input->mousePosition = OnPin();
    step(0.05f);
    input->mousePosition = {600, 600};
    step(0.4f);
    EXPECT_EQ(Selected(), "Pin") << "the count starts again after the pointer came back";
    // Brings the second excursion to about 0.6 s, past the limit.
    step(0.2f);
    EXPECT_EQ(Selected(), "none");
}

} // namespace
} // namespace Kestrum
