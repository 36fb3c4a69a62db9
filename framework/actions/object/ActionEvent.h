#pragma once

#include "framework/actionlists/Action.h"

#include "engine/scene/DesignerEvent.h"

namespace Ovix
{

/// "Call event": calls the methods that a designer listed, with another list to call when the cutscene is skipped.
class ActionEvent : public Action
{
public:
    Engine::DesignerEvent engineEvent;
    Engine::DesignerEvent skipEvent;
    bool ignoreWhenSkipping = false;

    ActionEvent();

    float Run() override;
    /// Calls `skipEvent` in place of `engineEvent` when `ignoreWhenSkipping`.
    void Skip() override;

    static void Describe(TypeBuilder<ActionEvent>& type);
};

} // namespace Ovix
