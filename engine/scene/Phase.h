#pragma once

namespace Engine
{

/// The moments of a run at which the engine's parts, and load-time hooks of the game, are called.
enum class Phase
{
    /// Once: the platform and the content are there; no object is.
    Startup,
    /// Once: objects made now go to the keep-alive scene.
    BeforeFirstScene,
    /// Once: the first scene is awake but has not started.
    AfterFirstScene,

    // Every frame, in this order. Scene requests were applied, and the platform's events announced, before the first.
    Input,
    InputMapping,
    /// After FixedUpdate, in each fixed step.
    Physics,
    /// Before Update.
    UiEvents,
    /// After Update and the tasks.
    Tweens,
    Navigation,
    Timelines,
    Animation,
    Skeletons,
    /// After LateUpdate.
    VirtualCameras,
    UiLayout,
    /// Particles and video.
    Media,
    Audio,
    Draw,
    /// After OnGUI; the end-of-frame tasks follow.
    AfterGui,
    Present,

    /// Once: every object is destroyed; run-local state and the platform are still there.
    Shutdown,
};

/// Has a function called at a phase of every run: `const PhaseHook hook(Phase::Tweens, &UpdateTweens);` in a source
/// file. Hooks of one phase run by `order`, lowest first.
class PhaseHook
{
public:
    PhaseHook(Phase phase, void (*function)(), int order = 0);

    static void Run(Phase phase);
};

} // namespace Engine
