#pragma once

#include "engine/platform/DeviceEvent.h"

#include <SDL.h>

#include <utility>
#include <vector>

namespace Engine
{

/// Turns SDL's events into the engine's: positions into pixels from the bottom left, keys into KeyCodes, and game
/// controllers, which it opens as they come and closes as they go, into pads.
class SdlEventReader
{
public:
    /// Sizes are read from the window as it changes; without one, from SetSizes.
    explicit SdlEventReader(SDL_Window* window = nullptr);
    SdlEventReader(const SdlEventReader&) = delete;
    SdlEventReader& operator=(const SdlEventReader&) = delete;
    ~SdlEventReader();

    /// The window's size in its own coordinates, in which SDL reports the mouse, and its drawable size in pixels.
    void SetSizes(Vector2Int windowSize, Vector2Int pixelSize);
    /// Appends what the event means to the engine; nothing for an event that the engine has no use for, nor for the
    /// mouse events that SDL makes of touches and the touches it makes of the mouse.
    void Read(const SDL_Event& event, std::vector<DeviceEvent>& events);

    /// By the key's place on the keyboard, named for what it means on a US layout; None for a key without a code.
    static KeyCode KeyFor(SDL_Scancode scancode);
    /// The part of an axis, from SDL's range, with up positive.
    static float AxisValue(SDL_GameControllerAxis axis, Sint16 raw);

private:
    static bool IsSynthesised(const SDL_Event& event);
    void ReadWindow(const SDL_WindowEvent& event, std::vector<DeviceEvent>& events);
    void AddController(int deviceIndex, std::vector<DeviceEvent>& events);
    void RemoveController(SDL_JoystickID id, std::vector<DeviceEvent>& events);
    bool IsOpen(SDL_JoystickID id) const;
    void RefreshSizes();
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromUnit(float x, float y) const;

    SDL_Window* window;
    Vector2Int windowSize{1, 1};
    Vector2Int pixelSize{1, 1};
    bool paused = false;
    std::vector<std::pair<SDL_JoystickID, SDL_GameController*>> controllers;
};

} // namespace Engine
