/*
 * Asks the platform afresh on each call for the screen's pixel size and usable area, and keeps no
 * copy of either.
 */
#include "framework/interface/OvixScreen.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

int OvixScreen::Width()
{
    return Engine::Application::GetPlatform().ScreenSize().x;
}

int OvixScreen::Height()
{
    return Engine::Application::GetPlatform().ScreenSize().y;
}

Rect OvixScreen::SafeArea()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->relyOnSafeArea)
        return Engine::Application::GetPlatform().SafeArea();
    // Also the answer without a settings manager; a 1920 by 1080 screen gives {0, 0, 1920, 1080}.
    return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

} // namespace Ovix
