// The main camera's playable screen area: the part of the safe area left by the borders of a forced aspect ratio,
// with its conversions and the drawing of the borders.

#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/camera/BackgroundCamera.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/OvixScreen.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerMenus.h"

#include <cmath>
#include <limits>

#include <algorithm>

namespace Ovix
{

namespace
{

/// GUI depth of the borders, under the fade.
constexpr int borderDepth = 10;

// One reading of the screen in pixels. The safe area measures y up from the bottom edge, while the
// GUI rectangles in this code measure y down from the top, hence the many flips of the form height
// - y - rect height.
struct ScreenFacts
{
    float width;
    float height;
    Rect safe;
};

// Nothing is cached, so a method takes one reading and does its sums on that.
ScreenFacts ReadScreen()
{
    return {static_cast<float>(OvixScreen::Width()), static_cast<float>(OvixScreen::Height()), OvixScreen::SafeArea()};
}

} // namespace

// Works out the border strips and returns true when there are any. borderWidth is the fraction of
// the safe area that one strip takes, not a pixel count, and 0 means no borders; the other methods
// rely on both.
bool MainCamera::SetAspectRatio()
{
    const ScreenFacts screen = ReadScreen();
    const Rect& s = screen.safe;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();

    // A portrait screen counts as turned when the game plays in landscape only. The device is taken to be held as
    // its shape says, since the engine reports no orientation of its own.
    float aspect = s.height > 0 ? s.width / s.height : 0;
    if (settings && settings->landscapeModeOnly && s.height > s.width && s.width > 0)
        aspect = s.height / s.width;

    if (!settings || !settings->forceAspectRatio || aspect <= 0 ||
        Math::Approximately(aspect, settings->wantedAspectRatio))
    {
        // borderOrientation keeps its old value, which does not matter to code that multiplies by
        // a borderWidth of 0. The border camera goes too, as nothing is left for it to clear.
        borderWidth = 0;
        if (borderCam)
            Engine::Destroy(borderCam->GetGameObject());
        borderCam = {};
        return false;
    }

    const float wanted = settings->wantedAspectRatio;
    if (aspect > wanted)
    {
        // Too wide, so strips go left and right. A safe area of 2000 by 1000 has aspect 2; with
        // 1.5 wanted, borderWidth is (1 - 0.75) / 2 = 0.125, each strip is 250 pixels and the 1500
        // by 1000 between them has aspect 1.5.
        borderWidth = (1 - wanted / aspect) * 0.5f;
        borderOrientation = MenuOrientation::Vertical;
        borderRect1 = {0, 0, borderWidth * s.width, s.height};
        borderRect2 = {s.width * (1 - borderWidth), 0, borderWidth * s.width, s.height};
    }
    else
    {
        // Too narrow, so strips go above and below. For 1000 by 1000 with 2 wanted, borderWidth is
        // (1 - 0.5) / 2 = 0.25, which leaves 1000 by 500.
        borderWidth = (1 - aspect / wanted) * 0.5f;
        borderOrientation = MenuOrientation::Horizontal;
        borderRect1 = {0, 0, s.width, borderWidth * s.height};
        borderRect2 = {0, s.height * (1 - borderWidth), s.width, borderWidth * s.height};
    }

    // The strips were laid out from the safe area's own corner; this moves them to its place on
    // the screen, with y down. On a screen 1000 high, a safe area at y 30 and 900 high starts 1000
    // - 900 - 30 = 70 pixels from the top.
    const Vector2 shift{s.x, screen.height - s.height - s.y};
    borderRect1.x += shift.x;
    borderRect1.y += shift.y;
    borderRect2.x += shift.x;
    borderRect2.y += shift.y;
    return true;
}

// Callers may repeat this on every recalculation: an existing border camera ends the call, and
// SetAspectRatio empties borderCam when the borders go.
void MainCamera::CreateBorderCamera()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (borderCam || !settings || !settings->renderBorderCamera)
        return;
    const Ref<GameObject> object = GameObject::Create("BorderCamera", Transform());
    borderCam = object->AddComponent<Engine::Camera>([](Engine::Camera& camera) {
        // The lowest depth makes it draw before the other cameras, so its black fill lies beneath
        // their views and shows only where they leave the screen uncovered.
        camera.depth = static_cast<float>(std::numeric_limits<int>::min());
        camera.clearFlags = Engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = Color::black;
        camera.cullingMask = LayerMask{};
    });
}

