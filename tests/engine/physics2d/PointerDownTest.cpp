/*
 * Injects mouse and touch events into the headless device and checks which object hears the press.
 * Two overlapping colliders stand before a camera, and a component on each adds its object's name
 * to a shared list. An event takes effect in the frame run after it, so each check follows an
 * Inject and a RunFrame.
 */
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PointerDown2D.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace
{

// Outside the fixture so that the components can reach it; it outlives a test, so SetUp has to
// clear it.
std::vector<std::string> pressed;

class PressLog : public Component, public PointerDown2D
{
public:
    void OnMouseDown() override { pressed.push_back(GetGameObject()->Name()); }
};

class PointerDown : public EngineTest
{
protected:
    void SetUp() override
    {
        pressed.clear();
        Start();
        Ref<Camera> camera = Add<Camera>("Main Camera", {0, 0, -10});
        // Screen asks for Camera::Main(), which finds the camera by this tag.
        camera->GetGameObject()->SetTag("MainCamera");
        AddPressable("Behind", {0, 0, 0}, {4, 4});
        // Covers x 0.5 to 1.5 and is one unit nearer the camera, so a press at x 1 falls on both
        // colliders and one at x -1 on Behind alone.
        AddPressable("Front", {1, 0, -1}, {1, 1});
        RunFrame();
    }

    void AddPressable(std::string name, Vector3 position, Vector2 size)
    {
        const Ref<GameObject> object = AddObject(std::move(name), position);
        object->AddComponent<BoxCollider2D>()->SetSize(size);
        object->AddComponent<PressLog>();
    }

    Vector2 Screen(Vector3 world) const { return Vector2(Camera::Main()->WorldToScreenPoint(world)); }
};

} // namespace

TEST_F(PointerDown, OnlyTheColliderNearestTheCameraHearsAPressOrATouch)
{
    Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = Screen({1, 0, 0})});
    Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = Screen({1, 0, 0}), .button = 0, .down = true});
    RunFrame();
    EXPECT_THAT(pressed, testing::ElementsAre("Front"));
    // Lets the button go before the touches begin, so that no mouse press is still held during
    // them.
    Device().Inject(
        {.kind = DeviceEvent::Kind::MouseButton, .position = Screen({1, 0, 0}), .button = 0, .down = false});
    RunFrame();

    pressed.clear();
    Device().Inject(
        {.kind = DeviceEvent::Kind::Touch, .position = Screen({-1, 0, 0}), .finger = 2, .phase = TouchPhase::Began});
    RunFrame();
    Device().Inject(
        {.kind = DeviceEvent::Kind::Touch, .position = Screen({1, 0, 0}), .finger = 3, .phase = TouchPhase::Began});
    RunFrame();
    EXPECT_THAT(pressed, testing::ElementsAre("Behind", "Front"));

    pressed.clear();
    // With no width or height left, Front must let the same touch through to Behind.
    Find("Front")->GetTransform()->SetLocalScale({0, 0, 1});
    Device().Inject(
        {.kind = DeviceEvent::Kind::Touch, .position = Screen({1, 0, 0}), .finger = 4, .phase = TouchPhase::Began});
    RunFrame();
    EXPECT_THAT(pressed, testing::ElementsAre("Behind")) << "a collider scaled to nothing is never hit";
}
