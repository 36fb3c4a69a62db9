/*
 * Keeps a list of the hotspots inside the player's trigger volume and picks the one to interact
 * with. The 2D and 3D trigger callbacks both lead to Stay and Leave, which maintain the list and
 * the nearest hotspot, while _Update moves the selected index on player input. GetSelected
 * combines these according to the settings and also removes entries that no longer qualify.
 * Changes to the list are followed by Modified, whose event may replace the whole list, so no
 * index or iterator should be trusted across that call.
 */
#include "framework/gameplay/DetectHotspots.h"

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/interface/PlayerInput.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// How far the cycling axis must be pushed to move the selection.
constexpr float cycleAxisThreshold = 0.1f;

} // namespace

void DetectHotspots::Start()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    // The layer numbers are looked up once here and compared by IsLayerCorrect from then on, so a
    // later change to the layer names in the settings has no effect on this detector.
    hotspotLayerInt = Engine::Layers::NameToLayer(settings->hotspotLayer);
    distantHotspotLayerInt = Engine::Layers::NameToLayer(settings->distantHotspotLayer);
    if (GetGameObject()->Layer() == hotspotLayerInt)
        OvixDebug::LogWarning("The HotspotDetector's layer, " + settings->hotspotLayer +
                                  ", is the same used by Hotspots, and will prevent Hotspots from being properly "
                                  "detected. It should be moved to the Ignore Raycast layer.",
                              Ref<Object>(this));
}

void DetectHotspots::OnEnable()
{
    Listen(EventManager::OnInitialiseScene, &DetectHotspots::OnInitialiseScene);
}

void DetectHotspots::OnInitialiseScene()
{
    hotspots.clear();
    Modified();
    selected = 0;
}

void DetectHotspots::OnTriggerStay2D(Ref<Engine::Collider2D> other)
{
    if (other)
        Stay(*other->GetGameObject());
}

void DetectHotspots::OnTriggerExit2D(Ref<Engine::Collider2D> other)
{
    // The collider may already be gone when the exit arrives. Leave then gets null and clears out
    // destroyed hotspots, as it cannot tell which one left.
    Leave(other ? other->GetGameObject().Get() : nullptr);
}

void DetectHotspots::OnTriggerStay(Engine::Collider& other)
{
    Stay(*other.GetGameObject());
}

void DetectHotspots::OnTriggerExit(Engine::Collider& other)
{
    Leave(other.GetGameObject().Get());
}

void DetectHotspots::Stay(GameObject& other)
{
    const Ref<Hotspot> hotspot = other.GetComponent<Hotspot>();
    if (!hotspot || !hotspot->PlayerIsWithinBoundary() || !IsLayerCorrect(other.Layer(), true))
        return;
    // Both distances are measured afresh on each call, because the detector and the hotspots may
    // have moved since the nearest was chosen. Squared distances order the same way as real ones:
    // 3 against 4 units compares 9 with 16.
    const Vector3 here = GetTransform()->Position();
    const auto squaredDistance = [&here](const Ref<Hotspot>& to) {
        return Math::SqrMagnitude(to->GetTransform()->Position() - here);
    };
    // This runs for hotspots already listed too, so after the nearest one is cleared, the next
    // hotspot to report itself takes its place. On equal distances the latest caller wins.
    if (!nearestHotspot || squaredDistance(hotspot) <= squaredDistance(nearestHotspot))
        nearestHotspot = hotspot;
    // Stay callbacks repeat while the overlap lasts, so this test keeps duplicates out and raises
    // the event only for an arrival. A hotspot that the event's answer removed is added again at
    // its next callback.
    if (!IsHotspotInTrigger(hotspot))
    {
        hotspots.push_back(hotspot);
        Modified();
    }
}

void DetectHotspots::Leave(GameObject* other)
{
    if (other)
        ForceRemoveHotspot(other->GetComponent<Hotspot>());
    else
        DropAbsent();
}

bool DetectHotspots::IsHotspotInTrigger(const Ref<Hotspot>& hotspot) const
{
    return hotspot && std::find(hotspots.begin(), hotspots.end(), hotspot) != hotspots.end();
}

// Objects without a Hotspot end up here as null and are ignored. The nearest hotspot is not
// replaced at once; a later Stay fills it.
void DetectHotspots::ForceRemoveHotspot(Ref<Hotspot> hotspot)
{
    if (!hotspot)
        return;
    if (nearestHotspot == hotspot)
        nearestHotspot = {};
    if (const auto found = std::find(hotspots.begin(), hotspots.end(), hotspot); found != hotspots.end())
    {
        hotspots.erase(found);
        Modified();
    }
    // The highlight goes off even if the hotspot was not in the list.
    if (hotspot->highlight)
        hotspot->highlight->HighlightOff();
}

