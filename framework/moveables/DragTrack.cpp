/*
 * Supplies the behaviour that concrete tracks share, while they override the virtual geometry such
 * as GetDecimalAlong, GetForceDotProduct and GetForceToPosition. On an update, the place along the
 * track is measured into the draggable's trackValue, which the snap and connection checks then
 * read. A player's drag goes through DragForBody, which either returns a share for the body or
 * moves the position itself, and automatic moves go through PushTowards. Much of the state lives
 * on the draggable and not on the track: trackValue, the two end colliders and the key of the last
 * collision filtering. End colliders must exist before AssignColliders can place them.
 */
#include "framework/moveables/DragTrack.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/Ovix_Trigger.h"
#include "framework/characters/Player.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/Moveable_Drag.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Ovix
{

namespace
{

constexpr std::string_view endColliderTemplate = "DragCollider";

RunLocal<bool> warnedOfMissingTemplate;

} // namespace

void DragTrack::Awake()
{
    _transform = Component::GetTransform();
}

Ref<Transform> DragTrack::GetTransform() const
{
    // The fallback serves calls that arrive before Awake has filled the cached reference.
    return _transform ? _transform : Component::GetTransform();
}

float DragTrack::GetDecimalAlong(Ref<Moveable_Drag> /*draggable*/) const
{
    return 0;
}

void DragTrack::SetPositionAlong(float proportionAlong, Ref<Moveable_Drag> draggable)
{
    // Only the number is stored here, without clamping; moving the object is left to the
    // overrides.
    if (draggable)
        draggable->trackValue = proportionAlong;
}

void DragTrack::UpdateDraggable(Ref<Moveable_Drag> draggable)
{
    // This must come first, because both checks below compare regions with the trackValue stored
    // here.
    draggable->trackValue = GetDecimalAlong(draggable);
    if (!onlySnapOnPlayerRelease)
        DoSnapCheck(draggable);
    DoConnectionCheck(draggable);
}

Vector3 DragTrack::GetGizmoPosition(float /*proportionAlong*/) const
{
    return GetTransform()->Position();
}

void DragTrack::AssignColliders(Ref<Moveable_Drag> draggable)
{
    if (!draggable)
        return;
    // Both ends are needed: with just one present neither is placed, though the collision filter
    // below still runs.
    if (UsesEndColliders() && draggable->maxCollider && draggable->minCollider)
    {
        const auto place = [&](const Ref<Engine::Collider>& collider, std::string_view suffix) {
            const Ref<Transform> transform = collider->GetTransform();
            transform->SetRotation(transform->Rotation() * Math::AngleAxis(90, Math::right));
            if (colliderMaterial)
                collider->sharedMaterial = colliderMaterial;
            // Parenting and naming happen only when the collider is not yet a child of this track,
            // so a repeated call does not rename it.
            if (transform->Parent() != GetTransform())
            {
                transform->SetParent(GetTransform());
                collider->GetGameObject()->SetName(draggable->Name() + std::string(suffix));
            }
        };
        place(draggable->maxCollider, "_UpperLimit");
        place(draggable->minCollider, "_LowerLimit");
    }
    // The filter comes last, since it reads the end colliders and gives them rules of their own.
    LimitCollisions(draggable);
}

void DragTrack::OnDisconnect(Ref<Moveable_Drag> draggable)
{
    if (!draggable)
        return;
    // Cleared at once: destruction waits for the frame's end, and the next track must make colliders of its own.
    for (Ref<Engine::Collider>* collider : {&draggable->maxCollider, &draggable->minCollider})
    {
        if (*collider)
            Engine::Destroy((*collider)->GetGameObject());
        *collider = {};
    }
}

float DragTrack::GetMinDistanceToScreenPoint(Vector2 point) const
{
    // The point is turned into a proportion and that proportion back into a screen position, so
    // the result depends on both overrides agreeing. No draggable is passed, so an override of
    // GetScreenPointProportionAlong has to cope with a null one.
    const float along = GetScreenPointProportionAlong(point, {}, {});
    return Math::Distance(ScreenPoint(GetGizmoPosition(along)), point);
}

void DragTrack::OnLetGo(Ref<Moveable_Drag> draggable)
{
    // DoSnapCheck does nothing while isHeld is set, so the draggable must be marked as released
    // before this call. onlySnapOnPlayerRelease is not consulted here, which is how that mode gets
    // its single snap.
    DoSnapCheck(draggable);
}

const TrackSnapData* DragTrack::GetSnapData(int regionID) const
{
    // With duplicate IDs the first region in the list wins. The pointer leads into
    // allTrackSnapData, so it must not be kept across a change to that vector.
    for (const TrackSnapData& region : allTrackSnapData)
        if (region.ID() == regionID)
            return &region;
    return nullptr;
}

TrackSnapData* DragTrack::GetSnapData(int regionID)
{
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting the const away is sound because the track is not const here.
    return const_cast<TrackSnapData*>(std::as_const(*this).GetSnapData(regionID));
}

float DragTrack::GetRegionPositionAlong(int regionID) const
{
    if (const TrackSnapData* region = GetSnapData(regionID))
        return region->PositionAlong();
    OvixDebug::LogWarning("Could not find snap point with ID " + std::to_string(regionID) + " on Track " + Name(),
                          Ref<Object>(const_cast<DragTrack*>(this)));
    // Zero is also a valid position, so the warning is the only sign that the region was not
    // found.
    return 0;
}

bool DragTrack::IsWithinTrackRegion(float trackValue, int regionID) const
{
    const TrackSnapData* region = GetSnapData(regionID);
    return region && region->IsWithinRegion(trackValue);
}

Vector3 DragTrack::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation)
{
    return pivot + rotation * (point - pivot);
}

