/*
 * Fits a canvas to the playable screen area by moving a rectangle's anchors and enlarging the
 * scaler's reference resolution. OnUpdatePlayableScreenArea does the work, called by the event of
 * that name and once at the end of the frame in which the component is enabled. Position and scale
 * are handled separately, each behind its own flag.
 */
#include "framework/interface/menus/AutoCorrectUIDimensions.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

void AutoCorrectUIDimensions::Start()
{
    Initialise();
}

void AutoCorrectUIDimensions::Initialise()
{
    initialised = true;
    canvasScaler = GetComponent<Engine::CanvasScaler>();
    // Kept as the base from which the scaled resolution is worked out. A missing scaler matters
    // only when scaling is wanted, hence the condition on the warning.
    if (canvasScaler)
        originalReferenceResolution = canvasScaler->referenceResolution;
    else if (updateScale)
        OvixDebug::LogWarning("The AutoCorrectUIDimensions component must be placed on the root Canvas object, "
                              "alongside its Canvas Scaler, in order to update its scale.",
                              GetGameObject());
}

void AutoCorrectUIDimensions::OnEnable()
{
    Listen(EventManager::OnUpdatePlayableScreenArea, &AutoCorrectUIDimensions::OnUpdatePlayableScreenArea);
    // The event reports changes only, so one update is also queued for the area as it stands on
    // enabling.
    RestartTask(updating, UpdateAtEndOfFrame());
}

void AutoCorrectUIDimensions::OnDisable()
{
    // Stops an update still waiting for the end of the frame, so it does not run on a disabled
    // component.
    updating.Stop();
}

Task AutoCorrectUIDimensions::UpdateAtEndOfFrame()
{
    co_await Engine::EndOfFrame();
    OnUpdatePlayableScreenArea();
}

void AutoCorrectUIDimensions::OnUpdatePlayableScreenArea()
{
    // Enabled before it started: the scaler is read here first, so that the first update scales it.
    if (!initialised)
        Initialise();
    Ref<Engine::RectTransform> rect = transformToControl;
    // An assigned transform takes precedence; the menu that owns the canvas is looked up only when
    // there is none.
    if (!rect && VaraZirizev::GetPlayerMenus())
        if (const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithCanvas(GetComponent<Engine::Canvas>()))
            rect = menu->rectTransform;

    if (updatePosition)
    {
        if (!rect)
            OvixDebug::LogWarning("Cannot find which Transform to reposition with the AutoCorrectUIDimensions "
                                  "component - either assign the Transform To Control field, or link the Canvas to a "
                                  "Menu.",
                                  GetGameObject());
        else
        {
            rect->anchorMin = ConvertToPlayableSpace(minAnchorPoint);
            rect->anchorMax = ConvertToPlayableSpace(maxAnchorPoint);
        }
    }

    // Comes after the anchors, so a canvas without a scaler is still repositioned.
    if (!updateScale || !canvasScaler)
        return;
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    // Without a main camera the whole screen counts as playable, which leaves the resolution at
    // its stored value.
    const Rect area = mainCamera ? mainCamera->GetPlayableScreenArea(true) : Rect{0, 0, 1, 1};
    // An area with no width or height would mean dividing by zero, so the scaler is left as it is.
    if (area.width <= 0 || area.height <= 0)
        return;
    // A smaller area needs a larger reference resolution, which shrinks the content to match: 1920
    // by 1080 in an area 0.75 wide and 1 high becomes 2560 by 1080. The stored value is divided,
    // not the scaler's current one, which an earlier update may have changed.
    canvasScaler->referenceResolution = {originalReferenceResolution.x / area.width,
                                         originalReferenceResolution.y / area.height};
}

Vector2 AutoCorrectUIDimensions::ConvertToPlayableSpace(Vector2 relativePoint) const
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Rect area = mainCamera ? mainCamera->GetPlayableScreenArea(true) : Rect{0, 0, 1, 1};
    // With an area from x 0.125 and 0.75 wide, 0 maps to 0.125, 0.5 stays at 0.5 and 1 maps to
    // 0.875.
    return {area.x + relativePoint.x * area.width, area.y + relativePoint.y * area.height};
}

void AutoCorrectUIDimensions::Describe(TypeBuilder<AutoCorrectUIDimensions>& type)
{
    type.Field("canvasScaler", &AutoCorrectUIDimensions::canvasScaler)
        .Field("transformToControl", &AutoCorrectUIDimensions::transformToControl)
        .Field("minAnchorPoint", &AutoCorrectUIDimensions::minAnchorPoint)
        .Field("maxAnchorPoint", &AutoCorrectUIDimensions::maxAnchorPoint)
        .Field("updatePosition", &AutoCorrectUIDimensions::updatePosition)
        .Field("updateScale", &AutoCorrectUIDimensions::updateScale)
        .Field("originalReferenceResolution", &AutoCorrectUIDimensions::originalReferenceResolution);
}
ENGINE_REGISTER(AutoCorrectUIDimensions);

} // namespace Ovix
