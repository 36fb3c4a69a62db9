/*
 * Checks that a trigger keeps a list of the hotspots inside it and that the nearest, selected and
 * highlighted ones follow from that list. Most tests place small round hotspots around a detector
 * at the origin through Spot and StartDetecting, then move, disable or destroy them. Trigger
 * contacts come from the physics step, so frames are run after each move before the list is read.
 * One test repeats the basics with 3D colliders, and the last ties the detector to a player on a
 * touch screen.
 */
#include "framework/gameplay/DetectHotspots.h"
#include "engine/core/Layers.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Highlight.h"
#include "tests/framework/gameplay/HotspotGame.h"

#include <fmt/format.h>

using namespace Ovix;

namespace
{

/// A detector carried by a kinematic body at the origin, with a trigger of radius 1.
class DetectHotspotsTest : public HotspotGame
{
protected:
    // Doubled braces are literal braces for fmt. The name is used twice, as the object's name and
    // as the reference to its highlight, so each hotspot lights the Highlight on its own object.
    // With a radius of 0.2, a spot touches the trigger up to a distance of about 1.2.
    static std::string Spot(std::string_view name, float x)
    {
        return fmt::format(R"({{"name": "{}", "position": [{}, 0], "components": [
            {{"type": "CircleCollider2D", "radius": 0.2}}, {{"type": "Hotspot", "highlight": "{}"}}, {{"type": "Highlight"}}]}})",
                           name, x, name);
    }

    Ref<DetectHotspots> StartDetecting(std::string_view spots)
    {
        // The detector's object ends in a comma, so the caller must pass at least one object and
        // join several with commas.
        StartWith(std::string(R"({"name": "Detector", "layer": "Ignore Raycast", "components": [
            {"type": "CircleCollider2D", "radius": 1, "isTrigger": true},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "DetectHotspots"}]},)") +
                  std::string(spots));
        // Gives physics time to report the first overlaps, so the returned detector already has
        // its list.
        RunFrames(3);
        return Find<DetectHotspots>("Detector");
    }

    std::vector<std::string> Names(const Ref<DetectHotspots>& detector)
    {
        std::vector<std::string> names;
        // An entry whose hotspot is gone is shown as "(none)" and not skipped, so a stale entry
        // makes a comparison fail.
        for (const Ref<Hotspot>& hotspot : detector->GetAllDetectedHotspots())
            names.push_back(hotspot ? hotspot->GetGameObject()->Name() : "(none)");
        return names;
    }
};

} // namespace

