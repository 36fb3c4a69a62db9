/*
 * Checks where rectangles end up on the screen for given anchors, pivots, offsets, scaler modes
 * and canvas modes. Each test builds a small tree from JSON, reads rectangles back and compares
 * them with numbers that can be worked out by hand. No test runs a frame itself: rectangles are
 * asked for straight after a change, so they must be computed on demand. The table tests destroy
 * their tree after each case because the next one uses the same object names.
 */
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTest.h"

using namespace Engine;

namespace
{

class RectTransformPlacement : public UiTest
{
};

// Compares the four numbers one by one, so a failure shows which of them is off, and goes on after
// a mismatch. The tolerance is a thousandth of a unit.
void ExpectRect(Engine::Rect actual, Engine::Rect expected, std::string_view what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

} // namespace

TEST_F(RectTransformPlacement, AnchorsPivotAndOffsetsPlaceAChildInItsParent)
{
    StartScreen({800, 600});
    struct Case
    {
        const char* name;
        // Pasted into the child's RectTransform after its type, so it is a list of JSON fields
        // without braces around it.
        const char* fields;
        /// On the screen, pixels from the bottom left.
        Engine::Rect screen;
    };
    // On 800x600 the centred case gives (800 - 100) / 2 = 350 and (600 - 50) / 2 = 275. Under
    // stretched anchors sizeDelta is added to the parent's size: 800 - 20 = 780, shared out as 10
    // on either side. In the corner case the pivot is the child's own top right, at (795, 595), so
    // its left edge is 795 - 100 = 695.
    const Case cases[] = {
        {"centred", R"("sizeDelta": [100, 50])", {350, 275, 100, 50}},
        {"stretched with margins",
         R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40])",
         {10, 20, 780, 560}},
        {"top right corner",
         R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-5, -5],
            "sizeDelta": [100, 30])",
         {695, 565, 100, 30}},
        {"bottom strip",
         R"("anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 40],
            "anchoredPosition": [0, 10])",
         {0, 10, 800, 40}},
    };
    for (const Case& test : cases)
    {
        const auto root = AddUi(fmt::format(
            R"({{"name": "Root", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"}}],
                "children": [{{"name": "Child", "components": [{{"type": "RectTransform", {}}}]}}]}})",
            test.fields));
        const Ref<RectTransform> child = root->GetTransform()->GetChild(0)->GetComponent<RectTransform>();
        ExpectRect(child->ScreenRect(), test.screen, test.name);
        Vector2 local;
        // Goes the other way, from the screen to the child. Local points are measured from the
        // pivot, so in the corner case the centre comes back as (-50, -15). The assertion stops
        // the test because local means nothing when the conversion fails.
        ASSERT_TRUE(child->ScreenPointToLocalPoint(test.screen.Center(), local)) << test.name;
        EXPECT_THAT(local, IsNear(child->GetRect().Center())) << test.name;
        // One pixel inside the lower left corner must hit and one pixel outside must miss, which
        // ties the hit test to the same edges.
        EXPECT_TRUE(child->ContainsScreenPoint(test.screen.Position() + Vector2(1))) << test.name;
        EXPECT_FALSE(child->ContainsScreenPoint(test.screen.Position() - Vector2(1))) << test.name;
        DestroyImmediate(root->GetGameObject());
    }
}

