/*
 * Scrolls a list by finger, wheel and scrollbar and checks that the content's position, the
 * normalized position and the bar agree. The column is 400 high in a view of 100, which leaves a
 * range of 300: anchoredPosition.y is 0 at the top and 300 at the bottom, while the normalized
 * position runs from 1 down to 0. Inertia is off, so a list that is let go does not coast on.
 */
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiInputTest.h"

using namespace Engine;

namespace
{

/// A view 200 by 100 at the bottom left, masking a column 400 high anchored to its top, and a vertical scrollbar.
class ScrollRectDragging : public UiInputTest
{
public:
    // The argument is pasted after the last field of the ScrollRect, so it is either empty or
    // starts with a comma.
    void StartList(std::string_view scrollFields)
    {
        StartUi();
        // With no threshold the first move already begins a drag, so the distances in the tests
        // need no allowance for it.
        Events()->pixelDragThreshold = 0;
        AddCanvas("Canvas", At("View", {0, 0, 200, 100},
                               fmt::format(R"({{"type": "RectMask2D"}}, {{"type": "ScrollRect", "content": "./Content",
                                     "verticalScrollbar": "Bar", "horizontal": false, "inertia": false{}}})",
                                           scrollFields),
                               R"(, "children": [{"name": "Content", "components": [{"type": "RectTransform",
                          "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 400]},
                          {"type": "Image"}]}])") +
                                "," +
                                At("Bar", {210, 0, 20, 100},
                                   R"({"type": "Scrollbar", "direction": "BottomToTop", "handleRect": "./Handle"})",
                                   R"(, "children": [{"name": "Handle", "components": [{"type": "RectTransform",
                              "sizeDelta": [0, 0]}, {"type": "Image"}]}])"));
        RunFrame();
        scroll = Find<ScrollRect>("View");
        content = Find<RectTransform>("Content");
        bar = Find<Scrollbar>("Bar");
    }

    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    Ref<Scrollbar> bar;
};

} // namespace

TEST_F(ScrollRectDragging, AClampedListFollowsTheFingerAndStopsAtItsEnds)
{
    StartList(R"(, "movementType": "Clamped")");
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3f) << "at the top";
    EXPECT_NEAR(bar->Size(), 0.25f, 1e-3f) << "a quarter of the list shows";
    EXPECT_NEAR(bar->Value(), 1, 1e-3f);

    // The drag begins at the first move, a quarter of the way, and the list follows from there.
    Swipe({100, 20}, {100, 80});
    // The swipe covers 60 pixels and its first quarter, 15, only begins the drag, which leaves 45.
    EXPECT_NEAR(content->anchoredPosition.y, 45, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 45.f / 300, 1e-2f);
    EXPECT_NEAR(bar->Value(), 1 - 45.f / 300, 1e-2f) << "the bar shows where the list is";

    // Each of these swipes is 85 long and moves the list by three quarters of that, 63.75. Four of
    // them add 255 to the 45 from before, which makes the full range of 300.
    Swipe({100, 10}, {100, 95});
    Swipe({100, 10}, {100, 95});
    Swipe({100, 10}, {100, 95});
    Swipe({100, 10}, {100, 95});
    EXPECT_NEAR(content->anchoredPosition.y, 300, 0.5f) << "held at the bottom end";
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-3f);

    // The link works both ways, and at once: half of 300 is 150, with no frame run in between.
    bar->SetValue(0.5f);
    EXPECT_NEAR(content->anchoredPosition.y, 150, 0.5f) << "the bar moves the list";
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ScrollRectDragging, AnElasticListGivesLessPastItsEndAndSpringsBack)
{
    StartList("");
    Touch(TouchPhase::Began, {100, 50});
    RunFrame();
    // A move of one pixel begins the drag, so the next one, from 49 to 9, counts in full as 40.
    Touch(TouchPhase::Moved, {100, 49});
    RunFrame();
    Touch(TouchPhase::Moved, {100, 9});
    RunFrame();
    // Pulled 40 down past the top, it follows only part of the way.
    const float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, -5);
    EXPECT_GT(pulled, -40);
    Touch(TouchPhase::Ended, {100, 10});
    RunFrame();
    // With inertia off, what moves the list during this second is the spring back to its end.
    RunFor(1);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f) << "back at the top";
}

TEST_F(ScrollRectDragging, TheWheelScrollsByTheSensitivity)
{
    StartList(R"(, "movementType": "Clamped", "scrollSensitivity": 20)");
    MouseTo({100, 50});
    // Turning the wheel by -2 at a sensitivity of 20 moves the list 40 down. The turn of 10 below
    // would move it 200 up, but only 40 are left, so it stops at 0.
    Device().Inject({.kind = DeviceEvent::Kind::Wheel, .position = {100, 50}, .delta = {0, -2}});
    RunFrame();
    EXPECT_NEAR(content->anchoredPosition.y, 40, 0.5f) << "down the list by two steps";
    Device().Inject({.kind = DeviceEvent::Kind::Wheel, .position = {100, 50}, .delta = {0, 10}});
    RunFrame();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f) << "and no further than its top";
}