TEST_F(DetectHotspotsTest, OverlappingHotspotsAreListedInOrderOfArrival_AndLeaveWhenTheDetectorMovesAway)
{
    const Ref<DetectHotspots> detector = StartDetecting(Spot("Near", 0.5f) + "," + Spot("Far", 3));
    EXPECT_EQ(Names(detector), std::vector<std::string>{"Near"});
    EXPECT_EQ(detector->NearestHotspot(), Find<Hotspot>("Near"));

    // At 0.8 from the centre it overlaps the trigger and joins the end of the list, but Near at
    // 0.5 stays the nearest: the list is ordered by arrival and not by distance.
    Find("Far")->GetTransform()->SetPosition({-0.8f, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Names(detector), (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(detector->NearestHotspot(), Find<Hotspot>("Near")) << "the nearer of the two";

    // Switched on first so that leaving has something to fade. The detector then moves to -3,
    // which puts Far 2.2 away and Near 3.5, both out of reach.
    Find<Hotspot>("Near")->highlight->HighlightOn();
    detector->GetTransform()->SetPosition({-3, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(Names(detector).empty()) << "both left the trigger";
    EXPECT_FALSE(detector->NearestHotspot());
    EXPECT_EQ(Find<Hotspot>("Near")->highlight->Direction(), -1) << "a hotspot that leaves fades off";
}

TEST_F(DetectHotspotsTest, OfTwoAtTheSameDistanceTheLastProcessedIsNearest_AndCyclingWraps)
{
    const Ref<DetectHotspots> detector = StartDetecting(Spot("Left", -0.5f) + "," + Spot("Right", 0.5f));
    ASSERT_EQ(Names(detector).size(), 2u);
    // Both are 0.5 away and may arrive in either order, so the expectation is the last one listed
    // and not a fixed name.
    EXPECT_EQ(detector->NearestHotspot()->GetGameObject()->Name(), Names(detector).back());

    // The selection starts at index 0 of two, so a step forward gives 1, the next wraps to 0, and
    // a step back wraps to 1 again.
    detector->CycleHotspots(true);
    EXPECT_EQ(detector->Selected(), 1);
    detector->CycleHotspots(true);
    EXPECT_EQ(detector->Selected(), 0) << "past the last comes the first";
    detector->CycleHotspots(false);
    EXPECT_EQ(detector->Selected(), 1) << "before the first comes the last";
}

TEST_F(DetectHotspotsTest, AListedHotspotThatLeftTheHotspotLayerIsDropped_InBothVicinityModes)
{
    // Each mode gets a game of its own, ended by Stop, so the layer changed in one pass does not
    // reach the next.
    for (const HotspotsInVicinity mode : {HotspotsInVicinity::NearestOnly, HotspotsInVicinity::CycleMultiple})
    {
        const Ref<DetectHotspots> detector = StartDetecting(Spot("Door", 0.5f) + "," + Spot("Gate", -0.6f));
        GetSettings()->hotspotsInVicinity = mode;
        ASSERT_TRUE(detector->GetSelected()) << int(mode);

        // Switched off by a script while the player stands beside it: off the hotspot and distant layers.
        const Ref<Hotspot> first = detector->GetAllDetectedHotspots().front();
        first->GetGameObject()->SetLayer(Engine::Layers::NameToLayer("Ignore Raycast"));
        // The call that comes upon the stale entry drops it and returns nothing, even though
        // another hotspot is in range. Callers must accept an empty result here; the other hotspot
        // is selected after further frames.
        EXPECT_FALSE(detector->GetSelected()) << int(mode);
        EXPECT_EQ(detector->GetAllDetectedHotspots().size(), 1u) << int(mode) << ": the stale entry is gone";
        RunFrames(2);
        EXPECT_TRUE(detector->GetSelected()) << int(mode) << ": the other one is found again";
        Stop();
    }
}

TEST_F(DetectHotspotsTest, ADestroyedHotspotIsForgotten)
{
    const Ref<DetectHotspots> detector = StartDetecting(Spot("Door", 0.5f));
    // The object is gone at once, before physics has run again, so the selection has to cope with
    // an entry that no longer refers to anything.
    Engine::DestroyImmediate(Find("Door"));
    GetSettings()->hotspotsInVicinity = HotspotsInVicinity::CycleMultiple;
    EXPECT_FALSE(detector->GetSelected());
    RunFrames(2);
    EXPECT_TRUE(detector->GetAllDetectedHotspots().empty());
}

TEST_F(DetectHotspotsTest, A3DTriggerFindsAndLosesHotspotsToo)
{
    // The body is kinematic and without gravity so that the detector stays at the origin. The
    // chest has no Highlight, so entering and leaving must also work for a hotspot that has
    // nothing to light.
    StartWith(R"({"name": "Detector", "layer": "Ignore Raycast", "components": [
            {"type": "SphereCollider", "radius": 1, "isTrigger": true},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "DetectHotspots"}]},
        {"name": "Chest", "position": [0.5, 0, 0], "components": [{"type": "BoxCollider", "size": [0.2, 0.2, 0.2]},
            {"type": "Hotspot"}]})");
    RunFrames(3);
    const Ref<DetectHotspots> detector = Find<DetectHotspots>("Detector");
    EXPECT_EQ(Names(detector), std::vector<std::string>{"Chest"});
    Find("Chest")->GetTransform()->SetPosition({4, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(Names(detector).empty());
}

TEST_F(DetectHotspotsTest, BetweenTapsThePlayersDetectorLightsItsHotspotsOnlyWhenItDetectsThem)
{
    for (const auto& [detection, lit] : std::vector<std::pair<HotspotDetection, bool>>{
             {HotspotDetection::MouseOver, false}, {HotspotDetection::PlayerVicinity, true}})
    {
        // The touch screen is patched in before the start, while the detection mode is set on the
        // running game.
        PatchManager("SettingsManager", R"({"inputMethod": "TouchScreen"})");
        const Ref<DetectHotspots> detector = StartDetecting(Spot("Near", 0.5f));
        VaraZirizev::GetSettingsManager()->hotspotDetection = detection;
        const Ref<Player> hero = Add<Player>("Hero");
        // The detector must belong to the current player for its hotspots to be lit, so it is
        // assigned before the hero becomes the player. The hotspot is in range in both passes;
        // only the detection mode decides whether it lights up.
        hero->hotspotDetector = detector;
        VaraZirizev::SetPlayer(hero);

        RunFrames(2);

        EXPECT_EQ(Find<Hotspot>("Near")->highlight->State() != HighlightState::None, lit)
            << static_cast<int>(detection);
        Stop();
    }
}