void DragTrack::SnapToNearest(Ref<Moveable_Drag> draggable)
{
    // Signed distances: a region the draggable has passed pulls harder than one ahead. Disabled regions pull too.
    const TrackSnapData* nearest = nullptr;
    // Starting from infinity lets the first finite distance win, and the strict comparison keeps
    // the earlier region on a tie. With distances 0.1 and -0.3, the region at -0.3 is chosen.
    float nearestDistance = Math::infinity;
    for (const TrackSnapData& region : allTrackSnapData)
    {
        const float distance = region.GetDistanceFrom(draggable->trackValue);
        if (distance < nearestDistance)
        {
            nearest = &region;
            nearestDistance = distance;
        }
    }
    if (nearest)
        nearest->MoveTo(draggable, snapSpeed);
}

void DragTrack::DoSnapCheck(Ref<Moveable_Drag> draggable)
{
    if (!doSnapping || !draggable || draggable->isHeld)
        return;
    // A draggable with a body that is already moving automatically is left to finish that move.
    if (draggable->UsesRigidbody() && draggable->IsAutoMoving(true))
        return;
    // A scripted move would otherwise be replaced by a pull back into the region it set out from.
    if (draggable->activeAutoMove && draggable->activeAutoMove->snapID < 0)
        return;
    SnapToNearest(draggable);
}

void DragTrack::DoConnectionCheck(Ref<Moveable_Drag> draggable)
{
    if (!TypeSupportsSnapConnections() || !draggable)
        return;
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Without a player input the regions are still evaluated, with a zero force.
    const Vector3 dragForce = playerInput ? playerInput->GetDragForce(Ref<DragBase>(draggable)) : Vector3{};
    // A hand-over changes the draggable's track: the regions are walked by copy.
    const std::vector<TrackSnapData> regions = allTrackSnapData;
    // Only regions practically at the draggable's position may hand it over: a distance of 0.005
    // either way qualifies, 0.02 does not.
    for (const TrackSnapData& region : regions)
        if (std::fabs(region.GetDistanceFrom(draggable->trackValue)) < 0.01f)
            region.EvaluateConnectionPoints(*this, draggable, dragForce);
}

