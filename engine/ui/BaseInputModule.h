#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/GraphicRaycaster.h"

#include <memory>
#include <vector>

namespace Engine
{

class EventSystem;
class PointerEventData;

/// Turns the player's input into UI events, for the event system on the same object, which runs the active one of
/// them once a frame.
class BaseInputModule : public Component
{
public:
    /// Read in place of the engine's input when set.
    std::shared_ptr<BaseInput> inputOverride;

    const BaseInput& Input() const { return inputOverride ? *inputOverride : standardInput; }
    Ref<EventSystem> GetEventSystem() const;

    /// Whether the device has what the module needs.
    virtual bool IsModuleSupported() const { return true; }
    /// Whether it would take over from the module that is active.
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    /// Called once a frame for every module of the event system, active or not, before the active one processes.
    virtual void UpdateModule() {}
    /// One frame's events.
    virtual void Process() = 0;
    virtual bool IsPointerOverGameObject(std::int64_t /*pointerId*/) const { return false; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<BaseInputModule>& type);

protected:
    /// The first hit, or an empty result.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& hits);
    /// The axis that leads; None for a vector of zeros.
    static MoveDirection DetermineMoveDirection(Vector2 move, float deadZone = 0.6f);
    /// The nearest object that both are under, or none.
    static Ref<GameObject> FindCommonRoot(Ref<GameObject> first, Ref<GameObject> second);

    /// Sends exits to what the pointer left and enters to what it came over, up to the root that both share.
    void HandlePointerExitAndEnter(PointerEventData& eventData, Ref<GameObject> newEnter);

    /// Reused event records, so that a frame allocates nothing.
    BaseEventData& GetBaseEventData();
    AxisEventData& GetAxisEventData(Vector2 move, float deadZone);

private:
    BaseInput standardInput;
    std::unique_ptr<BaseEventData> baseEventData;
    std::unique_ptr<AxisEventData> axisEventData;
    std::vector<Ref<GameObject>> exitedScratch;
};

} // namespace Engine
