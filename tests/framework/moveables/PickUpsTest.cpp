#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "framework/moveables/Moveable_PickUp.h"
#include "tests/support/GameTest.h"

#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::DeviceEvent;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace
{

/// A crate two units in front of a perspective camera, above a floor.
class PickUps : public GameTest
{
public:
    void StartWithCrate(std::string_view pickUpFields = {})
    {
        WriteGameScene("Main", std::string(R"({"name": "Floor", "position": [0, -3, -8],
                                                "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
                                               {"name": "Crate", "position": [0, 0, -8], "components": [
                                                {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]},
                                                {"type": "Rigidbody"},
                                                {"type": "Moveable_PickUp")") +
                                   std::string(pickUpFields) + "}]}");
        Start();
        Warnings();
        camera = VaraZirizev::CameraMain();
        camera->orthographic = false;
        crate = Find<Moveable_PickUp>("Crate");
        body = crate->GetComponent<Engine::Rigidbody>();
        RunFrame();
    }

    Vector2 ScreenPointOf(Vector3 world)
    {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    void Pointer(Vector2 position) { Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = position}); }
    void Button(bool down, Vector2 position)
    {
        Pointer(position);
        Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = position, .button = 0, .down = down});
    }

    /// Of the grabbed point: the carried object keeps it as the pointer moves off the centre.
    float DistanceFromCamera() const
    {
        return Engine::Math::Distance(crate->GetGrabPosition(), camera->GetTransform()->Position());
    }

    Ref<Engine::Camera> camera;
    Ref<Moveable_PickUp> crate;
    Ref<Engine::Rigidbody> body;
};

TEST_F(PickUps, AGrabbedCrateFollowsThePointerAtItsDistanceAndFallsWhenReleased)
{
    StartWithCrate();
    const Vector2 start = ScreenPointOf(crate->GetTransform()->Position());
    Button(true, start);
    ASSERT_TRUE(RunUntil([&] { return crate->IsHeld(); }, 1));
    // Grabbed where the pointer's ray meets its front face, a quarter unit before its centre.
    EXPECT_NEAR(crate->originalDistanceToCamera, 1.75f, 0.01f);

    for (int step = 1; step <= 20; ++step)
    {
        Pointer(start + Vector2(10.f * step, 0));
        RunFrame();
    }
    RunFor(1);
    ASSERT_TRUE(crate->IsHeld());
    EXPECT_GT(crate->GetTransform()->Position().x, 0.2f) << "it went with the pointer";
    EXPECT_NEAR(ScreenPointOf(crate->GetGrabPosition()).x, start.x + 200, 5) << "the grabbed point is under it";
    EXPECT_NEAR(DistanceFromCamera(), 1.75f, 0.05f) << "at the distance it was grabbed from";

    Button(false, start + Vector2(200, 0));
    ASSERT_TRUE(RunUntil([&] { return !crate->IsHeld(); }, 1));
    RunFor(2);
    EXPECT_NEAR(crate->GetTransform()->Position().y, -2.25f, 0.05f) << "resting on the floor";
}

TEST_F(PickUps, AJointPulledPastItsBreakForceLetsTheCrateFall)
{
    StartWithCrate(R"(, "breakForce": 1)");
    crate->Grab(crate->GetTransform()->Position());
    RunFor(0.5f);
    EXPECT_FALSE(crate->IsHeld()) << "its own weight breaks a joint of 1 N";
    EXPECT_FALSE(crate->fixedJoint);
    RunFor(2);
    EXPECT_LT(crate->GetTransform()->Position().y, -2);
}

} // namespace
