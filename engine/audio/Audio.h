#pragma once

/// The listener: the volume of all sound, and the pause that the game takes while it is paused.
namespace Engine::Audio
{

/// 0..1; 1 at the start of a run.
float Volume();
void SetVolume(float volume);

/// Holds every source except those that ignore the listener's pause; they go on where they were once it ends.
bool IsPaused();
void SetPause(bool paused);

/// Whether sound reaches a device, or sources only keep time by the frame clock.
bool HasDevice();

} // namespace Engine::Audio
