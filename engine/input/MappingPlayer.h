#pragma once

#include "engine/input/ControllerMap.h"

namespace Engine
{

class InputMappingData;

/// A player of the input mapping: the controllers assigned to it and the maps loaded for them. Its actions read the
/// enabled maps of its controllers only, so that loading, removing or switching a map changes what fires an action.
class MappingPlayer
{
public:
    MappingPlayer(int id, std::string name);

    int Id() const { return id; }
    const std::string& Name() const { return name; }

    /// Held in this frame by any enabled binding; false for an unknown id, -1 among them.
    bool GetButton(int actionId) const;
    /// -1..1 with up and right positive: the binding of greatest magnitude, keys and buttons at exactly ±1 and pad axes
    /// through the dead zone. 0 for an unknown id.
    float GetAxis(int actionId) const;

    const std::vector<Controller>& Controllers() const { return controllers; }
    bool HasController(ControllerType type, int controllerId) const;
    void AddController(const Controller& controller);
    /// Also removes the controller's maps.
    void RemoveController(ControllerType type, int controllerId);

    const std::vector<ControllerMap>& Maps() const { return maps; }
    /// The maps held for one controller, in the order they were loaded.
    std::vector<const ControllerMap*> MapsFor(ControllerType type, int controllerId) const;
    ControllerMap* FindMap(ControllerType type, int controllerId, int categoryId, int layoutId);
    bool HasMap(ControllerType type, int controllerId, int categoryId, int layoutId) const;
    /// Copies the data's template of that category and layout for the controller; false when the data has none or the
    /// player holds it already.
    bool LoadMap(const InputMappingData& data, ControllerType type, int controllerId, int categoryId, int layoutId,
                 bool startEnabled);
    /// The templates of the controller's kind that load by default.
    void LoadDefaultMaps(const InputMappingData& data, ControllerType type, int controllerId);
    bool RemoveMap(ControllerType type, int controllerId, int categoryId, int layoutId);
    void SetMapsEnabled(ControllerType type, int categoryId, bool enabled);

private:
    /// Calls `visit(binding, map)` for the action's bindings in the enabled maps, until it answers true.
    template <class Visit>
    bool ForEachBinding(int actionId, Visit visit) const;
    float BindingValue(const ActionElementMap& binding, const ControllerMap& map) const;

    int id = 0;
    std::string name;
    std::vector<Controller> controllers;
    std::vector<ControllerMap> maps;
};

} // namespace Engine
