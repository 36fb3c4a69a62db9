/*
 * Runs 2D bodies for a number of frames or seconds and checks where they end and what contacts
 * their objects hear. MakeBody gives a collider's object a body, and Listen gives it a log that
 * turns each callback into a line of text. Tests then compare the log with the expected sequence
 * of lines. A log hears just its own object's side of a contact, so some tests attach one to both
 * sides.
 */
#include "tests/engine/physics2d/Colliders2D.h"

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TriggerListener2D.h"

#include <algorithm>

using Engine::Physics2D;
using Engine::Ref;
using Engine::Rigidbody2D;
using Engine::RigidbodyType2D;
using Engine::Vector2;
using Engine::Vector3;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace
{

/// Writes down what its object hears of contacts, each run of the same message once.
class ContactLog : public Engine::Component, public Engine::TriggerListener2D
{
public:
    std::vector<std::string> heard;

    void OnTriggerEnter2D(Ref<Engine::Collider2D> other) override { Note("enter", other); }
    void OnTriggerStay2D(Ref<Engine::Collider2D> other) override { Note("stay", other); }
    void OnTriggerExit2D(Ref<Engine::Collider2D> other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override { Note("hit", collision.collider); }
    void OnCollisionExit2D(const Engine::Collision2D& collision) override { Note("part", collision.collider); }

    static void Describe(Engine::TypeBuilder<ContactLog>&) {}

private:
    void Note(const char* what, Ref<Engine::Collider2D> other)
    {
        // A collider destroyed before its exit is delivered arrives as an empty reference, so its
        // name can't be read and "(gone)" is written instead.
        const std::string line = std::string(what) + " " + (other ? other->GetGameObject()->Name() : "(gone)");
        // Compares with the last line alone: a stay repeated every step is logged once, but stays
        // from two colliders in turn would be logged again and again.
        if (heard.empty() || heard.back() != line)
            heard.push_back(line);
    }
};

class Bodies2D : public Colliders2D
{
protected:
    // The collider comes first and the body joins its object. Type and velocity are set in the
    // initializer passed to AddComponent; other fields, such as mass, are set by the tests on the
    // returned body.
    template <class Collider>
    Ref<Rigidbody2D> MakeBody(Ref<Collider> collider, RigidbodyType2D type, Vector2 velocity = {0, 0})
    {
        return collider->GetGameObject()->template AddComponent<Rigidbody2D>([&](Rigidbody2D& body) {
            body.bodyType = type;
            body.velocity = velocity;
        });
    }

    static Ref<ContactLog> Listen(Ref<Engine::GameObject> object) { return object->AddComponent<ContactLog>(); }
};

// Bodies rest with their centre half their height above the surface at 0.5: the crate at 1, the
// ball at 0.75 and the block on the polygon at 1.5. The ledge begins at x 15, clear of the
// ground's end at 10.
TEST_F(Bodies2D, FallingBodiesComeToRestOnTheGround)
{
    Box("Ground", {0, 0, 0}, {20, 1});
    Polygon("Ledge", {20, 0, 0}, {{{-5, -0.5f}, {5, -0.5f}, {5, 0.5f}, {-5, 0.5f}}});
    const Ref<Rigidbody2D> box = MakeBody(Box("Crate", {-3, 5, 0}, {1, 1}), RigidbodyType2D::Dynamic);
    const Ref<Rigidbody2D> ball = MakeBody(Circle("Ball", {3, 8, 0}, 0.25f), RigidbodyType2D::Dynamic);
    const Ref<Rigidbody2D> onLedge = MakeBody(Box("Block", {20, 3, 0}, {2, 2}), RigidbodyType2D::Dynamic);
    const Ref<ContactLog> crate = Listen(box->GetGameObject());
    const Ref<ContactLog> ground = Listen(Find("Ground"));

    RunFor(3);

    EXPECT_THAT(box->GetTransform()->Position(), IsNear(Vector3(-3, 1, 0), 0.01f));
    EXPECT_THAT(ball->GetTransform()->Position(), IsNear(Vector3(3, 0.75f, 0), 0.01f));
    EXPECT_THAT(onLedge->GetTransform()->Position(), IsNear(Vector3(20, 1.5f, 0), 0.01f));
    EXPECT_THAT(box->velocity.y, FloatNear(0, 0.25f));
    // A single line means that the crate never parted from the ground again after landing, as a
    // bounce would add "part Ground".
    EXPECT_THAT(crate->heard, ElementsAre("hit Ground"));
    // The crate has 4 units to fall and the ball 7.25, so the crate is heard first.
    EXPECT_THAT(ground->heard, ElementsAre("hit Crate", "hit Ball"));
}

TEST_F(Bodies2D, ACollisionEndsWhenTheGroundGoes)
{
    const Ref<Engine::BoxCollider2D> ground = Box("Ground", {0, 0, 0}, {20, 1});
    const Ref<Rigidbody2D> crate = MakeBody(Box("Crate", {0, 2, 0}), RigidbodyType2D::Dynamic);
    const Ref<ContactLog> log = Listen(crate->GetGameObject());
    RunFor(1);
    ground->SetEnabled(false);
    RunFor(0.5f);

    EXPECT_THAT(log->heard, ElementsAre("hit Ground", "part Ground"));
    // The crate rested with its centre at 1, so being below 0 shows that it fell through where the
    // ground had been.
    EXPECT_LT(crate->GetTransform()->Position().y, 0);
}

TEST_F(Bodies2D, KinematicAndStaticBodiesAreNotPushedAndNotSimulatedOnesStay)
{
    Box("Ground", {0, 0, 0}, {20, 1});
    const Ref<Rigidbody2D> lift = MakeBody(Box("Lift", {0, 3, 0}), RigidbodyType2D::Kinematic, {1, 0});
    const Ref<Rigidbody2D> post = MakeBody(Box("Post", {5, 3, 0}), RigidbodyType2D::Static, {1, 0});
    const Ref<Rigidbody2D> frozen = MakeBody(Box("Frozen", {-5, 3, 0}), RigidbodyType2D::Dynamic);
    frozen->simulated = false;
    // Moves the lift down into the ground, whose top is at 0.5 while the lift then spans 0 to 1.
    // It must stay there, unlike a dynamic body, and still travel 1 unit along x by its velocity.
    lift->MovePosition({0, 0.5f});

    RunFor(1);

    EXPECT_THAT(lift->GetTransform()->Position(), IsNear(Vector3(1, 0.5f, 0), 0.05f));
    EXPECT_THAT(post->GetTransform()->Position(), IsNear(Vector3(5, 3, 0)));
    EXPECT_THAT(frozen->GetTransform()->Position(), IsNear(Vector3(-5, 3, 0)));
}

// The boxes overlap by 0.1, and each is moved by a share set by the other's mass. With 9 against
// 1, the heavy one gives way by 0.01 and the light one by 0.09. Gravity is off so that nothing
// else moves them.
TEST_F(Bodies2D, ALighterBodyGivesWayToAHeavierOne)
{
    Physics2D::SetGravity({0, 0});
    const Ref<Rigidbody2D> heavy = MakeBody(Box("Heavy", {0, 0, 0}), RigidbodyType2D::Dynamic);
    const Ref<Rigidbody2D> light = MakeBody(Box("Light", {0.9f, 0, 0}), RigidbodyType2D::Dynamic);
    heavy->mass = 9;

    RunFrames(3);

    EXPECT_THAT(heavy->GetTransform()->Position().x, FloatNear(-0.01f, 1e-3f));
    EXPECT_THAT(light->GetTransform()->Position().x, FloatNear(0.99f, 1e-3f));
}

TEST_F(Bodies2D, TriggersHearABodyEnterStayAndLeave)
{
    const Ref<Engine::BoxCollider2D> zone = Box("Zone", {5, 0, 0}, {2, 2});
    zone->isTrigger = true;
    const Ref<ContactLog> zoneLog = Listen(zone->GetGameObject());
    const Ref<Rigidbody2D> walker = MakeBody(Circle("Walker", {0, 0, 0}, 0.5f), RigidbodyType2D::Kinematic, {2, 0});
    const Ref<ContactLog> walkerLog = Listen(walker->GetGameObject());

    // At speed 2 the circle's edge reaches the zone's side at x 4 after 1.75 seconds. After 2
    // seconds it is inside, and after 4 its centre is at 8, well past the 6.5 at which it leaves.
    RunFor(2);
    EXPECT_THAT(zoneLog->heard, ElementsAre("enter Walker", "stay Walker"));
    RunFor(2);
    EXPECT_THAT(zoneLog->heard, ElementsAre("enter Walker", "stay Walker", "exit Walker"));
    EXPECT_THAT(walkerLog->heard, ElementsAre("enter Zone", "stay Zone", "exit Zone"));
}

// Both circles lie wholly inside the zone and apart from each other. Their stays can alternate in
// the zone's log, so the exits are counted instead of comparing the whole sequence.
TEST_F(Bodies2D, ABodyThatIsDestroyedOrSwitchedOffInsideGivesItsExit)
{
    const Ref<Engine::BoxCollider2D> zone = Box("Zone", {0, 0, 0}, {4, 4});
    zone->isTrigger = true;
    const Ref<ContactLog> zoneLog = Listen(zone->GetGameObject());
    const Ref<Rigidbody2D> doomed = MakeBody(Circle("Doomed", {-1, 0, 0}, 0.5f), RigidbodyType2D::Kinematic);
    const Ref<Rigidbody2D> sleeper = MakeBody(Circle("Sleeper", {1, 0, 0}, 0.5f), RigidbodyType2D::Kinematic);
    const Ref<ContactLog> sleeperLog = Listen(sleeper->GetGameObject());
    RunFrames(3);

    Engine::Destroy(doomed->GetGameObject());
    sleeper->GetGameObject()->SetActive(false);
    RunFrames(3);

    const std::vector<std::string>& heard = zoneLog->heard;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "exit (gone)"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "exit Sleeper"), 1);
    // Tests for the prefix alone, as the order of the two exits isn't fixed; a stay after them
    // would fail here.
    EXPECT_EQ(heard.back().rfind("exit", 0), 0u);
    // The object that was switched off must still hear its own exit.
    EXPECT_EQ(sleeperLog->heard.back(), "exit Zone");

    sleeper->GetGameObject()->SetActive(true);
    RunFrames(4);
    // Switching the object on again where it stood has to make the contact anew.
    EXPECT_EQ(zoneLog->heard.back(), "stay Sleeper");
}

