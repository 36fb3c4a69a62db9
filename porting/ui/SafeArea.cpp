/*
 * Turns a safe area in screen pixels into the anchors of the panel found in Awake. Once enabled,
 * the component applies the area at the end of the frame and again on each change event; both
 * paths end in ApplySafeArea.
 */
#include "porting/ui/SafeArea.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "engine/ui/RectTransform.h"
#include "porting/core/ScreenManager.h"

#include <fmt/format.h>

namespace Kestrum
{

void SafeArea::Awake()
{
    Initialize();
}

void SafeArea::Initialize()
{
    _panel = GetComponent<Engine::RectTransform>();
    if (_panel)
        return;
    Engine::Log::Error(
        fmt::format("The safe area cannot be applied: \"{}\" has no RectTransform", GetGameObject()->Name()));
    // The whole object goes, not just this component; _panel stays null, so ApplySafeArea does
    // nothing if it is still called.
    Engine::Destroy(GetGameObject());
}

void SafeArea::OnEnable()
{
    Listen(ScreenManager::OnChangeSafeArea, &SafeArea::OnChangeSafeArea);
    RestartTask(applying, ApplyAtEndOfFrame());
}

Task SafeArea::ApplyAtEndOfFrame()
{
    co_await Engine::EndOfFrame();
    ApplySafeArea(ScreenManager::SafeArea());
}

void SafeArea::OnChangeSafeArea(Rect area)
{
    ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Rect area)
{
    if (!_panel)
        return;
    const Engine::Vector2Int screen = Engine::Application::GetPlatform().ScreenSize();
    // Both sizes are divisors below.
    if (screen.x <= 0 || screen.y <= 0)
        return;
    const float width = static_cast<float>(screen.x);
    const float height = static_cast<float>(screen.y);
    if (!_conformX)
    {
        area.x = 0;
        area.width = width;
    }
    if (!_conformY)
    {
        area.y = 0;
        area.height = height;
    }
    // On a screen 2000 pixels wide, an area with x 100 and width 1800 gives horizontal anchors
    // 0.05 and 0.95; an axis not followed gets 0 and 1.
    _panel->anchorMin = {area.x / width, area.y / height};
    _panel->anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}

void SafeArea::Describe(TypeBuilder<SafeArea>& type)
{
    type.Field("_conformX", &SafeArea::_conformX).Field("_conformY", &SafeArea::_conformY);
}
ENGINE_REGISTER(SafeArea);

} // namespace Kestrum
