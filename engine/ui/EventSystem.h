#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/GraphicRaycaster.h"

#include <vector>

namespace Engine
{

class BaseEventData;
class BaseInputModule;
class PointerEventData;

/// Sends the player's pointer and navigation to the UI, through the input module on its object, and keeps the one
/// selected object. The first enabled event system of a run is the current one, which alone takes input; each frame it
/// runs at the UI events phase, before the components' updates.
class EventSystem : public Component
{
public:
    /// Selected when the event system first runs.
    Ref<GameObject> firstSelectedGameObject;
    /// Whether the keyboard and pads move, submit and cancel.
    bool sendNavigationEvents = true;
    /// Pixels that a press must move before it starts a drag.
    int pixelDragThreshold = 10;

    /// None while no event system is enabled.
    static Ref<EventSystem> Current();
    /// Makes an enabled event system the current one.
    static void SetCurrent(Ref<EventSystem> eventSystem);

    Ref<GameObject> CurrentSelectedGameObject() const { return selected; }
    /// Tells the old selection it is deselected and the new one it is selected; none clears the selection. A call made
    /// by a handler of another selection change is refused with a warning.
    void SetSelectedGameObject(Ref<GameObject> object);
    void SetSelectedGameObject(Ref<GameObject> object, BaseEventData& eventData);
    /// Whether a selection change is being announced.
    bool AlreadySelecting() const { return selecting; }

    /// Whether the pointer of that id (the mouse's left button, or a finger) is over a UI object that the raycasters
    /// see.
    bool IsPointerOverGameObject(std::int64_t pointerId = -1) const;
    /// Every raycaster's hits at the pointer's position, front to back; `results` is cleared first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    Ref<BaseInputModule> CurrentInputModule() const { return currentModule; }
    /// Finds the input modules on its object again; they call it as they are enabled and disabled.
    void UpdateModules();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<EventSystem>& type);

private:
    friend struct EventSystemFrame;

    /// One frame's input: the modules' own updates, then the active module's processing.
    void Tick();
    void ChooseModule();

    Ref<GameObject> selected;
    Ref<BaseInputModule> currentModule;
    std::vector<Ref<BaseInputModule>> modules;
    bool selecting = false;
    bool firstSelectionMade = false;
};

} // namespace Engine
