/*
 * Declares an action that keeps authored choices and runtime counterparts in separate fields, for
 * example marker beside runtimeMarker. Run and Skip both override the base action, and the target
 * of a By move is carried between calls in nonSkipTargetVector until ResetSkip empties it.
 */
#pragma once

#include "framework/actionlists/Action.h"
#include "framework/moveables/Moveable.h"

#include <optional>

namespace Ovix
{

class LocalVariables;
class Marker;
// Without a stated base, a scoped enum has int underneath, so this declaration is enough to store
// one by value below. The full definition has to keep that base.
enum class VariableLocation;

/// "Transform": moves, turns or scales an object with a Moveable to a value or by an amount, or copies a marker's
/// pose, over time.
class ActionTransform : public Action
{
public:
    enum class SetVectorMethod
    {
        EnteredHere = 0,
        FromVector3Variable = 1,
    };
    // In a move from x = 2 with a vector of 3, To ends at 3 and By ends at 5. Working By out again
    // from 5 would give 8, hence the stored target.
    enum class ToBy
    {
        To = 0,
        By = 1,
    };

    bool isPlayer = false;
    int playerID = -1;
    int markerParameterID = -1;
    int markerID = 0;
    Ref<Marker> marker;
    Ref<Marker> runtimeMarker;
    bool doEulerRotation = false;
    bool clearExisting = true;
    bool inWorldSpace = false;
    AnimationCurve timeCurve;
    int parameterID = -1;
    int constantID = 0;
    Ref<Moveable> linkedProp;
    Ref<Moveable> runtimeLinkedProp;
    SetVectorMethod setVectorMethod = SetVectorMethod::EnteredHere;
    int newVectorParameterID = -1;
    Vector3 newVector{};
    int vectorVarParameterID = -1;
    int vectorVarID = 0;
    VariableLocation variableLocation{};
    float transitionTime = 0;
    int transitionTimeParameterID = -1;
    TransformType transformType = TransformType::Translate;
    MoveMethod moveMethod = MoveMethod::Linear;
    ToBy toBy = ToBy::To;
    /// The target of a By move once worked out, so that skipping it later does not add the amount again.
    std::optional<Vector3> nonSkipTargetVector;
    Ref<Variables> variables;
    int variablesConstantID = 0;
    Ref<LocalVariables> localVariables;
    std::shared_ptr<GVar> runtimeVariable;

    ActionTransform();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void ResetSkip() override { nonSkipTargetVector.reset(); }

    // These defaults differ from the field initialisers: a directly built action starts with
    // inWorldSpace false, a time of 0 and Linear.
    static std::shared_ptr<ActionTransform> CreateNew(Ref<Moveable> objectToMove, Ref<Marker> markerToMoveTo,
                                                      bool inWorldSpace = true, float transitionTime = 1,
                                                      MoveMethod moveMethod = MoveMethod::Smooth,
                                                      const AnimationCurve& timeCurve = {},
                                                      bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionTransform>& type);

private:
    void RunToTime(float time, bool isSkipping);
    Vector3 TargetVector(bool isSkipping);
    // Being const, this cannot store its result in nonSkipTargetVector, whereas TargetVector can.
    Vector3 RelativeTarget(Vector3 amount) const;
};

} // namespace Ovix
