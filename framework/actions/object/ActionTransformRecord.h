/*
 * Declares an action whose authored settings name an object and a variable, and whose runtime
 * fields hold what those settings resolve to. AssignValues fills the runtime fields, and Run then
 * uses them. Recorded is private because it reads the object without checking it, leaving that
 * check to Run.
 */
#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class LocalVariables;
// The implied int base lets this enum be held by value before its enumerators are known, which is
// also why variableLocation below starts from empty braces.
enum class VariableLocation;

/// "Record transform": copies an object's position, rotation or scale into a Vector3 variable.
class ActionTransformRecord : public Action
{
public:
    enum class TransformRecordType
    {
        Position = 0,
        Rotation = 1,
        Scale = 2,
    };
    enum class GlobalLocal
    {
        Global = 0,
        Local = 1,
    };

    bool isPlayer = false;
    int playerID = -1;
    Ref<GameObject> obToRead;
    int obToReadParameterID = -1;
    TransformRecordType transformRecordType = TransformRecordType::Position;
    GlobalLocal transformLocation = GlobalLocal::Global;
    VariableLocation variableLocation{};
    int variableID = 0;
    int variableParameterID = -1;
    Ref<Variables> variables;
    Ref<LocalVariables> localVariables;
    // Kept apart from obToRead so that a parameter or the player can supply the object without
    // overwriting the authored choice.
    Ref<GameObject> runtimeObToRead;
    std::shared_ptr<GVar> runtimeVariable;
    Ref<Variables> runtimeVariables;

    ActionTransformRecord();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionTransformRecord> CreateNew(Ref<GameObject> objectToRecord,
                                                            TransformRecordType recordType, bool inWorldSpace,
                                                            VariableLocation variableLocation, int variableID,
                                                            Ref<Variables> variables = {});

    static void Describe(TypeBuilder<ActionTransformRecord>& type);

private:
    Vector3 Recorded() const;
};

} // namespace Ovix
