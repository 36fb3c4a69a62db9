/*
 * Moves objects and a character with ActionTeleport, to a marker, to a marker plus an offset, or
 * to a place beside another object. Positions are compared in world space straight after the run,
 * and the OnTeleport event is watched to see that moves are announced. The dock and the mast are
 * both turned 90 degrees, which exposes an offset applied along the wrong axes.
 */
#include "framework/actions/object/ActionTeleport.h"
#include "framework/characters/Char.h"
#include "framework/characters/Marker.h"
#include "framework/core/EventManager.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

class TeleportAction : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteGameScene("Main", R"({"name": "Buoy", "position": [1, 0, 0]},
                                  {"name": "Sailor", "components": [{"type": "NPC"}]},
                                  {"name": "Dock", "position": [5, 2, 0], "rotation": [0, 0, 90],
                                   "components": [{"type": "Marker"}]},
                                  {"name": "Mast", "position": [10, 0, 0], "rotation": [0, 0, 90]})");
        Start();
        Warnings();
    }
};

TEST_F(TeleportAction, AnObjectJumpsToTheMarkerTakesItsRotationAndIsAnnounced)
{
    // Declared before the subscription whose callback writes to it, so it is destroyed after it.
    std::vector<std::string> moved;
    const auto subscription = EventManager::OnTeleport.Subscribe(
        [&](Ref<Engine::GameObject> object) { moved.push_back(std::string(object->Name())); });

    // The final true asks for the marker's rotation as well; the buoy itself starts unrotated.
    const auto action = ActionTeleport::CreateNew(Find("Buoy"), Find<Marker>("Dock"), true);
    EXPECT_EQ(ActionCalls::Run(action), 0);
    const Ref<Engine::Transform> buoy = Find("Buoy")->GetTransform();
    EXPECT_THAT(buoy->Position(), IsNear(Vector3(5, 2, 0)));
    EXPECT_NEAR(buoy->EulerAngles().z, 90, 0.01f);

    const auto character = ActionTeleport::CreateNew(Find("Sailor"), Find<Marker>("Dock"));
    ActionCalls::Run(character);
    EXPECT_THAT(Find<Char>("Sailor")->GetTransform()->Position(), IsNear(Vector3(5, 2, 0)));
    // One announcement per teleport is expected, in the order the actions ran.
    EXPECT_THAT(moved, testing::ElementsAre("Buoy", "Sailor"));
}

TEST_F(TeleportAction, AnOffsetIsAddedAlongTheRelativeObjectsAxes)
{
    const auto entered = ActionTeleport::CreateNew(Find("Buoy"), Find<Marker>("Dock"));
    // An entered offset is added along the world's axes: (5, 2, 0) plus (1, 0, 0) gives (6, 2, 0).
    // Along the turned dock's axes it would have been (5, 3, 0).
    entered->positionRelativeTo = PositionRelativeTo::EnteredValue;
    entered->relativeVector = Vector3(1, 0, 0);
    ActionCalls::Run(entered);
    EXPECT_THAT(Find("Buoy")->GetTransform()->Position(), IsNear(Vector3(6, 2, 0)));

    // Without a marker the object lands beside the mast, turned with it: its right is the mast's up.
    const auto beside = ActionTeleport::CreateNew(Find("Buoy"), {});
    beside->positionRelativeTo = PositionRelativeTo::RelativeToGameObject;
    beside->relativeGameObject = Find("Mast");
    beside->relativeVector = Vector3(2, 0, 0);
    ActionCalls::Run(beside);
    EXPECT_THAT(Find("Buoy")->GetTransform()->Position(), IsNear(Vector3(10, 2, 0)));
}

} // namespace
