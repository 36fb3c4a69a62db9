/*
 * Answers whether an action is held, and how far it is pushed, by walking the player's own copies
 * of controller maps and asking Input for each bound key, button or pad axis at every call.
 * GetButton and GetAxis both reach the bindings through ForEachBinding, which skips disabled maps.
 * Beside that stand two lists, of controllers and of maps. LoadMap fills the second from the
 * data's templates, and the readings look at maps alone, so a map counts even if its controller
 * was not added.
 */
#include "engine/input/MappingPlayer.h"

#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputMappingData.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

constexpr float defaultDeadZone = 0.2f;
constexpr float defaultButtonThreshold = 0.5f;

// Maps name a pad by its id, while Input's getters take a position in its list, so the position is
// searched for at each reading. The -1 for a pad that is not there goes on to Input unchanged.
int PadIndex(int padId)
{
    for (int index = 0; index < Input::PadCount(); ++index)
        if (Input::PadId(index) == padId)
            return index;
    return -1;
}

float PoleSign(const ActionElementMap& binding)
{
    return binding.pole == AxisPole::Negative ? -1.f : 1.f;
}

/// Exactly 0 inside the dead zone, and scaled from its edge to 1 beyond it, so that a stick at rest never reads as
/// pushed and a trigger that is let go always comes back to 0.
float ThroughDeadZone(float value, float deadZone)
{
    // With a dead zone of 0.2, a reading of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives
    // -0.5.
    const float magnitude = std::abs(value);
    if (magnitude <= deadZone)
        return 0;
    // A dead zone of 1 would divide by zero, so from there on a reading that still gets past it
    // counts as a full push.
    const float scaled = deadZone < 1 ? (magnitude - deadZone) / (1 - deadZone) : 1.f;
    return std::copysign(std::min(scaled, 1.f), value);
}

// The axis decides: a binding that has one is read as analog even if it also names a key or a
// button.
bool IsAnalog(const ActionElementMap& binding)
{
    return binding.padAxis.has_value();
}

// The map's controller type picks which field of the binding counts; the others are ignored. The
// optional buttons are tested before they are read, so a binding left empty is simply not held.
bool DigitalHeld(const ActionElementMap& binding, const ControllerMap& map)
{
    switch (map.controllerType)
    {
    case ControllerType::Keyboard: return binding.key != KeyCode::None && Input::GetKey(binding.key);
    case ControllerType::Mouse: return binding.mouseButton && Input::GetMouseButton(*binding.mouseButton);
    case ControllerType::Joystick:
        return binding.padButton && Input::GetPadButton(PadIndex(map.controllerId), *binding.padButton);
    case ControllerType::Custom: return false;
    }
    return false;
}

} // namespace

MappingPlayer::MappingPlayer(int id, std::string name) : id(id), name(std::move(name)) {}

// A held key or button gives the sign of its pole, so a binding to the negative pole pulls towards
// -1. For an axis the pole plays no part here; only the invert flag turns its sign.
float MappingPlayer::BindingValue(const ActionElementMap& binding, const ControllerMap& map) const
{
    if (!IsAnalog(binding))
        return DigitalHeld(binding, map) ? PoleSign(binding) : 0.f;
    // An axis means something only on a pad; in a map of another type it reads as 0.
    if (map.controllerType != ControllerType::Joystick)
        return 0;
    const float raw = Input::GetPadAxis(PadIndex(map.controllerId), *binding.padAxis);
    const Ref<InputMappingData> data = InputMapping::Data();
    const float value = ThroughDeadZone(raw, data ? data->deadZone : defaultDeadZone);
    return binding.invert ? -value : value;
}

// Answers true as soon as a visit does, so a visitor that must see every binding has to return
// false. The body stands here and not in the header, so callers must be in this source file. A
// visitor must not load or remove maps, since that would upset the loop over them.
template <class Visit>
bool MappingPlayer::ForEachBinding(int actionId, Visit visit) const
{
    for (const ControllerMap& map : maps)
    {
        if (!map.enabled)
            continue;
        for (const ActionElementMap& binding : map.bindings)
            if (binding.actionId == actionId && visit(binding, map))
                return true;
    }
    return false;
}

bool MappingPlayer::GetButton(int actionId) const
{
    // Keeps an unknown id of -1 from matching a binding that carries -1 itself.
    if (actionId < 0)
        return false;
    const Ref<InputMappingData> data = InputMapping::Data();
    const float threshold = data ? data->axisButtonThreshold : defaultButtonThreshold;
    return ForEachBinding(actionId, [&](const ActionElementMap& binding, const ControllerMap& map) {
        // The product turns the binding's own direction positive. With a threshold of 0.5, an axis
        // at -0.7 bound to the negative pole gives 0.7 and fires, while +0.7 gives -0.7 and does
        // not.
        return !IsAnalog(binding) ? DigitalHeld(binding, map)
                                  : BindingValue(binding, map) * PoleSign(binding) > threshold;
    });
}

