/*
 * Reports from Start, as an error with the component itself passed along, and registers the type
 * with the engine without describing any fields.
 */
#include "framework/core/FirstPersonKitIntegration.h"

#include "framework/core/OvixDebug.h"

namespace Ovix
{

void FirstPersonKitIntegration::Start()
{
    OvixDebug::LogError("The first-person controller integration needs its presence symbol defined to work.", this);
}

void FirstPersonKitIntegration::Describe(TypeBuilder<FirstPersonKitIntegration>&) {}
ENGINE_REGISTER(FirstPersonKitIntegration);

} // namespace Ovix
