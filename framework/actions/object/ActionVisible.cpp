/*
 * Shows or hides an object at once by switching the first suitable component found on it.
 * AssignValues resolves the target, and Run then tries the limiter, the renderer and the canvas in
 * that order before dealing with the children if asked.
 */
#include "framework/actions/object/ActionVisible.h"

#include "framework/camera/LimitVisibility.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Ovix
{

ActionVisible::ActionVisible()
    : Action(ActionCategory::Object, "Visibility",
             "Hides or shows a GameObject. Can optionally affect the GameObject's children.")
{}

void ActionVisible::AssignValues(const ParameterList* parameters)
{
    runtimeObToAffect = AssignFile(parameters, parameterID, constantID, obToAffect);
}

float ActionVisible::Run()
{
    // An unresolved target ends the action without touching any children.
    if (!runtimeObToAffect)
        return 0;
    const bool visible = visState == VisState::Visible;
    // The order matters: for an object with both a limiter and a renderer, this chain changes only
    // the limiter. Its flag has the opposite sense, so Invisible sets isLockedOff to true.
    if (const Ref<LimitVisibility> limit = runtimeObToAffect->GetComponent<LimitVisibility>())
        limit->isLockedOff = !visible;
    else if (const Ref<Engine::Renderer> renderer = runtimeObToAffect->GetComponent<Engine::Renderer>())
        renderer->SetEnabled(visible);
    else if (const Ref<Engine::Canvas> canvas = runtimeObToAffect->GetComponent<Engine::Canvas>())
        canvas->SetEnabled(visible);
    // This runs even if the object had none of the three components. Only renderers are looked up
    // here, not limiters or canvases.
    if (affectChildren)
        for (const Ref<Engine::Renderer>& renderer : runtimeObToAffect->GetComponentsInChildren<Engine::Renderer>(true))
            renderer->SetEnabled(visible);
    return 0;
}

std::shared_ptr<ActionVisible> ActionVisible::CreateNew(Ref<GameObject> objectToAffect, VisState newVisibility,
                                                        bool affectChildren)
{
    auto action = std::make_shared<ActionVisible>();
    action->obToAffect = objectToAffect;
    action->visState = newVisibility;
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
