/*
 * Checks how turning a hotspot on or off, limiting it to a camera or leaving it unhandled moves
 * its object between layers, and how its highlight and icon react. The layer decides whether a ray
 * can find the hotspot, so most tests cast one straight after a change, with no frame in between.
 * Counters fed by the on and off events separate a real switch from a mere change of layer. The
 * later tests compute proximity highlights and icon alpha directly.
 */
#include "engine/core/Layers.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Highlight.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/interface/PlayerInput.h"
#include "tests/framework/gameplay/HotspotGame.h"

using namespace Ovix;

namespace
{

class HotspotLayers : public HotspotGame
{
protected:
    /// A ray along the x axis through the door, on the hotspot layer only.
    bool RayHitsDoor()
    {
        // Only the Default layer is in the mask, so a door moved to the distant or the
        // ignore-raycast layer is missed although its collider is still there.
        const auto mask = Engine::LayerMask::Of(Engine::Layers::NameToLayer("Default"));
        // Ten units from x = -5 reach x = 5, straight through the unit box at the origin.
        const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast({-5, 0}, {1, 0}, 10, mask);
        return hit && hit.collider->GetGameObject() == Find("Door");
    }

    int turnedOn = 0;
    int turnedOff = 0;
    // Declared after the counters, so the handlers are gone before the integers they increment.
    Engine::Subscriptions watching;

    // Called after StartWith, so events raised while the scene starts are not counted.
    void Watch()
    {
        watching += EventManager::OnHotspotTurnOn.Subscribe([this](Ref<Hotspot>) { ++turnedOn; });
        watching += EventManager::OnHotspotTurnOff.Subscribe([this](Ref<Hotspot>) { ++turnedOff; });
    }
};

} // namespace

TEST_F(HotspotLayers, TurningOffAndOnIsSeenByTheNextRayInTheSameFrame)
{
    StartWith(door);
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    Watch();
    ASSERT_TRUE(RayHitsDoor());

    hotspot->TurnOff();
    EXPECT_FALSE(RayHitsDoor());
    EXPECT_FALSE(hotspot->IsOn());
    EXPECT_EQ(Find("Door")->Layer(), Engine::Layers::ignoreRaycast);

    hotspot->TurnOn();
    EXPECT_TRUE(RayHitsDoor());
    EXPECT_TRUE(hotspot->IsOn());
    hotspot->TurnOn();
    EXPECT_EQ(turnedOff, 1);
    EXPECT_EQ(turnedOn, 1) << "turning on a hotspot that is on raises nothing";

    // Being too far away changes where TurnOn puts the object: on the distant layer, out of the
    // ray's reach. PlaceOnHotspotLayer brings it back even though the flag is still set.
    hotspot->tooFarAway = true;
    hotspot->TurnOn();
    EXPECT_EQ(Engine::Layers::LayerToName(Find("Door")->Layer()), "DistantHotspot");
    EXPECT_FALSE(RayHitsDoor());
    hotspot->PlaceOnHotspotLayer();
    EXPECT_TRUE(RayHitsDoor());
}

TEST_F(HotspotLayers, ACameraLimitMovesOnlyTheLayer_AndFollowsTheCameraSwitch)
{
    StartWith(R"({"name": "CloseUp", "components": [{"type": "_Camera"}]},
                 {"name": "Wide", "components": [{"type": "_Camera"}]},
                 {"name": "Door", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                                                 {"type": "Hotspot", "limitToCamera": "CloseUp"}]})");
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    Watch();

    // The old camera comes first and the new one second. Leaving CloseUp takes the door off the
    // hotspot layer but raises no off event, which is why the ray and the counter are checked
    // separately.
    VaraZirizev::GetEventManager()->Call_OnSwitchCamera(Find<_Camera>("CloseUp"), Find<_Camera>("Wide"), 0);
    EXPECT_FALSE(RayHitsDoor());
    EXPECT_TRUE(hotspot->isOn);
    EXPECT_TRUE(hotspot->IsOn()) << "a camera limit leaves the hotspot on";
    EXPECT_EQ(turnedOff, 0);

    VaraZirizev::GetEventManager()->Call_OnSwitchCamera(Find<_Camera>("Wide"), Find<_Camera>("CloseUp"), 0);
    EXPECT_TRUE(RayHitsDoor());

    hotspot->TurnOff();
    // Being on and being under the right camera are separate conditions, and the ray finds the
    // door only if both hold.
    hotspot->LimitToActiveCamera(Find<_Camera>("CloseUp"));
    EXPECT_FALSE(RayHitsDoor()) << "a hotspot that a script turned off stays off under its camera";
}

