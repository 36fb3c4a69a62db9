#include "porting/ui/ObjectivePopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "framework/core/EventManager.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveState.h"
#include "framework/interface/Menu.h"
#include "framework/save/Options.h"
#include "porting/core/utils/Achievements.h"
#include "porting/core/utils/OvixMenu.h"

namespace Kestrum
{

namespace
{

enum class Sound
{
    Started = 0,
    Completed = 1,
};

} // namespace

std::string ObjectivePopup::SoundListElementName(int index) const
{
    switch (index)
    {
    case static_cast<int>(Sound::Started): return "Started";
    case static_cast<int>(Sound::Completed): return "Completed";
    default: return "<Unknown>";
    }
}

void ObjectivePopup::OnOvixMenuComponentAwake()
{
    _closeSoundIndex = -1;
    if (_titleStarted)
        _titleStarted->SetActive(true);
    if (_titleCompleted)
        _titleCompleted->SetActive(true);
    objectiveUpdate = Ovix::EventManager::OnObjectiveUpdate.Subscribe(this, &ObjectivePopup::OnObjectiveUpdate);
}

void ObjectivePopup::OnOvixMenuComponentDestroy()
{
    objectiveUpdate.End();
}

void ObjectivePopup::OnObjectiveUpdate(const std::shared_ptr<Ovix::Objective>& objective,
                                       const std::shared_ptr<Ovix::ObjectiveState>& state)
{
    if (!objective || Utils::Achievements::IsAchievement(objective.get()))
        return;
    const std::shared_ptr<Ovix::Menu> menu = GetOvixMenu();
    // A popup already shown is neither replaced nor queued.
    if (!menu || !menu->IsOff())
        return;
    Utils::OvixMenu::SetElementVisibility(menu, _titleStarted, true, false);
    Utils::OvixMenu::SetElementVisibility(menu, _titleCompleted, true, false);
    _currentObjective = objective->GetTitle(Ovix::Options::GetLanguage());
    _currentObjectiveState = state ? state->stateType : Ovix::ObjectiveStateType::Active;
    menu->TurnOn(true);
}

bool ObjectivePopup::OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant, bool isMine)
{
    if (isMine)
        ShowMenu(std::move(menu), instant);
    return true;
}

void ObjectivePopup::ShowMenu(std::shared_ptr<Ovix::Menu> menu, bool)
{
    const bool started = _currentObjectiveState == Ovix::ObjectiveStateType::Active;
    if (_stateImage)
        _stateImage->sprite = started ? _iconStarted : _iconCompleted;
    if (_objectiveTextComponent)
        _objectiveTextComponent->text = _currentObjective;
    Utils::OvixMenu::SetElementVisibility(menu, _titleStarted, started, false);
    Utils::OvixMenu::SetElementVisibility(menu, _titleCompleted, !started, true);

    _dismiss = false;
    popup.Stop();
    _popupHideTime = Time::RealTime() + _appearTime;
    popup = StartTask(PopupTask(Ref<ObjectivePopup>(this)));
    // The base shows the component once this hook answers, with the sound chosen here.
    _openSoundIndex = static_cast<int>(started ? Sound::Started : Sound::Completed);
}

void ObjectivePopup::Dismiss()
{
    _dismiss = true;
}

Task ObjectivePopup::PopupTask(Ref<ObjectivePopup> self)
{
    // Never inside the turn-on that started it, which would leave the menu on for good.
    co_await Engine::NextFrame();
    // The task runs only with a hide time set, so a time at or below 0 (no appear time early in the run, or a
    // negative one) is in the past too, not "none", and cannot leave the popup up for good.
    while (self && !self->_dismiss && Time::RealTime() < self->_popupHideTime)
        co_await Engine::NextFrame();
    if (!self)
        co_return;
    self->_dismiss = false;
    self->_popupHideTime = -1;
    self->popup = {};
    if (const std::shared_ptr<Ovix::Menu> menu = self->GetOvixMenu())
        menu->TurnOff(true);
}

void ObjectivePopup::Describe(TypeBuilder<ObjectivePopup>& type)
{
    type.Base<OvixMenuComponentBase>()
        .Field("_appearTime", &ObjectivePopup::_appearTime)
        .Field("_iconStarted", &ObjectivePopup::_iconStarted)
        .Field("_iconCompleted", &ObjectivePopup::_iconCompleted)
        .Field("_stateImage", &ObjectivePopup::_stateImage)
        .Field("_titleStarted", &ObjectivePopup::_titleStarted)
        .Field("_titleCompleted", &ObjectivePopup::_titleCompleted)
        .Field("_objectiveTextComponent", &ObjectivePopup::_objectiveTextComponent);
}
ENGINE_REGISTER(ObjectivePopup);

} // namespace Kestrum
