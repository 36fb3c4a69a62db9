#pragma once

#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerEventData.h"

#include <memory>
#include <vector>

namespace Engine
{

/// The pointer half of an input module: it keeps a record for each pointer from frame to frame and turns presses,
/// releases, moves and scrolls into enter, exit, down, up, click, drag, drop and scroll events.
class PointerInputModule : public BaseInputModule
{
public:
    bool IsPointerOverGameObject(std::int64_t pointerId) const override;

    static void Describe(TypeBuilder<PointerInputModule>& type);

protected:
    /// The mouse's three buttons as the module sees them in a frame: the left button's record carries the hover.
    struct MouseButtonFrame
    {
        PointerEventData::FramePressState state = PointerEventData::FramePressState::NotChanged;
        PointerEventData* data = nullptr;

        bool PressedThisFrame() const;
        bool ReleasedThisFrame() const;
    };
    struct MouseFrame
    {
        MouseButtonFrame buttons[3];
    };

    /// The record of a pointer, made when it is first seen; `created` says whether it was.
    PointerEventData& GetPointerData(std::int64_t pointerId, bool& created);
    void RemovePointerData(std::int64_t pointerId);
    PointerEventData* FindPointerData(std::int64_t pointerId) const;

    /// Brings a finger's record up to this frame, raycast included.
    PointerEventData& GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    /// Brings the mouse's three records up to this frame; the right and middle share the left's raycast. A module
    /// that drives the pointer from elsewhere (a simulated cursor) builds them itself.
    virtual const MouseFrame& GetMousePointerEventData(std::int64_t pointerId = 0);
    /// What a mouse button of the input did in this frame.
    PointerEventData::FramePressState StateForMouseButton(int button) const;
    /// What the right and middle buttons take from the left's record: they share the pointer.
    static void CopyFromTo(const PointerEventData& from, PointerEventData& to);
    /// Sets the pointer's current raycast to the first hit under it.
    void RaycastPointer(PointerEventData& pointer);

    /// A finger's pointer leaves everything when it lifts; the mouse's stays over what it is over.
    void ProcessPress(PointerEventData& pointer, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& pointer);
    void ProcessDrag(PointerEventData& pointer);
    void ProcessScroll(PointerEventData& pointer);

    /// Sends exits for every pointer and forgets them all, as when the module gives way.
    void ClearPointers();
    /// Clears the selection when the press is on nothing that can be selected.
    void DeselectIfSelectionChanged(Ref<GameObject> currentOverGo, BaseEventData& eventData);

private:
    void BeginPress(PointerEventData& pointer, bool isTouch);
    void ReleasePress(PointerEventData& pointer, bool isTouch);
    bool ShouldStartDrag(const PointerEventData& pointer) const;

    std::vector<std::unique_ptr<PointerEventData>> pointers;
    std::vector<RaycastResult> hits;
    MouseFrame mouseFrame;
};

} // namespace Engine
