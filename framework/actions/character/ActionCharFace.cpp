/*
 * Turns a character's body or head toward an object, either at once or over several calls.
 * AssignValues settles who turns and what is faced, and has to come before Run or Skip, which both
 * go through Turn. Turn chooses between TurnBody and TurnHead and reports whether anything was
 * started; Run uses that answer to decide whether to wait, then polls the character on later calls
 * while isRunning is set. The tilted flag carries news from TurnBody to the end of that wait.
 */
#include "framework/actions/character/ActionCharFace.h"

#include "framework/characters/Char.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

ActionCharFace::ActionCharFace()
    : Action(ActionCategory::Character, "Face object", "Turns a character's body or head to face an object.")
{}

void ActionCharFace::AssignValues(const ParameterList* parameters)
{
    runtimeCharToMove = AssignCharacter(parameters, isPlayer, playerID, playerParameterID, charToMoveParameterID,
                                        charToMoveID, charToMove);
    if (facePlayer)
    {
        // No player may be found, so the result is tested before its object is asked for. An empty
        // target is not an error here: Turn later sees it and returns false.
        const Ref<Player> player = AssignPlayer(facePlayerID, parameters, -1);
        runtimeFaceObject = player ? player->GetGameObject() : Ref<GameObject>{};
    }
    else
        runtimeFaceObject = AssignFile(parameters, faceObjectParameterID, faceObjectID, faceObject);
}

// A non-zero result asks for another call after that pause, and 0 ends the action. The first call
// starts the turn; later ones find isRunning set and only poll.
float ActionCharFace::Run()
{
    if (isRunning)
    {
        // The character is tested again on each poll, as it may have gone since the turn began.
        // isRunning must be dropped on this exit too, or the next run would poll instead of
        // starting a turn.
        if (!runtimeCharToMove)
        {
            isRunning = false;
            return 0;
        }
        // Body and head report their progress separately, so the poll has to ask about the part
        // that was turned.
        const bool turning =
            faceType == CharFaceType::Body ? runtimeCharToMove->IsTurning() : runtimeCharToMove->IsMovingHead();
        if (turning)
            return defaultPauseTime;
        if (tilted)
            if (const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput())
                input->ClearFreeAimInput();
        isRunning = false;
        return 0;
    }
    // False means nothing was started, so there is nothing to wait for, even with willWait set.
    if (!Turn(isInstant))
        return 0;
    // An instant turn wins over willWait: with both set, the action ends in this same call.
    if (!isInstant && willWait)
    {
        isRunning = true;
        return defaultPauseTime;
    }
    return 0;
}

void ActionCharFace::Skip()
{
    Turn(true);
}

bool ActionCharFace::Turn(bool instant)
{
    // Cleared first, so that a tilt from an earlier run cannot affect this one.
    tilted = false;
    if (!runtimeCharToMove)
        return false;
    // Comes before the check for an object because releasing the head needs none;
    // CreateNew_HeadStop leaves faceObject empty. With a body turn, stopLooking has no effect.
    if (faceType == CharFaceType::Head && stopLooking)
    {
        runtimeCharToMove->ClearHeadTurnTarget(instant, HeadFacing::Manual);
        return true;
    }
    if (!runtimeFaceObject)
        return false;
    if (faceType == CharFaceType::Body)
        TurnBody(instant);
    else
        TurnHead(instant);
    return true;
}

void ActionCharFace::TurnBody(bool instant)
{
    Char& character = *runtimeCharToMove;
    // A gradual turn ends the current path first, so that walking does not compete for the facing.
    // An instant turn leaves the path alone.
    if (!instant && character.GetPath())
        character.EndPath();

    const Ref<Hotspot> hotspot = runtimeFaceObject->GetComponent<Hotspot>();
    const Vector3 objectPosition = runtimeFaceObject->GetTransform()->Position();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // The cast gives an empty reference for a character that is not a Player, which rules out the
    // tilt below.
    const Ref<Player> player = runtimeCharToMove.As<Player>();
    if (lookUpDown && player && settings && settings->IsInFirstPerson())
    {
        // The tilt prefers the hotspot's centre point, while the body's look vector further down
        // is measured to the object's own position.
        const Vector3 tiltTarget = hotspot && hotspot->centrePoint ? hotspot->centrePoint->Position() : objectPosition;
        player->SetTilt(tiltTarget, instant);
        tilted = true;
    }

    const Vector3 position = character.GetTransform()->Position();
    // The vector runs from character to object: from (1, 0, 2) to (4, 0, 6) it is (3, 0, 4).
    // Copying the object's rotation replaces it and takes precedence over the screen-space case.
    Vector3 lookVector = objectPosition - position;
    if (copyRotation)
        lookVector = runtimeFaceObject->GetTransform()->Forward();
    else if (SceneSettings::ActInScreenSpace())
    {
        const Vector2 screen = AdvGame::GetScreenDirection(position, objectPosition);
        // The screen's vertical axis becomes depth and height stays 0, so a screen direction of
        // (0.6, 0.8) turns into (0.6, 0, 0.8).
        lookVector = Vector3(screen.x, 0, screen.y);
    }
    character.SetLookDirection(lookVector, instant);
}

