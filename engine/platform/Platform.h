#pragma once

#include "engine/platform/DeviceEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

struct GameSettings;

/// The one seam between the engine and the device.
class Platform
{
public:
    virtual ~Platform() = default;

    /// Called once the game's settings are known. False, after an error that says why, when the game cannot run here.
    virtual bool Open(const GameSettings& settings) = 0;

    /// Seconds on a steady clock, read once at the start of each frame.
    virtual double Now() = 0;
    /// Appends what happened since the last call.
    virtual void PollEvents(std::vector<DeviceEvent>& events) = 0;
    virtual std::uint64_t RandomSeed() = 0;
    /// The folder under which each game keeps its player's files.
    virtual std::string DataHome() const = 0;
};

} // namespace Engine