// Derives the cached rectangles from borderWidth and borderOrientation, so SetAspectRatio has to
// run first or the area follows the old borders.
void MainCamera::CalculatePlayableScreenArea()
{
    const ScreenFacts screen = ReadScreen();
    const Rect& s = screen.safe;
    safeScreenRectInverted = {s.x, screen.height - s.y - s.height, s.width, s.height};

    // Both strips come off along one axis: the origin moves by one strip and the size shrinks by
    // two. With borderWidth 0.125 and a safe width of 2000, x grows by 250 and the width becomes
    // 1500.
    Rect r = s;
    if (borderWidth > 0)
    {
        if (borderOrientation == MenuOrientation::Horizontal)
        {
            r.y += borderWidth * s.height;
            r.height -= 2 * borderWidth * s.height;
        }
        else
        {
            r.x += borderWidth * s.width;
            r.width -= 2 * borderWidth * s.width;
        }
    }

    playableScreenRect = r;
    playableScreenRectInverted = {r.x, screen.height - r.y - r.height, r.width, r.height};
    // Turns pixels into fractions of the whole screen, not of the safe area. An empty screen gives
    // an empty rectangle instead of a division by zero.
    const auto relative = [&](Rect pixels) -> Rect {
        if (screen.width <= 0 || screen.height <= 0)
            return {};
        return {pixels.x / screen.width, pixels.y / screen.height, pixels.width / screen.width,
                pixels.height / screen.height};
    };
    playableScreenRectRelative = relative(playableScreenRect);
    playableScreenRectRelativeInverted = relative(playableScreenRectInverted);
    playableScreenDiagonalLength = std::sqrt(r.width * r.width + r.height * r.height);
}

// Refreshes the borders itself, so it can be called alone. In a split, however, the rectangle
// comes from the cached playable area, which is why RecalculateRects updates that area before
// calling this.
void MainCamera::SetCameraRect()
{
    if (SetAspectRatio())
        CreateBorderCamera();

    const Ref<Engine::Camera> camera = Camera();
    if (!camera)
        return;
    if (isSplitScreen)
        camera->rect = GetSplitScreenRect(true);
    else
    {
        const ScreenFacts screen = ReadScreen();
        if (screen.width <= 0 || screen.height <= 0)
            return;
        const Rect s{screen.safe.x / screen.width, screen.safe.y / screen.height, screen.safe.width / screen.width,
                     screen.safe.height / screen.height};
        // Without borders both branches give the whole safe area, so an outdated orientation has
        // no effect.
        if (borderOrientation == MenuOrientation::Horizontal)
        {
            // borderWidth is a share of the safe area, so it is scaled to a share of the screen:
            // 0.125 of a safe height of 0.9 is 0.1125, leaving a height of 0.675.
            const float b = borderWidth * s.height;
            camera->rect = {s.x, s.y + b, s.width, s.height - 2 * b};
        }
        else
        {
            const float b = borderWidth * s.width;
            camera->rect = {s.x + b, s.y, s.width - 2 * b, s.height};
        }
    }

    // Done after the main camera's rectangle is set, and skipped when there is no camera or,
    // outside a split, when the screen is empty.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        for (Ref<BackgroundCamera> backgroundCamera : stateHandler->BackgroundCameras())
            backgroundCamera->UpdateRect();
}

// Prepares the scale and offset for CorrectScreenPositionForEngineUI from the current playable
// area. With an empty safe area the last values stay in force.
void MainCamera::CalculateEngineUIAspectRatioCorrection()
{
    const Rect s = ReadScreen().safe;
    const Rect& p = playableScreenRect;
    if (s.width <= 0 || s.height <= 0)
        return;
    aspectRatioScaleCorrection = {p.width / s.width, p.height / s.height};
    aspectRatioOffsetCorrection = {(s.width - p.width) * 0.5f, (s.height - p.height) * 0.5f};
}

// The order matters: borders first, then the playable area cut from them, then the camera
// rectangle and UI correction that read it, then the second camera. The event comes last, so
// listeners find finished values.
void MainCamera::RecalculateRects()
{
    // A listener of the change may ask for the area, which on an empty screen would start this again without end.
    if (recalculatingRects)
        return;
    recalculatingRects = true;
    if (SetAspectRatio())
        CreateBorderCamera();
    CalculatePlayableScreenArea();
    SetCameraRect();
    CalculateEngineUIAspectRatioCorrection();
    if (isSplitScreen && splitCamera)
        splitCamera->SetSplitScreen();
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnUpdatePlayableScreenArea();
    // Cleared only after the event, so a listener that asks for a recalculation gets the
    // rectangles just computed.
    recalculatingRects = false;
}

