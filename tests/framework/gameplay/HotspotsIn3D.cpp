/*
 * Checks which hotspot lies under the pointer when the camera perspective is 3D. Each test patches
 * the settings and writes its scene before Start, then moves the pointer through injected device
 * events. A frame has to run after each move before the interaction is asked for its answer. One
 * test covers hotspots with 3D and 2D colliders, the other an object that can be dragged but has
 * no hotspot.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::DeviceEvent;

/// In a 3D scene the hotspot under the pointer is the one that a ray through it meets first; 2D ones are still found.
TEST_F(GameTest, InA3DSceneTheHotspotUnderThePointerIsMetByARayFromTheCamera)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None", "cameraPerspective": "ThreeD"})");
    // Crate and Barrel share x and y, so one line from the camera at z = -10 passes through both,
    // with Crate 12 units away and Barrel 15. Sign stands aside and has a 2D collider alone.
    WriteGameScene("Main", R"(
        {"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographic": false}, {"type": "MainCamera"}]},
        {"name": "Crate", "position": [0, 0, 2], "components": [{"type": "BoxCollider"}, {"type": "Hotspot"}]},
        {"name": "Barrel", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}, {"type": "Hotspot"}]},
        {"name": "Sign", "position": [6, 0, 0], "components": [{"type": "BoxCollider2D"}, {"type": "Hotspot"}]})");
    Start();
    TakeWarnings();
    const Engine::Vector2Int screen = Device().ScreenSize();
    const auto pointAt = [&](float x, float y) {
        Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = {x, y}});
        RunFrame();
        return VaraZirizev::GetPlayerInteraction()->GetActiveHotspot();
    };

    const Engine::Vector2 middle{float(screen.x) / 2, float(screen.y) / 2};
    EXPECT_EQ(pointAt(middle.x, middle.y), Find<Hotspot>("Crate")) << "the nearer of the two in line";
    EXPECT_FALSE(pointAt(middle.x, 2)) << "nothing above them";
    // Sign's place on the screen comes from the camera's own projection of x = 6, so the test does
    // not depend on the screen's size or the field of view.
    const Engine::Vector3 sign = VaraZirizev::GetMainCamera()->Camera()->WorldToScreenPoint({6, 0, 0});
    EXPECT_EQ(pointAt(sign.x, middle.y), Find<Hotspot>("Sign")) << "a 2D hotspot, the 2D way";
}

TEST_F(GameTest, InA3DSceneAThingThatCanBeDraggedCountsAsAHotspotUnderThePointer)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None", "cameraPerspective": "ThreeD"})");
    // Lever has no Hotspot component, so there is no active hotspot to compare with. The test asks
    // IsMouseOverHotspot instead, which has to count the draggable object by itself.
    WriteGameScene("Main", R"(
        {"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographic": false}, {"type": "MainCamera"}]},
        {"name": "Lever", "position": [0, 0, 2], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"},
                                                                {"type": "Moveable_Drag"}]})");
    Start();
    TakeWarnings();
    const Engine::Vector2Int screen = Device().ScreenSize();
    const auto pointAt = [&](float x, float y) {
        Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = {x, y}});
        RunFrame();
        return PlayerInteraction::IsMouseOverHotspot();
    };

    EXPECT_TRUE(pointAt(float(screen.x) / 2, float(screen.y) / 2));
    EXPECT_FALSE(pointAt(float(screen.x) / 2, 2)) << "nothing above it";
}
