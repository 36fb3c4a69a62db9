#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Plays a cutscene of an outside cutscene package; the game has none, so it does nothing.
class ActionCutsceneDirector : public Action
{
public:
    bool disableCamera = false;
    int constantID = 0;
    int parameterID = -1;

    ActionCutsceneDirector()
        : Action(ActionCategory::ThirdParty, "Cutscene director", "Plays a cutscene of an outside cutscene package.")
    {}

    static void Describe(TypeBuilder<ActionCutsceneDirector>& type);
};

} // namespace Ovix
