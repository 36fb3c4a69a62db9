#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// "Visibility": shows or hides an object's renderer (or, without one, its canvas), and optionally those below it.
class ActionVisible : public Action
{
public:
    enum class VisState
    {
        Visible = 0,
        Invisible = 1,
    };

    int parameterID = -1;
    int constantID = 0;
    Ref<GameObject> obToAffect;
    bool affectChildren = false;
    VisState visState = VisState::Visible;
    Ref<GameObject> runtimeObToAffect;

    ActionVisible();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionVisible> CreateNew(Ref<GameObject> objectToAffect, VisState newVisiblityState,
                                                    bool affectChildren = false);

    static void Describe(TypeBuilder<ActionVisible>& type);
};

} // namespace Ovix
