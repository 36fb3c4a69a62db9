/*
 * Runs a popup as a small state machine fed by a single pending request. TurnOn, TurnOff, Dismiss
 * and DropAtOnce ask a hook and then merely store the request; Update carries it out through Show
 * or Hide, and the tween end listeners move the state on to On or Off. Show also sets a hide time,
 * at which Update posts the turn-off itself. The root object's active flag is kept apart from the
 * state, so the popup can vanish for a save screenshot without losing its place.
 */
#include "porting/ui/PopupDialogComponentBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenPlayer.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "porting/ui/ScreenAnimation.h"

namespace Kestrum
{

void PopupDialogComponentBase::TurnOn(bool instant)
{
    if (OnTurnOn(instant))
        _request = instant ? Request::TurnOnInstant : Request::TurnOn;
}

void PopupDialogComponentBase::TurnOff(bool instant)
{
    if (OnTurnOff(instant))
        _request = instant ? Request::TurnOffInstant : Request::TurnOff;
}

void PopupDialogComponentBase::Dismiss()
{
    if (OnTurnOff(false))
        _request = Request::TurnOff;
}

std::string PopupDialogComponentBase::SoundListElementName(int index) const
{
    return ScreenAnimation::SoundSlotName(index);
}

bool PopupDialogComponentBase::OnTurnOn(bool)
{
    return true;
}

bool PopupDialogComponentBase::OnTurnOff(bool)
{
    return true;
}

void PopupDialogComponentBase::Show(bool instant)
{
    // Set before the tweens play: should they end within the call, the listener's State::On must
    // not be overwritten afterwards.
    _state = State::TurningOn;
    // Counted from the start of the show, so the tween's length is part of it: an _appearTime of 3
    // with a 0.5 s tween leaves 2.5 s fully shown.
    _popupHideTime = Time::RealTime() + _appearTime;
    ScreenAnimation::Play(_animation, _animationIDs, _tweens, false, instant);
    if (!instant)
        ScreenAnimation::PlaySound(_audioSource, _sounds, _openSoundIndex);
}

void PopupDialogComponentBase::Hide(bool instant)
{
    // Hiding a popup that is already off must not leave it in TurningOff.
    if (_state != State::Off)
        _state = State::TurningOff;
    ScreenAnimation::Play(_animation, _animationIDs, _tweens, true, instant);
    if (!instant)
        ScreenAnimation::PlaySound(_audioSource, _sounds, _closeSoundIndex);
}

void PopupDialogComponentBase::Awake()
{
    ScreenAnimation::ListenForEnds(
        _animation, _animationIDs, this,
        [this] {
            // The hook runs before the state changes, so GetState still answers TurningOn inside
            // OnEndShow, and likewise TurningOff inside OnEndHide.
            OnEndShow();
            _state = State::On;
        },
        [this] {
            OnEndHide();
            _state = State::Off;
            _popupHideTime = -1;
        });
    OnPopupComponentAwake();
    dropEvents +=
        Ovix::EventManager::OnBeforeLoading.Subscribe(this, [this](std::shared_ptr<Ovix::SaveFile>) { DropAtOnce(); });
    dropEvents += Ovix::EventManager::OnBeforeChangeScene.Subscribe(this, [this] { DropAtOnce(); });
    // Comes last, so the popup starts hidden whatever the subclass's hook did to the root.
    SetRootActive(false);
}

void PopupDialogComponentBase::OnDestroy()
{
    dropEvents.Clear();
    OnPopupComponentDestroy();
}

void PopupDialogComponentBase::DropAtOnce()
{
    if (OnTurnOff(true))
        _request = Request::TurnOffInstant;
}

bool PopupDialogComponentBase::MayBeVisible()
{
    const Ref<Ovix::SaveSystem> saveSystem = Ovix::VaraZirizev::GetSaveSystem();
    // Without a save system no picture can be under way, so the popup may show.
    return !saveSystem || !saveSystem->IsTakingSaveScreenshot();
}

void PopupDialogComponentBase::SetRootActive(bool active)
{
    if (_popupRoot && _popupRoot->ActiveSelf() != active)
        _popupRoot->SetActive(active);
}

void PopupDialogComponentBase::Update()
{
    const bool mayBeVisible = MayBeVisible();
    // Kept because Hide may bring _state to Off within this step. The root's visibility goes by
    // this earlier value, so the root then stays active until the next step.
    const State stateAtStart = _state;

    // An expired hide time also replaces a TurnOn that is still pending, but an instant turn-off
    // is kept, as it is the stronger request. Setting the time to -1 makes this fire once per
    // show.
    if ((_state == State::TurningOn || _state == State::On) && _popupHideTime > 0 && Time::RealTime() >= _popupHideTime)
    {
        _popupHideTime = -1;
        if (_request != Request::TurnOffInstant)
            _request = Request::TurnOff;
    }

    switch (_request)
    {
    case Request::TurnOn:
    case Request::TurnOnInstant:
        if (!mayBeVisible)
        {
            // Kept for the first step after the picture.
            SetRootActive(false);
            break;
        }
        SetRootActive(true);
        // A popup already on or turning on uses up the request without replaying its show or
        // extending its hide time. One that is turning off is shown again.
        if (_state == State::Off || _state == State::TurningOff)
            Show(_request == Request::TurnOnInstant);
        _request = Request::None;
        break;
    case Request::TurnOff:
    case Request::TurnOffInstant:
        if (_state == State::TurningOn || _state == State::On)
            Hide(_request == Request::TurnOffInstant);
        _request = Request::None;
        SetRootActive(mayBeVisible && stateAtStart != State::Off);
        break;
    case Request::None: SetRootActive(mayBeVisible && stateAtStart != State::Off); break;
    }

    OnPopupComponentUpdate();
}

void PopupDialogComponentBase::LateUpdate()
{
    if (!MayBeVisible())
        SetRootActive(false);
}

void PopupDialogComponentBase::Describe(TypeBuilder<PopupDialogComponentBase>& type)
{
    type.Field("_popupRoot", &PopupDialogComponentBase::_popupRoot)
        .Field("_animation", &PopupDialogComponentBase::_animation)
        .Field("_animationIDs", &PopupDialogComponentBase::_animationIDs)
        .Field("_audioSource", &PopupDialogComponentBase::_audioSource)
        .Field("_sounds", &PopupDialogComponentBase::_sounds)
        .Field("_openSoundIndex", &PopupDialogComponentBase::_openSoundIndex)
        .Field("_closeSoundIndex", &PopupDialogComponentBase::_closeSoundIndex)
        .Field("_appearTime", &PopupDialogComponentBase::_appearTime);
}
ENGINE_REGISTER(PopupDialogComponentBase);

} // namespace Kestrum
