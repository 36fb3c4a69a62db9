/*
 * Decides whether the framework's main cursor may show, and parks the simulated cursor for
 * keyboard or controller play. Code that wants the cursor hidden adds a key to a shared list; the
 * cursor is allowed again once the list is empty and the input method is not TouchScreen. Add and
 * Remove can refresh the visibility themselves or leave that to a later call.
 */
#include "porting/core/utils/OvixCursor.h"

#include "engine/core/RunLocal.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"

#include <algorithm>
#include <vector>

namespace Kestrum::Utils::OvixCursor
{

namespace
{

struct Requests
{
    // Keys are compared by address and never dereferenced; the list owns none of them.
    std::vector<const void*> keys;
};

Engine::RunLocal<Requests> requests;

} // namespace

bool SetCursorVisibilityAsAppropriate()
{
    const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    const Ref<Ovix::CursorManager> cursor = Ovix::VaraZirizev::GetCursorManager();
    if (!settings || !cursor)
        return false;
    // One outstanding request is enough to hide the cursor, whoever made it.
    const bool allowed = settings->inputMethod != Ovix::InputMethod::TouchScreen && CursorHideRequest::Count() == 0;
    if (cursor->allowMainCursor != allowed)
        cursor->allowMainCursor = allowed;
    return cursor->allowMainCursor;
}

void ParkSimulatedCursorIfNeeded(bool force)
{
    const Ref<KSSettings> asset = KSEngine::Settings();
    const SettingsInternals::Input input = asset ? asset->Input() : SettingsInternals::Input{};
    if (!input.OvixParkCursor())
        return;
    const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    if (!settings || settings->inputMethod != Ovix::InputMethod::KeyboardOrController)
        return;
    const Ref<Ovix::PlayerMenus> menus = Ovix::VaraZirizev::GetPlayerMenus();
    // Unless forced, parking happens only while pause menus are on; missing menus count as off.
    if (!force && !(menus && menus->ArePauseMenusOn()))
        return;
    if (const Ref<Ovix::PlayerInput> playerInput = Ovix::VaraZirizev::GetPlayerInput())
        playerInput->SetSimulatedCursorPosition(input.OvixCursorParkPoint());
}

namespace CursorHideRequest
{

bool Add(const void* key, bool updateCursorVisibility)
{
    // A key is held once however often it is added, so a single Remove ends its request.
    const bool added = !Contains(key);
    if (added)
        requests->keys.push_back(key);
    // The refresh runs even when the list did not change, so it also picks up a changed input
    // method.
    if (updateCursorVisibility)
        SetCursorVisibilityAsAppropriate();
    return added;
}

bool Remove(const void* key, bool updateCursorVisibility)
{
    const bool removed = std::erase(requests->keys, key) > 0;
    if (updateCursorVisibility)
        SetCursorVisibilityAsAppropriate();
    return removed;
}

bool Contains(const void* key)
{
    return std::find(requests->keys.begin(), requests->keys.end(), key) != requests->keys.end();
}

int Count()
{
    return static_cast<int>(requests->keys.size());
}

} // namespace CursorHideRequest

} // namespace Kestrum::Utils::OvixCursor
