#pragma once

#include "porting/core/Vocabulary.h"

#include <string>

namespace Kestrum
{

/// One achievement of the achievements asset: a framework objective, and its identifiers on the game services.
struct Achievement
{
    int _index = 0;
    /// The framework objective that is the achievement.
    int objectiveId = 0;
    std::string steamId;
    std::string googleId;
    std::string gameCenterId;

    static void Describe(TypeBuilder<Achievement>& type);
};

} // namespace Kestrum
