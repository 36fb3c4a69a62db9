/*
 * Builds the list of offered screen sizes once, in the constructor, and answers every later query
 * from it. The queries share one rule: while NativeOnly holds, the list counts as the native size
 * alone at index 0, whatever the stored list contains. That switch is read at each call, but the
 * list is not rebuilt when the display changes.
 */
#include "porting/core/ResolutionListProvider.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"

#include <algorithm>

namespace Kestrum
{

namespace
{

// Both sides must fit: on a 1920x1080 display 1280x720 passes, while 1080x1920 fails by its
// height.
bool Fits(Engine::Vector2Int size, Engine::Vector2Int native)
{
    return size.x <= native.x && size.y <= native.y;
}

} // namespace

ResolutionListProvider::ResolutionListProvider() : _nativeResolution(DetermineNativeResolution())
{
    for (const SettingsInternals::ScreenSize& size : KSEngine::SettingsOrDefaults()->Screen().Resolutions())
        if (Fits({size.width, size.height}, _nativeResolution))
            _allowedResolutions.emplace_back(size.width, size.height);
    // The display's modes are a fallback, used only when no size from the settings fits.
    if (_allowedResolutions.empty())
        for (const Engine::DisplayMode& mode : Engine::Application::GetPlatform().DisplayModes())
            if (Fits({mode.width, mode.height}, _nativeResolution))
                _allowedResolutions.emplace_back(mode.width, mode.height);
    // The native size must be in the list, since _nativeResolutionIndex has to point at an entry.
    // It goes last when it was missing.
    if (std::find(_allowedResolutions.begin(), _allowedResolutions.end(), _nativeResolution) ==
        _allowedResolutions.end())
        _allowedResolutions.push_back(_nativeResolution);
    // Searching backwards picks the last entry if the size is listed twice. In a list of three
    // with the native size at the end, the distance to rend is 3, which gives index 2.
    const auto last = std::find(_allowedResolutions.rbegin(), _allowedResolutions.rend(), _nativeResolution);
    _nativeResolutionIndex = static_cast<int>(std::distance(last, _allowedResolutions.rend())) - 1;
}

Engine::Vector2Int ResolutionListProvider::DetermineNativeResolution()
{
    // Windowed or full, the display's current mode: the device reports no other size of the display.
    const Engine::DisplayMode mode = Engine::Application::GetPlatform().CurrentDisplayMode();
    return {mode.width, mode.height};
}

bool ResolutionListProvider::NativeOnly(bool fullscreen) const
{
    return fullscreen && KSEngine::SettingsOrDefaults()->Screen().LimitFullscreenToNativeResolution();
}

std::vector<Engine::Vector2Int> ResolutionListProvider::GetResolutions(bool fullscreen) const
{
    if (NativeOnly(fullscreen))
        return {_nativeResolution};
    return _allowedResolutions;
}

int ResolutionListProvider::GetResolutionsCount(bool fullscreen) const
{
    return NativeOnly(fullscreen) ? 1 : static_cast<int>(_allowedResolutions.size());
}

int ResolutionListProvider::GetValidResolutionIndex(int index, bool fullscreen) const
{
    if (NativeOnly(fullscreen))
        return 0;
    // Covers the "not set" index -1 as well as an index kept from a longer list.
    if (index < 0 || index >= static_cast<int>(_allowedResolutions.size()))
        return _nativeResolutionIndex;
    return index;
}

Engine::Vector2Int ResolutionListProvider::GetResolution(int index, bool fullscreen) const
{
    if (NativeOnly(fullscreen))
        return _nativeResolution;
    // The index is corrected first, so the access stays within the list, which the constructor
    // never leaves empty.
    return _allowedResolutions[static_cast<std::size_t>(GetValidResolutionIndex(index, fullscreen))];
}

} // namespace Kestrum