TEST_F(Bodies2D, ABodyPutInAndTakenOutByItsTransformIsHeardEnteringAndLeaving)
{
    const Ref<Engine::BoxCollider2D> zone = Box("Zone", {0, 0, 0}, {2, 2});
    zone->isTrigger = true;
    const Ref<ContactLog> zoneLog = Listen(zone->GetGameObject());
    const Ref<Rigidbody2D> walker = MakeBody(Circle("Walker", {10, 0, 0}, 0.25f), RigidbodyType2D::Kinematic);
    const Ref<ContactLog> walkerLog = Listen(walker->GetGameObject());
    RunFrames(3);
    EXPECT_THAT(zoneLog->heard, IsEmpty());

    // The velocity is zero, so the contacts must come from the positions alone. The jump out to
    // -10 has to give an exit although the body never moved across the zone's edge.
    walker->GetTransform()->SetPosition({0.5f, 0, 0});
    RunFrames(3);
    walker->GetTransform()->SetPosition({-10, 0, 0});
    RunFrames(3);
    EXPECT_THAT(zoneLog->heard, ElementsAre("enter Walker", "stay Walker", "exit Walker"));
    EXPECT_THAT(walkerLog->heard, ElementsAre("enter Zone", "stay Zone", "exit Zone"));
}

