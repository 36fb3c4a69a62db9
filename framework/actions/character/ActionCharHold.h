#pragma once

#include "engine/core/AnimationCurve.h"
#include "framework/actionlists/Action.h"
#include "framework/characters/Hand.h"

namespace Ovix
{

class Char;

/// How a character holds an object.
enum class CharHoldMethod
{
    ParentObjectToHand = 0,
    MoveHandWithIK = 1,
};

/// What a hand's inverse kinematics does with the object.
enum class IKHoldMethod
{
    SetTarget = 0,
    Release = 1,
    ReleaseInstantly = 2,
};

/// "Hold object": puts an object in a character's hand, or reaches for it, or lets it go, by hand IK.
class ActionCharHold : public Action
{
public:
    int objectToHoldParameterID = -1;
    int _charID = 0;
    int objectToHoldID = 0;
    Ref<GameObject> objectToHold;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    Ref<Char> _char;
    Ref<Char> runtimeChar;
    /// Degrees, in the hand's space.
    Vector3 localEulerAngles{0, 0, 0};
    int localEulerAnglesParameterID = -1;
    /// The copy made of a template that was named, which is then the object held.
    Ref<GameObject> loadedObject;
    Engine::AnimationCurve ikTransitionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    CharHoldMethod charHoldMethod = CharHoldMethod::ParentObjectToHand;
    IKHoldMethod ikHoldMethod = IKHoldMethod::SetTarget;
    Hand hand = Hand::Left;

    ActionCharHold();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionCharHold> CreateNew(Ref<Char> characterToUpdate, Ref<GameObject> objectToHold,
                                                     Hand handToUse, Vector3 localEulerAngles = {0, 0, 0});

    static void Describe(TypeBuilder<ActionCharHold>& type);

private:
    void Hold(bool isInstant);
    /// The object after parameters, before a template is copied.
    Ref<GameObject> runtimeObject;
};

} // namespace Ovix
