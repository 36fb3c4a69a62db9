/*
 * Lays out one pause menu written as JSON and measures it on three screen shapes and then on a
 * window of a single pixel. The menu is added once, and after that the screen is resized under the
 * same objects, so what is measured is a fresh layout of a living tree. After a resize a frame has
 * to run before rectangles are read. Screen rectangles are in pixels with y growing upwards, so
 * expected sizes are the JSON numbers times the scaler's factor.
 */
#include "engine/render/Capture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiTest.h"

#include <cmath>
#include <cstdlib>

using namespace Engine;

namespace
{

/// A pause menu as a game lays one out: a dimmed screen, a panel centred by a scaler that matches the height, a
/// title, a column of sliced buttons with labels, a volume bar, and a subtitle along the bottom.
constexpr std::string_view pauseMenu = R"({"name": "Pause", "components": [{"type": "RectTransform"},
  {"type": "Canvas", "sortingOrder": 10},
  {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
   "matchWidthOrHeight": 1}],
 "children": [
  {"name": "Dim", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                 {"type": "Image", "color": [0, 0, 0, 0.6]}]},
  {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [420, 460]},
     {"type": "Image", "sprite": {"texture": "art/panel.svg", "border": [24, 24, 24, 24]}, "imageType": "Sliced",
      "color": "#2a3d5c"},
     {"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": "UpperCenter", "childForceExpandHeight": false,
      "padding": {"left": 40, "right": 40, "top": 30, "bottom": 30}}],
   "children": [
    {"name": "Title", "components": [{"type": "RectTransform"},
       {"type": "UiText", "text": "<b>Paused</b>", "fontSize": 44, "alignment": "MiddleCenter", "color": "white"},
       {"type": "LayoutElement", "preferredHeight": 70}]},
    {"name": "Resume", "components": [{"type": "RectTransform"},
       {"type": "Image", "sprite": {"texture": "art/panel.svg", "border": [24, 24, 24, 24]}, "imageType": "Sliced",
        "color": "#d9a441"}, {"type": "LayoutElement", "preferredHeight": 64}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                   "sizeDelta": [0, 0]}, {"type": "UiText", "text": "Resume", "fontSize": 28,
                   "alignment": "MiddleCenter", "color": "#1d2d44"}]}]},
    {"name": "Save", "components": [{"type": "RectTransform"},
       {"type": "Image", "sprite": {"texture": "art/panel.svg", "border": [24, 24, 24, 24]}, "imageType": "Sliced",
        "color": "#e8e8e8"}, {"type": "LayoutElement", "preferredHeight": 64}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                   "sizeDelta": [0, 0]}, {"type": "UiText", "text": "Save game", "fontSize": 28,
                   "alignment": "MiddleCenter", "color": "#1d2d44"}]}]},
    {"name": "Load", "components": [{"type": "RectTransform"},
       {"type": "Image", "sprite": {"texture": "art/panel.svg", "border": [24, 24, 24, 24]}, "imageType": "Sliced",
        "color": "#e8e8e8"}, {"type": "LayoutElement", "preferredHeight": 64}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                   "sizeDelta": [0, 0]}, {"type": "UiText", "text": "Load game", "fontSize": 28,
                   "alignment": "MiddleCenter", "color": "#1d2d44"}]}]},
    {"name": "Music", "components": [{"type": "RectTransform"},
       {"type": "Image", "sprite": "art/white.svg", "imageType": "Filled", "fillMethod": "Horizontal",
        "fillAmount": 0.6, "color": "#7fc97f"}, {"type": "LayoutElement", "preferredHeight": 18}]}]},
  {"name": "Subtitle", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
     "pivot": [0.5, 0], "anchoredPosition": [0, 24], "sizeDelta": [-200, 80]},
     {"type": "UiText", "text": "Sailor: <i>The lighthouse</i> has been dark for <color=#ffd966>three nights</color>.",
      "fontSize": 30, "alignment": "LowerCenter", "color": "white"}]}]})";

