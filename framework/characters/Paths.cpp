/*
 * Stores a walk as a list of nodes, answers which node comes next and how long stretches are, and
 * starts the commands attached to nodes. The walker keeps its own place: GetNextNode works from
 * the current and previous indices passed in, and -1 means stop. For navigation,
 * RecalculateToCenter asks the engine for points, spaces them with SetMaxDistances and stores them
 * through BuildNavPath. Awake and BuildNavPath both keep node 0 at the object's own position.
 */
#include "framework/characters/Paths.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/characters/NavigationEngine.h"
#include "framework/characters/NavigationManager.h"
#include "framework/core/AdvGame.h"
#include "framework/core/ConstantID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace Ovix
{

namespace
{

/// Nearer than this, the first point of a navigation path is the path object's own position.
constexpr float samePosition = 0.001f;

} // namespace

// The source decides which of the two lists is used; if that one is unset, nothing happens. The
// parameter is filled before the list starts, so that the run sees the new walker.
void NodeCommand::SetParameter(ActionListSource source, Ref<GameObject> gameObject) const
{
    if (source == ActionListSource::InScene && cutscene)
    {
        const ParameterList& parameters = cutscene->parameters;
        // An index out of range, such as the default -1, or an empty slot skips the value but not
        // the run below.
        if (parameterID >= 0 && parameterID < int(parameters.size()) && parameters[std::size_t(parameterID)])
            parameters[std::size_t(parameterID)]->SetValue(gameObject);
        if (!pausesCharacter)
            cutscene->Interact();
    }
    else if (source == ActionListSource::AssetFile && actionListAsset)
    {
        // The run-time parameters, which the asset's next run takes.
        const std::shared_ptr<ParameterList> runtime = actionListAsset->GetParameters();
        const ParameterList& parameters = runtime ? *runtime : actionListAsset->DefaultParameters();
        if (parameterID >= 0 && parameterID < int(parameters.size()) && parameters[std::size_t(parameterID)])
        {
            // A list asset is given the walker's ConstantID number instead of the object. Without
            // that component the parameter keeps its earlier value, and the list may still run.
            const Ref<ConstantID> constantID = gameObject ? gameObject->GetComponent<ConstantID>() : Ref<ConstantID>();
            if (constantID)
                parameters[std::size_t(parameterID)]->SetValue(constantID->GetConstantID());
            else
                OvixDebug::LogWarning((gameObject ? gameObject->Name() : std::string("(none)")) +
                                          " requires a ConstantID script component!",
                                      gameObject);
        }
        if (!pausesCharacter)
            AdvGame::RunActionListAsset(actionListAsset);
    }
}

void NodeCommand::Describe(TypeBuilder<NodeCommand>& type)
{
    type.Field("cutscene", &NodeCommand::cutscene)
        .Field("actionListAsset", &NodeCommand::actionListAsset)
        .Field("parameterID", &NodeCommand::parameterID)
        .Field("pausesCharacter", &NodeCommand::pausesCharacter);
}

void Paths::Awake()
{
    if (nodePause < 0)
        nodePause = 0;
    const Vector3 own = GetTransform()->Position();
    if (nodes.empty())
        nodes.push_back(own);
    else
        nodes[0] = own;
}

int Paths::GetNextNode(int currentNode, int prevNode, bool playerControlled) const
{
    const int count = int(nodes.size());
    // Besides meaning there is nowhere to go, this protects the random case below, whose loop
    // could never end with a single node.
    if (count <= 1)
        return -1;
    const int last = count - 1;

    if (playerControlled)
    {
        if (currentNode == 0)
            return 1;
        return currentNode < last ? currentNode + 1 : -1;
    }

    switch (pathType)
    {
    case Ovix_PathType::Loop: return currentNode < last ? currentNode + 1 : 0;
    case Ovix_PathType::PingPong:
        // The previous index tells the direction. With nodes 0 to 3, reaching 2 from 3 gives 1,
        // reaching 0 from 1 gives 1 again, and reaching 3 from 2 turns back to 2.
        if (prevNode > currentNode)
            return currentNode > 0 ? currentNode - 1 : 1;
        return currentNode < last ? currentNode + 1 : currentNode - 1;
    case Ovix_PathType::ForwardOnly: return currentNode < last ? currentNode + 1 : -1;
    case Ovix_PathType::IsRandom:
    {
        int next = currentNode;
        while (next == currentNode)
            next = Engine::Random::Range(0, count);
        return next;
    }
    case Ovix_PathType::ReverseOnly: return currentNode > 0 ? currentNode - 1 : -1;
    }
    return -1;
}

bool Paths::WillStopAtNextNode(int currentNode) const
{
    // The previous node is taken to be the one before, which matters just for PingPong, and that
    // never stops once there are two nodes. So this is true at the last node of ForwardOnly, at
    // node 0 of ReverseOnly, and on a path of one node or none.
    return GetNextNode(currentNode, currentNode - 1, false) == -1;
}

void Paths::BuildNavPath(std::span<const Vector3> pointData)
{
    // An empty answer leaves the old nodes, type, pause and commands untouched.
    if (pointData.empty())
        return;
    pathType = Ovix_PathType::ForwardOnly;
    nodePause = 0;

    const Vector3 own = GetTransform()->Position();
    // In 2D the depth is ignored, so a first point at the same x and y but another z still counts
    // as the object's own position.
    const bool flat = SceneSettings::IsEngine2D();
    const Vector3 first = pointData.front();
    const float gap = flat ? Math::Distance(Vector2(first), Vector2(own)) : Math::Distance(first, own);

    // The points are read after this, so pointData must not be a view of this path's own nodes.
    nodes.clear();
    nodes.push_back(own);
    // A first point on top of the object is skipped, or the walk would begin with a leg of no
    // length. From (0,0,0), the points (0,0,0) and (2,0,0) give two nodes, not three.
    nodes.insert(nodes.end(), pointData.begin() + (gap < samePosition ? 1 : 0), pointData.end());
    // Commands belong to nodes by index and would otherwise fire at unrelated new nodes.
    nodeCommands.clear();
}

std::vector<Vector3> Paths::SetMaxDistances(std::span<const Vector3> pointArray, float maxNodeDistance)
{
    // A limit of zero or less means no limit, and returning here also avoids dividing by it.
    if (maxNodeDistance <= 0 || pointArray.size() <= 1)
        return {pointArray.begin(), pointArray.end()};

    std::vector<Vector3> spaced;
    spaced.push_back(pointArray.front());
    for (std::size_t i = 1; i < pointArray.size(); ++i)
    {
        const Vector3 from = pointArray[i - 1];
        const Vector3 to = pointArray[i];
        // A gap of 5 with a limit of 2 gets 2 extra points, at 1/3 and 2/3, leaving gaps of about
        // 1.67. An exact multiple is split once more than needed: 4 with a limit of 2 becomes
        // three gaps of 1.33.
        const int extra = int(std::floor(Math::Distance(from, to) / maxNodeDistance));
        for (int k = 1; k <= extra; ++k)
            spaced.push_back(Math::LerpUnclamped(from, to, float(k) / float(extra + 1)));
        spaced.push_back(to);
    }
    return spaced;
}

void Paths::RecalculateToCenter(Vector3 startPosition, float maxNodeDistance)
{
    if (SceneSettings::ActInScreenSpace())
        startPosition = AdvGame::GetScreenNavMesh(startPosition);
    const Vector3 own = GetTransform()->Position();
    std::vector<Vector3> points;
    const Ref<NavigationManager> navigationManager = VaraZirizev::GetNavigationManager();
    // The search runs outwards from the object, so that node 0 is its own position; without an
    // engine the walk is a straight line.
    if (navigationManager && navigationManager->navigationEngine)
        points = navigationManager->navigationEngine->GetPointsArray(own, startPosition, Ref<Char>());
    else
        points = {startPosition};

    const std::vector<Vector3> spaced = SetMaxDistances(points, maxNodeDistance);
    BuildNavPath(spaced);
    // This must follow BuildNavPath, which sets ForwardOnly. The nodes run outwards and are walked
    // from the last back to 0.
    pathType = Ovix_PathType::ReverseOnly;
}

float Paths::GetLengthBetweenNodes(int a, int b) const
{
    float length = 0;
    // A negative start counts as 0 and an end past the last node stops there; a start at or beyond
    // the end gives 0. With nodes at x = 0, 3 and 7, the length from 0 to 2 is 3 + 4 = 7.
    for (int i = std::max(a, 0); i < b && i + 1 < int(nodes.size()); ++i)
        length += Math::Distance(nodes[std::size_t(i)], nodes[std::size_t(i) + 1]);
    return length;
}

float Paths::GetLengthToNode(int n) const
{
    return GetLengthBetweenNodes(0, n);
}

float Paths::GetTotalLength() const
{
    return GetLengthBetweenNodes(0, int(nodes.size()) - 1);
}

Vector3 Paths::Destination() const
{
    return nodes.empty() ? GetTransform()->Position() : nodes.back();
}

const NodeCommand* Paths::GetCommand(int i) const
{
    if (i < 0 || i >= int(nodeCommands.size()))
        return nullptr;
    return &nodeCommands[std::size_t(i)];
}

void Paths::Describe(TypeBuilder<Paths>& type)
{
    type.Field("nodes", &Paths::nodes)
        .Field("nodeCommands", &Paths::nodeCommands)
        .Field("commandSource", &Paths::commandSource)
        .Field("pathType", &Paths::pathType)
        .Field("pathSpeed", &Paths::pathSpeed)
        .Field("teleportToStart", &Paths::teleportToStart)
        .Field("affectY", &Paths::affectY)
        .Field("nodePause", &Paths::nodePause);
}
ENGINE_REGISTER(Paths);

} // namespace Ovix
