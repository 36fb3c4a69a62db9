#pragma once

#include "engine/input/InputState.h"

#include <string>

/// What the player does in this frame: touches, pointer, keys, typed text and game controllers. It is latched once, at
/// the start of the frame, so every reader in the frame sees the same.
namespace Engine::Input
{

int TouchCount();
/// A canceled touch at the origin for an index out of range.
Touch GetTouch(int index);
/// Whether the left mouse button reads as a touch too, so that a desktop player taps and drags with the mouse. On at
/// the start of each run; a real finger wins over it.
bool MouseAsTouch();
void SetMouseAsTouch(bool on);

/// Pixels from the bottom left.
Vector2 MousePosition();
/// Pixels that the pointer moved in this frame.
Vector2 MouseDelta();
/// Left 0, right 1, middle 2.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
/// Up and right positive.
Vector2 MouseScrollDelta();

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
/// The text typed in this frame, UTF-8.
const std::string& InputString();
/// The key presses of this frame with the characters they typed, in order.
const std::vector<KeyEvent>& KeyEvents();
/// Any key, mouse button or pad button held, or pressed in this frame.
bool AnyKey();
/// Any key, mouse button or pad button pressed, or a touch begun, in this frame.
bool AnyKeyDown();

/// Pads in the order they were plugged in; an index out of range reads as a pad with nothing pressed.
int PadCount();
int PadId(int index);
std::string PadName(int index);
bool GetPadButton(int index, PadButton button);
bool GetPadButtonDown(int index, PadButton button);
bool GetPadButtonUp(int index, PadButton button);
/// Sticks in -1..1 with up and right positive; triggers in 0..1.
float GetPadAxis(int index, PadAxis axis);

/// The state itself, for the parts of the engine that build on it.
const InputState& State();

} // namespace Engine::Input