void ActionCharFace::TurnHead(bool instant)
{
    Ref<Transform> target = runtimeFaceObject->GetTransform();
    Vector3 offset{};
    // With lookAtHead set, a faced character never reaches the hotspot branch. If its neck bone is
    // undefined, a message is logged and the head still turns, toward the object's own transform.
    if (const Ref<Char> faced = runtimeFaceObject->GetComponent<Char>(); faced && lookAtHead)
    {
        if (faced->neckBone)
            target = faced->neckBone;
        else
            Log("Cannot look at " + faced->GetName() + "'s head as their 'Neck bone' has not been defined.", faced);
    }
    else if (const Ref<Hotspot> hotspot = runtimeFaceObject->GetComponent<Hotspot>())
    {
        // A centre point replaces the target and keeps the offset at zero; otherwise the object's
        // transform stays the target and the icon position supplies the offset.
        if (hotspot->centrePoint)
            target = hotspot->centrePoint;
        else
            offset = hotspot->GetIconPosition(true);
    }
    // Uses the same HeadFacing::Manual kind that Turn passes when clearing, so a later stop refers
    // to the target set here.
    runtimeCharToMove->SetHeadTurnTarget(target, offset, instant, HeadFacing::Manual);
}

// Leaves faceType alone, since Body is already its default; the head factories have to set it.
std::shared_ptr<ActionCharFace> ActionCharFace::CreateNew_BodyFace(Ref<Char> characterToTurn,
                                                                   Ref<GameObject> objectToFace, bool useObjectRotation,
                                                                   bool isInstant, bool waitUntilFinish)
{
    auto action = std::make_shared<ActionCharFace>();
    action->charToMove = characterToTurn;
    action->faceObject = objectToFace;
    action->copyRotation = useObjectRotation;
    action->isInstant = isInstant;
    action->willWait = waitUntilFinish;
    return action;
}

std::shared_ptr<ActionCharFace> ActionCharFace::CreateNew_HeadTurn(Ref<Char> characterToTurn,
                                                                   Ref<GameObject> objectToFace,
                                                                   bool faceHeadIfCharacter, bool isInstant,
                                                                   bool waitUntilFinish)
{
    auto action = std::make_shared<ActionCharFace>();
    action->faceType = CharFaceType::Head;
    action->charToMove = characterToTurn;
    action->faceObject = objectToFace;
    action->lookAtHead = faceHeadIfCharacter;
    action->isInstant = isInstant;
    action->willWait = waitUntilFinish;
    return action;
}

// Takes no wait option and leaves willWait as the base class set it.
std::shared_ptr<ActionCharFace> ActionCharFace::CreateNew_HeadStop(Ref<Char> characterToTurn, bool isInstant)
{
    auto action = std::make_shared<ActionCharFace>();
    action->faceType = CharFaceType::Head;
    action->charToMove = characterToTurn;
    action->stopLooking = true;
    action->isInstant = isInstant;
    return action;
}

// The run-state flag tilted is left out, as Turn resets it at the start of each turn.
void ActionCharFace::Describe(TypeBuilder<ActionCharFace>& type)
{
    type.Base<Action>()
        .Field("charToMoveParameterID", &ActionCharFace::charToMoveParameterID)
        .Field("faceObjectParameterID", &ActionCharFace::faceObjectParameterID)
        .Field("charToMoveID", &ActionCharFace::charToMoveID)
        .Field("faceObjectID", &ActionCharFace::faceObjectID)
        .Field("isInstant", &ActionCharFace::isInstant)
        .Field("charToMove", &ActionCharFace::charToMove)
        .Field("runtimeCharToMove", &ActionCharFace::runtimeCharToMove)
        .Field("faceObject", &ActionCharFace::faceObject)
        .Field("runtimeFaceObject", &ActionCharFace::runtimeFaceObject)
        .Field("copyRotation", &ActionCharFace::copyRotation)
        .Field("facePlayer", &ActionCharFace::facePlayer)
        .Field("facePlayerID", &ActionCharFace::facePlayerID)
        .Field("faceType", &ActionCharFace::faceType)
        .Field("isPlayer", &ActionCharFace::isPlayer)
        .Field("playerID", &ActionCharFace::playerID)
        .Field("playerParameterID", &ActionCharFace::playerParameterID)
        .Field("lookUpDown", &ActionCharFace::lookUpDown)
        .Field("stopLooking", &ActionCharFace::stopLooking)
        .Field("lookAtHead", &ActionCharFace::lookAtHead);
}
ENGINE_REGISTER(ActionCharFace);

} // namespace Ovix
