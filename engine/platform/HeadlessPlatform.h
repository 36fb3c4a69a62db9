#pragma once

#include "engine/platform/Platform.h"

namespace Engine
{

/// A device without window or loudspeaker, whose clock is stepped and whose events are injected.
class HeadlessPlatform : public Platform
{
public:
    explicit HeadlessPlatform(std::string dataHome);

    void Advance(double seconds) { now += seconds; }
    /// The event arrives in the next frame.
    void Inject(DeviceEvent event);

    bool Open(const GameSettings& settings) override;
    double Now() override { return now; }
    void PollEvents(std::vector<DeviceEvent>& events) override;
    std::uint64_t RandomSeed() override { return 1; }
    std::string DataHome() const override { return dataHome; }

private:
    std::string dataHome;
    double now = 0;
    std::vector<DeviceEvent> injected;
};

} // namespace Engine
