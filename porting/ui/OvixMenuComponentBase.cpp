/*
 * Binds a component to one framework menu by title and drives that menu's tweens, sounds and
 * hand-over to the next menu. Awake subscribes to the framework's menu events; the turn-on and
 * turn-off handlers work out whether the event is for the bound menu, ask a virtual hook, and then
 * lead to Show or Hide, with the first show possibly held back by a task. TurnOffTo closes the
 * bound menu and opens another, either within the call or through a task on the engine component.
 * Both tasks keep what they need by value and test the component reference after waiting, since
 * the component may be gone by then.
 */
#include "porting/ui/OvixMenuComponentBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/core/KSEngine.h"
#include "porting/ui/ScreenAnimation.h"

namespace Kestrum
{

namespace
{

/// The next menu starts fading in when the own menu has this many seconds of its fade-out left.
constexpr float crossFadeLead = 0.067f;

/// Seconds of fade-out that the menu has left; 0 when it has no transition running.
float RemainingFade(const Ovix::Menu& menu)
{
    if (!menu.HasTransition() || menu.fadeSpeed <= 0 || menu.transitionProgress <= 0)
        return 0;
    // Progress counts as the share of the fade still to go: a fadeSpeed of 0.5 with a progress of
    // 0.4 leaves 0.2 s.
    return menu.fadeSpeed * menu.transitionProgress;
}

/// Readies the task on the porting layer's own component, stores its handle, and only then runs it up to its first
/// wait: a task that ends at once leaves a handle that reads as not running.
void StartOnEngine(TaskHandle& slot, Task task)
{
    const Ref<KSEngine> engine = KSEngine::Instance();
    slot = Engine::Tasks::Prepare(Ref<Object>(engine), std::move(task));
    Engine::Tasks::Begin(slot);
}

} // namespace

std::string OvixMenuComponentBase::SoundListElementName(int index) const
{
    return ScreenAnimation::SoundSlotName(index);
}

std::shared_ptr<Ovix::Menu> OvixMenuComponentBase::GetOvixMenu() const
{
    return Ovix::PlayerMenus::GetMenuWithName(OvixMenuName());
}

void OvixMenuComponentBase::TurnOffTo(std::string toMenuName, bool doFade, float turnOnDelaySec)
{
    const std::shared_ptr<Ovix::Menu> own = GetOvixMenu();
    const std::shared_ptr<Ovix::Menu> target =
        toMenuName.empty() ? nullptr : Ovix::PlayerMenus::GetMenuWithName(toMenuName);
    // An empty name, a name that finds no menu and a locked target all end here: the own menu
    // still turns off, and nothing turns on in its place.
    if (!target || target->isLocked)
    {
        if (own)
            own->TurnOff(doFade);
        return;
    }
    if (turnOnDelaySec == 0)
    {
        if (own)
            own->TurnOff(doFade);
        target->TurnOn(doFade);
        return;
    }
    // A request made while an earlier hand-over is still waiting is dropped, not queued, so the
    // first target wins. The own menu was already told to turn off when that task began.
    if (turnOffTo.IsRunning())
        return;
    // The own menu's name is copied into the task because OvixMenuName needs a live component,
    // which the task may outlast.
    StartOnEngine(turnOffTo, TurnOffToTask(Ref<OvixMenuComponentBase>(this), std::string(OvixMenuName()),
                                           std::move(toMenuName), doFade, turnOnDelaySec));
}

Task OvixMenuComponentBase::TurnOffToTask(Ref<OvixMenuComponentBase> self, std::string ownMenuName,
                                          std::string toMenuName, bool doFade, float turnOnDelaySec)
{
    // Held weakly so that the waiting task does not keep the menu alive; each later use locks it
    // again and copes with null.
    std::weak_ptr<Ovix::Menu> own = Ovix::PlayerMenus::GetMenuWithName(ownMenuName);
    if (const std::shared_ptr<Ovix::Menu> menu = own.lock())
        menu->TurnOff(doFade);

    if (turnOnDelaySec < 0)
    {
        const std::shared_ptr<Ovix::Menu> menu = own.lock();
        const float remaining = menu ? RemainingFade(*menu) : 0;
        // With 0.5 s of fade left the deadline lies 0.433 s ahead. It bounds the wait in real time
        // even if the menu's progress stalls or its fade starts over. A fade no longer than the
        // lead skips the wait altogether.
        const float deadline = Time::RealTime() + remaining - crossFadeLead;
        if (remaining > crossFadeLead)
        {
            while (Time::RealTime() < deadline)
            {
                const std::shared_ptr<Ovix::Menu> fading = own.lock();
                // The live progress can end the wait before the deadline, as can the menu's
                // disappearance.
                if (!fading || fading->fadeSpeed * fading->transitionProgress <= crossFadeLead)
                    break;
                co_await Engine::NextFrame();
            }
        }
    }
    else if (turnOnDelaySec > 0)
        co_await Engine::RealSeconds(turnOnDelaySec);

    // The handle is cleared before the target turns on. Otherwise a TurnOffTo called from code
    // that runs during TurnOn would find this task still running and be dropped.
    if (self)
        self->turnOffTo = {};
    // Looked up only after the wait, so a target that has gone by then is skipped. This step does
    // not need the component, and the next menu opens even if the component was destroyed
    // meanwhile.
    if (const std::shared_ptr<Ovix::Menu> target = Ovix::PlayerMenus::GetMenuWithName(toMenuName))
        target->TurnOn(doFade);
}

void OvixMenuComponentBase::Show(bool instant)
{
    PlayAnimations(false, instant);
    if (!instant)
        PlaySound(_openSoundIndex);
}

void OvixMenuComponentBase::Hide(bool instant)
{
    PlayAnimations(true, instant);
    if (!instant)
        PlaySound(_closeSoundIndex);
}

void OvixMenuComponentBase::Dismiss()
{
    if (const std::shared_ptr<Ovix::Menu> menu = GetOvixMenu())
        menu->TurnOff(true);
}

void OvixMenuComponentBase::Awake()
{
    ScreenAnimation::ListenForEnds(
        _animation, _animationIDs, this, [this] { OnEndShow(); }, [this] { OnEndHide(); });
    // Runs before the event subscriptions below, so a subclass finishes its own set-up before the
    // first menu event can reach it.
    OnOvixMenuComponentAwake();
    menuEvents += Ovix::EventManager::OnMenuTurnOn.Subscribe(this, &OvixMenuComponentBase::HandleMenuTurnOn);
    menuEvents += Ovix::EventManager::OnMenuTurnOff.Subscribe(this, &OvixMenuComponentBase::HandleMenuTurnOff);
    menuEvents +=
        Ovix::EventManager::OnMenuElementClick.Subscribe(this, &OvixMenuComponentBase::HandleMenuElementClick);
}

void OvixMenuComponentBase::OnDestroy()
{
    // Reverses the order of Awake: events stop first, so no handler reaches a subclass that has
    // already cleaned up.
    menuEvents.Clear();
    OnOvixMenuComponentDestroy();
}

bool OvixMenuComponentBase::OnMenuTurnOn(std::shared_ptr<Ovix::Menu>, bool, bool)
{
    return true;
}

bool OvixMenuComponentBase::OnMenuTurnOff(std::shared_ptr<Ovix::Menu>, bool, bool)
{
    return true;
}

void OvixMenuComponentBase::OnMenuElementClick(std::shared_ptr<Ovix::Menu> menu,
                                               std::shared_ptr<Ovix::MenuElement> element, int, int, bool isMine)
{
    // The element can be read without a null test here because HandleMenuElementClick passes
    // isMine as true only when there is an element. An override that looks at clicks on other
    // menus has to allow for null.
    if (isMine)
        OnOwnElementClick(menu, element->title);
}

void OvixMenuComponentBase::PlayAnimations(bool backwards, bool instant)
{
    ScreenAnimation::Play(_animation, _animationIDs, _tweens, backwards, instant);
}

void OvixMenuComponentBase::PlaySound(int soundIndex)
{
    ScreenAnimation::PlaySound(_audioSource, _sounds, soundIndex);
}

bool OvixMenuComponentBase::HasAnimations() const
{
    return _animation && !_animationIDs.empty();
}

bool OvixMenuComponentBase::IsMine(const std::shared_ptr<Ovix::Menu>& menu) const
{
    return menu && OvixMenuName() == menu->title;
}

void OvixMenuComponentBase::HandleMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant)
{
    const bool isMine = IsMine(menu);
    // Counted before the hook is asked, so TurnOnCount already includes this turn-on inside
    // OnMenuTurnOn, and a show that the hook refuses still uses up the first-time delay.
    if (isMine)
        ++_turnOnCount;
    // The hook stands first in the condition so that it hears about other menus too; testing
    // isMine first would cut those calls off.
    if (!OnMenuTurnOn(menu, instant, isMine) || !isMine)
        return;
    // With a delay of 2, the first turn-on shows after 2 real seconds and the second, with the
    // count at 2, shows at once.
    if (_delayOnFirstTurnOn > 0 && _turnOnCount == 1)
        StartDelayedShow(instant);
    else
        Show(instant);
}

