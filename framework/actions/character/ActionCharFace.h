#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Char;

/// Which part of a character turns to face something.
enum class CharFaceType
{
    Body = 0,
    Head = 1,
};

/// "Face object": turns a character's body, or its head, toward an object, or takes the head's target away.
class ActionCharFace : public Action
{
public:
    int charToMoveParameterID = -1;
    int faceObjectParameterID = -1;
    int charToMoveID = 0;
    int faceObjectID = 0;
    bool isInstant = false;
    Ref<Char> charToMove;
    Ref<Char> runtimeCharToMove;
    Ref<GameObject> faceObject;
    Ref<GameObject> runtimeFaceObject;
    /// Turn to the object's own forward direction rather than toward it.
    bool copyRotation = false;
    bool facePlayer = false;
    int facePlayerID = -1;
    CharFaceType faceType = CharFaceType::Body;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    /// A first-person player also tilts toward the object.
    bool lookUpDown = false;
    bool stopLooking = false;
    /// Look at a character's head, by its neck bone.
    bool lookAtHead = false;

    ActionCharFace();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionCharFace> CreateNew_BodyFace(Ref<Char> characterToTurn, Ref<GameObject> objectToFace,
                                                              bool useObjectRotation = false, bool isInstant = false,
                                                              bool waitUntilFinish = false);
    static std::shared_ptr<ActionCharFace> CreateNew_HeadTurn(Ref<Char> characterToTurn, Ref<GameObject> objectToFace,
                                                              bool faceHeadIfCharacter = true, bool isInstant = false,
                                                              bool waitUntilFinish = false);
    static std::shared_ptr<ActionCharFace> CreateNew_HeadStop(Ref<Char> characterToTurn, bool isInstant = false);

    static void Describe(TypeBuilder<ActionCharFace>& type);

private:
    /// Starts the turn; whether there was anything to turn to.
    bool Turn(bool instant);
    void TurnBody(bool instant);
    void TurnHead(bool instant);
    /// The first-person player tilted toward the object, so its free aim is cleared once the turn ends.
    bool tilted = false;
};

} // namespace Ovix
