#pragma once

#include "porting/core/Vocabulary.h"
#include "porting/ui/ScreenAnimation.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class AudioClip;
class AudioSource;
class Tween;
class TweenPlayer;
} // namespace Engine

namespace Ovix
{
class SaveFile;
}

namespace Kestrum
{

/// The base of small notices that animate in over the game, stay for a set time and go by themselves, without being
/// framework menus. Callers post requests; the popup carries them out in its own step, hides while a save takes its
/// picture, and drops itself at once before a game loads or the scene changes.
class PopupDialogComponentBase : public Component
{
public:
    enum class State
    {
        Off = 0,
        TurningOn = 1,
        On = 2,
        TurningOff = 3,
    };

    enum class Request
    {
        None = 0,
        TurnOn = 1,
        TurnOff = 2,
        TurnOnInstant = 3,
        TurnOffInstant = 4,
    };

    using SoundType = ScreenAnimation::SoundType;

    /// Holds the visuals; active only while the popup is visible.
    Ref<GameObject> _popupRoot;
    Ref<Engine::TweenPlayer> _animation;
    /// The tweens that make up the show; hiding plays them backwards.
    std::vector<std::string> _animationIDs;
    Ref<Engine::AudioSource> _audioSource;
    std::vector<Ref<Engine::AudioClip>> _sounds;
    /// Indices into `_sounds`; negative is silent.
    int _openSoundIndex = 0;
    int _closeSoundIndex = 1;
    /// Real seconds that the popup stays before it hides by itself.
    float _appearTime = 0;

    /// Each request replaces one not yet carried out.
    void TurnOn(bool instant);
    void TurnOff(bool instant);
    virtual void Dismiss();
    State GetState() const { return _state; }
    Request PendingRequest() const { return _request; }

    virtual std::string SoundListElementName(int index) const;
    virtual void Show(bool instant);
    virtual void Hide(bool instant);

    void Awake() override;
    void Update() override;
    /// The save's picture may begin after the step, in the frame that it captures.
    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<PopupDialogComponentBase>& type);

protected:
    virtual void OnPopupComponentAwake() = 0;
    virtual void OnPopupComponentDestroy() = 0;
    /// At the end of every step.
    virtual void OnPopupComponentUpdate() = 0;
    /// Answer false to refuse the request.
    virtual bool OnTurnOn(bool instant);
    virtual bool OnTurnOff(bool instant);
    virtual void OnEndShow() {}
    virtual void OnEndHide() {}

private:
    static bool MayBeVisible();
    void SetRootActive(bool active);
    void DropAtOnce();

    float _popupHideTime = -1;
    Request _request = Request::None;
    State _state = State::Off;
    std::vector<Ref<Engine::Tween>> _tweens;
    Subscriptions dropEvents;
};

} // namespace Kestrum
