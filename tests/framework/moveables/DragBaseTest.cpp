/*
 * Tests a draggable box on a straight track: when it can be grabbed, which way input pushes it,
 * and when it is let go. Each case builds its own scene, with extra JSON fields for the box where
 * needed, and starts the game with the "Near" camera active. Holding is done through a held-object
 * record that points at the box, after the box itself has been grabbed.
 */
#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/moveables/DragTrack_Straight.h"
#include "framework/moveables/HeldObjectData.h"
#include "framework/moveables/Moveable_Drag.h"
#include "tests/support/GameTest.h"

#include "engine/core/Layers.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace
{

/// A box on an upright rail halfway along, seen by one of two game cameras.
class DragBaseTest : public GameTest
{
public:
    // The extra fields are put straight after trackValueOnStart inside the component, so a text
    // that is not empty must begin with a comma.
    void StartWithBox(std::string_view boxFields = {})
    {
        WriteGameScene("Main", std::string(R"(
            {"name": "Near", "position": [0, 0, -10], "components": [{"type": "Camera"}, {"type": "_Camera"}]},
            {"name": "Far", "position": [0, 0, -20], "components": [{"type": "Camera"}, {"type": "_Camera"}]},
            {"name": "Rail", "position": [0, -1, 0], "components": [{"type": "DragTrack_Straight"}]},
            {"name": "Box", "components": [{"type": "Moveable_Drag", "track": "Rail", "trackValueOnStart": 0.5)") +
                                   std::string(boxFields) + "}]}");
        Start();
        Warnings();
        box = Find<Moveable_Drag>("Box");
        VaraZirizev::GetMainCamera()->SetGameCamera(Find<_Camera>("Near"));
        // A change of camera is given a frame before anything is checked.
        RunFrame();
    }

    // Takes a pointer to one of the layer-name settings, so the tests follow the configured name
    // and not a fixed layer number.
    int Layer(std::string SettingsManager::*name) { return Engine::Layers::NameToLayer((*GetSettings()).*name); }

    Ref<Moveable_Drag> box;
};

TEST_F(DragBaseTest, ADraggableLimitedToACameraIsGrabbableOnlyWhileThatCameraIsActive)
{
    StartWithBox(R"(, "limitToCamera": "Near")");
    EXPECT_TRUE(box->CanGrab());

    VaraZirizev::GetMainCamera()->SetGameCamera(Find<_Camera>("Far"));
    RunFrame();
    EXPECT_FALSE(box->CanGrab());
    EXPECT_EQ(box->GetGameObject()->Layer(), Layer(&SettingsManager::deactivatedLayer));
    EXPECT_TRUE(box->isOn) << "the restriction leaves the switch alone";

    VaraZirizev::GetMainCamera()->SetGameCamera(Find<_Camera>("Near"));
    RunFrame();
    EXPECT_TRUE(box->CanGrab());
    EXPECT_EQ(box->GetGameObject()->Layer(), Layer(&SettingsManager::hotspotLayer));

    // The right camera is active again, so only the switch can make the grab fail here.
    box->TurnOff();
    EXPECT_FALSE(box->IsOn(false));
    EXPECT_FALSE(box->CanGrab());
}

TEST_F(DragBaseTest, InvertedInputPushesTheOtherWay)
{
    for (const bool invert : {false, true})
    {
        SCOPED_TRACE(invert);
        StartWithBox(invert ? R"(, "invertInput": true)" : "");
        box->Grab(box->GetTransform()->Position());
        HeldObjectData held{.dragBase = box};
        // The same upward input is applied each time, one drag step to a frame. The box starts at
        // 0.5 and must end more than 0.05 away on the expected side.
        for (int step = 0; step < 30; ++step)
        {
            held.Drag({}, Vector2(0, 600), {});
            RunFrame();
        }
        if (invert)
            EXPECT_LT(box->trackValue, 0.45f);
        else
            EXPECT_GT(box->trackValue, 0.55f);
        // Multiplying by -1 when inverted turns the downward force positive, so one check covers
        // both directions.
        EXPECT_GT(held.DragForce().y * (invert ? -1 : 1), 0);
        // Each pass starts its own game, so this one has to be stopped before the next
        // StartWithBox.
        Stop();
    }
}

TEST_F(DragBaseTest, AHeldObjectWhoseGrabPointLeavesTheScreenIsLetGoUnlessToldNotTo)
{
    for (const auto& [release, letGo] : {std::pair{"GrabPoint", true}, {"DoNotRelease", false}})
    {
        SCOPED_TRACE(release);
        StartWithBox(std::string(R"(, "offScreenRelease": ")") + release + "\"");
        box->Grab(box->GetTransform()->Position());
        HeldObjectData held{.dragBase = box, .ignoreDragState = true};
        EXPECT_FALSE(held.AttemptRelease(false)) << "on screen, it stays held";
        // Off the side of the screen, yet within the reach of the camera.
        box->grabPoint->SetPosition({12, 0, 0});
        EXPECT_EQ(held.AttemptRelease(false), letGo);
        EXPECT_EQ(box->IsHeld(), !letGo);
        // In the "GrabPoint" case the box was already let go above, and a forced release still
        // returns true.
        EXPECT_TRUE(held.AttemptRelease(true)) << "a forced release always lets go";
        Stop();
    }
}

} // namespace