float MappingPlayer::GetAxis(int actionId) const
{
    if (actionId < 0)
        return 0;
    // Keys and buttons add up, so that two opposite keys held cancel; a stick's reading stands on its own, and the
    // greater of the two wins. Neither is smoothed.
    float digital = 0;
    float analog = 0;
    ForEachBinding(actionId, [&](const ActionElementMap& binding, const ControllerMap& map) {
        const float value = BindingValue(binding, map);
        // The comparison ignores the sign but the stored value keeps it; of two equal pushes the
        // first one met stays.
        if (!IsAnalog(binding))
            digital += value;
        else if (std::abs(value) > std::abs(analog))
            analog = value;
        // Goes on to the next binding, as the sum needs them all.
        return false;
    });
    // Two keys held for the same direction add up to 2, which must still read as 1.
    digital = std::clamp(digital, -1.f, 1.f);
    // On a tie the keys win: a held key at 1 against a stick at -1 gives 1. Two opposite keys
    // cancel to 0, and then a stick at 0.3 shows through.
    return std::abs(analog) > std::abs(digital) ? analog : digital;
}

bool MappingPlayer::HasController(ControllerType type, int controllerId) const
{
    return std::any_of(controllers.begin(), controllers.end(), [&](const Controller& controller) {
        return controller.type == type && controller.id == controllerId;
    });
}

// Type and id together identify a controller; adding the same pair again changes nothing.
void MappingPlayer::AddController(const Controller& controller)
{
    if (!HasController(controller.type, controller.id))
        controllers.push_back(controller);
}

void MappingPlayer::RemoveController(ControllerType type, int controllerId)
{
    std::erase_if(controllers, [&](const Controller& controller) {
        return controller.type == type && controller.id == controllerId;
    });
    std::erase_if(
        maps, [&](const ControllerMap& map) { return map.controllerType == type && map.controllerId == controllerId; });
}

// The pointers lead into the player's own list, so they hold only until a map is next loaded or
// removed. The same goes for what FindMap returns.
std::vector<const ControllerMap*> MappingPlayer::MapsFor(ControllerType type, int controllerId) const
{
    std::vector<const ControllerMap*> found;
    for (const ControllerMap& map : maps)
        if (map.controllerType == type && map.controllerId == controllerId)
            found.push_back(&map);
    return found;
}

ControllerMap* MappingPlayer::FindMap(ControllerType type, int controllerId, int categoryId, int layoutId)
{
    for (ControllerMap& map : maps)
        if (map.controllerType == type && map.controllerId == controllerId && map.categoryId == categoryId &&
            map.layoutId == layoutId)
            return &map;
    return nullptr;
}

bool MappingPlayer::HasMap(ControllerType type, int controllerId, int categoryId, int layoutId) const
{
    return std::any_of(maps.begin(), maps.end(), [&](const ControllerMap& map) {
        return map.controllerType == type && map.controllerId == controllerId && map.categoryId == categoryId &&
               map.layoutId == layoutId;
    });
}

bool MappingPlayer::LoadMap(const InputMappingData& data, ControllerType type, int controllerId, int categoryId,
                            int layoutId, bool startEnabled)
{
    // Keeps the four keys unique among the maps. A map already held also keeps its enabled state
    // and its bindings, rather than being reset to the template.
    if (HasMap(type, controllerId, categoryId, layoutId))
        return false;
    const ControllerMap* source = data.FindMap(type, categoryId, layoutId);
    if (!source)
        return false;
    // From here on the map is the player's own: changing or disabling it leaves the template as it
    // was.
    ControllerMap& map = maps.emplace_back(*source);
    map.controllerId = controllerId;
    map.enabled = startEnabled;
    // Templates name their actions, while ForEachBinding compares ids, so the names are resolved
    // once at loading.
    for (ActionElementMap& binding : map.bindings)
        binding.actionId = data.ActionId(binding.action);
    return true;
}

// Each map starts enabled or not as its template says. Maps already held are left alone, so
// calling this again only adds those that are lacking.
void MappingPlayer::LoadDefaultMaps(const InputMappingData& data, ControllerType type, int controllerId)
{
    for (const ControllerMap& source : data.maps)
        if (source.controllerType == type && source.loadByDefault)
            LoadMap(data, type, controllerId, source.categoryId, source.layoutId, source.enabled);
}

bool MappingPlayer::RemoveMap(ControllerType type, int controllerId, int categoryId, int layoutId)
{
    return std::erase_if(maps, [&](const ControllerMap& map) {
               return map.controllerType == type && map.controllerId == controllerId && map.categoryId == categoryId &&
                      map.layoutId == layoutId;
           }) > 0;
}

// Reaches every controller of that type and every layout of the category, but only maps already
// loaded; one loaded later follows its own startEnabled.
void MappingPlayer::SetMapsEnabled(ControllerType type, int categoryId, bool enabled)
{
    for (ControllerMap& map : maps)
        if (map.controllerType == type && map.categoryId == categoryId)
            map.enabled = enabled;
}

} // namespace Engine