void MainCamera::WatchScreenChanges()
{
    const Rect safe = OvixScreen::SafeArea();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // -1 stands for missing settings, so their appearing later normally counts as a change.
    const float aspectRatio = settings ? settings->AspectRatio() : -1;
    if (safe == lastSafeRect && aspectRatio == lastAspectRatio)
        return;
    // As long as no safe area with a width has been recorded, the new values are only noted.
    // GetPlayableScreenArea computes the rectangles on demand in that case.
    if (lastSafeRect.width > 0)
    {
        // The menus recalculate these rectangles too, and then lay themselves out on them.
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
            playerMenus->RecalculateAll();
        else
            RecalculateRects();
    }
    lastSafeRect = safe;
    lastAspectRatio = aspectRatio;
}

// Returns cached values and recalculates only while the area has no width. On an empty screen the
// result may therefore still be empty.
Rect MainCamera::GetPlayableScreenArea(bool relativeToScreen, bool invertY)
{
    if (playableScreenRect.width <= 0)
        RecalculateRects();
    if (relativeToScreen)
        return invertY ? playableScreenRectRelativeInverted : playableScreenRectRelative;
    return invertY ? playableScreenRectInverted : playableScreenRect;
}

// The depth is restored here rather than in DrawBorderStrips, which returns early in several
// places.
void MainCamera::DrawBorders()
{
    const int previousDepth = Engine::Gui::Depth();
    Engine::Gui::SetDepth(borderDepth);
    DrawBorderStrips();
    Engine::Gui::SetDepth(previousDepth);
}

void MainCamera::DrawBorderStrips()
{
    // Aspect borders take precedence over the strip between split views; SetMidBorder likewise
    // empties that strip while there are borders.
    if (borderWidth > 0)
    {
        if (!fadeTexture)
        {
            OvixDebug::LogWarning("Cannot draw camera borders because no Fade texture is assigned in the MainCamera!",
                                  this);
            return;
        }
        Engine::Gui::DrawTexture(borderRect1, fadeTexture);
        Engine::Gui::DrawTexture(borderRect2, fadeTexture);
    }
    else if (isSplitScreen && splitOrientation != CameraSplitOrientation::Overlay)
    {
        if (!fadeTexture)
        {
            OvixDebug::LogWarning("Cannot draw camera borders because no Fade texture is assigned in the MainCamera!",
                                  this);
            return;
        }
        Engine::Gui::DrawTexture(midBorderRect, fadeTexture);
    }

    if (!fadeTexture)
        return;
    // Covers the margins outside the safe area on all four sides, in GUI coordinates. On a screen
    // 2000 wide with the safe area at x 100 and 1800 wide, the right strip starts at 1900 and is
    // 100 wide.
    const ScreenFacts screen = ReadScreen();
    const Rect& s = screen.safe;
    if (s.x > 0)
        Engine::Gui::DrawTexture({0, 0, s.x, screen.height}, fadeTexture);
    if (s.y > 0)
        Engine::Gui::DrawTexture({0, screen.height - s.y, screen.width, s.y}, fadeTexture);
    if (s.width < screen.width - s.x)
        Engine::Gui::DrawTexture({s.x + s.width, 0, screen.width - s.x - s.width, screen.height}, fadeTexture);
    if (s.height < screen.height - s.y)
        Engine::Gui::DrawTexture({0, 0, screen.width, screen.height - s.height - s.y}, fadeTexture);
}

// The position passes through unchanged only if the cursor manager allows it off the screen and no
// menu confines it. A missing cursor manager counts as keeping it inside.
Vector2 MainCamera::LimitToAspect(Vector2 position)
{
    const Ref<CursorManager> cursorManager = VaraZirizev::GetCursorManager();
    const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
    const bool keepsInside = !cursorManager || cursorManager->keepCursorWithinScreen;
    if (!keepsInside && !(cursor && cursor->LimitCursorToMenu()))
        return position;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->forceAspectRatio)
        return LimitVector(position, 0, 0);
    if (borderOrientation == MenuOrientation::Vertical)
        return LimitVector(position, borderWidth, 0);
    return LimitVector(position, 0, borderWidth);
}

