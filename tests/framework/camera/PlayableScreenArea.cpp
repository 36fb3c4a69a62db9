/*
 * Checks the part of the screen the game may use when a fixed aspect ratio is forced. The main
 * camera works out the borders from the screen size and the ratio, narrows its viewport to the
 * area between them and keeps a second camera for the borders while there are some. Cursor, menu
 * and interface positions are then converted or held against that area. Settings are patched
 * before the scene starts, and a resize takes effect in the frames that follow.
 */
#include "framework/core/EventManager.h"
#include "framework/core/SettingsManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerMenus.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

namespace
{

// Puts a red square in the middle of the view, so a pixel tells the view from the black borders.
class PlayableScreenArea : public CameraGame
{
public:
    // The ratio is width divided by height, so 1.5 fits a 1500 x 1000 screen exactly.
    void StartForced(Engine::Vector2Int screen, float ratio)
    {
        PatchManager("SettingsManager", fmt::format(R"({{"forceAspectRatio": true, "wantedAspectRatio": {}}})", ratio));
        StartOn(Square("Red", "red", 0), screen);
    }
};

// The tolerance is left to the caller because the rectangles come in two scales: pixels, and
// shares of the screen from 0 to 1.
void ExpectRect(Rect actual, Rect expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

} // namespace

TEST_F(PlayableScreenArea, AForcedRatioLeavesBordersOnTheLongerSides)
{
    struct Case
    {
        Engine::Vector2Int screen;
        float borderWidth;
        MenuOrientation orientation;
        Rect playable;
        Rect viewport;
    };
    // The border width is the share of the screen that one border takes. At 2000 x 1000 the area
    // is 1000 x 1.5 = 1500 wide, which leaves 250 on each side, and 250 / 2000 is 0.125. At 1000 x
    // 1000 it is 1000 / 1.5 = 666.7 high, leaving 166.7 above and below. At 1080 x 1920 it is 720
    // high, and 600 / 1920 is 0.3125.
    for (const Case& test : {
             Case{{2000, 1000}, 0.125f, MenuOrientation::Vertical, {250, 0, 1500, 1000}, {0.125f, 0, 0.75f, 1}},
             Case{{1000, 1000},
                  1 / 6.f,
                  MenuOrientation::Horizontal,
                  {0, 166.7f, 1000, 666.7f},
                  {0, 1 / 6.f, 1, 2 / 3.f}},
             // A portrait screen: the forced ratio turns the landscape-only option off, so it is not turned.
             Case{{1080, 1920}, 0.3125f, MenuOrientation::Horizontal, {0, 600, 1080, 720}, {0, 0.3125f, 1, 0.375f}},
             Case{{1500, 1000}, 0, MenuOrientation::Horizontal, {0, 0, 1500, 1000}, {0, 0, 1, 1}},
         })
    {
        SCOPED_TRACE(fmt::format("{} x {}", test.screen.x, test.screen.y));
        StartForced(test.screen, 1.5f);
        EXPECT_FALSE(GetSettings()->landscapeModeOnly);
        EXPECT_NEAR(mainCamera->borderWidth, test.borderWidth, 1e-4f);
        // Without borders the orientation has no meaning, so it is not compared.
        if (test.borderWidth > 0)
        {
            EXPECT_EQ(mainCamera->borderOrientation, test.orientation);
        }
        ExpectRect(mainCamera->GetPlayableScreenArea(false), test.playable, 0.5f);
        ExpectRect(mainCamera->Camera()->rect, test.viewport, 1e-3f);
        EXPECT_EQ(static_cast<bool>(mainCamera->borderCam), test.borderWidth > 0);
        Stop();
    }
}

TEST_F(PlayableScreenArea, BordersAreDrawnAndGoWhenTheScreenTakesTheRatio)
{
    StartForced({2000, 1000}, 1.5f);
    RunFrame();
    EXPECT_THAT(PixelAt(100, 500), ColourNear(Color::black, 0.02f)) << "the border";
    EXPECT_THAT(PixelAt(1000, 500), ColourNear(Color::red, 0.02f)) << "the view, in the middle of the playable area";
    // The z of 10 is the distance from the camera, which puts the point on the plane of the
    // square. The view is 5 high from its centre and so 7.5 wide, which is what its left edge at
    // pixel 250 must give.
    const Engine::Ref<Engine::Camera> view = mainCamera->Camera();
    EXPECT_THAT(view->ScreenToWorldPoint({1000, 500, 10}), IsNear(Engine::Vector3{0, 0, 0}, 1e-3f))
        << "a tap in the middle of the playable area picks the middle of the view";
    EXPECT_NEAR(view->ScreenToWorldPoint({250, 500, 10}).x, -7.5f, 1e-3f) << "and its left edge the view's";

    // The new size has the forced ratio already. The border camera is checked a frame later than
    // the width, after the borders have gone.
    Device().Resize({1500, 1000});
    RunFrames(2);
    EXPECT_EQ(mainCamera->borderWidth, 0);
    // Passing true asks for shares of the screen instead of pixels, so the full screen is 0 to 1.
    ExpectRect(mainCamera->GetPlayableScreenArea(true), {0, 0, 1, 1}, 1e-4f);
    RunFrame();
    EXPECT_FALSE(mainCamera->borderCam) << "the border camera goes with the borders";
}

TEST_F(PlayableScreenArea, TheConversionsCountFromThePlayableArea)
{
    StartForced({2000, 1000}, 1.5f);
    // The area starts at 250, and the cursor is held one pixel inside it.
    EXPECT_THAT(mainCamera->LimitToAspect({100, 500}), IsNear(Vector2{251, 500})) << "a cursor stays inside";
    EXPECT_THAT(mainCamera->GetMainGameViewOffset(), IsNear(Vector2{250, 0}));
    // x is 250 + 0.5 x 1500 = 1000. The y axis is turned over, so 0.25 becomes 0.75 of 1000.
    EXPECT_THAT(mainCamera->ConvertRelativeScreenSpaceToUI({0.5f, 0.25f}), IsNear(Vector2{1000, 750}));
    EXPECT_THAT(mainCamera->ConvertToMenuSpace({500, 250}), IsNear(Vector2{0.25f, 0.25f}));
    // x is scaled by the area's share of the width and then moved past the border: 100 x 0.75 +
    // 250 = 325. The height has no border, so y stays.
    EXPECT_THAT(mainCamera->CorrectScreenPositionForEngineUI({100, 100}), IsNear(Vector2{325, 100}));
    const Rect menu = mainCamera->LimitMenuToAspect({0, 100, 300, 200});
    EXPECT_FLOAT_EQ(menu.x, 250) << "a menu is kept off the border";
    EXPECT_NEAR(mainCamera->PlayableScreenDiagonalLength(), std::sqrt(1500.f * 1500 + 1000 * 1000), 0.1f);
}

TEST_F(PlayableScreenArea, AListenerAskingForTheAreaOfAnEmptyScreenDoesNotLoop)
{
    StartOn("", {0, 0});
    int calls = 0;
    // The listener asks for the area from inside the event that announces it. On a screen without
    // size, a new calculation at that point would raise the event again and never end.
    const Engine::Subscription subscription = EventManager::OnUpdatePlayableScreenArea.Subscribe([&] {
        ++calls;
        mainCamera->GetPlayableScreenArea(false);
    });
    mainCamera->RecalculateRects();
    EXPECT_EQ(calls, 1);
}

TEST_F(PlayableScreenArea, ACursorFreeToLeaveTheScreenIsNotHeldOffTheBorder)
{
    PatchManager("CursorManager", R"({"keepCursorWithinScreen": false})");
    // The same screen and cursor place as in the conversions above, where the result was 251.
    StartForced({2000, 1000}, 1.5f);
    EXPECT_THAT(mainCamera->LimitToAspect({100, 500}), IsNear(Vector2{100, 500}));
}

TEST_F(PlayableScreenArea, ACursorHeldToAMenuAtTheBorderStaysInsideThePlayableArea)
{
    PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 0, "title": "Map",
                 "enabledOnStart": true, "sizeType": "Manual", "manualSize": [20, 20], "positionType": "Manual",
                 "manualPosition": [0, 50]}]})");
    StartForced({2000, 1000}, 1.5f);
    // Gives the menu time to be opened and placed before its rectangle is read.
    RunFrames(2);
    const std::shared_ptr<Menu> map = PlayerMenus::GetMenuWithName("Map");
    ASSERT_TRUE(map);
    // The menu was set to the screen's left edge, where the border is. Two limits now apply to the
    // cursor, the menu's and the area's, and the stricter one, a pixel inside the area, must win.
    VaraZirizev::GetPlayerCursor()->SetLimitCursorToMenu(map);
    ASSERT_FLOAT_EQ(map->GetRect().x, 250) << "the menu is kept to the playable area's left edge";
    EXPECT_FLOAT_EQ(mainCamera->LimitToAspect({100, 500}).x, 251) << "and the cursor a pixel inside it";
}
