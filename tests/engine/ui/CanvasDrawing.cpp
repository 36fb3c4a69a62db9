/*
 * Draws small canvases and checks the result by the colour of single pixels. A test starts a
 * screen of known size, loads its objects from JSON built by AddCanvas and ImageAt, and reads
 * points with PixelAt, whose y counts up from the bottom. Changes made to a component between two
 * reads show in the next one without a frame being run by hand. Points are chosen a little inside
 * or outside an expected edge, so a shape that is misplaced or wrongly clipped changes the colour
 * found there. The text test instead captures a frame and measures its bright area.
 */
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiTest.h"

using namespace Engine;

namespace
{

const Color red{1, 0, 0, 1};
const Color blue{0, 0, 1, 1};
const Color white{1, 1, 1, 1};
// Also what the tests expect where nothing is drawn.
const Color black{0, 0, 0, 1};

class CanvasDrawing : public UiTest
{
public:
    /// An overlay canvas of the screen's size, with these children.
    void AddCanvas(std::string_view name, std::string_view canvasFields, std::string_view children)
    {
        // The canvas fields follow the type directly, so they must begin with a comma or be empty.
        // The children are the inside of an array: several are joined by commas, with none at the
        // front.
        AddUi(fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"{}}}],
                              "children": [{}]}})",
                          name, canvasFields, children));
    }

    /// A child image at a rectangle of pixels from the bottom left of the canvas.
    static std::string ImageAt(std::string_view name, Engine::Rect rect, std::string_view imageFields,
                               std::string_view more = "")
    {
        // The image fields come after a comma that is already there, so they must not begin with
        // one, while `more` follows the components array and must. Anchors and pivot at 0 make the
        // position the lower left corner, measured from the parent's own lower left corner.
        return fmt::format(
            R"({{"name": "{}", "components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                 "pivot": [0, 0], "anchoredPosition": [{}, {}], "sizeDelta": [{}, {}]}},
                 {{"type": "Image", {}}}]{}}})",
            name, rect.x, rect.y, rect.width, rect.height, imageFields, more);
    }
};

} // namespace

TEST_F(CanvasDrawing, OverlayCanvasesDrawOverTheSceneInSortingOrder)
{
    StartScreen({200, 200});
    AddJson(SpriteObject("Scenery", R"("sprite": "art/white.svg")"));
    // Blue covers 0 to 100 and red 50 to 150, so they overlap from 50 to 100. The canvas with the
    // higher order is added first, so the order of creation cannot explain the result.
    AddCanvas("Upper", R"(, "sortingOrder": 5)", ImageAt("Blue", {0, 0, 100, 100}, R"("color": "blue")"));
    AddCanvas("Lower", R"(, "sortingOrder": -1)", ImageAt("Red", {50, 50, 100, 100}, R"("color": "red")"));

    EXPECT_THAT(PixelAt(25, 25), LooksLike(blue));
    EXPECT_THAT(PixelAt(75, 75), LooksLike(blue)) << "the higher order is in front";
    EXPECT_THAT(PixelAt(125, 125), LooksLike(red)) << "over the sprite in the middle";
    EXPECT_THAT(PixelAt(175, 25), LooksLike(black));

    Find("Upper")->SetActive(false);
    EXPECT_THAT(PixelAt(75, 75), LooksLike(red));
    EXPECT_THAT(PixelAt(25, 25), LooksLike(black));
    // This turns off the component and leaves its object active. With both canvases gone, the
    // sprite behind them shows at 75.
    Find<Canvas>("Lower")->SetEnabled(false);
    EXPECT_THAT(PixelAt(75, 75), LooksLike(white)) << "a disabled canvas draws nothing";
}

