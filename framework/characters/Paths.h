#pragma once

#include "framework/core/Vocabulary.h"

#include <span>
#include <vector>

namespace Ovix
{

enum class ActionListSource;
class ActionListAsset;
class Cutscene;

/// How a walker goes on from the node it reached.
enum class Ovix_PathType
{
    Loop = 0,
    PingPong = 1,
    ForwardOnly = 2,
    IsRandom = 3,
    ReverseOnly = 4,
};

enum class PathSpeed
{
    Walk = 0,
    Run = 1,
};

/// An action list run when a walker reaches a node.
struct NodeCommand
{
    Ref<Cutscene> cutscene;
    Ref<ActionListAsset> actionListAsset;
    /// The list parameter, by its place in the list, that is given the path's walker; -1 for none.
    int parameterID = -1;
    /// The walker waits at the node until the list ends; the character itself runs such a list.
    bool pausesCharacter = true;

    /// Hands `gameObject` to the list's parameter and, unless the command pauses the walker, runs the list.
    void SetParameter(ActionListSource source, Ref<GameObject> gameObject) const;

    static void Describe(TypeBuilder<NodeCommand>& type);
};

/// A chain of nodes that a character walks along: a patrol or walk authored in the scene, or a character's own path,
/// rebuilt from each list of points that the navigation answers. Node 0 is the path object's own position.
class Paths : public Component
{
public:
    /// In world space, in walking order.
    std::vector<Vector3> nodes;
    /// Entry i belongs to node i.
    std::vector<NodeCommand> nodeCommands;
    /// InScene (0) by default: the commands run scene lists rather than list assets.
    ActionListSource commandSource{};
    Ovix_PathType pathType = Ovix_PathType::ForwardOnly;
    PathSpeed pathSpeed = PathSpeed::Walk;
    /// The walker starts at node 0 at once.
    bool teleportToStart = false;
    /// The walker follows the nodes' heights.
    bool affectY = false;
    /// Seconds of waiting at each node.
    float nodePause = 0;

    void Awake() override;

    /// The node after `currentNode`, coming from `prevNode`; -1 when the walker stops where it is.
    int GetNextNode(int currentNode, int prevNode, bool playerControlled) const;
    bool WillStopAtNextNode(int currentNode) const;
    /// Makes this a forward walk from the path object through the points, with no pauses or commands.
    void BuildNavPath(std::span<const Vector3> pointData);
    /// The points with more between them, evenly spaced, so that no gap is longer than `maxNodeDistance`.
    static std::vector<Vector3> SetMaxDistances(std::span<const Vector3> pointArray, float maxNodeDistance);
    /// A walk from `startPosition` back to the path object, along the navigation's path between them.
    void RecalculateToCenter(Vector3 startPosition, float maxNodeDistance);
    float GetLengthToNode(int n) const;
    float GetLengthBetweenNodes(int a, int b) const;
    float GetTotalLength() const;
    /// The last node; the path object's position when there are none.
    Vector3 Destination() const;
    /// The command of node i, or null when it has none.
    const NodeCommand* GetCommand(int i) const;

    static void Describe(TypeBuilder<Paths>& type);
};

} // namespace Ovix
