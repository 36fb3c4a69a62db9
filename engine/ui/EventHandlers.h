#pragma once

// The interfaces through which components take UI events. A component takes an event by implementing its interface;
// the event system finds it on the object that the event is for (or, for the pointer's events, the nearest one above
// that implements it). They are one family of one-method interfaces, so they share a file.

namespace Engine
{

class AxisEventData;
class BaseEventData;
class PointerEventData;

/// The root of the family, so that any handler can be asked for.
class EventSystemHandler
{
public:
    virtual ~EventSystemHandler() = default;
};

class PointerEnterHandler : public virtual EventSystemHandler
{
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class PointerExitHandler : public virtual EventSystemHandler
{
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class PointerDownHandler : public virtual EventSystemHandler
{
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// Sent to the object that took the press, wherever the pointer is released.
class PointerUpHandler : public virtual EventSystemHandler
{
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// A press and release on the same object, without a drag between.
class PointerClickHandler : public virtual EventSystemHandler
{
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// Sent when a press finds something that can be dragged, before the pointer has moved.
class InitializePotentialDragHandler : public virtual EventSystemHandler
{
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class BeginDragHandler : public virtual EventSystemHandler
{
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// An object is dragged when it takes these events; the begin and end handlers are optional.
class DragHandler : public virtual EventSystemHandler
{
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class EndDragHandler : public virtual EventSystemHandler
{
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

/// Sent to the object under the pointer where a drag ends.
class DropHandler : public virtual EventSystemHandler
{
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

class ScrollHandler : public virtual EventSystemHandler
{
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

/// Sent to the selected object once a frame.
class UpdateSelectedHandler : public virtual EventSystemHandler
{
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

class SelectHandler : public virtual EventSystemHandler
{
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

class DeselectHandler : public virtual EventSystemHandler
{
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

/// A navigation move, sent to the selected object.
class MoveHandler : public virtual EventSystemHandler
{
public:
    virtual void OnMove(AxisEventData& eventData) = 0;
};

class SubmitHandler : public virtual EventSystemHandler
{
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

class CancelHandler : public virtual EventSystemHandler
{
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

} // namespace Engine
