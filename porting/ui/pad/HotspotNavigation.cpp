#include "porting/ui/pad/HotspotNavigation.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/ui/OvixMenu.h"
#include "porting/ui/pad/InventoryNavigation.h"
#include "porting/ui/zoom/ZoomZoneManager.h"

#include <algorithm>

namespace Kestrum
{

namespace
{

struct NavigationState
{
    Ref<Engine::Camera> camera;
    int lastHotspotIndex = -1;
    std::vector<Ref<Ovix::Hotspot>> hotspots;
};

RunLocal<NavigationState> state;

bool InsideViewport(const Engine::Camera& camera, Vector3 world)
{
    const Vector3 viewport = camera.WorldToViewportPoint(world);
    return viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
}

} // namespace

bool HotspotNavigation::HotspotPositionComparer::operator()(const Ref<Ovix::Hotspot>& a,
                                                            const Ref<Ovix::Hotspot>& b) const
{
    if (!a || !b)
        return !a && b;
    return a->GetTransform()->Position().x < b->GetTransform()->Position().x;
}

void HotspotNavigation::Reset()
{
    state->camera = Ovix::VaraZirizev::CameraMain();
    state->lastHotspotIndex = -1;
    state->hotspots.clear();
    for (const Ref<Engine::Scene>& scene : Engine::Scenes::Loaded())
        for (const Ref<Ovix::Hotspot>& hotspot : scene->GetComponents<Ovix::Hotspot>(true))
            state->hotspots.push_back(hotspot);
    // Stable, so that hotspots at one x keep the order in which the scenes list them.
    std::stable_sort(state->hotspots.begin(), state->hotspots.end(), HotspotPositionComparer{});
}

Ref<Transform> HotspotNavigation::PointOf(const Ovix::Hotspot& hotspot)
{
    return hotspot.centrePoint ? hotspot.centrePoint : hotspot.GetTransform();
}

Ref<ZoomZone> HotspotNavigation::GetZoomZone(const Ref<Transform>& transform)
{
    for (Ref<Transform> at = transform; at; at = at->Parent())
        if (const Ref<ZoomZone> zone = at->GetComponent<ZoomZone>())
            return zone;
    return {};
}

bool HotspotNavigation::IsVisible(const Ref<Transform>& transform)
{
    return state->camera && transform && InsideViewport(*state->camera, transform->Position());
}

bool HotspotNavigation::CheckHotspot(const Ref<Ovix::Hotspot>& hotspot)
{
    // IsOn knows nothing of a destroyed hotspot or one whose object is switched off.
    if (!hotspot || !hotspot->GetGameObject()->ActiveInHierarchy())
        return false;
    const Ref<ZoomZone> zone = GetZoomZone(hotspot->GetTransform());
    if (zone ? !ZoomZoneManager::ZoomZoneIsOpen(zone) : ZoomZoneManager::ZoomZoneIsOpen({}))
        return false;
    return hotspot->IsOn() && IsVisible(PointOf(*hotspot));
}

Ref<Ovix::Hotspot> HotspotNavigation::FindNextHotspot(bool direction)
{
    const std::vector<Ref<Ovix::Hotspot>>& hotspots = state->hotspots;
    if (hotspots.empty())
        return {};
    const int count = static_cast<int>(hotspots.size());
    int& last = state->lastHotspotIndex;
    const bool hasLast = last >= 0;
    int index = !direction && !hasLast ? count : last;
    const int tries = hasLast ? count - 1 : count;
    for (int i = 0; i < tries; ++i)
    {
        index += direction ? 1 : -1;
        if (index >= count)
            index = 0;
        else if (index < 0)
            index = count - 1;
        if (CheckHotspot(hotspots[index]))
        {
            last = index;
            return hotspots[index];
        }
    }
    if (hasLast && last < count && CheckHotspot(hotspots[last]))
        return hotspots[last];
    return {};
}

void HotspotNavigation::Navigate(bool direction)
{
    Ref<Ovix::Hotspot> hotspot;
    const std::shared_ptr<Ovix::Menu> inventory = Ovix::PlayerMenus::GetMenuWithName(OvixMenu::Inventory::Name);
    // An inventory that shows during play by itself stays, and the press moves on: closed, it would be back at once
    // and hold the cursor on the last hotspot for good.
    if (inventory && inventory->IsOn() && InventoryNavigation::IsShownByItself())
        InventoryNavigation::LeaveSlots();
    else if (inventory && inventory->IsOn())
    {
        const int last = state->lastHotspotIndex;
        if (last >= 0 && last < static_cast<int>(state->hotspots.size()) && CheckHotspot(state->hotspots[last]))
            hotspot = state->hotspots[last];
        inventory->TurnOff(false);
    }
    if (!hotspot)
        hotspot = FindNextHotspot(direction);
    SetCursorOnCurrentHotspot(hotspot);
}

void HotspotNavigation::SetCursorOnCurrentHotspot(const Ref<Ovix::Hotspot>& hotspot)
{
    if (!hotspot)
        return;
    if (state->camera)
        if (const Ref<Ovix::PlayerInput> playerInput = Ovix::VaraZirizev::GetPlayerInput())
        {
            const Vector3 screen = state->camera->WorldToScreenPoint(PointOf(*hotspot)->Position());
            playerInput->SetSimulatedCursorPosition({screen.x, screen.y});
        }
    // Switching the object off and back makes the framework take the hotspot under the new cursor afresh.
    const Ref<GameObject> object = hotspot->GetGameObject();
    const bool wasActive = object->ActiveSelf();
    object->SetActive(false);
    object->SetActive(wasActive);
}

int HotspotNavigation::LastHotspotIndex()
{
    return state->lastHotspotIndex;
}

const std::vector<Ref<Ovix::Hotspot>>& HotspotNavigation::Hotspots()
{
    return state->hotspots;
}

} // namespace Kestrum
