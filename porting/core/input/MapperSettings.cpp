/*
 * Lists the three repeat settings with the type builder, each under its member's own name, and
 * registers the component with the engine.
 */
#include "porting/core/input/MapperSettings.h"

namespace Kestrum::InputSystem
{

void MapperSettings::Describe(TypeBuilder<MapperSettings>& type)
{
    type.Field("_moveOneElementPerAxisPress", &MapperSettings::_moveOneElementPerAxisPress)
        .Field("_repeatDelay", &MapperSettings::_repeatDelay)
        .Field("_inputActionsPerSecond", &MapperSettings::_inputActionsPerSecond);
}
ENGINE_REGISTER(MapperSettings);

} // namespace Kestrum::InputSystem
