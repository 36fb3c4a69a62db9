#pragma once

#include "framework/actions/object/ActionRelativePlacement.h"

namespace Ovix
{

class ActionParameter;

/// "Add or remove": creates an object from a template, removes one so that the scene remembers it gone, or swaps
/// one for another in its place.
class ActionInstantiate : public ActionRelativePlacement
{
public:
    enum class InvAction
    {
        Add = 0,
        Remove = 1,
        Replace = 2,
    };

    Ref<GameObject> gameObject;
    int parameterID = -1;
    int constantID = 0;
    Ref<GameObject> replaceGameObject;
    int replaceParameterID = -1;
    int replaceConstantID = 0;
    InvAction invAction = InvAction::Add;
    Ref<GameObject> _gameObject;
    int spawnedObjectParameterID = -1;

    ActionInstantiate();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionInstantiate> CreateNew_Add(Ref<GameObject> prefabToAdd);
    static std::shared_ptr<ActionInstantiate> CreateNew_Remove(Ref<GameObject> objectToRemove);
    static std::shared_ptr<ActionInstantiate> CreateNew_Replace(Ref<GameObject> prefabToAdd,
                                                                Ref<GameObject> objectToRemove);

    static void Describe(TypeBuilder<ActionInstantiate>& type);

private:
    /// The object itself when it lives in a scene, else the scene's copy of the template, found by its constant ID.
    static Ref<GameObject> SceneInstance(Ref<GameObject> object, bool warn);
    Ref<GameObject> AssignTemplate(const ParameterList* parameters) const;
    Ref<GameObject> Add();
    Ref<GameObject> Spawn(const Engine::Placement& placement) const;

    Ref<GameObject> runtimeReplaceGameObject;
    std::shared_ptr<ActionParameter> spawnedObjectParameter;
};

} // namespace Ovix
