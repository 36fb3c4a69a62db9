#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Engine
{
class Renderer;
}

namespace Ovix
{

/// "Check visibility": whether an object's renderer is shown in the scene, or seen by a camera.
class ActionVisibleCheck : public ActionCheck
{
public:
    enum class CheckVisState
    {
        InScene = 0,
        InCamera = 1,
    };

    int parameterID = -1;
    int constantID = 0;
    Ref<GameObject> obToAffect;
    CheckVisState checkVisState = CheckVisState::InScene;

    ActionVisibleCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionVisibleCheck> CreateNew(Ref<GameObject> objectToCheck,
                                                         CheckVisState visibilityToCheck);

    static void Describe(TypeBuilder<ActionVisibleCheck>& type);

private:
    static bool IsSeenByACamera(Engine::Renderer& renderer);

    Ref<GameObject> runtimeObToAffect;
};

} // namespace Ovix