void DetectHotspots::Modified()
{
    // The answer becomes the new list, so handlers can filter or extend it. Without an event
    // manager the list stays as it is.
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        hotspots = events->Call_OnModifyHotspotDetectorCollection(Ref<DetectHotspots>(this), hotspots);
}

void DetectHotspots::DropAbsent()
{
    const auto absent = [](const Ref<Hotspot>& hotspot) { return !hotspot; };
    // The search comes first so that the event is not raised when nothing has to be dropped.
    if (std::find_if(hotspots.begin(), hotspots.end(), absent) == hotspots.end())
        return;
    std::erase_if(hotspots, absent);
    Modified();
}

void DetectHotspots::HighlightAll()
{
    for (const Ref<Hotspot>& hotspot : hotspots)
        if (hotspot && hotspot->highlight)
            hotspot->highlight->HighlightOn();
}

void DetectHotspots::CycleHotspots(bool goRight)
{
    // Wraps at both ends: with three hotspots, right from 2 goes to 0 and left from 0 goes to 2.
    // The size is cast to int because -1 compared with an unsigned size would count as a huge
    // number.
    selected += goRight ? 1 : -1;
    if (selected >= int(hotspots.size()))
        selected = 0;
    else if (selected < 0)
        selected = int(hotspots.size()) - 1;
}

bool DetectHotspots::IsLayerCorrect(int layer, bool distantToo) const
{
    return layer == hotspotLayerInt || (distantToo && layer == distantHotspotLayerInt);
}

void DetectHotspots::_Update()
{
    // This comes before the gameplay test, so a nearest hotspot that was moved to the deactivated
    // layer is forgotten outside gameplay as well.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (nearestHotspot && settings &&
        nearestHotspot->GetGameObject()->Layer() == Engine::Layers::NameToLayer(settings->deactivatedLayer))
        nearestHotspot = {};

    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    if (!stateHandler || !input || !stateHandler->IsInGameplay())
        return;
    // At most one step is taken per call, and the buttons go before the axis. An axis value
    // between -0.1 and 0.1 moves nothing.
    if (input->InputGetButtonDown("CycleHotspotsLeft"))
        CycleHotspots(false);
    else if (input->InputGetButtonDown("CycleHotspotsRight"))
        CycleHotspots(true);
    else if (const float axis = input->InputGetAxis("CycleHotspots"); axis > cycleAxisThreshold)
        CycleHotspots(true);
    else if (axis < -cycleAxisThreshold)
        CycleHotspots(false);
}

Ref<Hotspot> DetectHotspots::GetSelected()
{
    // Destroyed entries have to go first, because the chosen entry is dereferenced below without a
    // test.
    DropAbsent();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (hotspots.empty() || !settings)
        return {};
    switch (settings->hotspotsInVicinity)
    {
    case HotspotsInVicinity::NearestOnly:
        if (selected < 0 || selected >= int(hotspots.size()))
            return {};
        break;
    // The list may have shrunk since the index was set, so it is brought back into range: index 4
    // with three hotspots left becomes 2.
    case HotspotsInVicinity::CycleMultiple: selected = std::clamp(selected, 0, int(hotspots.size()) - 1); break;
    default: return {};
    }

    // This is a copy and not a reference into the vector, since the entry may be erased below and
    // is still compared afterwards.
    const Ref<Hotspot> hotspot = hotspots[std::size_t(selected)];
    if (IsLayerCorrect(hotspot->GetGameObject()->Layer()))
        return settings->hotspotsInVicinity == HotspotsInVicinity::NearestOnly ? nearestHotspot : hotspot;
    // A listed hotspot that left the hotspot layer would block the rest until the player walked away from it.
    hotspots.erase(hotspots.begin() + selected);
    if (nearestHotspot == hotspot || settings->hotspotsInVicinity == HotspotsInVicinity::NearestOnly)
        nearestHotspot = {};
    Modified();
    // Nothing is selected on this call. The index is unchanged, so the entry that followed the
    // erased one can be chosen on the next.
    return {};
}

void DetectHotspots::Describe(TypeBuilder<DetectHotspots>&) {}
ENGINE_REGISTER(DetectHotspots);

} // namespace Ovix
