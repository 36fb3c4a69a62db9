/*
 * Moves a character controller step by step and checks the flags that Move returns and the
 * position it ends at. SetUp starts the engine and puts the walker in the air over a wide ground,
 * so a test that needs it standing first moves it down. Obstacles are added after that, once the
 * resting place is known.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CollisionListener.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

class CharacterMoves : public EngineTest
{
protected:
    void SetUp() override
    {
        Start();
        const Ref<BoxCollider> ground = Add<BoxCollider>("Ground");
        ground->size = {40, 1, 40};
        // The capsule's foot is 1 below its object, 1.5 above the ground's top when it starts.
        controller = Add<CharacterController>("Walker", {0, 3, 0});
    }

    Vector3 Position() const { return controller->GetTransform()->Position(); }

    Ref<CharacterController> controller;
};

TEST_F(CharacterMoves, AFallEndsOnTheGroundAndAWalkAtAWall)
{
    EXPECT_EQ(controller->Move({0, -5, 0}), CollisionFlags::Below);
    EXPECT_TRUE(controller->IsGrounded());
    // The ground's top is at 0.5 and the foot is 1 below the object, so the object rests at 1.5,
    // held off by the skin.
    EXPECT_NEAR(Position().y, 1.5f + controller->skinWidth, 0.01f);

    const Ref<BoxCollider> wall = Add<BoxCollider>("Wall", {3, 1.5f, 0});
    wall->size = {1, 4, 4};
    EXPECT_EQ(controller->Move({5, 0, 0}), CollisionFlags::Sides);
    // The wall's near face is at 3 - 0.5 = 2.5; the capsule's radius of 0.5 and the skin come off
    // that.
    EXPECT_NEAR(Position().x, 2.5f - 0.5f - controller->skinWidth, 0.01f);
    EXPECT_FALSE(controller->IsGrounded()) << "a step along the level ground does not touch it";

    EXPECT_EQ(controller->Move({0, 0, 3}), CollisionFlags::None);
    EXPECT_NEAR(Position().z, 3, 1e-4f);
}

TEST_F(CharacterMoves, ASlopeUpToTheLimitIsClimbedAndASteeperOneIsAWall)
{
    struct Case
    {
        float degrees;
        bool climbs;
    };
    controller->Move({0, -5, 0});
    const Vector3 standing = Position();
    for (const Case each : {Case{30, true}, Case{60, false}})
    {
        SCOPED_TRACE(each.degrees);
        // Both cases must start from the same spot, as the one before may have left the walker up
        // on its ramp.
        controller->GetTransform()->SetPosition(standing);
        const Ref<BoxCollider> ramp = Add<BoxCollider>("Ramp", {2, 0.5f, 0});
        ramp->size = {4, 0.2f, 4};
        ramp->GetTransform()->SetEulerAngles({0, 0, each.degrees});

        // Thirty steps of 0.1 ask for 3 units along x, enough to go well up the ramp if it can be
        // climbed.
        for (int step = 0; step < 30; ++step)
            controller->Move({0.1f, -0.01f, 0});
        EXPECT_EQ(Position().y > standing.y + 0.2f, each.climbs);
        DestroyImmediate(ramp->GetGameObject());
    }
}

TEST_F(CharacterMoves, AControllerSetsOffTriggers)
{
    class Heard : public Component, public CollisionListener
    {
    public:
        int entered = 0;
        void OnTriggerEnter(Collider&) override { ++entered; }
    };
    const Ref<BoxCollider> zone = Add<BoxCollider>("Zone", {0, 3, 5});
    zone->isTrigger = true;
    const Ref<Heard> heard = zone->GetGameObject()->AddComponent<Heard>();

    EXPECT_EQ(controller->Move({0, 0, 5}), CollisionFlags::None) << "a trigger stops nothing";
    RunFrames(3);
    EXPECT_EQ(heard->entered, 1);
}