// Confines the point first to the cursor's menu, if it has one, then to the safe area less the
// borders. The borders are fractions of the safe area and the point is in pixels with y up.
Vector2 MainCamera::LimitVector(Vector2 point, float xBorder, float yBorder)
{
    if (const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor())
        if (const std::shared_ptr<Menu> menu = cursor->LimitCursorToMenu())
        {
            const Ref<Engine::Canvas> canvas = menu->RuntimeCanvas();
            // Only the menu limit is skipped after this warning; the limit to the safe area below
            // still applies.
            if (menu->IsEngineUI() && canvas && canvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay)
                OvixDebug::LogWarning("Cannot limit the cursor's position within the boundary of Menu " +
                                      canvas->GetGameObject()->Name() +
                                      " as it is not set to the 'Screen Space Overlay' render mode!");
            else
            {
                // The menu's rectangle runs y down; the point, y up.
                const Rect rect = menu->GetRect();
                const float height = static_cast<float>(OvixScreen::Height());
                // std::clamp requires the low bound not to exceed the high one, so the menu's
                // rectangle must not have a negative size. For y on a screen 1000 high, a menu
                // from 100 to 300 down allows 700 to 900 up.
                point.x = std::clamp(point.x, rect.x, rect.XMax());
                point.y = std::clamp(point.y, height - rect.YMax(), height - rect.y);
            }
        }
    // A menu may reach the border: the playable area still holds the cursor.
    const Rect s = ReadScreen().safe;
    // Truncated to whole pixels, and a point on the edge is moved one pixel inside. With a safe
    // width of 2000 from x 0 and a border of 0.125, bx is 250, so 250 or less becomes 251 and 1750
    // or more becomes 1749.
    const int bx = static_cast<int>(s.width * xBorder);
    if (point.x <= s.x + bx)
        point.x = s.x + bx + 1;
    else if (point.x >= s.x + s.width - bx)
        point.x = s.x + s.width - bx - 1;
    const int by = static_cast<int>(s.height * yBorder);
    if (point.y <= s.y + by)
        point.y = s.y + by + 1;
    else if (point.y >= s.y + s.height - by)
        point.y = s.y + s.height - by - 1;
    return point;
}

// Moves the rectangle off the borders, along the axis that has them only. Without a forced aspect
// ratio it comes back untouched, without the safe area's offset.
Rect MainCamera::LimitMenuToAspect(Rect rect)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || !settings->forceAspectRatio)
        return rect;
    const ScreenFacts screen = ReadScreen();
    rect.x += screen.safe.x;
    rect.y += screen.safe.y;

    if (borderOrientation == MenuOrientation::Vertical)
    {
        // Take a full-screen safe area 2000 wide and borderWidth 0.125, so b is 250. A menu 300
        // wide at x 100 moves to 250; one at 1600 would end at 1900, past 1750, and moves to 1450.
        const float b = static_cast<float>(static_cast<int>(borderWidth * screen.width));
        if (rect.x < b)
        {
            rect.x = b;
            if (rect.width > screen.width - 2 * b)
                rect.width = screen.width - 2 * b;
        }
        else if (rect.x + rect.width > screen.width - b)
            rect.x = screen.width - b - rect.width;
    }
    else
    {
        const float b = static_cast<float>(static_cast<int>(borderWidth * screen.height));
        if (rect.y < b)
        {
            rect.y = b;
            if (rect.height > screen.height - 2 * b)
                rect.height = screen.height - 2 * b;
        }
        else if (rect.y + rect.height > screen.height - b)
            rect.y = screen.height - b - rect.height;
    }
    return rect;
}

// Distance in pixels from the screen's top left corner to that of the playable area: the safe
// area's margin, as in SetAspectRatio, plus one border strip.
Vector2 MainCamera::GetMainGameViewOffset()
{
    const ScreenFacts screen = ReadScreen();
    const Rect& s = screen.safe;
    Vector2 offset{s.x, screen.height - s.height - s.y};
    if (borderWidth > 0)
        offset += borderOrientation == MenuOrientation::Vertical ? Vector2{s.width * borderWidth, 0}
                                                                 : Vector2{0, s.height * borderWidth};
    return offset;
}

// Takes pixels with y down and returns fractions of the safe area, borders included. The origin is
// the one cached by CalculatePlayableScreenArea, so that must have run; an empty safe area gives
// zero.
Vector2 MainCamera::ConvertToMenuSpace(Vector2 point)
{
    const Rect s = ReadScreen().safe;
    if (s.width <= 0 || s.height <= 0)
        return {};
    return {(point.x - safeScreenRectInverted.x) / s.width, (point.y - safeScreenRectInverted.y) / s.height};
}

// Takes fractions of the playable area with y down and returns screen pixels with y up. In an area
// at x 250 of 1500 by 1000, (0.5, 0.25) becomes (1000, 750). It reads the cached area directly and
// does not trigger its calculation.
Vector2 MainCamera::ConvertRelativeScreenSpaceToUI(Vector2 point)
{
    const Rect& p = playableScreenRect;
    return {point.x * p.width + p.x, (1 - point.y) * p.height + p.y};
}

// Squeezes a position meant for the whole safe area into the playable part. With 1500 of 2000
// pixels playable, the scale is 0.75 and the offset 250, so x 0 becomes 250 and x 2000 becomes
// 1750.
Vector2 MainCamera::CorrectScreenPositionForEngineUI(Vector2 point)
{
    return {point.x * aspectRatioScaleCorrection.x + aspectRatioOffsetCorrection.x,
            point.y * aspectRatioScaleCorrection.y + aspectRatioOffsetCorrection.y};
}

} // namespace Ovix
