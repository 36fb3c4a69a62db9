/*
 * Walks an agent along the corners of a path found on the navigation mesh. SetDestination fills
 * the path, and each Update then moves nextPosition towards the current corner, derives velocity
 * and passes both on to the transform as the two update flags allow. ResetPath is the common end
 * of a walk, whether by arrival, Warp or a failed search. nextPosition is the agent's own record
 * of where it stands, so the walk goes on even when the transform is left alone.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine
{

bool NavMeshAgent::SetDestination(Vector3 target)
{
    destination = target;
    const Vector3 from = updatePosition ? GetTransform()->Position() : nextPosition;
    if (!NavMesh::FindWay(from, target, path) || path.corners.empty())
    {
        ResetPath();
        return false;
    }
    nextPosition = path.corners.front();
    // Corner 0 is where the agent already stands, so walking starts towards corner 1. A path of
    // one corner has nothing left to walk and ends in the next Update.
    corner = 1;
    hasPath = true;
    return true;
}

bool NavMeshAgent::Warp(Vector3 position)
{
    Vector3 onMesh;
    if (!NavMesh::IsNearMesh(position, onMesh))
        return false;
    ResetPath();
    nextPosition = onMesh;
    GetTransform()->SetPosition(onMesh);
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const
{
    Vector3 onMesh;
    return NavMesh::IsNearMesh(updatePosition ? GetTransform()->Position() : nextPosition, onMesh);
}

void NavMeshAgent::ResetPath()
{
    hasPath = false;
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    corner = 0;
    velocity = {};
}

float NavMeshAgent::RemainingDistance() const
{
    if (!hasPath)
        return 0;
    float remaining = 0;
    Vector3 from = nextPosition;
    for (std::size_t i = corner; i < path.corners.size(); ++i)
    {
        remaining += Math::Distance(from, path.corners[i]);
        from = path.corners[i];
    }
    return remaining;
}

void NavMeshAgent::OnEnable()
{
    nextPosition = GetTransform()->Position();
}

void NavMeshAgent::Update()
{
    if (!hasPath)
        return;
    const float deltaTime = Time::DeltaTime();
    if (RemainingDistance() <= stoppingDistance || corner >= path.corners.size())
    {
        ResetPath();
        return;
    }

    // Walks this frame's distance along the corners, past as many as it reaches.
    const Vector3 before = nextPosition;
    // With speed 3.5 and a frame of 0.02 s the step is 0.07. A corner 0.03 away is reached and the
    // other 0.04 goes towards the next one, so corners cost no speed.
    float step = speed * deltaTime;
    while (step > 0 && corner < path.corners.size())
    {
        const Vector3 to = path.corners[corner];
        const float left = Math::Distance(nextPosition, to);
        if (left > step)
        {
            nextPosition = Math::MoveTowards(nextPosition, to, step);
            break;
        }
        nextPosition = to;
        step -= left;
        ++corner;
    }
    velocity = deltaTime > 0 ? (nextPosition - before) / deltaTime : Vector3{};

    const Ref<Transform> transform = GetTransform();
    if (updatePosition)
        transform->SetPosition(nextPosition);
    // Height is dropped so that slopes do not tilt the object; the threshold skips turning when
    // there is no level direction to face.
    const Vector3 flat{velocity.x, 0, velocity.z};
    if (updateRotation && Math::SqrMagnitude(flat) > 1e-8f)
        transform->SetRotation(
            Math::RotateTowards(transform->Rotation(), Math::LookRotation(flat), angularSpeed * deltaTime));
    if (corner >= path.corners.size() || RemainingDistance() <= stoppingDistance)
        ResetPath();
}

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type)
{
    type.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation);
}
ENGINE_REGISTER(NavMeshAgent);

} // namespace Engine
