/*
 * Brings the controller maps of each joystick into line with the layouts allowed on the running
 * platform. Awake handles the joysticks already present and subscribes for later ones; both ways
 * end in ChangeLayout, which takes its rule from SelectRule and edits the maps of the players that
 * own the joystick. Maps in categories that are not managed are left alone.
 */
#include "porting/core/JoystickLayoutHelper.h"

#include "engine/core/Log.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputMappingData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrum
{

namespace
{

bool Contains(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

void RestrictionRule::Describe(TypeBuilder<RestrictionRule>& type)
{
    type.Field("platforms", &RestrictionRule::platforms).Field("allowedLayouts", &RestrictionRule::allowedLayouts);
}

void JoystickLayoutHelper::Awake()
{
    connected =
        Engine::InputMapping::OnControllerConnected.Subscribe(this, &JoystickLayoutHelper::OnControllerConnected);
    for (const Engine::Controller& joystick : Engine::InputMapping::Joysticks())
        ChangeLayout(joystick);
}

void JoystickLayoutHelper::OnDestroy()
{
    connected.End();
}

void JoystickLayoutHelper::OnControllerConnected(const Engine::Controller& controller)
{
    if (controller.type != Engine::ControllerType::Joystick)
        return;
    // The controller is looked up again by type and id, and one that the input mapping no longer
    // knows is skipped.
    if (const std::optional<Engine::Controller> found =
            Engine::InputMapping::GetController(controller.type, controller.id))
        ChangeLayout(*found);
}

const RestrictionRule* JoystickLayoutHelper::SelectRule() const
{
    // Order matters, as the first match wins. A rule that fits the platform but lists no layouts
    // is passed over, so a later rule can still apply. The returned pointer leads into `rules` and
    // holds only while that list is unchanged.
    for (const RestrictionRule& rule : rules)
        if (Utils::PlatformInfo::IsCurrentPlatformInList(&rule.platforms) && !rule.allowedLayouts.empty())
            return &rule;
    return nullptr;
}

// Can be repeated for the same joystick: once its maps fit the rule there is nothing to remove,
// and HasMap skips what is already loaded. Without a rule or input data the maps stay as they are.
void JoystickLayoutHelper::ChangeLayout(const Engine::Controller& controller)
{
    if (mapCategories.empty())
        return;
    const RestrictionRule* rule = SelectRule();
    const Ref<Engine::InputMappingData> data = Engine::InputMapping::Data();
    if (!rule || !data)
        return;
    for (Engine::MappingPlayer& player : Engine::InputMapping::Players())
    {
        if (!player.HasController(controller.type, controller.id))
            continue;
        // Removals are gathered first, so that no map is taken away while the loop still reads the
        // player's maps.
        std::vector<CategoryLayoutPair> removals;
        std::vector<int> enabledCategories;
        for (const Engine::ControllerMap* map : player.MapsFor(controller.type, controller.id))
            for (const int category : mapCategories)
            {
                if (category != map->categoryId)
                    continue;
                const bool allowed = Contains(rule->allowedLayouts, map->layoutId);
                if (!allowed)
                    removals.push_back({category, map->layoutId});
                // Remembers which categories were in use, so that replacement maps start in the
                // same state. With layout 2 allowed and category 5 holding only layout 1, an
                // enabled map puts 5 in the list and layout 2 is loaded enabled; a disabled one
                // leaves 5 out and layout 2 is loaded disabled. A map of an allowed layout lists
                // its category even when disabled.
                if ((allowed || map->enabled) && !Contains(enabledCategories, category))
                    enabledCategories.push_back(category);
            }
        for (const CategoryLayoutPair& removal : removals)
            player.RemoveMap(controller.type, controller.id, removal.categoryId, removal.layoutId);
        for (const int category : mapCategories)
            for (const int layout : rule->allowedLayouts)
            {
                if (player.HasMap(controller.type, controller.id, category, layout))
                    continue;
                // The data need not have a map for every pair of category and layout; a missing
                // pair is reported and the others are still loaded.
                if (!data->FindMap(controller.type, category, layout))
                {
                    Engine::Log::WarningOnce(fmt::format("{}: JoystickLayoutHelper: the input data has no pad map of "
                                                         "category {} and layout {}",
                                                         GetGameObject()->Name(), category, layout));
                    continue;
                }
                player.LoadMap(*data, controller.type, controller.id, category, layout,
                               Contains(enabledCategories, category));
            }
    }
}

void JoystickLayoutHelper::Describe(TypeBuilder<JoystickLayoutHelper>& type)
{
    type.Field("mapCategories", &JoystickLayoutHelper::mapCategories).Field("rules", &JoystickLayoutHelper::rules);
}
ENGINE_REGISTER(JoystickLayoutHelper);

} // namespace Kestrum
