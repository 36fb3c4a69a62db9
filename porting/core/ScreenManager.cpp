/*
 * Applies the stored screen preferences to the device and writes changes back to them. The static
 * calls and the component share one State: Awake creates the resolution list in it, and Update
 * watches the device from then on. Changes of size run through SetResolutionByIndex, which
 * corrects the index, sets the mode, stores the choice and reports a new size. Awake itself
 * applies no preference; that takes a call to ApplyPrefsSettings.
 */
#include "porting/core/ScreenManager.h"

#include "engine/scene/Application.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/ResolutionListProvider.h"

#include <memory>

namespace Kestrum
{

namespace
{

struct State
{
    // The fullscreen state that Update last saw on the device, not the one last asked for.
    bool _lastFullscreen = false;
    // Frames left in which Update skips its fullscreen check.
    int _ignoreFullscreenChange = 0;
    // What SetResolutionByIndex last applied; Awake resets it to size 0x0 and index -1.
    ResolutionInfo _currentResolutionInfo;
    std::unique_ptr<IResolutionListProvider> _resolutionList;
    ScreenManager::SafeAreaHandler _safeAreaHandler;
};
RunLocal<State> state;

constexpr bool defaultFullscreen = true;

Engine::Platform& Device()
{
    return Engine::Application::GetPlatform();
}

const SettingsInternals::OvixGlobalVars& GlobalVars()
{
    return KSEngine::SettingsOrDefaults()->OvixGlobalVars();
}

/// Reads take the variable as it is; writes store it through its link at once, so that an option is kept.
std::shared_ptr<Ovix::GVar> Variable(int id)
{
    return Ovix::GlobalVariables::GetVariable(id, false);
}

/// Before the component wakes there is no list; the calls then answer as for an empty one.
const IResolutionListProvider* List()
{
    return state->_resolutionList.get();
}

} // namespace

Event<bool> ScreenManager::OnChangeFullscreen;
Event<int, int> ScreenManager::OnChangeResolution;
Event<Rect> ScreenManager::OnChangeSafeArea;

ResolutionInfo ScreenManager::CurrentResolutionInfo()
{
    return state->_currentResolutionInfo;
}

Rect ScreenManager::SafeArea()
{
    return state->_safeAreaHandler.SafeArea();
}

bool ScreenManager::PrefsGetFullscreen(bool defaultValue)
{
    // The variable is looked up at every call, so a value changed elsewhere is seen at once.
    const std::shared_ptr<Ovix::GVar> variable = Variable(GlobalVars().Fullscreen());
    return variable ? variable->BooleanValue() : defaultValue;
}

void ScreenManager::PrefsSetFullscreen(bool fullscreen)
{
    Ovix::GlobalVariables::SetBooleanValue(GlobalVars().Fullscreen(), fullscreen, true);
}

int ScreenManager::PrefsGetScreenResolutionIndex(int defaultValue)
{
    const std::shared_ptr<Ovix::GVar> variable = Variable(GlobalVars().ScreenResolution());
    return variable ? variable->IntegerValue() : defaultValue;
}

void ScreenManager::PrefsSetScreenResolutionIndex(int index)
{
    Ovix::GlobalVariables::SetIntegerValue(GlobalVars().ScreenResolution(), index, true);
}

bool ScreenManager::PrefsGetSystemCursor(bool)
{
    // Reads the cursor manager's present state, not the stored variable; without a manager the
    // answer is false.
    const Ref<Ovix::CursorManager> cursors = Ovix::VaraZirizev::GetCursorManager();
    return cursors && !cursors->allowMainCursor;
}

void ScreenManager::PrefsSetSystemCursor(bool value)
{
    Ovix::GlobalVariables::SetBooleanValue(GlobalVars().SystemCursor(), value, true);
}

void ScreenManager::ApplyPrefsSettings(bool force)
{
    // An index that was never stored arrives as -1, which the list turns into the native size.
    SetResolutionByIndex(PrefsGetScreenResolutionIndex(RESOLUTION_NOT_SET_INDEX), PrefsGetFullscreen(defaultFullscreen),
                         force);
}

std::vector<Engine::Vector2Int> ScreenManager::GetResolutions(bool fullscreen)
{
    return List() ? List()->GetResolutions(fullscreen) : std::vector<Engine::Vector2Int>();
}

int ScreenManager::GetResolutionsCount(bool fullscreen)
{
    return List() ? List()->GetResolutionsCount(fullscreen) : 0;
}

int ScreenManager::GetValidResolutionIndex(int index, bool fullscreen)
{
    return List() ? List()->GetValidResolutionIndex(index, fullscreen) : RESOLUTION_NOT_SET_INDEX;
}

Engine::Vector2Int ScreenManager::GetResolution(int index, bool fullscreen)
{
    return List() ? List()->GetResolution(index, fullscreen) : Device().ScreenSize();
}

bool ScreenManager::IsValidResolutionIndex(int index, bool fullscreen)
{
    // An index is valid when the correction leaves it alone. With fullscreen limited to the native
    // size, only 0 passes.
    return index == GetValidResolutionIndex(index, fullscreen);
}

void ScreenManager::SetResolution(int width, int height, bool fullscreen, bool force)
{
    Engine::Platform& device = Device();
    const Engine::Vector2Int size = device.ScreenSize();
    // Skipping a request that changes nothing spares the device a needless mode switch; `force`
    // overrides that.
    if (force || width != size.x || height != size.y || fullscreen != device.IsFullscreen())
        device.SetScreenMode(width, height, fullscreen);
}

ResolutionInfo ScreenManager::SetResolutionByIndex(int index, bool fullscreen, bool force)
{
    // The corrected index is used from here on, so a bad one is neither stored nor reported.
    index = GetValidResolutionIndex(index, fullscreen);
    const Engine::Vector2Int resolution = GetResolution(index, fullscreen);
    // Compared before the mode is set, because afterwards the device may already report the new
    // size and the change would go unnoticed.
    const bool changed = resolution != Device().ScreenSize();
    SetResolution(resolution.x, resolution.y, fullscreen, force);

    // Both preferences are written only when they differ, which avoids needless stores.
    if (PrefsGetFullscreen(defaultFullscreen) != fullscreen)
        PrefsSetFullscreen(fullscreen);
    // In native-only mode the index is always 0 and says nothing about the player's choice.
    // Storing it would overwrite the size picked for windowed mode.
    const bool nativeOnly = fullscreen && KSEngine::SettingsOrDefaults()->Screen().LimitFullscreenToNativeResolution();
    if (!nativeOnly && index != PrefsGetScreenResolutionIndex(RESOLUTION_NOT_SET_INDEX))
        PrefsSetScreenResolutionIndex(index);

    // Recorded before the event, so handlers that ask for CurrentResolutionInfo get the new
    // values.
    state->_currentResolutionInfo = {resolution.x, resolution.y, fullscreen, index};
    if (changed)
        OnChangeResolution(resolution.x, resolution.y);
    return state->_currentResolutionInfo;
}

bool ScreenManager::SetNextResolution(int delta)
{
    const bool fullscreen = PrefsGetFullscreen(defaultFullscreen);
    if (fullscreen && KSEngine::SettingsOrDefaults()->Screen().LimitFullscreenToNativeResolution())
        return false;
    // An empty list, as before Awake, must stop here: the remainder below would divide by zero.
    const int count = GetResolutionsCount(fullscreen);
    if (count == 0)
        return false;
    // Without a stored preference, stepping starts from the offered size closest to the display's
    // current mode.
    const int current = Variable(GlobalVars().ScreenResolution())
                            ? PrefsGetScreenResolutionIndex(RESOLUTION_NOT_SET_INDEX)
                            : FindBestMatchingResolutionIndex(Device().CurrentDisplayMode(), fullscreen);
    // With three sizes, +1 from index 2 gives 3 % 3 = 0, and -1 from index 0 gives -1 and so index
    // 2. Any step below 0 lands on the last entry, however large it is.
    const int next = current + delta < 0 ? count - 1 : (current + delta) % count;
    SetResolutionByIndex(next, fullscreen, false);
    return true;
}

void ScreenManager::ToggleFullscreen()
{
    // The preference is flipped first because ApplyPrefsSettings reads its target state from
    // there. OnChangeFullscreen is not raised here; Update raises it once it sees the device's
    // state differ.
    PrefsSetFullscreen(!PrefsGetFullscreen(defaultFullscreen));
    ApplyPrefsSettings(true);
}

int ScreenManager::FindResolutionIndex(Engine::Vector2Int size, bool fullscreen)
{
    const std::vector<Engine::Vector2Int> resolutions = GetResolutions(fullscreen);
    for (std::size_t i = 0; i < resolutions.size(); ++i)
        if (resolutions[i] == size)
            return static_cast<int>(i);
    return RESOLUTION_NOT_SET_INDEX;
}

int ScreenManager::FindResolutionIndex(const Engine::DisplayMode& mode, bool fullscreen)
{
    return FindResolutionIndex(Engine::Vector2Int(mode.width, mode.height), fullscreen);
}

int ScreenManager::FindBestMatchingResolutionIndex(Engine::Vector2Int size, bool fullscreen)
{
    if (const int exact = FindResolutionIndex(size, fullscreen); exact != RESOLUTION_NOT_SET_INDEX)
        return exact;
    // A starting value larger than any real shortfall, so that the first size that fits is
    // accepted.
    constexpr int farthest = 10000000;
    int bestWidthShortfall = farthest;
    int bestHeightShortfall = farthest;
    int best = RESOLUTION_NOT_SET_INDEX;
    const std::vector<Engine::Vector2Int> resolutions = GetResolutions(fullscreen);
    for (std::size_t i = 0; i < resolutions.size(); ++i)
    {
        const Engine::Vector2Int shortfall = size - resolutions[i];
        // A candidate must be no worse than the best in both directions. For 1920x1080, 1280x720
        // falls short by 640x360 and then gives way to 1600x900, short by 320x180. A size closer
        // in width but further off in height is passed over.
        if (shortfall.x < 0 || shortfall.y < 0 || shortfall.x > bestWidthShortfall || shortfall.y > bestHeightShortfall)
            continue;
        best = static_cast<int>(i);
        bestWidthShortfall = shortfall.x;
        bestHeightShortfall = shortfall.y;
    }
    return best;
}

int ScreenManager::FindBestMatchingResolutionIndex(const Engine::DisplayMode& mode, bool fullscreen)
{
    return FindBestMatchingResolutionIndex(Engine::Vector2Int(mode.width, mode.height), fullscreen);
}

void ScreenManager::IgnoreFullscreenChange(int frames)
{
    // Overlapping requests keep the longer wait: with 5 frames left, asking for 2 leaves 5.
    state->_ignoreFullscreenChange = std::max(state->_ignoreFullscreenChange, frames);
}

void ScreenManager::Awake()
{
    // Taken from the device, so that the first Update does not mistake the starting state for a
    // change.
    state->_lastFullscreen = Device().IsFullscreen();
    state->_resolutionList = std::make_unique<ResolutionListProvider>();
    state->_currentResolutionInfo = {0, 0, state->_lastFullscreen, RESOLUTION_NOT_SET_INDEX};
    // The handler keeps a plain pointer to this component's member, which OnDestroy must clear.
    state->_safeAreaHandler.SetSimulationUI(&_safeAreaSimUI);
}

void ScreenManager::Update()
{
    // Stands before the early returns, so the safe area is watched even while fullscreen changes
    // are ignored.
    state->_safeAreaHandler.Refresh();
    // _lastFullscreen is left alone meanwhile, so a change that lasts beyond the wait is still
    // handled on the first frame after it.
    if (state->_ignoreFullscreenChange > 0)
    {
        --state->_ignoreFullscreenChange;
        return;
    }
    const bool fullscreen = Device().IsFullscreen();
    if (fullscreen == state->_lastFullscreen)
        return;
    // Changed outside the game, by the player through the system: the preference follows.
    state->_lastFullscreen = fullscreen;
    // Must come before ApplyPrefsSettings, which would otherwise read the old preference and
    // switch the screen back.
    PrefsSetFullscreen(fullscreen);
    ApplyPrefsSettings(true);
    OnChangeFullscreen(fullscreen);
}

void ScreenManager::OnDestroy()
{
    // The shared State can outlive this component, and its pointer would then dangle.
    state->_safeAreaHandler.SetSimulationUI(nullptr);
}

void ScreenManager::Describe(TypeBuilder<ScreenManager>& type)
{
    type.Field("_safeAreaSimUI", &ScreenManager::_safeAreaSimUI);
}
ENGINE_REGISTER(ScreenManager);

} // namespace Kestrum
