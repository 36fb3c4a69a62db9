/*
 * Keeps the list of enabled event systems and, once per frame, lets the front one drive the UI.
 * EventSystemFrame::Run is hooked to the UI events phase and ticks that system: its modules
 * update, ChooseModule settles which one is in charge, the first selection is made, and then the
 * module in charge processes input. OnEnable and OnDisable maintain the list, while UpdateModules
 * refills the modules that Tick and ChooseModule walk. The selection is separate state, changed
 * through SetSelectedGameObject, which announces it to the objects through ExecuteEvents.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine
{

namespace
{

/// The enabled event systems, the current one first.
RunLocal<std::vector<Ref<EventSystem>>> enabledSystems;

} // namespace

struct EventSystemFrame
{
    static void Run()
    {
        if (!enabledSystems.IfCreated())
            return;
        if (const Ref<EventSystem> current = EventSystem::Current())
            Guarded(current, [&] { current->Tick(); });
    }
};

namespace
{

const PhaseHook frameHook(Phase::UiEvents, &EventSystemFrame::Run);

} // namespace

// Refs that have gone empty are stepped over rather than erased, so the answer is the first live
// entry; OnEnable does the erasing.
Ref<EventSystem> EventSystem::Current()
{
    std::vector<Ref<EventSystem>>* systems = enabledSystems.IfCreated();
    if (!systems)
        return {};
    for (const Ref<EventSystem>& system : *systems)
        if (system)
            return system;
    return {};
}

void EventSystem::SetCurrent(Ref<EventSystem> eventSystem)
{
    std::vector<Ref<EventSystem>>& systems = *enabledSystems;
    const auto found = std::find(systems.begin(), systems.end(), eventSystem);
    if (found == systems.end())
    {
        Log::Warning("An event system that is not enabled cannot be the current one", eventSystem);
        return;
    }
    // Brings the found system to the front and moves those before it back by one, so the others
    // keep their order: with C chosen, [A, B, C] becomes [C, A, B].
    std::rotate(systems.begin(), found, found + 1);
}

void EventSystem::SetSelectedGameObject(Ref<GameObject> object)
{
    BaseEventData eventData(this);
    SetSelectedGameObject(object, eventData);
}

void EventSystem::SetSelectedGameObject(Ref<GameObject> object, BaseEventData& eventData)
{
    if (selecting)
    {
        Log::Warning(fmt::format("{}: cannot select {} while another selection is being announced", Name(),
                                 object ? object->Name() : "nothing"),
                     this);
        return;
    }
    if (object == selected)
        return;
    // The flag covers both calls because handlers run inside them. OnDeselect still finds the old
    // object selected and OnSelect finds the new one; a nested change let through from OnDeselect
    // would be overwritten by the assignment between them.
    selecting = true;
    ExecuteEvents::Execute(selected, eventData, &DeselectHandler::OnDeselect);
    selected = object;
    ExecuteEvents::Execute(selected, eventData, &SelectHandler::OnSelect);
    selecting = false;
}

bool EventSystem::IsPointerOverGameObject(std::int64_t pointerId) const
{
    return currentModule && currentModule->IsPointerOverGameObject(pointerId);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    GraphicRaycaster::RaycastAll(eventData.position, results);
}

void EventSystem::UpdateModules()
{
    modules.clear();
    GetGameObject()->ForEachComponent<BaseInputModule>([&](BaseInputModule& module) {
        if (module.IsActiveAndEnabled())
            modules.push_back(&module);
    });
}

void EventSystem::OnEnable()
{
    std::vector<Ref<EventSystem>>& systems = *enabledSystems;
    // Empty refs go first, since the warning below calls Name() on the front entry.
    std::erase_if(systems, [](const Ref<EventSystem>& system) { return !system; });
    if (!systems.empty())
        Log::Warning(fmt::format("{}: another event system, {}, is enabled and stays the current one", Name(),
                                 systems.front()->Name()),
                     this);
    systems.push_back(this);
    UpdateModules();
}

void EventSystem::OnDisable()
{
    if (currentModule)
    {
        const Ref<BaseInputModule> module = currentModule;
        // Cleared before the module is told, so code run by DeactivateModule finds no current
        // module; the local ref still names the one to call.
        currentModule = {};
        Guarded(module, [&] { module->DeactivateModule(); });
    }
    std::erase(*enabledSystems, Ref<EventSystem>(this));
}

void EventSystem::Tick()
{
    for (const Ref<BaseInputModule>& module : modules)
        if (module)
            Guarded(module, [&] { module->UpdateModule(); });
    ChooseModule();

    if (!firstSelectionMade)
    {
        // Set even when there is nothing to select, so the chance comes on the first tick only and
        // does not return after disabling and enabling. A selection made before that tick is kept.
        firstSelectionMade = true;
        if (firstSelectedGameObject && !selected)
            SetSelectedGameObject(firstSelectedGameObject);
    }
    if (currentModule)
        currentModule->Process();
}

void EventSystem::ChooseModule()
{
    Ref<BaseInputModule> chosen;
    // The first in list order that asks to take over wins, even over a current module that asks as
    // well.
    for (const Ref<BaseInputModule>& module : modules)
        if (module && module->IsActiveAndEnabled() && module->IsModuleSupported() && module->ShouldActivateModule())
        {
            chosen = module;
            break;
        }
    // A module that is not asked to take over keeps the pointer it has; without one, the first that can serves.
    if (!chosen && currentModule && currentModule->IsActiveAndEnabled())
        return;
    // Reached when no module asks and the current one is gone or disabled. ShouldActivateModule is
    // left out of this test, so a module without any input yet can still serve.
    if (!chosen)
        for (const Ref<BaseInputModule>& module : modules)
            if (module && module->IsActiveAndEnabled() && module->IsModuleSupported())
            {
                chosen = module;
                break;
            }
    if (chosen == currentModule)
        return;
    // The old module is shut down before the new one starts. `chosen` may be none here, which
    // leaves no current module until a later tick finds one.
    if (currentModule)
        currentModule->DeactivateModule();
    currentModule = chosen;
    if (currentModule)
        currentModule->ActivateModule();
}

void EventSystem::Describe(TypeBuilder<EventSystem>& type)
{
    type.Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}
ENGINE_REGISTER(EventSystem);

} // namespace Engine
