/*
 * Casts rays at screen points through canvases built from JSON and checks the names of the
 * graphics hit, front to back. Canvas order, hierarchy, masks, groups, disabled parts and the way
 * a graphic faces decide what is in the list. Tests change the live scene between casts and cast
 * again without running a frame, so the raycaster has to see such changes at once.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTest.h"

using namespace Engine;

namespace
{

class GraphicRaycasting : public UiTest
{
public:
    // The canvas fields are pasted right after the type, so they are either empty or start with a
    // comma. Several children are joined with commas by the caller.
    void AddCanvas(std::string_view name, std::string_view canvasFields, std::string_view children)
    {
        AddUi(fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"{}}},
                              {{"type": "GraphicRaycaster"}}], "children": [{}]}})",
                          name, canvasFields, children));
    }

    static std::string ImageAt(std::string_view name, Engine::Rect rect, std::string_view more = "")
    {
        return fmt::format(
            R"({{"name": "{}", "components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                 "pivot": [0, 0], "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}}, {{"type": "Image"}}]{}}})",
            name, rect.x, rect.y, rect.width, rect.height, more);
    }

    /// The names of what is hit at a point, front to back.
    std::vector<std::string> HitsAt(Vector2 point)
    {
        // The results stay in a member so that a test can also read distances after the names. A
        // cast has to drop the hits of the one before it; a miss leaves the list empty.
        GraphicRaycaster::RaycastAll(point, results);
        std::vector<std::string> names;
        for (const RaycastResult& result : results)
            names.push_back(result.gameObject->Name());
        return names;
    }

    std::vector<RaycastResult> results;
};

using testing::ElementsAre;
using testing::IsEmpty;

} // namespace

TEST_F(GraphicRaycasting, HitsComeFrontToBackByCanvasOrderThenHierarchy)
{
    StartScreen({400, 300});
    AddCanvas("Low", "",
              ImageAt("Panel", {0, 0, 200, 200}, R"(, "children": [)" + ImageAt("Button", {10, 10, 50, 50}) + "]"));
    AddCanvas("High", R"(, "sortingOrder": 3)", ImageAt("Popup", {0, 0, 100, 100}));

    EXPECT_THAT(HitsAt({20, 20}), ElementsAre("Popup", "Button", "Panel"));
    EXPECT_THAT(HitsAt({150, 150}), ElementsAre("Panel"));
    EXPECT_THAT(HitsAt({300, 250}), IsEmpty());
    EXPECT_EQ(results.size(), 0u);

    // Low sets no order of its own, so -3 now puts High behind it and Popup moves from first to
    // last.
    Find<Canvas>("High")->sortingOrder = -3;
    EXPECT_THAT(HitsAt({20, 20}), ElementsAre("Button", "Panel", "Popup"));
}

TEST_F(GraphicRaycasting, WhatIsHiddenOffOrBlockedIsNotHit)
{
    StartScreen({400, 300});
    AddCanvas(
        "Canvas", "",
        ImageAt("Back", {0, 0, 400, 300}) + "," +
            R"({"name": "Group", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                      "sizeDelta": [0, 0]}, {"type": "CanvasGroup"}],
                      "children": [)" +
            ImageAt("Grouped", {0, 0, 100, 100}) + "]}," +
            ImageAt("Masked", {150, 0, 100, 100}, R"(, "children": [)" + ImageAt("Spill", {-150, 0, 400, 100}) + "]"));
    // Spill starts 150 left of Masked, which is at x 150, so it spans 0 to 400 and covers this
    // point. Masked itself ends at 250 and starts at 150, so it is not hit at 50.
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Spill", "Grouped", "Back"));

    Find("Masked")->AddComponent<RectMask2D>();
    Find<CanvasGroup>("Group")->blocksRaycasts = false;
    EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Back")) << "outside the mask, and under a group that lets rays by";
    // Masking cuts Spill to its parent's 150 to 250, and x 200 lies within that.
    EXPECT_THAT(HitsAt({200, 50}), ElementsAre("Spill", "Masked", "Back"));

    Find<Image>("Spill")->raycastTarget = false;
    Find<Image>("Masked")->SetEnabled(false);
    EXPECT_THAT(HitsAt({200, 50}), ElementsAre("Back"));
    Find("Canvas")->SetActive(false);
    EXPECT_THAT(HitsAt({200, 50}), IsEmpty());
}

TEST_F(GraphicRaycasting, OverlaysComeBeforeCameraCanvasesAndTurnedGraphicsAreHitWhereTheyShow)
{
    StartScreen({200, 200});
    const auto world = AddUi(R"({"name": "World", "components": [{"type": "RectTransform"},
        {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 5}, {"type": "GraphicRaycaster"}],
        "children": [{"name": "Behind", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
                      {"type": "Image"}]}]})");
    world->GetComponent<Canvas>()->worldCamera = camera;
    AddCanvas("Overlay", R"(, "sortingOrder": -10)", ImageAt("Front", {0, 0, 50, 50}));
    EXPECT_THAT(HitsAt({25, 25}), ElementsAre("Front", "Behind")) << "an overlay is in front whatever its order";
    ASSERT_EQ(results.size(), 2u);
    // The camera canvas lies 5 units away, and its hit reports about that distance; an overlay's
    // hit reports 0.
    EXPECT_GT(results[1].distance, 4.9f);
    EXPECT_EQ(results[0].distance, 0);

    // Turned 60 degrees about y, the 200 wide rectangle shows half as wide.
    Find("Behind")->GetTransform()->SetLocalEulerAngles({0, 60, 0});
    // The half width shrinks to 100 * cos 60 = 50 around the centre at 100, so the graphic shows
    // from 50 to 150: 140 hits it and 160 misses.
    EXPECT_THAT(HitsAt({140, 100}), ElementsAre("Behind"));
    EXPECT_THAT(HitsAt({160, 100}), IsEmpty());
    Find("Behind")->GetTransform()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(HitsAt({100, 100}), IsEmpty()) << "facing away";
    // Turned by 180 degrees the graphic still covers the point; the flag alone decides whether its
    // back can be hit.
    Find<GraphicRaycaster>("World")->ignoreReversedGraphics = false;
    EXPECT_THAT(HitsAt({100, 100}), ElementsAre("Behind"));
}
