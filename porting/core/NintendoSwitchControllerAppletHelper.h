#pragma once

#include "porting/core/Vocabulary.h"

#include <vector>

namespace Kestrum
{

/// The least and the most players the applet asks for.
struct AppletPlayerCount
{
    int min = 1;
    int max = 1;

    static void Describe(TypeBuilder<AppletPlayerCount>& type);
};

struct AppletPlayerOptions
{
    Color color = Color::white;
    std::string label;

    static void Describe(TypeBuilder<AppletPlayerOptions>& type);
};

/// Settings for a handheld console's controller applet; on this platform it does nothing.
class NintendoSwitchControllerAppletHelper final : public Component
{
public:
    bool _launchWhenControllerConnected = false;
    bool _launchWhenControllerDisconnected = true;
    bool _launchWhenControllerNotAssigned = false;
    float _launchDelayBefore = 0;
    float _launchIgnoreTimeAfter = 0;
    bool _multiPlayerMode = false;
    AppletPlayerCount _playerCount;
    bool _collapseIds = true;
    bool _keepConnections = true;
    bool _allowDualJoyCon = true;
    bool _showColors = true;
    bool _showLabels = true;
    std::vector<AppletPlayerOptions> _playerOptions = DefaultPlayerOptions();

    static std::vector<AppletPlayerOptions> DefaultPlayerOptions();

    static void Describe(TypeBuilder<NintendoSwitchControllerAppletHelper>& type);
};

} // namespace Kestrum