void DragTrack::LimitCollisions(Ref<Moveable_Drag> draggable)
{
    if (!draggable)
        return;
    const Ref<Player> player = VaraZirizev::GetPlayer();
    const Ref<GameObject> playerObject = player ? player->GetGameObject() : Ref<GameObject>{};
    // The key gathers the inputs whose change calls for new filtering. While it equals the stored
    // one, the costly walk over every pair of colliders is skipped, so a new setting that affects
    // the rules below must be added to it as well.
    const Moveable_Drag::CollisionFilterKey key{Engine::Physics::CollidersVersion(),
                                                Ref<DragTrack>(this),
                                                draggable->maxCollider,
                                                draggable->minCollider,
                                                playerObject,
                                                draggable->ignorePlayerCollider,
                                                draggable->ignoreMoveableRigidbodies};
    if (draggable->collisionFilterKey == key)
        return;

    const std::vector<Ref<Engine::Collider>> everyCollider = Engine::FindObjectsOfType<Engine::Collider>();
    const std::vector<Ref<Engine::Collider>> own = draggable->GetComponentsInChildren<Engine::Collider>();
    const Ref<Engine::Collider> maxCollider = draggable->maxCollider;
    const Ref<Engine::Collider> minCollider = draggable->minCollider;
    const bool hasEnds = maxCollider && minCollider;
    const auto isEnd = [&](const Ref<Engine::Collider>& collider) {
        return collider == maxCollider || collider == minCollider;
    };

    // The ends are first cut off from everything, each other included. The later steps restore
    // contact with the draggable's own colliders, so this block has to run before them.
    if (hasEnds)
        for (const Ref<Engine::Collider>& collider : everyCollider)
            for (const Ref<Engine::Collider>& end : {maxCollider, minCollider})
                if (collider != end && collider->Enabled() && end->Enabled())
                    Engine::Physics::IgnoreCollision(collider, end);

    for (const Ref<Engine::Collider>& sceneCollider : everyCollider)
    {
        const Ref<GameObject> object = sceneCollider->GetGameObject();
        // Pairs with a trigger object keep whatever collision state they had.
        if (object->GetComponent<Ovix_Trigger>())
            continue;
        bool ignore = true;
        if (isEnd(sceneCollider))
            ignore = false;
        else if (playerObject && object == playerObject)
            ignore = draggable->ignorePlayerCollider;
        else
        {
            // Only foreign objects with a Rigidbody on the same object can be hit. A wall without
            // one is ignored, a crate with one collides, and a crate that is also a Moveable is
            // ignored when ignoreMoveableRigidbodies is set. The draggable's own body does not
            // count, so its colliders ignore one another.
            const bool otherBody = object->GetComponent<Engine::Rigidbody>() && object != draggable->GetGameObject();
            ignore = !otherBody || (object->GetComponent<Moveable>() && draggable->ignoreMoveableRigidbodies);
        }
        for (const Ref<Engine::Collider>& collider : own)
            if (collider != sceneCollider && collider->Enabled() && sceneCollider->Enabled())
                Engine::Physics::IgnoreCollision(collider, sceneCollider, ignore);
    }

    // This has the last word on the ends, and also covers an end that the loop above passed over
    // because its object carries an Ovix_Trigger.
    if (hasEnds)
        for (const Ref<Engine::Collider>& collider : own)
            if (collider->Enabled())
                for (const Ref<Engine::Collider>& end : {maxCollider, minCollider})
                    Engine::Physics::IgnoreCollision(collider, end, false);
    // Stored only once all pairs are set, so that a matching key means the filtering was carried
    // out.
    draggable->collisionFilterKey = key;
}

float DragTrack::PreciseAngle(Vector3 a, Vector3 b)
{
    // The squared lengths are multiplied, so this limit corresponds to a product of lengths of
    // 1e-15. Vectors that short have no usable direction and count as an angle of 0.
    if (Math::SqrMagnitude(a) * Math::SqrMagnitude(b) < 1e-30f)
        return 0;
    // Cross and dot product both carry the factor |a||b|, which cancels in atan2, so the inputs
    // need no normalising. For (1,0,0) and (0,2,0) these are 2 and 0, giving 90 degrees.
    return std::atan2(Math::Magnitude(Math::Cross(a, b)), Math::Dot(a, b)) * Math::radToDeg;
}

float DragTrack::PreciseSignedAngle(Vector2 from, Vector2 to)
{
    if (std::sqrt(Math::SqrMagnitude(from) * Math::SqrMagnitude(to)) < 1e-15f)
        return 0;
    const float cross = Math::Cross(from, to);
    const float angle = std::atan2(std::fabs(cross), Math::Dot(from, to)) * Math::radToDeg;
    // Exactly opposite vectors have a zero cross product and so give +180, not -180.
    return cross < 0 ? -angle : angle;
}

