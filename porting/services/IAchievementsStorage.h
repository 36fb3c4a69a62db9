#pragma once

namespace Kestrum
{

/// Where the unlocked achievements are kept on the device.
class IAchievementsStorage
{
public:
    virtual ~IAchievementsStorage() = default;

    virtual void Initialize() = 0;
    virtual void SetState(int objectiveId, bool state) = 0;
    virtual bool GetState(int objectiveID) const = 0;
    virtual void Save() = 0;
};

} // namespace Kestrum
