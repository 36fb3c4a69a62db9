#include "framework/actions/object/ActionPlatformCheck.h"

namespace Ovix
{

ActionPlatformCheck::ActionPlatformCheck()
    : ActionCheck(ActionCategory::Engine, "Check platform", "Branches on the kind of device that the game runs on.")
{}

// The game is built for phones and tablets, and its scripts take every build for one, the desktop one included.
bool ActionPlatformCheck::CheckCondition()
{
    return platformType == PlatformType::TouchScreen || platformType == PlatformType::Android;
}

std::shared_ptr<ActionPlatformCheck> ActionPlatformCheck::CreateNew(PlatformType platformToCheck)
{
    auto action = std::make_shared<ActionPlatformCheck>();
    action->platformType = platformToCheck;
    return action;
}

void ActionPlatformCheck::Describe(TypeBuilder<ActionPlatformCheck>& type)
{
    type.Base<ActionCheck>().Field("platformType", &ActionPlatformCheck::platformType);
}
ENGINE_REGISTER(ActionPlatformCheck);

} // namespace Ovix
