/*
 * Declares an action whose target can be given directly or found through a player. The public
 * fields hold what was authored, while the private reference holds the target that AssignValues
 * chose from them. Run and Skip both reach that target through Apply.
 */
#pragma once

#include "framework/actionlists/Action.h"
#include "framework/moveables/Moveable.h"

namespace Ovix
{

class Shapeable;

/// "Blend shape": sets the active key of one of a Shapeable's groups, or turns all of the group's keys off, over
/// time.
class ActionBlendShape : public Action
{
public:
    int parameterID = -1;
    int constantID = 0;
    Ref<Shapeable> shapeObject;
    int shapeGroupID = 0;
    int shapeKeyID = 0;
    float shapeValue = 0;
    // Chooses the source of the target: when true, playerID and playerParameterID are used, and
    // parameterID, constantID and shapeObject are ignored.
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    bool disableAllKeys = false;
    float fadeTime = 0;
    MoveMethod moveMethod = MoveMethod::Smooth;
    // Used only while moveMethod is CustomCurve.
    AnimationCurve timeCurve;

    ActionBlendShape();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// Applies the shape at once.
    void Skip() override;

    static std::shared_ptr<ActionBlendShape> CreateNew_SetActiveKey(Ref<Shapeable> shapeable, int groupID, int keyID,
                                                                    float newKeyValue, float transitionTime = 0,
                                                                    MoveMethod moveMethod = MoveMethod::Smooth,
                                                                    const AnimationCurve& timeCurve = {});
    static std::shared_ptr<ActionBlendShape> CreateNew_DisableAllKeys(Ref<Shapeable> shapeable, int groupID,
                                                                      float transitionTime = 0,
                                                                      MoveMethod moveMethod = MoveMethod::Smooth,
                                                                      const AnimationCurve& timeCurve = {});

    static void Describe(TypeBuilder<ActionBlendShape>& type);

private:
    void Apply(float time);

    // Empty until AssignValues finds a target, and empty again if a later call finds none.
    Ref<Shapeable> runtimeShapeObject;
};

} // namespace Ovix