Vector2 DragTrack::ScreenPoint(Vector3 world)
{
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    // Without a main camera every world point maps to (0,0).
    if (!camera)
        return {};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Ref<GameObject> DragTrack::EndColliderTemplate()
{
    const Ref<GameObject> original = Engine::Resources::Load<GameObject>(endColliderTemplate);
    if (!original && !*warnedOfMissingTemplate)
    {
        *warnedOfMissingTemplate = true;
        OvixDebug::LogWarning("resources/" + std::string(endColliderTemplate) +
                              ": no such template; drag tracks go on without end colliders");
    }
    return original;
}

bool DragTrack::CreateEndColliders(Moveable_Drag& draggable)
{
    for (Ref<Engine::Collider>* collider : {&draggable.maxCollider, &draggable.minCollider})
    {
        // An end that already exists is kept, so the call can be repeated and fills only the gaps.
        if (*collider)
            continue;
        const Ref<GameObject> original = EndColliderTemplate();
        if (!original)
            return false;
        const Ref<GameObject> copy = Engine::Instantiate(original);
        *collider = copy ? copy->GetComponent<Engine::Collider>() : Ref<Engine::Collider>{};
        if (!*collider)
        {
            // A copy without a collider is destroyed, or it would stay in the scene with nothing
            // referring to it.
            if (copy)
                Engine::Destroy(copy);
            // The upper end may already have been made by now; it stays on the draggable, and a
            // later call tries only for what is missing.
            return false;
        }
    }
    return true;
}

void DragTrack::PushTowards(float position, float speed, Ref<Moveable_Drag> draggable, bool ignoreMaxSpeed, bool turns)
{
    if (!draggable)
        return;
    if (draggable->UsesRigidbody())
    {
        const Ref<Engine::Rigidbody> body = draggable->Rigidbody();
        // This is the velocity to reach, not yet the change to apply. The floor under the mass
        // prevents a division by zero.
        Vector3 change = GetForceToPosition(draggable, position) * speed / std::max(body->mass, 1e-6f);
        if (!ignoreMaxSpeed)
            change = Math::ClampMagnitude(change, draggable->maxSpeed);
        // Subtracting the current velocity makes the body end up at the wanted one instead of
        // gaining speed with each call. With a wanted speed of 2 and a current one of 0.5, 1.5 is
        // added. As the clamp came earlier, maxSpeed limits the resulting velocity and not the
        // step.
        if (turns)
            body->AddTorque(change - body->AngularVelocity(), Engine::ForceMode::VelocityChange);
        else
            body->AddForce(change - body->Velocity(), Engine::ForceMode::VelocityChange);
        return;
    }
    // Each call covers a share of the remaining distance, so the motion eases out. At 0.02 s and
    // speed 0.1 the share is 0.2, which takes trackValue from 0 to 0.1 for a target of 0.5. A
    // share of 1 or more lands on the target. Neither ignoreMaxSpeed nor turns matters on this
    // path.
    const float along = Math::Lerp(draggable->trackValue, position, Math::Clamp01(Time::DeltaTime() * speed * 100));
    SetPositionAlong(along, draggable);
}

bool DragTrack::AllowsDirection(float dot, const Moveable_Drag& draggable)
{
    switch (draggable.dragTrackDirection)
    {
    // A zero product passes in both restricted modes, so a force square to the track is not
    // barred.
    case DragTrackDirection::ForwardOnly: return dot >= 0;
    case DragTrackDirection::BackwardOnly: return dot <= 0;
    case DragTrackDirection::NoRestriction: return true;
    }
    return true;
}

void DragTrack::PushWithoutBody(float dot, float alignment, Ref<Moveable_Drag> draggable)
{
    if (std::fabs(alignment) < 0.3f)
        return;
    const float mass = draggable->simulatedMass;
    // A larger simulated mass gives a slower push: 0.02 s and mass 0.5 make 0.0004. A mass of zero
    // or less gets a huge speed in place of a division by zero.
    const float speed = mass > 0 ? Time::DeltaTime() * 0.01f / mass : 1e6f;
    // The product serves as an offset from the present position, so the target can lie outside 0
    // to 1.
    ApplyAutoForce(dot + draggable->trackValue, speed, draggable, false);
}

std::optional<float> DragTrack::DragForBody(Vector3 force, Ref<Moveable_Drag> draggable)
{
    if (!draggable)
        return {};
    const float dot = GetForceDotProduct(force, draggable);
    // The direction is tested before the two paths part, so the restriction holds with and without
    // a body.
    if (!AllowsDirection(dot, *draggable))
        return {};
    if (!draggable->UsesRigidbody())
    {
        // The second product uses the normalised force, so the alignment threshold does not depend
        // on how hard the player pulls.
        PushWithoutBody(dot, GetForceDotProduct(Math::Normalized(force), draggable), draggable);
        return {};
    }
    return dot;
}

float DragTrack::DeltaTo(float target, const Moveable_Drag& draggable) const
{
    float delta = Math::Clamp01(target) - draggable.trackValue;
    if (Loops())
    {
        // From 0.9 to 0.1 the plain difference is -0.8, which becomes +0.2 across the seam. A
        // difference of exactly half a turn is left as it is.
        if (delta > 0.5f)
            delta -= 1;
        else if (delta < -0.5f)
            delta += 1;
    }
    return delta;
}

Vector3 DragTrack::ArcPoint(float degrees, float radius) const
{
    const Ref<Transform> transform = GetTransform();
    return RotatePointAroundPivot(transform->Position() + transform->Right() * radius, transform->Position(),
                                  Math::AngleAxis(degrees, transform->Forward()));
}

float DragTrack::ArcProportion(Vector2 point, Vector2 c, Vector2 p0, Vector2 p1, bool flip) const
{
    // Both angles are measured at c from the arm towards p0, so p0 itself lies at 0.
    float pointAngle = PreciseSignedAngle(p0 - c, point - c);
    float arcAngle = PreciseSignedAngle(p0 - c, p1 - c);
    const Ref<Transform> camera = VaraZirizev::CameraMainTransform();
    // Seen from behind, the arc runs the other way round on the screen, so both signs are swapped
    // to keep the proportion growing from p0 to p1.
    if (camera && Math::Dot(GetTransform()->Forward(), camera->Forward()) < 0)
    {
        pointAngle = -pointAngle;
        arcAngle = -arcAngle;
    }
    // The half turn is added before the wrapping below, which only needs to lift negative angles.
    if (flip)
        pointAngle += 180;
    if (pointAngle < 0)
        pointAngle += 360;
    if (arcAngle < 0)
        arcAngle += 360;
    const float arc = Loops() ? 360 : arcAngle;
    // Splits the gap outside the arc at its middle, so that a point there counts towards the
    // nearer end. For a 90 degree arc the limit is 225: a point at 300 becomes -60 and gives about
    // -0.67, before the start, while one at 200 gives about 2.2, past the end. The result is not
    // clamped, so callers can get values outside 0 to 1.
    if (pointAngle > arc / 2 + 180)
        pointAngle -= 360;
    return arc > 0 ? pointAngle / arc : 0;
}

void DragTrack::Describe(TypeBuilder<DragTrack>& type)
{
    // _transform is absent from this list because Awake fills it at run time.
    type.Field("colliderMaterial", &DragTrack::colliderMaterial)
        .Field("discSize", &DragTrack::discSize)
        .Field("handleColour", &DragTrack::handleColour)
        .Field("dragMovementCalculation", &DragTrack::dragMovementCalculation)
        .Field("doSnapping", &DragTrack::doSnapping)
        .Field("allTrackSnapData", &DragTrack::allTrackSnapData)
        .Field("snapSpeed", &DragTrack::snapSpeed)
        .Field("onlySnapOnPlayerRelease", &DragTrack::onlySnapOnPlayerRelease)
        .Field("preventEndToEndJumping", &DragTrack::preventEndToEndJumping)
        .Field("actionListSource", &DragTrack::actionListSource);
}
ENGINE_REGISTER(DragTrack);

} // namespace Ovix
