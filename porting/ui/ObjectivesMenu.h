#pragma once

#include "porting/ui/OvixMenuComponentBase.h"

#include <memory>
#include <vector>

namespace Engine
{
class RectTransform;
class Sprite;
} // namespace Engine

namespace Ovix
{
class Objective;
class ObjectiveInstance;
class ObjectiveState;
} // namespace Ovix

namespace Kestrum
{

class ObjectivesMenuEntry;

/// The objectives screen: one row per objective of the run, achievements left out, refreshed when it turns on and
/// while it is shown when an objective or the language changes.
class ObjectivesMenu final : public OvixMenuComponentBase
{
public:
    Ref<Engine::RectTransform> _objectivesContainer;
    /// Copied for each row.
    Ref<ObjectivesMenuEntry> _objectivePrefab;
    Color _textColorStarted = Color::white;
    Color _textColorCompleted{0.5f, 0.5f, 0.5f, 1};
    /// Picked by the row's index modulo the length, so that neighbouring rows can differ.
    std::vector<Ref<Engine::Sprite>> _iconStarted;
    std::vector<Ref<Engine::Sprite>> _iconCompleted;
    std::vector<Ref<Engine::Sprite>> _strikeImage;

    std::string_view OvixMenuName() const override { return "Objectives"; }

    void UpdateTaskList();
    /// The run's objectives without the achievements, the running ones first when the settings ask for it.
    static std::vector<std::shared_ptr<Ovix::ObjectiveInstance>> GetObjectives();
    static Ref<Engine::Sprite> SelectSpriteFromArray(const std::vector<Ref<Engine::Sprite>>& array, int objectiveIndex);

    static void Describe(TypeBuilder<ObjectivesMenu>& type);

protected:
    void OnOvixMenuComponentAwake() override;
    void OnOvixMenuComponentDestroy() override;
    bool OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant, bool isMine) override;

private:
    using Entries = std::vector<Ref<ObjectivesMenuEntry>>;

    void OnObjectiveUpdate();
    void OnChangeLanguage();
    bool MenuIsOff() const;
    Entries MenuEntries_Get() const;
    static void MenuEntries_Clear(Entries& entries);
    static void MenuEntries_Remove(Entries& entries, int index);
    void MenuEntries_AddNew(Entries& entries);

    Subscriptions frameworkEvents;
};

} // namespace Kestrum
