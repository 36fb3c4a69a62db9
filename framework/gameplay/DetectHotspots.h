#pragma once

#include "engine/physics/CollisionListener.h"
#include "engine/physics2d/TriggerListener2D.h"
#include "framework/core/Vocabulary.h"

#include <vector>

namespace Ovix
{

class Hotspot;

/// The trigger volume that the player carries to find the hotspots nearby: it keeps those it overlaps, the nearest of
/// them, and a selection that the player cycles through.
class DetectHotspots final : public Component, public Engine::TriggerListener2D, public Engine::CollisionListener
{
public:
    /// The hotspot that the player interacts with, or none.
    Ref<Hotspot> GetSelected();
    /// The detected hotspots, in order of arrival.
    std::vector<Ref<Hotspot>> GetAllDetectedHotspots() const { return hotspots; }
    Ref<Hotspot> NearestHotspot() const { return nearestHotspot; }
    bool IsHotspotInTrigger(const Ref<Hotspot>& hotspot) const;
    void ForceRemoveHotspot(Ref<Hotspot> hotspot);
    /// Turns on the highlight of every detected hotspot.
    void HighlightAll();
    void CycleHotspots(bool goRight);
    /// Whether the layer is the hotspot layer or, with distantToo, the distant one.
    bool IsLayerCorrect(int layer, bool distantToo = false) const;
    int Selected() const { return selected; }
    /// One frame's step, called by the player's update.
    void _Update();

    void OnTriggerStay2D(Ref<Engine::Collider2D> other) override;
    void OnTriggerExit2D(Ref<Engine::Collider2D> other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void Start() override;
    void OnEnable() override;

    static void Describe(TypeBuilder<DetectHotspots>& type);

private:
    Ref<Hotspot> nearestHotspot;
    int selected = 0;
    std::vector<Ref<Hotspot>> hotspots;
    int hotspotLayerInt = 0;
    int distantHotspotLayerInt = 0;

    void Stay(GameObject& other);
    void Leave(GameObject* other);
    /// Passes the list through the event hub's modify-detector-collection event and takes its answer.
    void Modified();
    /// Drops hotspots that were destroyed since they were listed.
    void DropAbsent();
    void OnInitialiseScene();
};

} // namespace Ovix