TEST_F(RectTransformPlacement, OffsetsAndEdgesRewriteTheSameRectangle)
{
    StartScreen({400, 300});
    AddUi(R"({"name": "Root", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "Child", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                      "anchorMax": [1, 1], "pivot": [0.25, 0.75]}]}]})");
    const Ref<RectTransform> child = Rect("Child");
    // With stretched anchors the offsets are distances from the parent's corners: 400 - 10 - 30 =
    // 360 wide and 300 - 20 - 40 = 240 high. The uneven pivot shows that it has no say in this.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    ExpectRect(child->ScreenRect(), {10, 20, 360, 240}, "offsets");
    EXPECT_THAT(child->OffsetMin(), IsNear(Vector2(10, 20)));
    EXPECT_THAT(child->OffsetMax(), IsNear(Vector2(-30, -40)));

    // The edge calls fix one axis each, so both are needed: y is 300 - 15 - 50 = 235 and x is 400
    // - 5 - 80 = 315.
    child->SetInsetAndSizeFromParentEdge(RectEdge::Top, 15, 50);
    child->SetInsetAndSizeFromParentEdge(RectEdge::Right, 5, 80);
    ExpectRect(child->ScreenRect(), {315, 235, 80, 50}, "edges");
    child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 120);
    EXPECT_NEAR(child->GetRect().width, 120, 1e-3f);
}

