/*
 * Runs small scenes through the physics engine and checks falling, drag, forces, triggers, joints,
 * bounces and loading from content. Tests set up bodies, run frames and then compare positions,
 * velocities or the messages that a ContactLog on the object wrote down. Forces and moves that are
 * asked for take effect in a fixed step, so tests that need to count steps run frames of exactly
 * one step's length. Several expected heights share one sum: the ground's top at 0.5 plus a ball's
 * radius of 0.5 puts a resting ball at y = 1.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// Writes down the messages its object hears, and counts the fixed steps.
class ContactLog : public Component, public CollisionListener
{
public:
    // Messages in the order they came, each as its kind and the other object's name. Names are
    // stored instead of references, so the log can still be read once the other object is
    // destroyed.
    std::vector<std::string> heard;
    std::vector<float> breaks;
    // Lets a test work with the number of fixed steps that really ran, which need not equal the
    // number of frames.
    int steps = 0;
    // The delta time seen inside the latest OnTriggerEnter. It equals the fixed step when the
    // message is sent from within a step.
    float frameTimeHeard = 0;

    void FixedUpdate() override { ++steps; }
    void OnTriggerEnter(Collider& other) override
    {
        heard.push_back("TriggerEnter " + other.Name());
        frameTimeHeard = Time::DeltaTime();
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("TriggerExit " + other.Name()); }
    void OnCollisionEnter(const Collision& contact) override
    {
        heard.push_back("CollisionEnter " + contact.collider->Name());
    }
    void OnCollisionExit(const Collision& contact) override
    {
        heard.push_back("CollisionExit " + contact.collider->Name());
    }
    void OnJointBreak(float force) override { breaks.push_back(force); }

    // Hands over the messages and leaves the log empty, so each check sees only what came since
    // the one before.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

} // namespace

// Supplies the two shapes that most of the tests are built from, at their default collider sizes
// except for the ground's width.
class Bodies : public EngineTest
{
protected:
    // Returns the body, from which the tests reach the collider, the transform and the object.
    Ref<Rigidbody> AddBall(std::string name, Vector3 position)
    {
        const Ref<GameObject> ball = AddObject(std::move(name), position);
        ball->AddComponent<SphereCollider>();
        return ball->AddComponent<Rigidbody>();
    }

    // One unit high and centred on the origin, so its top is at y = 0.5.
    Ref<BoxCollider> AddGround()
    {
        const Ref<BoxCollider> ground = Add<BoxCollider>("Ground");
        ground->size = {10, 1, 10};
        return ground;
    }
};

TEST_F(Bodies, ABallFallsOntoABoxAndRestsThere)
{
    Start();
    AddGround();
    const Ref<Rigidbody> ball = AddBall("Ball", {0, 3, 0});
    const Ref<ContactLog> log = ball->GetGameObject()->AddComponent<ContactLog>();

    RunFrames(20);
    EXPECT_LT(ball->GetTransform()->Position().y, 3) << "it falls";
    EXPECT_LT(ball->Velocity().y, 0);
    RunFor(3);
    EXPECT_NEAR(ball->GetTransform()->Position().y, 1, 0.05f) << "the ball's radius above the box's top";
    EXPECT_NEAR(Math::Magnitude(ball->Velocity()), 0, 0.05f);
    // Exactly one message: a ball at rest must neither enter again each step nor flicker between
    // exit and enter.
    EXPECT_THAT(log->Take(), ElementsAre("CollisionEnter Ground"));
}

TEST_F(Bodies, DragTakesItsRateOfTheVelocityEachStep)
{
    Start();
    struct Case
    {
        float drag;
        // The share of velocity left after one step, which fits 1 - drag * step for a step of 0.02
        // s: a drag of 20 keeps 1 - 0.4 = 0.6. A drag of 60 would give -0.2 and must stop at 0, or
        // the body would turn back.
        float keptPerStep;
    };
    for (const Case each : {Case{0, 1}, Case{20, 0.6f}, Case{60, 0}})
    {
        SCOPED_TRACE(each.drag);
        const Ref<Rigidbody> ball = AddBall("Ball", {0, 0, 0});
        // Without gravity, drag is the only thing that changes the velocity.
        ball->useGravity = false;
        ball->drag = each.drag;
        const Ref<ContactLog> steps = ball->GetGameObject()->AddComponent<ContactLog>();
        ball->SetVelocity({10, 0, 0});
        RunFrames(4);

        // With no step run the power below would be 1 and the check would pass without any drag at
        // work, so at least one step is required.
        ASSERT_GT(steps->steps, 0);
        EXPECT_NEAR(ball->Velocity().x, 10 * std::pow(each.keptPerStep, float(steps->steps)), 1e-3f);
        EXPECT_GE(ball->Velocity().x, 0) << "drag never turns a body round";
        // The next case puts its ball in the same place, so this one has to be gone at once.
        DestroyImmediate(ball->GetGameObject());
    }
}

TEST_F(Bodies, FrozenAxesNeitherMoveNorTurn)
{
    Start();
    const Ref<Rigidbody> ball = AddBall("Ball", {0, 5, 0});
    ball->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation;
    RunFrame();
    // Force and torque are given anew every frame because each lasts for one step only. The push
    // is the same along x and z, so that x stays put while z moves can only come from the freeze.
    for (int i = 0; i < 30; ++i)
    {
        ball->AddForce({50, 0, 50});
        ball->AddTorque({5, 5, 5});
        RunFrame();
    }
    const Vector3 position = ball->GetTransform()->Position();
    EXPECT_NEAR(position.x, 0, 1e-4f);
    EXPECT_LT(position.y, 4.5f) << "gravity still acts";
    EXPECT_GT(position.z, 1) << "the free axis moves";
    EXPECT_LT(Math::Angle(ball->GetTransform()->Rotation(), Math::identity), 0.01f);
}

TEST_F(Bodies, ForceModesActInTheNextStep)
{
    Start();
    struct Case
    {
        ForceMode mode;
        // The speed along x after one step. Force is divided by the mass and scaled by the step,
        // Acceleration only scaled by the step, Impulse only divided by the mass (10 / 2 = 5), and
        // VelocityChange is taken as it is. The mass of 2 keeps these four apart; with a mass of 1
        // they would fall into two pairs.
        float speed;
    };
    // A body of 2 kg, pushed with 10 along x.
    for (const Case each : {Case{ForceMode::Force, 10.f / 2 * Time::fixedDeltaTime},
                            Case{ForceMode::Acceleration, 10 * Time::fixedDeltaTime}, Case{ForceMode::Impulse, 5},
                            Case{ForceMode::VelocityChange, 10}})
    {
        SCOPED_TRACE(static_cast<int>(each.mode));
        const Ref<Rigidbody> ball = AddBall("Ball", {0, 0, 0});
        ball->useGravity = false;
        ball->mass = 2;
        RunFrame();
        ball->AddForce({10, 0, 0}, each.mode);
        EXPECT_EQ(ball->Velocity().x, 0) << "not before the step";
        // A frame as long as one fixed step, so that the push is applied over a single step.
        RunFrame(Time::fixedDeltaTime);
        EXPECT_NEAR(ball->Velocity().x, each.speed, 1e-3f);
        // No new push is given, so the speed would grow here if the first one were still acting.
        RunFrame(Time::fixedDeltaTime);
        EXPECT_NEAR(ball->Velocity().x, each.speed, 1e-3f) << "a force lasts one step";
        DestroyImmediate(ball->GetGameObject());
    }
}

TEST_F(Bodies, TriggersHearWhatTheirTransformsBringInAndWhatLeavesOrGoes)
{
    Start();
    const Ref<BoxCollider> zone = Add<BoxCollider>("Zone");
    zone->isTrigger = true;
    zone->size = {2, 2, 2};
    const Ref<ContactLog> zoneLog = zone->GetGameObject()->AddComponent<ContactLog>();
    const Ref<Rigidbody> visitor = AddBall("Visitor", {5, 0, 0});
    // A kinematic body does not fall, so the visitor enters and leaves only when the test sets its
    // transform.
    visitor->isKinematic = true;
    const Ref<ContactLog> visitorLog = visitor->GetGameObject()->AddComponent<ContactLog>();
    const Ref<Transform> place = visitor->GetTransform();
    RunFrames(3);
    // The zone reaches to x = 1 and the ball at 5 only down to 4.5, so nothing touches yet.
    EXPECT_THAT(zoneLog->Take(), IsEmpty());

    place->SetPosition({0.5f, 0, 0});
    RunFrames(3);
    EXPECT_THAT(zoneLog->Take(), ElementsAre("TriggerEnter Visitor"));
    EXPECT_THAT(visitorLog->Take(), ElementsAre("TriggerEnter Zone"));
    EXPECT_EQ(zoneLog->frameTimeHeard, Time::fixedDeltaTime) << "messages come inside the step";

    place->SetPosition({5, 0, 0});
    RunFrames(2);
    EXPECT_THAT(zoneLog->Take(), ElementsAre("TriggerExit Visitor"));
    EXPECT_THAT(visitorLog->Take(), ElementsAre("TriggerExit Zone"));

    place->SetPosition({0, 0, 0});
    RunFrames(2);
    // No frame runs between this line and the check, so the exit must be sent by the disabling
    // itself and not wait for the next step.
    visitor->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_THAT(zoneLog->Take(), ElementsAre("TriggerEnter Visitor", "TriggerExit Visitor")) << "disabled inside";

    visitor->GetComponent<SphereCollider>()->SetEnabled(true);
    RunFrames(2);
    // The zone must still hear an exit, with the visitor's name, for an object that is going away.
    // The empty log at the end shows that the exit is not sent a second time.
    Destroy(visitor->GetGameObject());
    RunFrames(2);
    EXPECT_THAT(zoneLog->Take(), ElementsAre("TriggerEnter Visitor", "TriggerExit Visitor")) << "destroyed inside";
    RunFrames(2);
    EXPECT_THAT(zoneLog->Take(), IsEmpty());
}

TEST_F(Bodies, IgnoredPairsPassThroughEachOtherUntilTheyMeetAgain)
{
    Start();
    const Ref<BoxCollider> ground = AddGround();
    const Ref<Rigidbody> ball = AddBall("Ball", {0, 2, 0});
    const Ref<SphereCollider> shape = ball->GetComponent<SphereCollider>();

    Physics::IgnoreCollision(shape, ground);
    // The pair is asked for in the opposite order from how it was set, since the order of the two
    // colliders must not matter.
    EXPECT_TRUE(Physics::GetIgnoreCollision(ground, shape));
    RunFor(1);
    EXPECT_LT(ball->GetTransform()->Position().y, 0) << "through the ground";

    Physics::IgnoreCollision(shape, ground, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(shape, ground));
    // The ball is below the ground and still falling, so it is put back above it and its speed is
    // cleared before the second drop.
    ball->GetTransform()->SetPosition({0, 2, 0});
    ball->SetVelocity({});
    RunFor(2);
    EXPECT_NEAR(ball->GetTransform()->Position().y, 1, 0.05f) << "on it again";
}

TEST_F(Bodies, AJointHoldsWithinItsLimitsAndBreaksPastThem)
{
    Start();
    // In each pair of cases only one limit is finite and the load is the same, so the limit alone
    // decides. The ball's weight has to lie between 5 and 50, and the twist of 20 lies between 10
    // and 100.
    struct Case
    {
        const char* name;
        float breakForce;
        float breakTorque;
        Vector3 twist;
        bool breaks;
    };
    const float endless = Math::infinity;
    const Case cases[] = {
        {"weight within the force", 50, endless, {}, false},
        {"weight past the force", 5, endless, {}, true},
        {"twist within the torque", endless, 100, {0, 0, 20}, false},
        {"twist past the torque", endless, 10, {0, 0, 20}, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        const Ref<Rigidbody> ball = AddBall("Hanging", {0, 5, 0});
        // No connected body is named, so the joint ties the ball to its place in the world, and it
        // hangs at y = 5 until the joint breaks.
        const Ref<FixedJoint> joint = ball->GetGameObject()->AddComponent<FixedJoint>([&](FixedJoint& added) {
            added.breakForce = each.breakForce;
            added.breakTorque = each.breakTorque;
        });
        const Ref<ContactLog> log = ball->GetGameObject()->AddComponent<ContactLog>();
        // Declared outside the loop so that it can be destroyed at the end of the case. It appears
        // halfway through at x = 20, too far off to touch the ball.
        Ref<BoxCollider> newcomer;
        for (int frame = 0; frame < 60; ++frame)
        {
            ball->AddTorque(each.twist);
            RunFrame();
            // A collider that comes makes the world regroup; the joint holds the pose it first found.
            if (frame == 30)
                newcomer = Add<BoxCollider>("Newcomer", {20, 0, 0});
        }

        // A broken joint is destroyed, which turns the reference false.
        EXPECT_EQ(static_cast<bool>(joint), !each.breaks);
        if (each.breaks)
        {
            // The break is reported once, not again in each step that follows.
            ASSERT_EQ(log->breaks.size(), 1u);
            // Bullet holds a joint up to its limit, so the force that broke it reads as at least the limit.
            if (std::isfinite(each.breakForce))
            {
                EXPECT_NEAR(log->breaks[0], each.breakForce, 0.01f);
            }
            EXPECT_LT(ball->GetTransform()->Position().y, 4) << "it falls once free";
        }
        else
        {
            EXPECT_THAT(log->breaks, IsEmpty());
            EXPECT_NEAR(ball->GetTransform()->Position().y, 5, 0.01f);
        }
        DestroyImmediate(ball->GetGameObject());
        DestroyImmediate(newcomer->GetGameObject());
    }
}

TEST_F(Bodies, MovesAskedForTakeEffectInTheNextStep)
{
    Start();
    const Ref<Rigidbody> pusher = AddBall("Pusher", {0, 0, 0});
    pusher->isKinematic = true;
    const Ref<Rigidbody> ball = AddBall("Ball", {1.5f, 0, 0});
    ball->useGravity = false;
    RunFrame();

    // Both are balls of radius 0.5, so at a distance of 1.5 they start half a unit apart. The move
    // to 0.8 leaves 0.7 between the centres, an overlap of 0.3, and the ball has to go to about
    // 1.8 to be clear.
    pusher->MovePosition({0.8f, 0, 0});
    pusher->MoveRotation(Math::Euler(0, 90, 0));
    EXPECT_THAT(pusher->GetTransform()->Position(), IsNear(Vector3(0, 0, 0))) << "not before the step";
    RunFrame(Time::fixedDeltaTime);
    EXPECT_THAT(pusher->GetTransform()->Position(), IsNear(Vector3(0.8f, 0, 0)));
    EXPECT_LT(Math::Angle(pusher->GetTransform()->Rotation(), Math::Euler(0, 90, 0)), 0.01f);
    RunFrames(10);
    EXPECT_GT(ball->GetTransform()->Position().x, 1.75f) << "pushed out of the way";
    EXPECT_THAT(pusher->GetTransform()->Position(), IsNear(Vector3(0.8f, 0, 0))) << "nothing pushes it back";
}

TEST_F(Bodies, ContentSetsUpCollidersBodiesAndJoints)
{
    // Written before Start, so that the content is there when the scene is loaded. The mesh is a
    // square of 10 by 10 at y = 0 made of two triangles.
    WriteContent("meshes/Floor.json", R"({"type": "CollisionMesh",
        "vertices": [[-5, 0, -5], [5, 0, -5], [5, 0, 5], [-5, 0, 5]], "triangles": [0, 2, 1, 0, 3, 2]})");
    WriteScene("Main", R"(
        {"name": "Floor", "components": [{"type": "MeshCollider", "sharedMesh": "meshes/Floor.json"}]},
        {"name": "Anchor", "position": [3, 2, 0], "components": [
            {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}, {"type": "Rigidbody", "isKinematic": true}]},
        {"name": "Crate", "position": [0, 2, 0], "components": [
            {"type": "BoxCollider", "center": [0, 0.5, 0]},
            {"type": "Rigidbody", "mass": 3, "angularDrag": 1, "constraints": "FreezeRotation"}]},
        {"name": "Lamp", "position": [3, 1, 0], "components": [
            {"type": "CapsuleCollider", "radius": 0.2, "height": 1},
            {"type": "Rigidbody"}, {"type": "FixedJoint", "connectedBody": "Anchor", "breakForce": 1000}]})");
    Start();
    const Ref<Rigidbody> crate = Find<Rigidbody>("Crate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->mass, 3);
    EXPECT_EQ(crate->constraints, RigidbodyConstraints::FreezeRotation);
    // The scene names the connected body by its object's name; loading has to turn that into the
    // anchor's actual Rigidbody.
    EXPECT_EQ(Find<FixedJoint>("Lamp")->connectedBody, Find<Rigidbody>("Anchor"));

    RunFor(3);
    EXPECT_NEAR(crate->GetTransform()->Position().y, 0, 0.05f) << "the box's foot, half below its centre, on the floor";
    EXPECT_NEAR(Find("Lamp")->GetTransform()->Position().y, 1, 0.01f) << "held by the anchor";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Bodies, AKinematicAnchorBelowTheBodyItHoldsStaysWhereItWasMoved)
{
    Start();
    const Ref<Rigidbody> crate = AddBall("Crate", {0, 5, 0});
    // The anchor is a child of the crate it holds, so a plain child transform would be carried
    // along whenever the crate moves. The test demands that the body's own position wins.
    const Ref<GameObject> anchorObject = GameObject::Create("Anchor", crate->GetTransform());
    const Ref<Rigidbody> anchor = anchorObject->AddComponent<Rigidbody>([](Rigidbody& body) {
        body.isKinematic = true;
        body.useGravity = false;
    });
    const Ref<FixedJoint> joint = anchorObject->AddComponent<FixedJoint>();
    RunFrame();

    // Connected only now, as a pick-up does at its first drag: the joint holds from where the two are then.
    joint->connectedBody = crate;
    // The targets run from 0 to 49 * 0.02 = 0.98 along x, at the height where both began. The
    // anchor is driven there, and the crate follows through the joint alone, hence its wider
    // tolerance.
    for (int step = 0; step < 50; ++step)
    {
        anchor->MovePosition({step * 0.02f, 5, 0});
        RunFrame(Time::fixedDeltaTime);
    }
    EXPECT_THAT(anchorObject->GetTransform()->Position(), IsNear(Vector3(0.98f, 5, 0), 0.01f))
        << "the crate's motion does not carry its anchor away";
    EXPECT_THAT(crate->GetTransform()->Position(), IsNear(Vector3(0.98f, 5, 0), 0.05f));

    // Emptying the reference lets the crate go while the joint itself stays. The falling parent
    // must not take the anchor down with it.
    joint->connectedBody = {};
    RunFor(0.5f);
    EXPECT_LT(crate->GetTransform()->Position().y, 4.5f) << "let go, it falls";
    EXPECT_THAT(anchorObject->GetTransform()->Position(), IsNear(Vector3(0.98f, 5, 0), 0.01f));
}

TEST_F(Bodies, ABouncyMaterialThrowsABallBackUpWhereABareOneRests)
{
    Start();
    const Ref<BoxCollider> ground = AddGround();
    const Ref<PhysicsMaterial> rubber = Assets::Create<PhysicsMaterial>();
    rubber->bounciness = 1;
    const Ref<Rigidbody> dull = AddBall("Dull", {-3, 2, 0});
    const Ref<Rigidbody> bouncy = AddBall("Bouncy", {3, 2, 0});
    // The bouncy ball and the ground both have the rubber, while the dull ball has no material. As
    // both land on the same ground, the dull one at rest shows that one bouncy side is not enough.
    bouncy->GetComponent<SphereCollider>()->sharedMaterial = rubber;
    ground->sharedMaterial = rubber;
    // Lies below any height reached here, so the first height after the landing replaces it.
    float highestAfterLanding = -10;
    bool landed = false;
    for (int step = 0; step < 100; ++step)
    {
        RunFrame(Time::fixedDeltaTime);
        // The first upward speed marks the bounce, and the flag then stays set. Heights before it
        // must not count, since the drop starts at y = 2 and would pass the check below without a
        // bounce.
        landed = landed || bouncy->Velocity().y > 0;
        if (landed)
            highestAfterLanding = std::max(highestAfterLanding, bouncy->GetTransform()->Position().y);
    }
    // The ball's centre falls from 2 to 1, so a height of 1.5 means that it won back more than
    // half of the drop.
    EXPECT_GT(highestAfterLanding, 1.5f) << "it springs back most of the way";
    EXPECT_NEAR(dull->GetTransform()->Position().y, 1, 0.05f) << "without a bounce of its own, it rests";
}