TEST_F(CanvasDrawing, LaterSiblingsDrawOverEarlierOnesAndChildrenOverParents)
{
    StartScreen({200, 200});
    // The white child is nested in the red image and fills its lower left 50 pixels; the blue
    // image is a later sibling over its upper right quarter.
    AddCanvas("Canvas", "",
              ImageAt("Back", {0, 0, 200, 200}, R"("color": "red")",
                      fmt::format(R"(, "children": [{}])", ImageAt("Child", {0, 0, 50, 50}, R"("color": "white")"))) +
                  "," + ImageAt("Front", {100, 100, 100, 100}, R"("color": "blue")"));
    EXPECT_THAT(PixelAt(25, 25), LooksLike(white));
    EXPECT_THAT(PixelAt(75, 75), LooksLike(red));
    EXPECT_THAT(PixelAt(150, 150), LooksLike(blue));
}

TEST_F(CanvasDrawing, CanvasGroupsMultiplyTheirAlphaDownTheHierarchy)
{
    StartScreen({200, 200});
    AddCanvas("Canvas", "",
              R"({"name": "Outer", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0.5}],
                  "children": [{"name": "Inner", "components": [{"type": "RectTransform"},
                                {"type": "CanvasGroup", "alpha": 0.5}], "children": [)" +
                  ImageAt("White", {-100, -100, 200, 200}, R"("color": "white")") + "]}]}");
    // White over black turns opacity into brightness, so one channel is enough: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(PixelAt(100, 100).r, 0.25f, 0.02f);
    // The inner group now drops the outer factor and leaves its own 0.5. CanvasGroup::Of gives the
    // same value for the image, which has no group of its own.
    Find<CanvasGroup>("Inner")->ignoreParentGroups = true;
    EXPECT_NEAR(PixelAt(100, 100).r, 0.5f, 0.02f);
    EXPECT_NEAR(CanvasGroup::Of(*Find("White")).alpha, 0.5f, 1e-4f);
}

TEST_F(CanvasDrawing, ImagesStretchSliceAndFill)
{
    StartScreen({200, 200});
    // A 100 pixel sprite, white with a red frame 10 pixels wide.
    WriteContent("art/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                  R"(<rect width="100" height="100" fill="#ff0000"/>)"
                                  R"(<rect x="10" y="10" width="80" height="80" fill="#ffffff"/></svg>)");
    // The three images are kept apart: the sliced one at y 0 to 100, the bar at 100 to 150, and
    // the dial at 150 to 200 with its centre at (125, 175).
    AddCanvas("Canvas", "",
              ImageAt("Sliced", {0, 0, 200, 100},
                      R"("sprite": {"texture": "art/frame.svg", "border": [10, 10, 10, 10]}, "imageType": "Sliced")") +
                  "," +
                  ImageAt("Bar", {0, 100, 200, 50},
                          R"("sprite": "art/blue.svg", "imageType": "Filled", "fillMethod": "Horizontal",
                             "fillAmount": 0.25)") +
                  "," +
                  ImageAt("Dial", {100, 150, 50, 50},
                          R"("sprite": "art/blue.svg", "imageType": "Filled", "fillMethod": "Radial360",
                             "fillAmount": 0.25, "fillOrigin": 2)"));
    // The sliced frame keeps 10 pixel borders however wide it is stretched.
    EXPECT_THAT(PixelAt(5, 50), LooksLike(red));
    // Plain stretching to 200 would double the frame to 20 pixels and make this point red.
    EXPECT_THAT(PixelAt(15, 50), LooksLike(white));
    EXPECT_THAT(PixelAt(195, 50), LooksLike(red));
    EXPECT_THAT(PixelAt(185, 50), LooksLike(white));
    EXPECT_THAT(PixelAt(100, 95), LooksLike(red));
    // A quarter of the bar from the left.
    EXPECT_THAT(PixelAt(40, 125), LooksLike(blue));
    // A quarter of 200 is 50, so 40 is inside the bar and 60 just outside.
    EXPECT_THAT(PixelAt(60, 125), LooksLike(black));
    // A quarter turn clockwise from the top: the upper right quarter of the dial.
    EXPECT_THAT(PixelAt(140, 190), LooksLike(blue));
    EXPECT_THAT(PixelAt(110, 190), LooksLike(black));
    EXPECT_THAT(PixelAt(140, 160), LooksLike(black));

    // Origin 1 fills from the right instead, so the bar now covers 150 to 200.
    Find<Image>("Bar")->fillOrigin = 1;
    EXPECT_THAT(PixelAt(40, 125), LooksLike(black));
    EXPECT_THAT(PixelAt(190, 125), LooksLike(blue));
}

TEST_F(CanvasDrawing, PreserveAspectFitsTheSpriteAboutThePivot)
{
    StartScreen({200, 200});
    // The halves image is 100 by 50: in a 200 square it fits as 200 by 100, at the bottom for a pivot at the bottom.
    AddCanvas("Canvas", "", ImageAt("Wide", {0, 0, 200, 200}, R"("sprite": "art/halves.svg", "preserveAspect": true)"));
    EXPECT_THAT(PixelAt(50, 50), LooksLike(red));
    EXPECT_THAT(PixelAt(150, 50), LooksLike(blue));
    EXPECT_THAT(PixelAt(50, 150), LooksLike(black));
    // Pivot and position change together: with the pivot in the middle, the old position would
    // centre the rectangle on the canvas corner. The square stays where it was, and the picture
    // moves up to y 50 to 150.
    Find<RectTransform>("Wide")->pivot = {0.5f, 0.5f};
    Find<RectTransform>("Wide")->anchoredPosition = {100, 100};
    EXPECT_THAT(PixelAt(50, 100), LooksLike(red)) << "and in the middle for a pivot in the middle";
    EXPECT_THAT(PixelAt(50, 40), LooksLike(black));
}

TEST_F(CanvasDrawing, MasksClipWhatIsUnderThem)
{
    StartScreen({200, 200});
    // Measured from the window's corner at 50, this child runs from -50 to 350 and so covers the
    // whole screen unless something clips it.
    const std::string inside = ImageAt("Big", {-100, -100, 400, 400}, R"("color": "blue")");
    AddCanvas("Canvas", "",
              ImageAt("Window", {50, 50, 50, 50}, R"("color": "red")", R"(, "children": [)" + inside + "]") + "," +
                  fmt::format(R"({{"name": "Frame", "components": [{{"type": "RectTransform", "anchorMin": [0, 0],
                       "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [120, 120], "sizeDelta": [60, 60]}},
                       {{"type": "RectMask2D", "padding": [10, 10, 10, 10]}}], "children": [{}]}})",
                              ImageAt("Inner", {-100, -100, 400, 400}, R"("color": "white")")));
    // Without a mask, the big child covers the screen.
    EXPECT_THAT(PixelAt(10, 10), LooksLike(blue));
    // The window's red is no longer drawn, but its rectangle from 50 to 100 still cuts the child.
    // The read just before, with no mask, shows that being a child does not clip by itself.
    Find("Window")->AddComponent<Mask>([](Mask& mask) { mask.showMaskGraphic = false; });
    EXPECT_THAT(PixelAt(75, 75), LooksLike(blue));
    EXPECT_THAT(PixelAt(40, 75), LooksLike(black));
    // The frame runs from 120 to 180, and 10 pixels of padding on each side leave 130 to 170
    // visible.
    EXPECT_THAT(PixelAt(150, 150), LooksLike(white)) << "inside the padded mask";
    EXPECT_THAT(PixelAt(125, 150), LooksLike(black)) << "in the padding";
    EXPECT_THAT(PixelAt(10, 10), LooksLike(black));
}

