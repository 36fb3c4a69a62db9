#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

/// "Check platform": branches on the kind of device that the game runs on.
class ActionPlatformCheck : public ActionCheck
{
public:
    enum class PlatformType
    {
        Desktop = 0,
        TouchScreen = 1,
        WebPlayer = 2,
        Windows = 3,
        Mac = 4,
        Linux = 5,
        iOS = 6,
        Android = 7,
    };

    PlatformType platformType = PlatformType::Desktop;

    ActionPlatformCheck();

    bool CheckCondition() override;

    static std::shared_ptr<ActionPlatformCheck> CreateNew(PlatformType platformToCheck);

    static void Describe(TypeBuilder<ActionPlatformCheck>& type);
};

} // namespace Ovix
