/*
 * Turns each UI event that reaches the object into calls of the callbacks listed for its kind. The
 * handler overrides do nothing but pass their EventType and the data to Raise, which walks
 * `triggers`; EntryFor is the way for code to find or add an entry in that same list.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/AxisEventData.h"
#include "engine/ui/PointerEventData.h"

namespace Engine
{

// With several entries of one kind, the first is returned. The reference points into the
// `triggers` vector, so adding another entry may invalidate it; fill in the callback before asking
// for a new kind.
EventTrigger::Entry& EventTrigger::EntryFor(EventType type)
{
    for (Entry& entry : triggers)
        if (entry.eventID == type)
            return entry;
    return triggers.emplace_back(Entry{.eventID = type});
}

// Unlike EntryFor, this does not stop at the first match: entries that share a kind are called one
// after another in list order. With no match, nothing happens.
void EventTrigger::Raise(EventType type, BaseEventData& eventData)
{
    // By index: a callback may add entries.
    for (std::size_t index = 0; index < triggers.size(); ++index)
        if (triggers[index].eventID == type)
            triggers[index].callback.Invoke(&eventData);
}

// clang-format off
void EventTrigger::OnPointerEnter(PointerEventData& eventData) { Raise(EventType::PointerEnter, eventData); }
// Listeners receive a BaseEventData pointer whatever the kind, so one that needs the pointer's
// position has to cast it to PointerEventData.
void EventTrigger::OnPointerExit(PointerEventData& eventData) { Raise(EventType::PointerExit, eventData); }
void EventTrigger::OnPointerDown(PointerEventData& eventData) { Raise(EventType::PointerDown, eventData); }
void EventTrigger::OnPointerUp(PointerEventData& eventData) { Raise(EventType::PointerUp, eventData); }
void EventTrigger::OnPointerClick(PointerEventData& eventData) { Raise(EventType::PointerClick, eventData); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData) { Raise(EventType::InitializePotentialDrag, eventData); }
void EventTrigger::OnBeginDrag(PointerEventData& eventData) { Raise(EventType::BeginDrag, eventData); }
void EventTrigger::OnDrag(PointerEventData& eventData) { Raise(EventType::Drag, eventData); }
void EventTrigger::OnEndDrag(PointerEventData& eventData) { Raise(EventType::EndDrag, eventData); }
void EventTrigger::OnDrop(PointerEventData& eventData) { Raise(EventType::Drop, eventData); }
// The component counts as a handler even when no entry lists the kind, so
// ExecuteEvents::GetEventHandler stops at this object and a scroll sent up the hierarchy does not
// reach a parent.
void EventTrigger::OnScroll(PointerEventData& eventData) { Raise(EventType::Scroll, eventData); }
void EventTrigger::OnUpdateSelected(BaseEventData& eventData) { Raise(EventType::UpdateSelected, eventData); }
void EventTrigger::OnSelect(BaseEventData& eventData) { Raise(EventType::Select, eventData); }
void EventTrigger::OnDeselect(BaseEventData& eventData) { Raise(EventType::Deselect, eventData); }
void EventTrigger::OnMove(AxisEventData& eventData) { Raise(EventType::Move, eventData); }
void EventTrigger::OnSubmit(BaseEventData& eventData) { Raise(EventType::Submit, eventData); }
void EventTrigger::OnCancel(BaseEventData& eventData) { Raise(EventType::Cancel, eventData); }
// clang-format on

void EventTrigger::Entry::Describe(TypeBuilder<Entry>& type)
{
    type.Field("eventID", &Entry::eventID).Field("callback", &Entry::callback);
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type)
{
    type.Field("triggers", &EventTrigger::triggers);
}
ENGINE_REGISTER(EventTrigger);

} // namespace Engine
