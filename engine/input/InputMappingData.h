#pragma once

#include "engine/assets/Asset.h"
#include "engine/input/ControllerMap.h"

namespace Engine
{

enum class MappedActionType
{
    Button = 0,
    Axis = 1,
};

/// A named action of the input mapping, found by its id.
struct MappedAction
{
    int id = 0;
    std::string name;
    MappedActionType type = MappedActionType::Button;

    static void Describe(TypeBuilder<MappedAction>& type);
};

/// A player of the input mapping as the data names it.
struct MappedPlayer
{
    int id = 0;
    std::string name;

    static void Describe(TypeBuilder<MappedPlayer>& type);
};

/// The designer's input data: the actions, the players and the controller maps of every category and layout.
class InputMappingData : public Asset
{
public:
    std::vector<MappedAction> actions;
    /// One player, "Player0", when none is given.
    std::vector<MappedPlayer> players;
    std::vector<ControllerMap> maps;
    /// A pad axis reads exactly 0 while its magnitude stays below this, and is scaled to 0..1 beyond it.
    float deadZone = 0.2f;
    /// An axis bound to a button action presses it beyond this magnitude, after the dead zone.
    float axisButtonThreshold = 0.5f;

    /// -1 for a name the data lacks.
    int ActionId(std::string_view name) const;
    /// The template of that kind of controller, category and layout, or nothing.
    const ControllerMap* FindMap(ControllerType type, int categoryId, int layoutId) const;

    static void Describe(TypeBuilder<InputMappingData>& type);
};

} // namespace Engine