// As in 3D, a trigger hears only what has a body on one side or the other: colliders that nothing moves but their
// transforms are scenery, and are not tested against each other.
TEST_F(Bodies2D, CollidersWithoutABodyHearNothingOfEachOther)
{
    const Ref<Engine::BoxCollider2D> zone = Box("Zone", {0, 0, 0}, {4, 4});
    zone->isTrigger = true;
    const Ref<ContactLog> zoneLog = Listen(zone->GetGameObject());
    // The wall lies inside the zone, so the silence comes from the lack of a body and not from a
    // gap between them.
    Box("Wall", {1, 0, 0});
    RunFrames(5);
    EXPECT_THAT(zoneLog->heard, IsEmpty());
}

TEST_F(Bodies2D, BodiesAndCollidersAreReadFromContent)
{
    // The offset lifts the box to span y 4 to 5 and x -1 to 1. The point (0.9, 4.9) is therefore
    // inside, but would be outside if the offset were not read.
    const Ref<Engine::GameObject> crate = AddJson(R"({"name": "Crate", "position": [0, 4], "components": [
        {"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5]},
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [1, 0], "gravityScale": 0}]})");
    // The second path cuts a hole from 1 to 3 out of the 4 by 4 square, so (0.5, 0.5) is on the
    // floor and (2, 2) is not. The circle is a second collider on the same object and answers to
    // the same name.
    const Ref<Engine::GameObject> floor = AddJson(R"({"name": "Floor", "components": [
        {"type": "PolygonCollider2D", "isTrigger": true,
         "paths": [[[0, 0], [4, 0], [4, 4], [0, 4]], [[1, 1], [3, 1], [3, 3], [1, 3]]]},
        {"type": "CircleCollider2D", "radius": 0.25, "offset": [-3, 0]}]})");

    EXPECT_TRUE(Physics2D::OverlapPoint({0.9f, 4.9f}));
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.5f, 0.5f})), "Floor");
    EXPECT_FALSE(Physics2D::OverlapPoint({2, 2}));
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({-3.2f, 0})), "Floor");
    EXPECT_EQ(crate->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Kinematic);
    RunFor(1);
    EXPECT_THAT(crate->GetTransform()->Position(), IsNear(Vector3(1, 4, 0), 0.05f));
    EXPECT_TRUE(floor->GetComponent<Engine::PolygonCollider2D>()->isTrigger);
}

} // namespace

ENGINE_REGISTER(ContactLog);
