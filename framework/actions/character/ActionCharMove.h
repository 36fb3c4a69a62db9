#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Char;
class Paths;

/// What "Move along path" asks of its character.
enum class MovePathMethod
{
    MoveOnNewPath = 0,
    StopMoving = 1,
    ResumeLastSetPath = 2,
};

/// "Move along path": sends a character along a node path of the scene, stops it, or resumes its last path.
class ActionCharMove : public Action
{
public:
    MovePathMethod movePathMethod = MovePathMethod::MoveOnNewPath;
    int charToMoveParameterID = -1;
    int movePathParameterID = -1;
    int charToMoveID = 0;
    int movePathID = 0;
    bool stopInstantly = false;
    Ref<Paths> movePath;
    Ref<Paths> runtimeMovePath;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    Ref<Char> charToMove;
    bool doTeleport = false;
    /// On a random path, start from a random node.
    bool startRandom = false;
    Ref<Char> runtimeChar;

    ActionCharMove();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionCharMove> CreateNew_NewPath(Ref<Char> characterToMove, Ref<Paths> pathToFollow,
                                                             bool teleportToStart = false);
    static std::shared_ptr<ActionCharMove> CreateNew_ResumeLastPath(Ref<Char> characterToMove);
    static std::shared_ptr<ActionCharMove> CreateNew_StopMoving(Ref<Char> characterToStop, bool stopInstantly = false);

    static void Describe(TypeBuilder<ActionCharMove>& type);

private:
    /// The path's object carries a character, which cannot be followed.
    bool PathOnCharacter() const;
    /// -1 for no chosen start node.
    int ChooseStartNode() const;
    void PrepareCharacter(int startNode) const;
    void StopMoving() const;
};

} // namespace Ovix
