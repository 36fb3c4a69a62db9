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

float Scale();
/// Takes effect in the next frame. At 0 everything runs but the fixed step.
void SetScale(float scale);

/// For the frame loop and the scheduler.
void BeginFrame(double platformTime);
bool BeginFixedStep();
void EndFixedStep();
void MarkSceneLoad();
double PreciseElapsed();
double PreciseRealTime();

} // namespace Engine::Time
