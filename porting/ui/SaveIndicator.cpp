/*
 * Save events drive a timed task, and the indicator is visible only while that task runs. The
 * start of a save restarts the task, its end only sets a flag, and the task waits for both the
 * minimum time and the flag. LateUpdate then brings the object in line with the state.
 */
#include "porting/ui/SaveIndicator.h"

#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"

namespace Kestrum
{

void SaveIndicator::Awake()
{
    if (_indicator)
        _indicator->SetActive(false);
    savingEvents += Ovix::EventManager::OnBeforeSaving.Subscribe(this, &SaveIndicator::OnBeforeSaving);
    savingEvents += Ovix::EventManager::OnFinishSaving.Subscribe(
        this, [this](std::shared_ptr<Ovix::SaveFile>) { OnSavingEnded(); });
    savingEvents += Ovix::EventManager::OnFailSaving.Subscribe(this, [this](int) { OnSavingEnded(); });
}

void SaveIndicator::OnDestroy()
{
    savingEvents.Clear();
}

void SaveIndicator::OnBeforeSaving(int)
{
    // Cleared before the task starts, so that an earlier save's end does not count for this one.
    _savingFinished = false;
    RestartTask(showing, Show(_minimumSecondsAppearTime));
    UpdateVisibility();
}

void SaveIndicator::OnSavingEnded()
{
    _savingFinished = true;
}

Task SaveIndicator::Show(float minimumSeconds)
{
    // With a minimum of 2 seconds, a save done after 0.5 stays shown for 2; one that takes 3 is
    // shown until it ends.
    co_await Engine::RealSeconds(minimumSeconds);
    while (!_savingFinished)
        co_await Engine::NextFrame();
    showing = {};
    _savingFinished = false;
    if (_indicator)
        _indicator->SetActive(false);
}

void SaveIndicator::LateUpdate()
{
    UpdateVisibility();
}

void SaveIndicator::UpdateVisibility()
{
    if (!_indicator)
        return;
    const Ref<Ovix::SaveSystem> saveSystem = Ovix::VaraZirizev::GetSaveSystem();
    // A screenshot hides the object without stopping the task, so the indicator comes back
    // afterwards if the task still runs.
    const bool visible = saveSystem && !saveSystem->IsTakingSaveScreenshot() && showing.IsRunning();
    if (_indicator->ActiveSelf() != visible)
        _indicator->SetActive(visible);
}

void SaveIndicator::Describe(TypeBuilder<SaveIndicator>& type)
{
    type.Field("_indicator", &SaveIndicator::_indicator)
        .Field("_minimumSecondsAppearTime", &SaveIndicator::_minimumSecondsAppearTime);
}
ENGINE_REGISTER(SaveIndicator);

} // namespace Kestrum