TEST_F(CanvasDrawing, ACameraCanvasDrawsWithItsCameraOverItsScene)
{
    StartScreen({200, 200});
    AddJson(SpriteObject("Near", R"("sprite": "art/white.svg")"));
    const auto root = AddUi(R"({"name": "Canvas", "components": [{"type": "RectTransform"},
        {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 5}],
        "children": [{"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                      "anchorMax": [0.5, 0.5], "sizeDelta": [0, 0]}, {"type": "Image",
                      "color": "red"}]}]})");
    // The canvas needs this camera to draw with, and the content does not name one, so it is set
    // here.
    root->GetComponent<Canvas>()->worldCamera = camera;
    // The child's anchors span the lower left quarter, 0 to 100 on both axes. The sprite lies in
    // the middle of the screen, so it is covered at 75 and still seen at 125.
    EXPECT_THAT(PixelAt(75, 75), LooksLike(red));
    EXPECT_THAT(PixelAt(125, 125), LooksLike(white));
    // Half the camera's rectangle: the canvas follows it.
    camera->rect = {0, 0, 0.5f, 1};
    // The view is now 100 wide and 200 high, so the red quarter shrinks to 50 by 100: 25 is inside
    // it, 75 is beside it, and a height of 160 is above it.
    EXPECT_THAT(PixelAt(25, 25), LooksLike(red));
    EXPECT_THAT(PixelAt(75, 25), LooksLike(black));
    EXPECT_THAT(PixelAt(25, 160), LooksLike(black));
}

