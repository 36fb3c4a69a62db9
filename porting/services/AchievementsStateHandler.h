#pragma once

#include "porting/services/AchievementsData.h"

#include <optional>

namespace Kestrum
{

/// The unlocked set of a local store, kept sorted, and whether it has changed since it was last written.
class AchievementsStateHandler
{
public:
    virtual ~AchievementsStateHandler() = default;

    virtual void SetState(int objectiveId, bool state);
    virtual bool GetState(int objectiveId) const;

    bool Dirty() const { return dirty; }
    const AchievementsData& Data() const { return _data; }

protected:
    AchievementsData _data;
    bool dirty = false;
};

} // namespace Kestrum
