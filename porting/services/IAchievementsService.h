#pragma once

#include "porting/core/Vocabulary.h"

namespace Kestrum
{

struct Achievement;

/// Mirrors the local achievements to the platform's game service. Entries are taken by value, since the service's
/// answers may come frames later.
class IAchievementsService
{
public:
    virtual ~IAchievementsService() = default;

    /// Runs as a task on the achievement manager from start-up.
    virtual Task Initialize() = 0;
    virtual void UnlockAchievement(Achievement achievement) = 0;
    virtual void ResetAchievement(Achievement achievement) = 0;
    virtual void ResetAllAchievements() = 0;
};

} // namespace Kestrum
