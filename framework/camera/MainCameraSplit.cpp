/*
 * Shares the screen between the main camera and a second one, either side by side with an optional
 * gap or as a box overlay drawn above a full view. Starting a split first releases the previous
 * one, then records the new state, and only then computes the camera rectangle, which is read from
 * that state. An overlay raises the main camera's depth, so the earlier depth is kept in
 * overlayDepthBackup and put back when the overlay ends.
 */
#include "framework/camera/MainCamera.h"

#include "engine/render/Camera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/OvixDebug.h"
#include "framework/interface/OvixScreen.h"

namespace Ovix
{

void MainCamera::SetSplitScreen(Ref<_Camera> first, Ref<_Camera> second, CameraSplitOrientation orientation,
                                bool isTopLeft, float amountMain, float amountOther)
{
    // Must run before the fields below change, because it reads the old orientation and second
    // camera to undo them.
    ReleaseSplit(second);
    splitCamera = second;
    splitOrientation = orientation;
    isSplitScreen = true;
    isTopLeftSplit = isTopLeft;
    SetGameCamera(first);
    StartSplitScreen(amountMain, amountOther);
}

void MainCamera::StartSplitScreen(float amountMain, float amountOther)
{
    // Stored first because SetCameraRect and SetMidBorder work from them. SetMidBorder comes last
    // since it needs the borderWidth that SetCameraRect refreshes.
    splitAmountMain = amountMain;
    splitAmountOther = amountOther;
    if (splitCamera)
        splitCamera->SetSplitScreen();
    SetCameraRect();
    SetMidBorder();
}

void MainCamera::SetBoxOverlay(Ref<_Camera> underlay, Ref<_Camera> overlay, Rect rect, bool useRectCentre)
{
    // Both cameras are checked before anything changes, so a refused call leaves a running split
    // as it was.
    if (!underlay)
    {
        OvixDebug::LogWarning("Cannot set box overlay because no underlay camera was set.", this);
        return;
    }
    if (!overlay)
    {
        OvixDebug::LogWarning("Cannot set box overlay because no overlay camera was set.", this);
        return;
    }
    ReleaseSplit(underlay);
    splitCamera = underlay;
    isSplitScreen = true;
    splitOrientation = CameraSplitOrientation::Overlay;
    midBorderRect = {};
    SetGameCamera(overlay);

    if (const Ref<Engine::Camera> camera = Camera())
    {
        // ReleaseSplit has already undone an earlier overlay, so this is the depth without any
        // raise.
        overlayDepthBackup = camera->depth;
        // The box draws over the full view beneath it.
        if (const Ref<Engine::Camera> under = underlay->Camera())
            camera->depth = under->depth + 1;
    }
    overlayRect = rect;
    if (useRectCentre)
    {
        // The rectangle is in fractions of the playable area. With a centre x of 0.5 and a width
        // of 0.4 the box starts at 0.3.
        overlayRect.x -= rect.width / 2;
        overlayRect.y -= rect.height / 2;
    }
    underlay->SetSplitScreen();
    SetCameraRect();
}

// Clears the way for a new split. A second camera that is used again, passed as next, is not told
// to stop, and the caller sets splitCamera and the rectangle itself.
void MainCamera::ReleaseSplit(Ref<_Camera> next)
{
    if (!isSplitScreen)
        return;
    // A second overlay would otherwise back up the depth that the first one raised.
    if (splitOrientation == CameraSplitOrientation::Overlay)
        if (const Ref<Engine::Camera> camera = Camera())
            camera->depth = overlayDepthBackup;
    // The earlier second camera would otherwise go on drawing for good.
    if (splitCamera && splitCamera != next)
        splitCamera->RemoveSplitScreen();
    isSplitScreen = false;
}

void MainCamera::RemoveSplitScreen()
{
    // Noted before the flag is cleared, as it is needed again below. The flag in turn has to be
    // off before SetCameraRect, or the main camera would get its split rectangle again.
    const bool wasOverlay = isSplitScreen && splitOrientation == CameraSplitOrientation::Overlay;
    if (wasOverlay)
        if (const Ref<Engine::Camera> camera = Camera())
            camera->depth = overlayDepthBackup;
    isSplitScreen = false;
    SetCameraRect();

    if (!splitCamera)
        return;
    const Ref<_Camera> second = splitCamera;
    second->RemoveSplitScreen();
    // The underlay's view goes on over the whole screen.
    if (wasOverlay)
        SetGameCamera(second);
    splitCamera = {};
}

// Returns fractions of the screen with y up. In an overlay the second camera fills the playable
// area and the main camera gets the box inside it.
Rect MainCamera::GetSplitScreenRect(bool isMainCamera)
{
    const Rect p = GetPlayableScreenArea(true);
    if (splitOrientation == CameraSplitOrientation::Overlay)
    {
        if (!isMainCamera)
            return p;
        const Rect& o = overlayRect;
        return {p.x + p.width * o.x, p.y + p.height * o.y, p.width * o.width, p.height * o.height};
    }

    const float amount = isMainCamera ? splitAmountMain : splitAmountOther;
    // The main camera takes the top or left part when isTopLeftSplit; the other the rest.
    const bool first = isTopLeftSplit != isMainCamera;
    // With isTopLeftSplit, a horizontal split of 0.6 and 0.3 on a full screen puts the main camera
    // at y 0.4 with height 0.6 and the other at y 0 with height 0.3. The gap from 0.3 to 0.4 is
    // what SetMidBorder covers.
    Rect r = p;
    if (splitOrientation == CameraSplitOrientation::Horizontal)
    {
        if (!first)
            r.y += (1 - amount) * p.height;
        r.height = amount * p.height;
    }
    else
    {
        if (first)
            r.x += (1 - amount) * p.width;
        r.width = amount * p.width;
    }
    return r;
}

void MainCamera::SetMidBorder()
{
    // No strip is needed when the two amounts fill the area, and none is drawn beside aspect
    // borders.
    if (borderWidth > 0 || splitAmountMain + splitAmountOther >= 1)
    {
        midBorderRect = {};
        return;
    }
    const Rect safe = OvixScreen::SafeArea();
    const float gap = 1 - splitAmountOther - splitAmountMain;
    // The share of the view at the top or left, since the strip is placed in GUI coordinates.
    // Amounts of 0.6 and 0.3 with the main camera on top start it at 0.6 of the height, 0.1 thick.
    const float before = isTopLeftSplit ? splitAmountMain : splitAmountOther;
    if (splitOrientation == CameraSplitOrientation::Horizontal)
        midBorderRect = {0, safe.height * before, safe.width, safe.height * gap};
    else
        midBorderRect = {safe.width * before, 0, safe.width * gap, safe.height};
}

// Expects pixels with y up. Without a split, a camera or a screen size the answer is true, so
// input is not refused for want of a rectangle to test.
bool MainCamera::IsPointInCamera(Vector2 point)
{
    if (!isSplitScreen)
        return true;
    const Ref<Engine::Camera> camera = Camera();
    const float width = static_cast<float>(OvixScreen::Width());
    const float height = static_cast<float>(OvixScreen::Height());
    if (!camera || width <= 0 || height <= 0)
        return true;
    return camera->rect.Contains({point.x / width, point.y / height});
}

} // namespace Ovix
