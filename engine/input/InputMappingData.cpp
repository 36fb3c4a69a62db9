/*
 * Describes the input data and searches it by plain walks through its lists. Both searches return
 * the first match, so of two entries with the same key the later one is hidden.
 */
#include "engine/input/InputMappingData.h"

namespace Engine
{

void MappedAction::Describe(TypeBuilder<MappedAction>& type)
{
    type.Field("id", &MappedAction::id).Field("name", &MappedAction::name).Field("type", &MappedAction::type);
}

void MappedPlayer::Describe(TypeBuilder<MappedPlayer>& type)
{
    type.Field("id", &MappedPlayer::id).Field("name", &MappedPlayer::name);
}

// Names must match exactly, including case.
int InputMappingData::ActionId(std::string_view name) const
{
    for (const MappedAction& action : actions)
        if (action.name == name)
            return action.id;
    return -1;
}

// All three keys must match; there is no fallback to another layout or category. The pointer leads
// into maps, so it holds until that list changes.
const ControllerMap* InputMappingData::FindMap(ControllerType type, int categoryId, int layoutId) const
{
    for (const ControllerMap& map : maps)
        if (map.controllerType == type && map.categoryId == categoryId && map.layoutId == layoutId)
            return &map;
    return nullptr;
}

void InputMappingData::Describe(TypeBuilder<InputMappingData>& type)
{
    type.Field("actions", &InputMappingData::actions)
        .Field("players", &InputMappingData::players)
        .Field("maps", &InputMappingData::maps)
        .Field("deadZone", &InputMappingData::deadZone)
        .Field("axisButtonThreshold", &InputMappingData::axisButtonThreshold);
}
ENGINE_REGISTER(InputMappingData);

} // namespace Engine