void OvixMenuComponentBase::HandleMenuTurnOff(std::shared_ptr<Ovix::Menu> menu, bool instant)
{
    const bool isMine = IsMine(menu);
    if (OnMenuTurnOff(menu, instant, isMine) && isMine)
        Hide(instant);
}

void OvixMenuComponentBase::HandleMenuElementClick(std::shared_ptr<Ovix::Menu> menu,
                                                   std::shared_ptr<Ovix::MenuElement> element, int slot,
                                                   int buttonpressed)
{
    // A click that carries no element never counts as the bound menu's own, even when the menu
    // matches.
    const bool isMine = element && IsMine(menu);
    OnMenuElementClick(menu, element, slot, buttonpressed, isMine);
}

void OvixMenuComponentBase::StartDelayedShow(bool instant)
{
    delayedShow.Stop();
    StartOnEngine(delayedShow, DelayedShow(Ref<OvixMenuComponentBase>(this), _delayOnFirstTurnOn, instant));
}

Task OvixMenuComponentBase::DelayedShow(Ref<OvixMenuComponentBase> self, float delay, bool instant)
{
    co_await Engine::RealSeconds(delay);
    if (!self)
        co_return;
    // Cleared before Show, so IsDelayedShowRunning already answers false to whatever Show calls.
    self->delayedShow = {};
    const std::shared_ptr<Ovix::Menu> menu = self->GetOvixMenu();
    // Hide does not stop this task, so a menu that was turned off during the wait is caught here
    // and its show is left out.
    if (menu && !menu->IsOff())
        self->Show(instant);
}

void OvixMenuComponentBase::Describe(TypeBuilder<OvixMenuComponentBase>& type)
{
    // Registers the seven settings only; the turn-on count, task handles, tweens and subscriptions
    // are run-time state and stay out.
    type.Field("_animation", &OvixMenuComponentBase::_animation)
        .Field("_animationIDs", &OvixMenuComponentBase::_animationIDs)
        .Field("_delayOnFirstTurnOn", &OvixMenuComponentBase::_delayOnFirstTurnOn)
        .Field("_audioSource", &OvixMenuComponentBase::_audioSource)
        .Field("_sounds", &OvixMenuComponentBase::_sounds)
        .Field("_openSoundIndex", &OvixMenuComponentBase::_openSoundIndex)
        .Field("_closeSoundIndex", &OvixMenuComponentBase::_closeSoundIndex);
}
ENGINE_REGISTER(OvixMenuComponentBase);

} // namespace Kestrum
