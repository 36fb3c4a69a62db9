/*
 * Answers one of two questions about an object: whether its renderer is on and not faded out, or
 * whether its bounds fall inside the view of an active camera. CheckCondition picks the question
 * from checkVisState and hands the second to IsSeenByACamera. That test uses corners alone, so an
 * object hidden behind another still counts as seen.
 */
#include "framework/actions/object/ActionVisibleCheck.h"

#include "framework/characters/SpriteFader.h"
#include "framework/core/OvixDebug.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <limits>

namespace Ovix
{

ActionVisibleCheck::ActionVisibleCheck()
    : ActionCheck(ActionCategory::Object, "Check visibility",
                  "Checks whether an object is shown in the scene, or seen by a camera.")
{}

void ActionVisibleCheck::AssignValues(const ParameterList* parameters)
{
    runtimeObToAffect = AssignFile(parameters, parameterID, constantID, obToAffect);
}

bool ActionVisibleCheck::IsSeenByACamera(Engine::Renderer& renderer)
{
    Vector3 corners[8];
    // A renderer that cannot supply its corners counts as unseen, and the array is not read in
    // that case.
    if (!renderer.Enabled() || !renderer.GetGameObject()->ActiveInHierarchy() || !renderer.GetCorners(corners))
        return false;
    for (const Ref<Engine::Camera>& camera : Engine::Camera::All())
    {
        if (!camera->Enabled() || !camera->GetGameObject()->ActiveInHierarchy())
            continue;
        // The limits start inverted so that the first corner replaces both. The upper one needs
        // lowest(), as min() for a float is the smallest positive normal value, not the most
        // negative.
        Vector3 low(std::numeric_limits<float>::max());
        Vector3 high(std::numeric_limits<float>::lowest());
        for (const Vector3& corner : corners)
        {
            // The view spans 0 to 1 on x and y. Corners running from x = -0.2 to 0.3 overlap it,
            // while 1.1 to 1.4 fail because low.x is above 1. One corner with positive z is enough
            // for the depth test.
            const Vector3 point = camera->WorldToViewportPoint(corner);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        // In front of the camera and overlapping its view rectangle.
        if (high.z > 0 && high.x >= 0 && low.x <= 1 && high.y >= 0 && low.y <= 1)
            return true;
    }
    return false;
}

bool ActionVisibleCheck::CheckCondition()
{
    if (!runtimeObToAffect)
        return false;
    const Ref<Engine::Renderer> renderer = runtimeObToAffect->GetComponent<Engine::Renderer>();
    if (!renderer)
    {
        OvixDebug::LogWarning("Cannot check visibility of " + std::string(runtimeObToAffect->Name()) +
                                  " as it has no renderer component",
                              runtimeObToAffect);
        return false;
    }
    // The camera question is settled here, so the fader below affects only the InScene answer.
    if (checkVisState == CheckVisState::InCamera)
        return IsSeenByACamera(*renderer);
    if (!renderer->Enabled())
        return false;
    // An alpha of exactly 0 counts as hidden, while 0.01 still counts as shown.
    if (const Ref<SpriteFader> fader = runtimeObToAffect->GetComponent<SpriteFader>())
        return fader->GetAlpha() > 0;
    return true;
}

std::shared_ptr<ActionVisibleCheck> ActionVisibleCheck::CreateNew(Ref<GameObject> objectToCheck,
                                                                  CheckVisState visibilityToCheck)
{
    auto action = std::make_shared<ActionVisibleCheck>();
    action->obToAffect = objectToCheck;
    action->checkVisState = visibilityToCheck;
    return action;
}

void ActionVisibleCheck::Describe(TypeBuilder<ActionVisibleCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("parameterID", &ActionVisibleCheck::parameterID)
        .Field("constantID", &ActionVisibleCheck::constantID)
        .Field("obToAffect", &ActionVisibleCheck::obToAffect)
        .Field("checkVisState", &ActionVisibleCheck::checkVisState);
}
ENGINE_REGISTER(ActionVisibleCheck);

} // namespace Ovix
