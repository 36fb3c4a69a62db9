#include "engine/platform/HeadlessPlatform.h"

namespace Engine
{

HeadlessPlatform::HeadlessPlatform(std::string dataHome) : dataHome(std::move(dataHome)) {}

void HeadlessPlatform::Inject(DeviceEvent event)
{
    injected.push_back(std::move(event));
}

bool HeadlessPlatform::Open(const GameSettings&)
{
    return true;
}

void HeadlessPlatform::PollEvents(std::vector<DeviceEvent>& events)
{
    events.insert(events.end(), injected.begin(), injected.end());
    injected.clear();
}

} // namespace Engine
