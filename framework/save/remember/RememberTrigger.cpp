/*
 * Applies the trigger's start state at wake-up, and leaves saving and loading to the collider
 * record helpers of its base class, with TriggerData as the record type.
 */
#include "framework/save/remember/RememberTrigger.h"

#include "framework/actionlists/Ovix_Trigger.h"
#include "framework/save/remember/TriggerData.h"

namespace Ovix
{

void RememberTrigger::Awake()
{
    // State that is already loaded wins over the start state, and a disabled component or inactive
    // object leaves its trigger untouched.
    if (loadedData || !Enabled() || !GetGameObject()->ActiveInHierarchy())
        return;
    const Ref<Ovix_Trigger> trigger = GetGameObject()->GetComponent<Ovix_Trigger>();
    if (!trigger)
        return;
    if (startState == Ovix_OnOff::On)
        trigger->TurnOn();
    else
        trigger->TurnOff();
}

std::string RememberTrigger::SaveData()
{
    return WriteColliderRecord<TriggerData>();
}

void RememberTrigger::LoadData(const std::string& stringData)
{
    ReadColliderRecord<TriggerData>(stringData);
}

void RememberTrigger::Describe(TypeBuilder<RememberTrigger>& type)
{
    type.Base<RememberColliderBase>();
}
ENGINE_REGISTER(RememberTrigger);

} // namespace Ovix
