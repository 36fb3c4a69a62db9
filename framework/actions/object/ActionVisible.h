#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Shows or hides an object: through its visibility limiter where it has one, else its renderer or its UI canvas.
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

    ActionVisible();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionVisible> CreateNew(Ref<GameObject> objectToAffect, VisState newVisibility,
                                                    bool affectChildren = false);

    static void Describe(TypeBuilder<ActionVisible>& type);

private:
    Ref<GameObject> runtimeObToAffect;
};

} // namespace Ovix
