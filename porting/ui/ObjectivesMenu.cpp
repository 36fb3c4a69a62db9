#include "porting/ui/ObjectivesMenu.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveInstance.h"
#include "framework/gameplay/ObjectiveState.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/Menu.h"
#include "framework/save/Options.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/utils/Achievements.h"
#include "porting/ui/ObjectivesMenuEntry.h"

#include <algorithm>

namespace Kestrum
{

namespace
{

using Instance = std::shared_ptr<Ovix::ObjectiveInstance>;

bool IsRunning(const Instance& instance)
{
    const std::shared_ptr<Ovix::ObjectiveState> state = instance->CurrentState();
    return state && state->stateType == Ovix::ObjectiveStateType::Active;
}

/// Running first, then complete, then failed; an instance without a state counts as running.
int Group(const Instance& instance)
{
    const std::shared_ptr<Ovix::ObjectiveState> state = instance->CurrentState();
    if (!state)
        return 0;
    switch (state->stateType)
    {
    case Ovix::ObjectiveStateType::Complete: return 1;
    case Ovix::ObjectiveStateType::Fail: return 2;
    default: return 0;
    }
}

/// Takes the entry out of the container at once, so that a second refresh in the same frame does not count it.
void Detach(const Ref<ObjectivesMenuEntry>& entry)
{
    if (!entry)
        return;
    entry->GetTransform()->SetParent({}, false);
    Engine::Destroy(entry->GetGameObject());
}

} // namespace

void ObjectivesMenu::OnOvixMenuComponentAwake()
{
    // Placeholders of the designer's layout.
    Entries placeholders = MenuEntries_Get();
    MenuEntries_Clear(placeholders);
    frameworkEvents += Ovix::EventManager::OnObjectiveUpdate.Subscribe(this, [this] { OnObjectiveUpdate(); });
    frameworkEvents += Ovix::EventManager::OnChangeLanguage.Subscribe(this, [this] { OnChangeLanguage(); });
}

void ObjectivesMenu::OnOvixMenuComponentDestroy()
{
    frameworkEvents.Clear();
}

bool ObjectivesMenu::OnMenuTurnOn(std::shared_ptr<Ovix::Menu>, bool, bool isMine)
{
    if (isMine)
        UpdateTaskList();
    return true;
}

bool ObjectivesMenu::MenuIsOff() const
{
    const std::shared_ptr<Ovix::Menu> menu = GetOvixMenu();
    return !menu || menu->IsOff();
}

void ObjectivesMenu::OnObjectiveUpdate()
{
    if (!MenuIsOff())
        UpdateTaskList();
}

void ObjectivesMenu::OnChangeLanguage()
{
    if (!MenuIsOff())
        UpdateTaskList();
}

std::vector<std::shared_ptr<Ovix::ObjectiveInstance>> ObjectivesMenu::GetObjectives()
{
    const Ref<Ovix::RuntimeObjectives> runtime = Ovix::VaraZirizev::GetRuntimeObjectives();
    if (!runtime)
        return {};
    std::vector<Instance> objectives = runtime->GetObjectives();
    std::erase_if(objectives, [](const Instance& instance) {
        return !instance || Utils::Achievements::IsAchievement(instance.get());
    });
    if (KSEngine::SettingsOrDefaults()->Objectives().ActiveObjectivesFirst())
        std::stable_sort(objectives.begin(), objectives.end(),
                         [](const Instance& a, const Instance& b) { return Group(a) < Group(b); });
    return objectives;
}

Ref<Engine::Sprite> ObjectivesMenu::SelectSpriteFromArray(const std::vector<Ref<Engine::Sprite>>& array,
                                                          int objectiveIndex)
{
    if (array.empty() || objectiveIndex < 0)
        return {};
    return array[static_cast<std::size_t>(objectiveIndex) % array.size()];
}

void ObjectivesMenu::UpdateTaskList()
{
    const std::vector<Instance> objectives = GetObjectives();
    Entries entries = MenuEntries_Get();
    while (entries.size() < objectives.size())
    {
        const std::size_t before = entries.size();
        MenuEntries_AddNew(entries);
        // Without a template or a container no row can be made.
        if (entries.size() == before)
            break;
    }
    while (entries.size() > objectives.size())
        MenuEntries_Remove(entries, static_cast<int>(entries.size()) - 1);

    const int language = Ovix::Options::GetLanguage();
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const Instance& instance = objectives[i];
        const int index = static_cast<int>(i);
        const bool running = IsRunning(instance);
        const std::shared_ptr<Ovix::Objective>& objective = instance->GetObjective();
        const std::string title = objective ? objective->GetTitle(language) : std::string();
        if (running)
            entries[i]->SetContent(title, _textColorStarted, SelectSpriteFromArray(_iconStarted, index), {});
        else
            entries[i]->SetContent(title, _textColorCompleted, SelectSpriteFromArray(_iconCompleted, index),
                                   SelectSpriteFromArray(_strikeImage, index));
    }
    if (const std::shared_ptr<Ovix::Menu> menu = GetOvixMenu())
        menu->Recalculate();
}

ObjectivesMenu::Entries ObjectivesMenu::MenuEntries_Get() const
{
    Entries entries;
    if (!_objectivesContainer)
        return entries;
    const Ref<Transform> container = _objectivesContainer->GetTransform();
    for (int i = 0; i < container->ChildCount(); ++i)
        if (const Ref<ObjectivesMenuEntry> entry = container->GetChild(i)->GetComponent<ObjectivesMenuEntry>())
            entries.push_back(entry);
    return entries;
}

void ObjectivesMenu::MenuEntries_Clear(Entries& entries)
{
    while (!entries.empty())
        MenuEntries_Remove(entries, static_cast<int>(entries.size()) - 1);
}

void ObjectivesMenu::MenuEntries_Remove(Entries& entries, int index)
{
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    Detach(entries[static_cast<std::size_t>(index)]);
    entries.erase(entries.begin() + index);
}

void ObjectivesMenu::MenuEntries_AddNew(Entries& entries)
{
    if (!_objectivePrefab || !_objectivesContainer)
        return;
    const Ref<ObjectivesMenuEntry> entry =
        Engine::Instantiate(_objectivePrefab, {.parent = _objectivesContainer->GetTransform()});
    if (!entry)
        return;
    entry->GetGameObject()->SetName(_objectivePrefab->GetGameObject()->Name() + "_" + std::to_string(entries.size()));
    entries.push_back(entry);
}

void ObjectivesMenu::Describe(TypeBuilder<ObjectivesMenu>& type)
{
    type.Base<OvixMenuComponentBase>()
        .Field("_objectivesContainer", &ObjectivesMenu::_objectivesContainer)
        .Field("_objectivePrefab", &ObjectivesMenu::_objectivePrefab)
        .Field("_textColorStarted", &ObjectivesMenu::_textColorStarted)
        .Field("_textColorCompleted", &ObjectivesMenu::_textColorCompleted)
        .Field("_iconStarted", &ObjectivesMenu::_iconStarted)
        .Field("_iconCompleted", &ObjectivesMenu::_iconCompleted)
        .Field("_strikeImage", &ObjectivesMenu::_strikeImage);
}
ENGINE_REGISTER(ObjectivesMenu);

} // namespace Kestrum