TEST_F(RectTransformPlacement, TheScalerSizesTheCanvasForTheScreen)
{
    struct Case
    {
        const char* name;
        const char* scaler;
        Vector2Int screen;
        float factor;
    };
    // Matching the width gives 640 / 1280 = 0.5, matching the height 1440 / 720 = 2. For 400x100
    // against 100x100 the ratios are 4 and 1: halfway averages their logarithms, (2 + 0) / 2 = 1,
    // so the factor is 2 and not 2.5. Expand takes the smaller ratio, Shrink the larger. The
    // physical case is 144 dots over 72 points, again 2.
    const Case cases[] = {
        {"constant pixel size", R"("scaleFactor": 2)", {800, 600}, 2},
        {"match width",
         R"("uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720])",
         {640, 720},
         0.5f},
        {"match height",
         R"("uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1)",
         {640, 1440},
         2},
        {"halfway, logarithmic",
         R"("uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [100, 100], "matchWidthOrHeight": 0.5)",
         {400, 100},
         2},
        {"expand",
         R"("uiScaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand", "referenceResolution": [100, 100])",
         {400, 100},
         1},
        {"shrink",
         R"("uiScaleMode": "ScaleWithScreenSize", "screenMatchMode": "Shrink", "referenceResolution": [100, 100])",
         {400, 100},
         4},
        {"physical points at 144 dpi", R"("uiScaleMode": "ConstantPhysicalSize")", {800, 600}, 2},
    };
    StartScreen({800, 600});
    // Set once for the whole table, though only the physical case expects a factor that follows
    // from it.
    Device().SetDpi(144);
    for (const Case& test : cases)
    {
        Device().Resize(test.screen);
        const auto root = AddUi(fmt::format(
            R"({{"name": "Root", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"}},
                {{"type": "CanvasScaler", {}}}],
                "children": [{{"name": "Full", "components": [{{"type": "RectTransform", "anchorMin": [0, 0],
                               "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]}}]}})",
            test.scaler));
        EXPECT_NEAR(root->GetComponent<Canvas>()->ScaleFactor(), test.factor, 1e-4f) << test.name;
        // Whatever the factor, a stretched child fills the screen, and the canvas is the screen over the factor.
        ExpectRect(Rect("Full")->ScreenRect(), {0, 0, float(test.screen.x), float(test.screen.y)}, test.name);
        EXPECT_THAT(root->GetRect().Size(), IsNear(Vector2(test.screen) / test.factor, 1e-2f)) << test.name;
        // A sprite's pixels per unit follow a physical size: 96 dot sprites at 72 points to the inch.
        const float spritePixels = root->GetComponent<CanvasScaler>()->SpritePixelsPerUnit();
        // The physical case is picked out by the start of its name, so renaming it changes what is
        // expected here. Its value is 100 * 72 / 96 = 75.
        EXPECT_NEAR(spritePixels, std::string_view(test.name).starts_with("physical") ? 75 : 100, 1e-3f) << test.name;
        DestroyImmediate(root->GetGameObject());
    }
}

TEST_F(RectTransformPlacement, AnInactiveCanvasKnowsItsScreenRectanglesWithoutWaking)
{
    StartScreen({1000, 500});
    const auto root = AddUi(R"({"name": "Menu", "active": false, "components": [{"type": "RectTransform"},
        {"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
         "referenceResolution": [500, 250]}],
        "children": [{"name": "Button", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                      "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [10, 20], "sizeDelta": [100, 50]}]}]})");
    // Makes sure that the menu really is inactive; otherwise the rectangles below would prove
    // nothing about a sleeping canvas.
    ASSERT_FALSE(root->GetGameObject()->ActiveInHierarchy());
    // The factor is 1000 / 500 = 2, so the offset (10, 20) and the size 100 by 50 double.
    ExpectRect(Rect("Button")->ScreenRect(), {20, 40, 200, 100}, "inactive");
    EXPECT_FALSE(Rect("Button")->IsActiveAndEnabled());
    // Now the screen equals the reference and the factor is 1. A value remembered from the first
    // lookup would still be twice as large.
    Device().Resize({500, 250});
    ExpectRect(Rect("Button")->ScreenRect(), {10, 20, 100, 50}, "after a resize");
}

TEST_F(RectTransformPlacement, ACameraCanvasFillsTheCameraViewAtItsPlaneDistance)
{
    StartScreen({200, 200});
    const auto root = AddUi(R"({"name": "Root", "components": [{"type": "RectTransform"},
        {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 5}],
        "children": [{"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1],
                      "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [50, 50]}]}]})");
    // The JSON names no camera, so it is assigned here, before any corner is asked for.
    root->GetComponent<Canvas>()->worldCamera = camera;
    // The camera shows two world units across 200 pixels; the canvas sits 5 units in front of it.
    Vector3 corners[4];
    root->GetWorldCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right. The camera looks along negative z,
    // so a plane distance of 5 puts the canvas at -5.
    EXPECT_THAT(corners[0], IsNear(Vector3(-1, -1, -5)));
    EXPECT_THAT(corners[2], IsNear(Vector3(1, 1, -5)));
    ExpectRect(Rect("Corner")->ScreenRect(), {150, 150, 50, 50}, "corner");
    EXPECT_TRUE(Rect("Corner")->ContainsScreenPoint({175, 175}));
}

TEST_F(RectTransformPlacement, ALookupInsideACanvasFindsItsOwnCopyInactiveChildrenIncluded)
{
    StartScreen({400, 300});
    // A format string, hence the doubled braces. Both copies have the same names below the root,
    // and Slot sits under an inactive parent, so a search by name across the scene could return
    // the wrong one.
    constexpr std::string_view menu =
        R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"}}],
        "children": [{{"name": "Hidden", "active": false, "children": [{{"name": "Slot",
                       "components": [{{"type": "RectTransform"}}]}}]}}]}})";
    const auto first = AddUi(fmt::format(menu, "First"));
    const auto second = AddUi(fmt::format(menu, "Second"));
    const auto slotNamed = [](RectTransform& rect) { return rect.GetGameObject()->Name() == "Slot"; };
    const Ref<RectTransform> inFirst = first->GetComponent<Canvas>()->FindInside<RectTransform>(slotNamed);
    const Ref<RectTransform> inSecond = second->GetComponent<Canvas>()->FindInside<RectTransform>(slotNamed);
    ASSERT_TRUE(inFirst);
    ASSERT_TRUE(inSecond);
    EXPECT_TRUE(inFirst->GetTransform()->IsChildOf(first->GetTransform()));
    EXPECT_TRUE(inSecond->GetTransform()->IsChildOf(second->GetTransform()));
    // A search without a match gives an empty reference, which the caller has to test before use.
    EXPECT_FALSE(first->GetComponent<Canvas>()->FindInside<RectTransform>(
        [](RectTransform& rect) { return rect.GetGameObject()->Name() == "Missing"; }));
}
