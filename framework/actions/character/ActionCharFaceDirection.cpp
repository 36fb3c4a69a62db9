/*
 * Turns a character to one of a fixed set of directions, measured from the camera or from the
 * character itself. AssignValues resolves the character and the direction, and Run or Skip then
 * hands both to Turn, which converts the direction into a look vector. When asked to wait, Run
 * keeps isRunning set and polls until the character stops turning.
 */
#include "framework/actions/character/ActionCharFaceDirection.h"

#include "framework/characters/Char.h"

namespace Ovix
{

namespace
{

// The upper bound for direction numbers arriving as integers, so 0 to 7 are accepted. It has to
// change together with CharDirection, or the cast in AssignValues would refuse valid values or let
// undefined ones through.
constexpr int directionCount = 8;

} // namespace

ActionCharFaceDirection::ActionCharFaceDirection()
    : Action(ActionCategory::Character, "Face direction", "Turns a character to face a direction.")
{}

void ActionCharFaceDirection::AssignValues(const ParameterList* parameters)
{
    runtimeCharToMove =
        AssignCharacter(parameters, isPlayer, playerID, -1, charToMoveParameterID, charToMoveID, charToMove);
    // The authored direction goes in as the value to fall back on. A parameter holding 8 fails the
    // range check, is reported, and the authored direction is used.
    const int value = AssignInteger(parameters, directionParameterID, static_cast<int>(direction));
    if (value < 0 || value >= directionCount)
    {
        LogWarning("No direction numbered " + std::to_string(value) + "; the character faces " +
                   std::string(Engine::EnumName(direction)) + ".");
        runtimeDirection = direction;
        return;
    }
    runtimeDirection = static_cast<CharDirection>(value);
}

// Requires a character, which both callers check beforehand. Being const, it changes only the
// character and none of the action's own fields.
void ActionCharFaceDirection::Turn(bool instant) const
{
    if (!instant && runtimeCharToMove->GetPath())
        runtimeCharToMove->EndPath();
    // An empty reference stands for the camera case; the character is passed only when the
    // direction is relative to it.
    const Vector3 lookVector = AdvGame::GetCharLookVector(
        runtimeDirection, relativeTo == RelativeTo::Character ? runtimeCharToMove : Ref<Char>{});
    runtimeCharToMove->SetLookDirection(lookVector, instant);
}

float ActionCharFaceDirection::Run()
{
    if (isRunning)
    {
        // A character that has gone counts as finished, so the wait cannot go on without one.
        if (runtimeCharToMove && runtimeCharToMove->IsTurning())
            return defaultPauseTime;
        isRunning = false;
        return 0;
    }
    if (!runtimeCharToMove)
        return 0;
    Turn(isInstant);
    if (!isInstant && willWait)
    {
        isRunning = true;
        return defaultPauseTime;
    }
    return 0;
}

void ActionCharFaceDirection::Skip()
{
    // Skipping jumps straight to the final facing, whatever isInstant says.
    if (runtimeCharToMove)
        Turn(true);
}

std::shared_ptr<ActionCharFaceDirection> ActionCharFaceDirection::CreateNew(Ref<Char> characterToTurn,
                                                                            CharDirection directionToFace,
                                                                            RelativeTo relativeTo, bool isInstant,
                                                                            bool waitUntilFinish)
{
    auto action = std::make_shared<ActionCharFaceDirection>();
    action->charToMove = characterToTurn;
    action->direction = directionToFace;
    action->relativeTo = relativeTo;
    action->isInstant = isInstant;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionCharFaceDirection::Describe(TypeBuilder<ActionCharFaceDirection>& type)
{
    type.Base<Action>()
        .Field("charToMoveParameterID", &ActionCharFaceDirection::charToMoveParameterID)
        .Field("charToMoveID", &ActionCharFaceDirection::charToMoveID)
        .Field("isInstant", &ActionCharFaceDirection::isInstant)
        .Field("direction", &ActionCharFaceDirection::direction)
        .Field("directionParameterID", &ActionCharFaceDirection::directionParameterID)
        .Field("charToMove", &ActionCharFaceDirection::charToMove)
        .Field("runtimeCharToMove", &ActionCharFaceDirection::runtimeCharToMove)
        .Field("isPlayer", &ActionCharFaceDirection::isPlayer)
        .Field("playerID", &ActionCharFaceDirection::playerID)
        .Field("relativeTo", &ActionCharFaceDirection::relativeTo);
}
ENGINE_REGISTER(ActionCharFaceDirection);

} // namespace Ovix
