/*
 * Holds the settings of a change of parent beside the references resolved from them, so that the
 * resolving can be repeated with other parameters without altering the settings.
 */
#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// "Set parent": puts an object (or the player) under another, optionally at a local pose, or takes it out.
class ActionParent : public Action
{
public:
    enum class ParentAction
    {
        SetParent = 0,
        ClearParent = 1,
    };

    int parentTransformID = 0;
    int parentTransformParameterID = -1;
    int obToAffectID = 0;
    int obToAffectParameterID = -1;
    ParentAction parentAction = ParentAction::SetParent;
    Ref<Transform> parentTransform;
    Ref<GameObject> obToAffect;
    // When true, obToAffect and its two IDs are ignored in favour of the player fields.
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    bool setPosition = false;
    // Local to the new parent, and ignored unless setPosition is true.
    Vector3 newPosition{};
    bool setRotation = false;
    Vector3 newRotation{};
    Ref<Transform> runtimeParentTransform;
    Ref<GameObject> runtimeObToAffect;

    ActionParent();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionParent> CreateNew_SetParent(Ref<GameObject> objectToParent, Ref<Transform> newParent);
    static std::shared_ptr<ActionParent> CreateNew_ClearParent(Ref<GameObject> objectToClear);

    static void Describe(TypeBuilder<ActionParent>& type);
};

} // namespace Ovix