TEST_F(HotspotLayers, UnhandledHotspotsMoveToTheDistantLayer)
{
    StartWith(door);
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    hotspot->useButtons = {std::make_shared<Button>()};
    // With no cursor icon selected no use button answers it.
    EXPECT_FALSE(hotspot->UpdateUnhandledVisibility());
    EXPECT_FALSE(RayHitsDoor());
    hotspot->PlaceOnHotspotLayer();
    EXPECT_TRUE(RayHitsDoor());
}

TEST_F(HotspotLayers, ThePointerRaisesTheHighlightFromOneFarAwayToTwoOnTheIcon)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None", "highlightProximityFactor": 4})");
    StartWith(door);
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    const Vector2 icon = hotspot->GetIconScreenPosition();
    // Checked first because the offsets below are measured from this point.
    ASSERT_THAT(icon, IsNear(Vector2(640, 360), 0.5f)) << "the door is at the middle of the view";
    const float diagonal = Math::Magnitude(Vector2(1280, 720));

    // A factor of 4 makes the range a quarter of the diagonal, about 1469 / 4 = 367 pixels. The
    // value drops in a straight line from 2 at the icon to 1 at that distance, so half of it, 184
    // pixels, gives 1.5. Farther away it stays at 1.
    struct Case
    {
        float offset;
        float highlight;
    } cases[] = {{0, 2}, {diagonal / 8, 1.5f}, {diagonal / 4, 1}, {diagonal, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(hotspot->GetProximityHighlight(true, icon + Vector2(c.offset, 0)), c.highlight, 1e-3f)
            << c.offset << " pixels away";

    EXPECT_FLOAT_EQ(hotspot->GetProximityHighlight(false, icon), 1) << "outside gameplay";
    hotspot->TurnOff();
    EXPECT_FLOAT_EQ(hotspot->GetProximityHighlight(true, icon), 1) << "turned off";
}

TEST_F(HotspotLayers, APadsCursorOnTheIconRaisesTheHighlightAsThePointerWould)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None", "highlightProximityFactor": 4,
                                        "inputMethod": "KeyboardOrController"})");
    StartWith(door);
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    // The scene's door has no highlight, so one is attached here for SetProximity to write to.
    hotspot->highlight = hotspot->GetGameObject()->AddComponent<Highlight>();
    // The simulated cursor is put exactly on the icon, at distance 0, where the highlight's
    // minimum should reach the full 2.
    VaraZirizev::GetPlayerInput()->SetSimulatedCursorPosition(hotspot->GetIconScreenPosition());
    hotspot->SetProximity(true);
    EXPECT_NEAR(hotspot->highlight->MinHighlight(), 2, 1e-3f);
}

TEST_F(HotspotLayers, AnIconShownByScriptAtSpeedZeroShowsFullyOnTheNextUpdate)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None", "hotspotIconDisplay": "ViaScriptOnly"})");
    StartWith(door);
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    // The return value is not visibility: it is true here with an alpha of 0, because the hotspot
    // is on but no script has shown the icon yet.
    EXPECT_TRUE(hotspot->UpdateIcon());
    EXPECT_FLOAT_EQ(hotspot->iconAlpha, 0);

    // Speed 0 means no fade, so a single update takes the alpha from 0 to 1.
    hotspot->SetIconVisibility(true, 0);
    EXPECT_TRUE(hotspot->UpdateIcon());
    EXPECT_FLOAT_EQ(hotspot->iconAlpha, 1);

    hotspot->TurnOff();
    // Turning the hotspot off overrides the script's request: the update returns false and the
    // alpha drops to 0 in one step.
    EXPECT_FALSE(hotspot->UpdateIcon());
    EXPECT_FLOAT_EQ(hotspot->iconAlpha, 0);
}
