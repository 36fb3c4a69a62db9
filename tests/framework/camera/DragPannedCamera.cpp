/*
 * Tests a camera that the player pans by dragging with the mouse button held. The helpers inject
 * pointer and button events, which take effect when the next frame runs, and the tests read the
 * resulting velocity and position from the camera. The limit test skips the mouse and writes
 * velocity and position directly. Dragging counts only while this camera is the attached one, so
 * StartDragCamera attaches it first.
 */
#include "engine/platform/DeviceEvent.h"
#include "framework/camera/GameCamera2DDrag.h"
#include "framework/core/StateHandler.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::DeviceEvent;
using Engine::Ref;
using Engine::Vector2;

namespace
{

/// A drag-panned camera, attached, over a plain scene.
class DragPannedCamera : public CameraGame
{
public:
    void StartDragCamera(std::string_view fields = R"("xLock": "Free")")
    {
        StartOn(GameCamera("Drag", 0, "GameCamera2DDrag", fields));
        drag = Find<GameCamera2DDrag>("Drag");
        mainCamera->SetGameCamera(drag);
        RunFrame();
    }

    void Press(Vector2 at, bool down)
    {
        Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = at, .button = 0, .down = down});
    }
    void MovePointer(Vector2 to) { Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = to}); }

    /// Holds the button down and pulls the pointer right by `step` pixels a frame.
    void DragRight(int frames, float step)
    {
        Vector2 at{40, 50};
        MovePointer(at);
        // The button goes down a frame before the pointer moves, so the drag starts from a known
        // place. Six steps of 20 end at x = 160, still on the screen.
        Press(at, true);
        RunFrame();
        for (int i = 0; i < frames; ++i)
        {
            at.x += step;
            MovePointer(at);
            RunFrame();
        }
        // No frame follows the release, so a caller sees the camera as it was in the last frame of
        // the drag.
        Press(at, false);
    }

    float ViewX() { return drag->GetTransform()->Position().x; }

    Ref<GameCamera2DDrag> drag;
};

} // namespace

TEST_F(DragPannedCamera, DraggingRightPullsTheViewLeftAndLettingGoCoastsToAStop)
{
    StartDragCamera();
    DragRight(6, 20);
    EXPECT_GT(drag->deltaX, 0) << "the camera was dragged";
    const float released = ViewX();
    EXPECT_LT(released, 0);
    RunFrame();
    EXPECT_LT(ViewX(), released) << "it coasts on";
    RunFor(4);
    const float stopped = ViewX();
    RunFor(1);
    EXPECT_NEAR(ViewX(), stopped, 1e-3f) << "and stops";
    EXPECT_FLOAT_EQ(drag->GetTransform()->Position().y, 0) << "the other axis stays where it was";
}

TEST_F(DragPannedCamera, APausedGameHoldsACoastingView)
{
    StartDragCamera();
    DragRight(6, 20);
    ASSERT_GT(drag->deltaX, 0);
    GetStateHandler()->SetEnforcePauseMode(true);
    // The position is read after one paused frame, so the ten that follow are compared with a view
    // that is already held.
    RunFrame();
    const float held = ViewX();
    RunFrames(10);
    EXPECT_FLOAT_EQ(ViewX(), held);
}

TEST_F(DragPannedCamera, ALockedAxisIgnoresTheDrag)
{
    StartDragCamera(R"("xLock": "Locked", "xOffset": 3)");
    DragRight(6, 20);
    // Neither the drag nor the xOffset of 3 moves a locked axis.
    EXPECT_FLOAT_EQ(ViewX(), 0);
    EXPECT_FLOAT_EQ(drag->perspectiveOffset.x, 0) << "its offset keeps its last value";
}

TEST_F(DragPannedCamera, ALimitedAxisEasesOffNearItsEndAndStopsThere)
{
    // No deceleration, so that only the easing changes the velocity.
    StartDragCamera(R"("xLock": "Limited", "minX": 0, "maxX": 10, "xDeceleration": 0)");
    struct Case
    {
        bool invert;
        float delta;
        float from;
        float expectedDelta;
        float expectedPosition;
    } cases[] = {
        {false, -1, 8, -0.4f, 8.004f}, {true, 1, 8, 0.4f, 8.004f}, {false, 1, 2, 0.4f, 1.996f},
        {false, -1, 3, -1, 3.01f},     {false, -50, 10, 0, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " at " << c.delta << (c.invert ? " inverted" : ""));
        drag->invertX = c.invert;
        drag->deltaX = c.delta;
        // Velocity and position are both set anew, so no case depends on the one before.
        drag->xPos = c.from;
        RunFrame();
        EXPECT_NEAR(drag->deltaX, c.expectedDelta, 1e-5f);
        EXPECT_NEAR(drag->xPos, c.expectedPosition, 1e-5f);
    }
}

TEST_F(DragPannedCamera, ADragWhileAnotherCameraIsAttachedLeavesThisOneAlone)
{
    // Started by hand because StartDragCamera would attach the dragged camera.
    StartOn(GameCamera("Drag", 0, "GameCamera2DDrag", R"("xLock": "Free")") + ", " + GameCamera("Other", 5));
    drag = Find<GameCamera2DDrag>("Drag");
    mainCamera->SetGameCamera(Camera("Other"));
    RunFrame();
    DragRight(6, 20);
    EXPECT_EQ(drag->GetInputVector(), drag->noInput);
    EXPECT_FLOAT_EQ(ViewX(), 0);
}
