/*
 * Describes a controller map and its bindings field by field, the map holding its bindings as a
 * list.
 */
#include "engine/input/ControllerMap.h"

namespace Engine
{

void ActionElementMap::Describe(TypeBuilder<ActionElementMap>& type)
{
    // actionId is left out, being looked up from the action's name.
    type.Field("action", &ActionElementMap::action)
        .Field("key", &ActionElementMap::key)
        .Field("mouseButton", &ActionElementMap::mouseButton)
        .Field("padButton", &ActionElementMap::padButton)
        .Field("padAxis", &ActionElementMap::padAxis)
        .Field("pole", &ActionElementMap::pole)
        .Field("invert", &ActionElementMap::invert);
}

void ControllerMap::Describe(TypeBuilder<ControllerMap>& type)
{
    // controllerId is left out: it belongs to a player's copy, and a template keeps 0.
    type.Field("controllerType", &ControllerMap::controllerType)
        .Field("categoryId", &ControllerMap::categoryId)
        .Field("layoutId", &ControllerMap::layoutId)
        .Field("enabled", &ControllerMap::enabled)
        .Field("loadByDefault", &ControllerMap::loadByDefault)
        .Field("bindings", &ControllerMap::bindings);
}

} // namespace Engine