// Adds nothing to its base; it gives the test a suite name of its own, which TEST_F takes from the
// fixture class.
class MenuLayoutOnScreens : public UiTest
{
};

} // namespace

TEST_F(MenuLayoutOnScreens, APauseMenuFitsAndCentresOnWideAndSquareScreens)
{
    // The panel and the buttons name this texture, so it is written before the menu is added. The
    // corner radius of 20 lies within the sliced border of 24, which keeps the rounding inside the
    // corner pieces that slicing does not stretch.
    WriteContent("art/panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                                  R"(<rect width="64" height="64" rx="20" fill="#ffffff"/></svg>)");
    StartScreen({1280, 720});
    camera->backgroundColor = {0.2f, 0.35f, 0.3f, 1};
    AddUi(pauseMenu);
    for (const Vector2Int& screen : {Vector2Int(1280, 720), Vector2Int(1024, 768), Vector2Int(2400, 1080)})
    {
        // Resizing alone is not enough: the frame that follows lets the scaler and the layout
        // group work with the new size before anything is measured.
        Device().Resize(screen);
        RunFrame();
        const std::string what = fmt::format("{}x{}", screen.x, screen.y);
        // The scaler matches the height alone, so the width plays no part: 1024x768 gives 768 /
        // 720, about 1.07, and 2400x1080 gives 1.5, which makes the panel 690 pixels high.
        const float scale = float(screen.y) / 720;
        const Engine::Rect panel = Rect("Panel")->ScreenRect();
        EXPECT_THAT(panel.Center(), IsNear(Vector2(screen) / 2.f, 0.5f)) << what;
        EXPECT_NEAR(panel.height, 460 * scale, 0.5f) << what;
        // The buttons stack inside the panel's padding, in order, without touching.
        float above = panel.YMax() - 30 * scale;
        // Walks down the column, with above holding the lower edge of the element before. At
        // 1280x720 the panel spans 130 to 590, so above starts at 560. The children need 70 + 3 *
        // 64 + 18 and four gaps of 14, 336 in all, which puts the last edge at 224, well over the
        // lower padding line at 160. The names must stay in the order of the JSON.
        for (const char* name : {"Title", "Pause/Panel/Resume", "Pause/Panel/Save", "Pause/Panel/Load", "Music"})
        {
            const Engine::Rect placed = Rect(name)->ScreenRect();
            EXPECT_LE(placed.YMax(), above + 0.5f) << what << " " << name;
            EXPECT_NEAR(placed.width, (420 - 80) * scale, 0.5f) << what << " " << name;
            above = placed.y;
        }
        EXPECT_GE(above, panel.y + 30 * scale - 0.5f) << what;
        // The subtitle wraps within its strip where the screen is narrow.
        const Ref<UiText> subtitle = Find<UiText>("Subtitle");
        // GetRect is in canvas units, as the font size is, so no scale is applied here. The strip
        // is the canvas width less 200: at 1024x768 the canvas is 960 wide and the strip 760, the
        // narrowest of the three, and the wrapped text still has to fit in 80.
        const Engine::Rect strip = Rect("Subtitle")->GetRect();
        EXPECT_LE(subtitle->HeightAtWidth(strip.width), strip.height) << what;

        // Pictures are written only when the variable names a folder, one for each screen, such as
        // pause-1280x720.png. An empty result from SavePng stands for success.
        if (const char* folder = std::getenv("OVIX_UI_SNAPSHOTS"))
        {
            EXPECT_EQ(Capture::SavePng(fmt::format("{}/pause-{}.png", folder, what)), std::nullopt);
        }
    }

    // The smallest window is borne: everything shrinks with it, and nothing divides by nothing.
    Device().Resize({1, 1});
    // The factor is now 1 / 720, so the panel is about 0.58 of a pixel wide; the test asks only
    // that the width stays a finite number.
    RunFrame();
    EXPECT_EQ(Capture::Frame().width, 1);
    EXPECT_TRUE(std::isfinite(Rect("Panel")->ScreenRect().width));
}
