// The screen manager's watch on the safe area, and the simulated phone screens kept beside it.

#include "porting/core/ScreenManager.h"

#include "engine/scene/Application.h"

namespace Kestrum
{

Rect ScreenManager::SafeAreaHandler::GetSafeArea()
{
    return Engine::Application::GetPlatform().SafeArea();
}

// Polled each frame from ScreenManager's Update; it compares the device's three values with those
// of the last reported change.
void ScreenManager::SafeAreaHandler::Refresh()
{
    const Engine::Platform& device = Engine::Application::GetPlatform();
    const Rect safeArea = device.SafeArea();
    const Engine::Vector2Int screenSize = device.ScreenSize();
    const Engine::ScreenOrientation orientation = device.Orientation();
    // Size and orientation count too, so a rotation is reported even if the safe area's numbers
    // stay the same.
    if (safeArea == _lastSafeArea && screenSize == _lastScreenSize && orientation == _lastOrientation)
        return;
    // Stored before the event, so a handler that leads back here does not raise it again for the
    // same values.
    _lastSafeArea = safeArea;
    _lastScreenSize = screenSize;
    _lastOrientation = orientation;
    OnChangeSafeArea(safeArea);
}

void ScreenManager::SafeAreaSimulationUI::SetToiPhoneX()
{
    // The side margins are equal: 1 - 0.8916 leaves 0.1084, or 0.0542 on each side.
    _simulatedSafeArea = {0.054187194f, 0.056f, 0.89162564f, 0.944f};
}

void ScreenManager::SafeAreaSimulationUI::SetToPixel3XL_LSL()
{
    _simulatedSafeArea = {0, 0, 0.94222975f, 1};
}

void ScreenManager::SafeAreaSimulationUI::SetToPixel3XL_LSR()
{
    // As wide as the LSL preset, but the margin lies at the left: 0.0578 + 0.9422 reaches 1.
    _simulatedSafeArea = {0.05777027f, 0, 0.94222975f, 1};
}

bool ScreenManager::SafeAreaSimulationUI::IsNormalized(Rect area)
{
    // Both ends count as inside, so the full-screen default {0, 0, 1, 1} passes.
    const auto share = [](float value) { return value >= 0 && value <= 1; };
    return share(area.x) && share(area.y) && share(area.width) && share(area.height);
}

void ScreenManager::SafeAreaSimulationUI::Describe(TypeBuilder<SafeAreaSimulationUI>& type)
{
    type.Field("_simulation", &SafeAreaSimulationUI::_simulation)
        .Field("_simulatedSafeArea", &SafeAreaSimulationUI::_simulatedSafeArea);
}

} // namespace Kestrum
