#pragma once

#include "porting/core/Vocabulary.h"
#include "porting/ui/ScreenAnimation.h"

#include <memory>
#include <string>
#include <string_view>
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
class Menu;
class MenuElement;
} // namespace Ovix

namespace Kestrum
{

/// The base of the components that give a game screen its behaviour. Each is bound by name to one framework menu: it
/// hears the framework's menu events for every menu and tells its subclass whether they concern its own, plays the
/// menu's show and hide tweens and its open and close sounds, may hold back the menu's first appearance, and turns its
/// menu off and the next one on, timed against its own fade-out.
class OvixMenuComponentBase : public Component
{
public:
    using SoundType = ScreenAnimation::SoundType;

    /// The tween player that holds the show tweens; may be none.
    Ref<Engine::TweenPlayer> _animation;
    /// The tweens that make up the show; hiding plays them backwards.
    std::vector<std::string> _animationIDs;
    /// Real seconds before the very first show; 0 or less is none.
    float _delayOnFirstTurnOn = 0;
    Ref<Engine::AudioSource> _audioSource;
    std::vector<Ref<Engine::AudioClip>> _sounds;
    /// Indices into `_sounds`; negative is silent.
    int _openSoundIndex = 0;
    int _closeSoundIndex = 1;

    /// The title of the bound menu, one of the registry's names.
    virtual std::string_view OvixMenuName() const = 0;
    /// The name of a slot of the sound list.
    virtual std::string SoundListElementName(int index) const;

    /// The bound menu, looked up by name on each call.
    std::shared_ptr<Ovix::Menu> GetOvixMenu() const;
    /// Turns the bound menu off and the named one on. A delay of 0 does both at once; a negative delay turns the next
    /// one on when the own menu has about 0.067 s of its fade-out left; a positive one waits that many real seconds.
    void TurnOffTo(std::string toMenuName, bool doFade, float turnOnDelaySec);
    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    /// Turns the bound menu off, with its fade.
    virtual void Dismiss();

    /// How often the bound menu has turned on since this woke.
    int TurnOnCount() const { return _turnOnCount; }
    bool IsDelayedShowRunning() const { return delayedShow.IsRunning(); }
    bool IsTurnOffToRunning() const { return turnOffTo.IsRunning(); }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<OvixMenuComponentBase>& type);

protected:
    virtual void OnOvixMenuComponentAwake() {}
    virtual void OnOvixMenuComponentDestroy() {}
    /// Answer false to keep the show, or the hide, from playing.
    virtual bool OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant, bool isMine);
    virtual bool OnMenuTurnOff(std::shared_ptr<Ovix::Menu> menu, bool instant, bool isMine);
    /// Hears clicks on every menu's elements; by default it hands those of the bound menu to `OnOwnElementClick`.
    virtual void OnMenuElementClick(std::shared_ptr<Ovix::Menu> menu, std::shared_ptr<Ovix::MenuElement> element,
                                    int slot, int buttonpressed, bool isMine);
    /// A click on an element of the bound menu, known by the element's title.
    virtual void OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& /*menu*/, std::string_view /*title*/) {}
    /// When the show tweens complete, and when the hide tweens are back at their start.
    virtual void OnEndShow() {}
    virtual void OnEndHide() {}

    void PlayAnimations(bool backwards, bool instant);
    void PlaySound(int soundIndex);
    bool HasAnimations() const;

private:
    bool IsMine(const std::shared_ptr<Ovix::Menu>& menu) const;
    void HandleMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant);
    void HandleMenuTurnOff(std::shared_ptr<Ovix::Menu> menu, bool instant);
    void HandleMenuElementClick(std::shared_ptr<Ovix::Menu> menu, std::shared_ptr<Ovix::MenuElement> element, int slot,
                                int buttonpressed);
    void StartDelayedShow(bool instant);
    static Task DelayedShow(Ref<OvixMenuComponentBase> self, float delay, bool instant);
    /// It looks both menus up by name, since it runs on the porting layer's own component and may outlive this one.
    static Task TurnOffToTask(Ref<OvixMenuComponentBase> self, std::string ownMenuName, std::string toMenuName,
                              bool doFade, float turnOnDelaySec);

    int _turnOnCount = 0;
    TaskHandle delayedShow;
    TaskHandle turnOffTo;
    std::vector<Ref<Engine::Tween>> _tweens;
    Subscriptions menuEvents;
};

} // namespace Kestrum
