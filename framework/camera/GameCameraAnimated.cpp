/*
 * Drives an animation clip in one of two ways. In the play mode `Start` or an outside caller
 * launches the clip through `PlayClip`, and the animation component runs it from there. In the
 * sync mode each `_Update` turns the target's place along the path into a fraction and holds the
 * clip at the matching frame. That fraction is relative to `pathLength`, which `Start` measures
 * once, so a path reshaped later is still judged by its old length.
 */
#include "framework/camera/GameCameraAnimated.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "framework/characters/Paths.h"
#include "framework/core/AdvGame.h"
#include "framework/core/OvixDebug.h"

#include <cmath>
#include <optional>

namespace Ovix
{

namespace
{

/// The best distance before any segment is tried; a target this far from the path gives no progress.
constexpr float noBestValue = 1000;

/// The point of the segment nearest the target, in the horizontal plane, at height 0.
Vector3 NearestOnSegment(Vector3 target, Vector3 a, Vector3 b)
{
    const Vector2 along{b.x - a.x, b.z - a.z};
    const float lengthSquared = glm::dot(along, along);
    // `t` is the place along the segment, 0 at `a` and 1 at `b`. Two nodes at the same spot give a
    // length of 0, and `t` is then set to 0 to avoid the division.
    const float t = lengthSquared > 0 ? glm::dot(Vector2{target.x - a.x, target.z - a.z}, along) / lengthSquared : 0;
    if (t < 0)
        return a;
    if (t > 1)
        return b;
    return {a.x + t * along.x, 0, a.z + t * along.y};
}

} // namespace

void GameCameraAnimated::Start()
{
    _Camera::Start();
    if (animatedCameraType == AnimatedCameraType::SyncWithTargetMovement && pathToFollow)
    {
        // The length has to be known before `MoveCameraInstant`, as `GetProgress` answers 0 while
        // it is 0 or less.
        pathLength = pathToFollow->GetTotalLength();
        ResetTarget();
        if (Target())
            MoveCameraInstant();
    }
    else if (animatedCameraType == AnimatedCameraType::PlayWhenActive && playOnStart)
        PlayClip();
}

void GameCameraAnimated::PlayClip()
{
    const Ref<Engine::Animation> animation = GetComponent<Engine::Animation>();
    if (!animation)
    {
        OvixDebug::LogError("Cannot play animation on " + GetGameObject()->Name() +
                                " - no Animation component is attached.",
                            Ref<Object>(this));
        return;
    }
    // A missing clip is passed over silently, unlike a missing component, and in the sync mode
    // nothing is played.
    if (clip && animatedCameraType == AnimatedCameraType::PlayWhenActive)
        AdvGame::PlayAnimClip(animation, clip, loopClip ? Engine::WrapMode::Loop : Engine::WrapMode::Once);
}

bool GameCameraAnimated::isPlaying()
{
    const Ref<Engine::Animation> animation = GetComponent<Engine::Animation>();
    return clip && animation && animation->IsPlaying(clip->Name());
}

void GameCameraAnimated::MoveCamera()
{
    if (!Target() || animatedCameraType != AnimatedCameraType::SyncWithTargetMovement || !clip)
        return;
    const Ref<Engine::Animation> animation = GetComponent<Engine::Animation>();
    if (!animation)
        return;
    AdvGame::PlayAnimClipFrame(animation, clip, Engine::WrapMode::Once, GetProgress());
}

// Walks the segments in order and stops at the first that lies no nearer than the best so far.
// With nodes at x = 0, 10 and 20 and a target at x = 14, the first segment offers 10 and the
// second 14; the length to node 1 is 10, so the result is (10 + 4) / 20 = 0.7.
float GameCameraAnimated::GetProgress()
{
    if (!pathToFollow || pathToFollow->nodes.size() < 2 || !Target() || pathLength <= 0)
        return 0;
    const std::vector<Vector3>& nodes = pathToFollow->nodes;
    const Vector3 target = Target()->Position();

    // A flag, not a sentinel point, marks "nothing accepted yet": a path may well start at the origin.
    std::optional<Vector3> best;
    float bestValue = noBestValue;
    std::size_t bestSegment = nodes.size() - 1;
    for (std::size_t i = 1; i < nodes.size(); ++i)
    {
        const Vector3 nearest = NearestOnSegment(target, nodes[i - 1], nodes[i]);
        // Neighbouring segments share a node, and both may offer it as their nearest point.
        // Counting it twice would end the walk at that corner before later segments were tried.
        if (best && nearest == *best)
            continue;
        const float value = std::sqrt(glm::distance(target, nearest));
        if (value >= bestValue)
        {
            // The segment before this one held the best point. When the loop runs out instead, the
            // starting value of `bestSegment` stands for the last segment.
            bestSegment = i - 1;
            break;
        }
        best = nearest;
        bestValue = value;
    }
    // The index is unsigned, so 0 must leave here before the subtraction below.
    if (!best || bestSegment == 0)
        return 0;
    const std::size_t start = bestSegment - 1;
    return (pathToFollow->GetLengthToNode(int(start)) + glm::distance(nodes[start], *best)) / pathLength;
}

void GameCameraAnimated::Describe(TypeBuilder<GameCameraAnimated>& type)
{
    type.Base<CursorInfluenceCamera>()
        .Field("clip", &GameCameraAnimated::clip)
        .Field("loopClip", &GameCameraAnimated::loopClip)
        .Field("playOnStart", &GameCameraAnimated::playOnStart)
        .Field("animatedCameraType", &GameCameraAnimated::animatedCameraType)
        .Field("pathToFollow", &GameCameraAnimated::pathToFollow)
        .Field("pathLength", &GameCameraAnimated::pathLength);
}
ENGINE_REGISTER(GameCameraAnimated);

} // namespace Ovix
