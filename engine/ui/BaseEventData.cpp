/*
 * Forwards an event's selection calls to its event system; without one, reading gives an empty Ref
 * and setting does nothing.
 */
#include "engine/ui/BaseEventData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Engine
{

Ref<GameObject> BaseEventData::SelectedObject() const
{
    return eventSystem ? eventSystem->CurrentSelectedGameObject() : Ref<GameObject>();
}

void BaseEventData::SetSelectedObject(Ref<GameObject> selected)
{
    if (eventSystem)
        eventSystem->SetSelectedGameObject(selected, *this);
}

} // namespace Engine
