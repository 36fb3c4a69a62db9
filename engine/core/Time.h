#pragma once

/// The game's clocks, in seconds. All of them are 0 in the first frame.
namespace Engine::Time
{

constexpr float fixedDeltaTime = 0.02f;

/// Scaled time at the start of this frame; inside a fixed step, that step's time.
float Elapsed();
/// Scaled length of this frame; inside a fixed step, the step.
float DeltaTime();
float UnscaledTime();
float UnscaledDeltaTime();
/// Time since start-up by the platform's clock, read at the start of this frame. Unlike UnscaledTime it counts stalls.
float RealTime();
/// Scaled time since the last scene was loaded in single mode.
float SinceSceneLoad();
/// 1 in the first frame.
int FrameCount();
bool InFixedStep();

/// The scale last asked for, which the current frame may not run at yet.
float Scale();
/// Takes effect in the next frame. At 0 everything runs but the fixed step. A negative or not finite scale is refused
/// with a warning.
void SetScale(float scale);

/// The frame loop's clock, once at the start of each frame: the platform's time in seconds, from any origin. The first
/// call of a run makes the first frame, at time 0. A frame counts for at most a third of a second of game time.
void BeginFrame(double platformTime);
/// Then `while (BeginFixedStep()) { FixedUpdate, physics, Tasks::ResumeAfterFixedStep; EndFixedStep(); }`: one step for
/// each 0.02 s of scaled time that has come due, the first at time 0; none while the scale is 0.
bool BeginFixedStep();
void EndFixedStep();
/// When a scene is loaded in single mode, during the frame that first shows it.
void MarkSceneLoad();
/// Elapsed and RealTime without rounding, for the scheduler's timed waits.
double PreciseElapsed();
double PreciseRealTime();

} // namespace Engine::Time
