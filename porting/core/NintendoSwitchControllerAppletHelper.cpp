/*
 * Supplies the default player list of the controller applet settings and describes those settings
 * to the engine. No code here launches an applet or acts on the values.
 */
#include "porting/core/NintendoSwitchControllerAppletHelper.h"

namespace Kestrum
{

void AppletPlayerCount::Describe(TypeBuilder<AppletPlayerCount>& type)
{
    type.Field("min", &AppletPlayerCount::min).Field("max", &AppletPlayerCount::max);
}

void AppletPlayerOptions::Describe(TypeBuilder<AppletPlayerOptions>& type)
{
    type.Field("color", &AppletPlayerOptions::color).Field("label", &AppletPlayerOptions::label);
}

// The initialiser of _playerOptions calls this, so each new helper starts with its own eight
// entries. It is static because it needs nothing from the object still being built.
std::vector<AppletPlayerOptions> NintendoSwitchControllerAppletHelper::DefaultPlayerOptions()
{
    // The order here is the order of the list: index 0 becomes "Red Player" and index 7 "Gray
    // Player".
    const std::pair<Color, const char*> colours[] = {
        {Color::red, "Red"},         {Color::blue, "Blue"}, {Color::green, "Green"}, {Color::yellow, "Yellow"},
        {Color::magenta, "Magenta"}, {Color::cyan, "Cyan"}, {Color::white, "White"}, {Color::grey, "Gray"},
    };
    std::vector<AppletPlayerOptions> options;
    for (const auto& [colour, name] : colours)
        options.push_back({colour, std::string(name) + " Player"});
    return options;
}

void NintendoSwitchControllerAppletHelper::Describe(TypeBuilder<NintendoSwitchControllerAppletHelper>& type)
{
    using H = NintendoSwitchControllerAppletHelper;
    type.Field("_launchWhenControllerConnected", &H::_launchWhenControllerConnected)
        .Field("_launchWhenControllerDisconnected", &H::_launchWhenControllerDisconnected)
        .Field("_launchWhenControllerNotAssigned", &H::_launchWhenControllerNotAssigned)
        .Field("_launchDelayBefore", &H::_launchDelayBefore)
        .Field("_launchIgnoreTimeAfter", &H::_launchIgnoreTimeAfter)
        .Field("_multiPlayerMode", &H::_multiPlayerMode)
        .Field("_playerCount", &H::_playerCount)
        .Field("_collapseIds", &H::_collapseIds)
        .Field("_keepConnections", &H::_keepConnections)
        .Field("_allowDualJoyCon", &H::_allowDualJoyCon)
        .Field("_showColors", &H::_showColors)
        .Field("_showLabels", &H::_showLabels)
        .Field("_playerOptions", &H::_playerOptions);
}
// Only the component is registered here. The two structs above are described as well, but they
// occur just as the types of its _playerCount and _playerOptions fields.
ENGINE_REGISTER(NintendoSwitchControllerAppletHelper);

} // namespace Kestrum
