#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Marker;

/// "Switch previous": goes back to the scene that the player, or the game, came from, or only preloads it.
class ActionSceneSwitchPrevious : public Action
{
public:
    /// With player switching, the active player's own previous scene.
    bool useActivePlayer = false;
    bool assignScreenOverlay = false;
    bool onlyPreload = false;
    bool relativePosition = false;
    Ref<Marker> relativeMarker;
    Ref<Marker> runtimeRelativeMarker;
    int relativeMarkerID = 0;
    int relativeMarkerParameterID = -1;

    ActionSceneSwitchPrevious();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    ActionEnd End(const ActionSteps& actions) override;

    static std::shared_ptr<ActionSceneSwitchPrevious> CreateNew(bool overlayCurrentScreen = false);

    static void Describe(TypeBuilder<ActionSceneSwitchPrevious>& type);
};

} // namespace Ovix
