#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/AdvGame.h"

namespace Ovix
{

class Char;

/// What a facing direction is measured from.
enum class RelativeTo
{
    Camera = 0,
    Character = 1,
};

/// "Face direction": turns a character to one of eight directions of the screen, or of its own.
class ActionCharFaceDirection : public Action
{
public:
    int charToMoveParameterID = -1;
    int charToMoveID = 0;
    bool isInstant = false;
    CharDirection direction = CharDirection::Up;
    int directionParameterID = -1;
    Ref<Char> charToMove;
    Ref<Char> runtimeCharToMove;
    bool isPlayer = false;
    int playerID = -1;
    RelativeTo relativeTo = RelativeTo::Camera;

    ActionCharFaceDirection();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionCharFaceDirection> CreateNew(Ref<Char> characterToTurn, CharDirection directionToFace,
                                                              RelativeTo relativeTo = RelativeTo::Camera,
                                                              bool isInstant = false, bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionCharFaceDirection>& type);

private:
    void Turn(bool instant) const;
    /// After parameters.
    CharDirection runtimeDirection = CharDirection::Up;
};

} // namespace Ovix