TEST_F(CanvasDrawing, TextDrawsInItsRectangleByItsAlignment)
{
    StartScreen({200, 100});
    AddCanvas("Canvas", "",
              R"({"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                  "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "UiText", "text": "Hello", "fontSize": 30,
                  "color": "white", "alignment": "MiddleRight"}]})");
    const CapturedImage image = Capture::Frame();
    const Engine::Rect lit = BrightArea(image);
    // With no lit pixels the checks on position would mean nothing, so the test stops here if no
    // text was drawn.
    ASSERT_GT(lit.width, 0);
    EXPECT_GT(lit.x, 100) << "on the right";
    EXPECT_LE(lit.XMax(), 200);
    // The tolerance leaves room for the shape of the letters, whose lit area need not be centred
    // on the line.
    EXPECT_NEAR(lit.Center().y, 50, 8) << "in the middle";

    Find<UiText>("Label")->alignment = TextAnchor::UpperLeft;
    const Engine::Rect moved = BrightArea(Capture::Frame());
    EXPECT_LT(moved.x, 10);
    // The area is measured on the captured image, where y counts down from the top, so text at the
    // top has a small y, unlike the points given to PixelAt.
    EXPECT_LT(moved.y, 15);
}

TEST_F(CanvasDrawing, ACrossFadeTintsAGraphicOverRealTimeEvenWhenTheGameIsPaused)
{
    StartScreen({200, 200});
    AddCanvas("Canvas", "", ImageAt("Panel", {0, 0, 200, 200}, R"("color": "white")"));
    const Ref<Image> panel = Find<Image>("Panel");
    Time::SetScale(0);
    // The third argument lets the fade run on real time, which it needs at scale 0. From white to
    // blue only red and green fall, so half way red is 0.5 while blue stays at 1.
    panel->CrossFadeColor({0, 0, 1, 1}, 0.5f, true, true);
    RunFor(0.25f);
    EXPECT_NEAR(PixelAt(100, 100).r, 0.5f, 0.05f) << "half way";
    EXPECT_NEAR(PixelAt(100, 100).b, 1, 0.02f);
    // 0.25 + 0.3 passes the fade's 0.5 seconds, so the tint has reached its target and not just
    // come near it.
    RunFor(0.3f);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(blue));

    // Scaled time stands still at scale 0; an instant fade, or a disabled graphic, ends at the target.
    panel->CrossFadeColor(white, 0.5f, false, true);
    RunFor(1);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(blue));
    // The fade back to white has made no progress, so finding white here shows that disabling the
    // graphic jumps to the target.
    panel->SetEnabled(false);
    EXPECT_EQ(panel->TintColor(), white);
    panel->SetEnabled(true);
    // A duration of 0 applies the alpha within the call; a fully transparent panel leaves the
    // background.
    panel->CrossFadeAlpha(0, 0, true);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(black));
}

