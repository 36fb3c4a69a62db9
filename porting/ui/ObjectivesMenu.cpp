/*
 * Rebuilds the whole list of objective rows whenever it may have changed, instead of patching
 * single rows. Turning the menu on, an objective update and a language change all lead to
 * UpdateTaskList, the last two only while the menu isn't off. It asks GetObjectives for the
 * filtered and perhaps sorted instances, fits the number of rows to them and fills row i from
 * instance i. The rows are read from the container each time, so no list of them is stored here.
 */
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
#include "porting/ui/MenuEntryList.h"
#include "porting/ui/ObjectivesMenuEntry.h"

#include <algorithm>

namespace Kestrum
{

namespace
{

using Instance = std::shared_ptr<Ovix::ObjectiveInstance>;

// Decides the look of a row: true only for a state of type Active. The instance must not be null,
// which GetObjectives ensures by its filter.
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

} // namespace

void ObjectivesMenu::OnOvixMenuComponentAwake()
{
    // Placeholders of the designer's layout.
    Entries placeholders = MenuEntries_Get();
    // Removed at awake, so that the layout's sample rows are gone before the first real list is
    // built.
    MenuEntries_Clear(placeholders);
    // The lambdas take no event arguments, since a refresh reads everything anew. Both
    // subscriptions go into one collection, which the destroy hook clears together.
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

// A missing menu counts as off, so the event handlers then do nothing.
bool ObjectivesMenu::MenuIsOff() const
{
    const std::shared_ptr<Ovix::Menu> menu = GetOvixMenu();
    return !menu || menu->IsOff();
}

void ObjectivesMenu::OnObjectiveUpdate()
{
    // Changes that come while the menu is off can be skipped, because turning it on rebuilds the
    // list anyway.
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
    // Null instances are dropped here too, so the sort and the row loop can dereference each one
    // without a check.
    std::erase_if(objectives, [](const Instance& instance) {
        return !instance || Utils::Achievements::IsAchievement(instance.get());
    });
    // Stable, so objectives of the same group keep the order of the run. Groups 1, 0, 2, 0 at
    // positions 0 to 3 come out as positions 1, 3, 0, 2.
    if (KSEngine::SettingsOrDefaults()->Objectives().ActiveObjectivesFirst())
        std::stable_sort(objectives.begin(), objectives.end(),
                         [](const Instance& a, const Instance& b) { return Group(a) < Group(b); });
    return objectives;
}

// Wraps around when there are more rows than sprites: with 3 sprites, row 4 gets 4 % 3 = 1, the
// second one. The empty check also prevents a modulo by zero; an empty array or a negative index
// gives no sprite.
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
    // The loop below runs over the rows but also indexes the objectives, so both must have the
    // same length from here on.
    MenuEntryList<ObjectivesMenuEntry>::Resize(entries, objectives.size(), _objectivePrefab, _objectivesContainer);

    const int language = Ovix::Options::GetLanguage();
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const Instance& instance = objectives[i];
        const int index = static_cast<int>(i);
        const bool running = IsRunning(instance);
        const std::shared_ptr<Ovix::Objective>& objective = instance->GetObjective();
        // A row whose instance has no objective stays in the list with an empty title, which keeps
        // rows and instances aligned.
        const std::string title = objective ? objective->GetTitle(language) : std::string();
        // A running row passes no strike picture, which also hides one left from an earlier use of
        // that row. Other rows, failed ones included, share the completed look.
        if (running)
            entries[i]->SetContent(title, _textColorStarted, SelectSpriteFromArray(_iconStarted, index), {});
        else
            entries[i]->SetContent(title, _textColorCompleted, SelectSpriteFromArray(_iconCompleted, index),
                                   SelectSpriteFromArray(_strikeImage, index));
    }
    // Comes after the rows have their texts and sprites, so that the menu is recalculated with the
    // final content.
    if (const std::shared_ptr<Ovix::Menu> menu = GetOvixMenu())
        menu->Recalculate();
}

ObjectivesMenu::Entries ObjectivesMenu::MenuEntries_Get() const
{
    return MenuEntryList<ObjectivesMenuEntry>::Get(_objectivesContainer);
}

void ObjectivesMenu::MenuEntries_Clear(Entries& entries)
{
    MenuEntryList<ObjectivesMenuEntry>::Clear(entries);
}

void ObjectivesMenu::MenuEntries_Remove(Entries& entries, int index)
{
    MenuEntryList<ObjectivesMenuEntry>::Remove(entries, index);
}

void ObjectivesMenu::MenuEntries_AddNew(Entries& entries)
{
    MenuEntryList<ObjectivesMenuEntry>::AddNew(entries, _objectivePrefab, _objectivesContainer);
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
