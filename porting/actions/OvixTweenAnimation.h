#pragma once

#include "framework/actionlists/Action.h"
#include "porting/core/Vocabulary.h"

namespace Engine
{
class Tween;
class TweenPlayer;
} // namespace Engine

namespace Kestrum
{

class TweenAnimation;

/// Restarts, plays, rewinds, pauses or stops the tweens with an ID on an engine tween component or on one of the
/// porting layer's, and may wait until the tweens it started are done.
class OvixTweenAnimation : public Ovix::Action
{
public:
    enum class AnimationType
    {
        /// The engine's TweenPlayer.
        PackageTweenAnimation = 0,
        /// A TweenAnimation of the porting layer.
        KestrumTweenAnimation = 1,
    };

    enum class Action
    {
        Restart = 0,
        PlayForward = 1,
        PlayBackward = 2,
        Rewind = 3,
        Pause = 4,
        Stop = 5,
    };

    AnimationType _animationType = AnimationType::PackageTweenAnimation;
    Action _action = Action::Restart;
    Ref<Engine::TweenPlayer> _animation;
    Ref<TweenAnimation> _ksAnimation;
    std::string _animationID;

    OvixTweenAnimation();

    float Run() override;

    static void Describe(TypeBuilder<OvixTweenAnimation>& type);

private:
    float RunPackageTweenAnimation();
    float RunKSTweenAnimation();
    /// The call of `_action` on either kind of component, which offer the same operations.
    template <class Animation>
    float Drive(Animation& animation, int loops);
    /// Whether a play-type call asks to be waited for.
    float Started();
    /// −1 while a tween with the ID on the object is still on its way.
    float CheckDone();
    /// Done forwards when complete; backwards when back at its start, which a backwards play reaches instead.
    bool IsDone(const Engine::Tween& tween) const;
    Ref<Component> Chosen() const;
    std::string ActionName() const;

    /// Reused by every check, so that a wait allocates only the first time.
    std::vector<Ref<Engine::Tween>> _tweens;
};

} // namespace Kestrum