TEST_F(CanvasDrawing, ANestedCanvasThatOverridesSortingDrawsByItsOwnOrder)
{
    StartScreen({200, 200});
    // The nested canvas carries order 9 but does not override sorting, so that number is ignored
    // at first and it draws with its parent, below the canvas of order 5.
    AddCanvas("Low", "",
              R"({"name": "Nested", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                  "sizeDelta": [0, 0]}, {"type": "Canvas", "sortingOrder": 9}], "children": [)" +
                  ImageAt("Red", {0, 0, 100, 100}, R"("color": "red")") + "]}");
    AddCanvas("High", R"(, "sortingOrder": 5)", ImageAt("Blue", {0, 0, 100, 100}, R"("color": "blue")"));
    EXPECT_THAT(PixelAt(50, 50), LooksLike(blue)) << "part of its parent, under the higher canvas";
    Find<Canvas>("Nested")->overrideSorting = true;
    EXPECT_THAT(PixelAt(50, 50), LooksLike(red)) << "over it by its own order";
    // With its own canvas off, the red no longer covers the blue.
    Find<Canvas>("Nested")->SetEnabled(false);
    EXPECT_THAT(PixelAt(50, 50), LooksLike(blue));
}

TEST_F(CanvasDrawing, AWorldCanvasIsDrawnByTheCamerasThatSeeItsLayer)
{
    StartScreen({200, 200});
    // 100 canvas units at a hundredth of a world unit each: one world unit, 100 pixels on this camera.
    AddUi(R"({"name": "Sign", "scale": [0.01, 0.01, 1], "components": [{"type": "RectTransform",
        "sizeDelta": [100, 100]}, {"type": "Canvas", "renderMode": "WorldSpace"}, {"type": "Image", "color": "red"}]})");
    EXPECT_THAT(PixelAt(100, 100), LooksLike(red));
    // The sign is centred on the screen and covers 50 to 150, so 60 is inside and 40 outside.
    EXPECT_THAT(PixelAt(60, 60), LooksLike(red));
    EXPECT_THAT(PixelAt(40, 40), LooksLike(black));
    // An empty mask holds no layers, so the camera draws nothing, the canvas included.
    camera->cullingMask = LayerMask{};
    EXPECT_THAT(PixelAt(100, 100), LooksLike(black)) << "its layer is not seen";
}

TEST_F(CanvasDrawing, TilesRepeatAtTheSpriteSizeAndARawImageShowsItsPartOfTheTexture)
{
    // The raw image's JSON goes through fmt::format without arguments, just to turn its doubled
    // braces into single ones.
    StartScreen({300, 200});
    // The halves image is 100 by 50, red then blue: tiled over 250 it shows red, blue, red, blue and a cut red.
    AddCanvas("Canvas", "",
              ImageAt("Tiles", {0, 0, 250, 50}, R"("sprite": "art/halves.svg", "imageType": "Tiled")") + "," +
                  fmt::format(R"({{"name": "Raw", "components": [{{"type": "RectTransform", "anchorMin": [0, 0],
                      "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 100], "sizeDelta": [100, 100]}},
                      {{"type": "RawImage", "texture": "art/halves.svg", "uvRect": [0.5, 0, 0.5, 1]}}]}})"));
    // The points lie in the middle of the 50 pixel halves: 25 and 75 in the first tile, 125 and
    // 175 in the second. The third tile has room for its red half only, which ends at 250.
    EXPECT_THAT(PixelAt(25, 25), LooksLike(red));
    EXPECT_THAT(PixelAt(75, 25), LooksLike(blue));
    EXPECT_THAT(PixelAt(125, 25), LooksLike(red));
    EXPECT_THAT(PixelAt(175, 25), LooksLike(blue));
    EXPECT_THAT(PixelAt(225, 25), LooksLike(red)) << "the last tile is cut, not squeezed";
    EXPECT_THAT(PixelAt(275, 25), LooksLike(black));
    // The uvRect starts half way across the texture and is half as wide, so its blue half fills
    // the rectangle; the whole texture would show red at this point.
    EXPECT_THAT(PixelAt(10, 150), LooksLike(blue)) << "only the right half of the texture";
    EXPECT_THAT(PixelAt(90, 150), LooksLike(blue));
}
