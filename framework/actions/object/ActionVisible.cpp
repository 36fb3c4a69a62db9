#include "framework/actions/object/ActionVisible.h"

#include "framework/camera/LimitVisibility.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace Ovix
{

ActionVisible::ActionVisible()
    : Action(ActionCategory::Object, "Visibility", "Shows or hides an object, and optionally those below it.")
{}

void ActionVisible::AssignValues(const ParameterList* parameters)
{
    runtimeObToAffect = AssignFile(parameters, parameterID, constantID, obToAffect);
}

float ActionVisible::Run()
{
    if (!runtimeObToAffect)
        return 0;
    const bool visible = visState == VisState::Visible;
    // A visibility limiter owns its renderer; it is told instead, so that it does not undo the change.
    if (const Ref<LimitVisibility> limiter = runtimeObToAffect->GetComponent<LimitVisibility>())
        limiter->isLockedOff = !visible;
    else if (const Ref<Engine::Renderer> renderer = runtimeObToAffect->GetComponent<Engine::Renderer>())
        renderer->SetEnabled(visible);
    else if (const Ref<Engine::Canvas> canvas = runtimeObToAffect->GetComponent<Engine::Canvas>())
        canvas->SetEnabled(visible);

    if (affectChildren)
        for (const Ref<Engine::Renderer>& renderer : runtimeObToAffect->GetComponentsInChildren<Engine::Renderer>(true))
            renderer->SetEnabled(visible);
    return 0;
}

std::shared_ptr<ActionVisible> ActionVisible::CreateNew(Ref<GameObject> objectToAffect, VisState newVisiblityState,
                                                        bool affectChildren)
{
    auto action = std::make_shared<ActionVisible>();
    action->obToAffect = objectToAffect;
    action->visState = newVisiblityState;
    action->affectChildren = affectChildren;
    return action;
}

void ActionVisible::Describe(TypeBuilder<ActionVisible>& type)
{
    type.Base<Action>()
        .Field("parameterID", &ActionVisible::parameterID)
        .Field("constantID", &ActionVisible::constantID)
        .Field("obToAffect", &ActionVisible::obToAffect)
        .Field("affectChildren", &ActionVisible::affectChildren)
        .Field("visState", &ActionVisible::visState);
}
ENGINE_REGISTER(ActionVisible);

} // namespace Ovix
