/*
 * Checks two actions that pass state between the scene and the framework. ActionTransformRecord
 * copies an object's position or scale into a global vector variable, and ActionSystemLock
 * switches parts of the game off and on. The scene's scaled parent makes world and local values
 * differ, so a mix-up of the two would show.
 */
#include "framework/actions/object/ActionSystemLock.h"
#include "framework/actions/object/ActionTransformRecord.h"
#include "framework/core/GVar.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerMenus.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Vector3;

namespace
{

class RecordAndSystemActions : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        // The variable must be defined before Start(), so that the running game has ID 0 to write
        // to.
        PatchManager("VariablesManager", R"({"vars": [{"id": 0, "label": "Spot", "type": "Vector3"}]})");
        WriteGameScene("Main", R"({"name": "Shelf", "position": [5, 0, 0], "scale": [2, 2, 2],
                                   "children": [{"name": "Jar", "position": [1, 1, 0]}]})");
        Start();
        Warnings();
    }
};

TEST_F(RecordAndSystemActions, AnObjectsWorldOrLocalPlaceAndScaleGoIntoAVectorVariable)
{
    using Record = ActionTransformRecord::TransformRecordType;
    struct Case
    {
        Record record;
        bool world;
        Vector3 expected;
    };
    // Jar sits at (1, 1, 0) under a shelf at (5, 0, 0) with scale 2, so its world position is (5 +
    // 2 * 1, 0 + 2 * 1, 0) = (7, 2, 0). Its own scale of 1 becomes 2 in the world.
    const Case cases[] = {{Record::Position, true, {7, 2, 0}},
                          {Record::Position, false, {1, 1, 0}},
                          {Record::Scale, true, {2, 2, 2}},
                          {Record::Scale, false, {1, 1, 1}}};
    for (const Case& entry : cases)
    {
        ActionCalls::Run(ActionTransformRecord::CreateNew(Find("Shelf/Jar"), entry.record, entry.world,
                                                          VariableLocation::Global, 0));
        EXPECT_THAT(Variable(0)->Vector3Value(), IsNear(entry.expected)) << int(entry.record) << entry.world;
    }
}

TEST_F(RecordAndSystemActions, SystemsSwitchOffAndOnAndNoChangeLeavesThemAlone)
{
    using Lock = ActionSystemLock::LockType;
    const Lock keep = Lock::NoChange;
    ActionCalls::Run(ActionSystemLock::CreateNew(Lock::Disabled, keep, Lock::Disabled, keep, keep, keep, keep, keep,
                                                 Lock::Disabled, keep, keep));
    const Engine::Ref<StateHandler> state = VaraZirizev::GetStateHandler();
    // These flags say "off", so Disabled turns them true.
    EXPECT_TRUE(state->cursorIsOff);
    EXPECT_TRUE(state->interactionIsOff);
    EXPECT_FALSE(state->inputIsOff);
    EXPECT_TRUE(VaraZirizev::GetPlayerMenus()->lockSave);

    // Interaction gets NoChange this time and has to stay off from the first call, which shows
    // that NoChange keeps the current state rather than restoring a default.
    ActionCalls::Run(ActionSystemLock::CreateNew(Lock::Enabled, keep, keep, keep, keep, keep, keep, keep, Lock::Enabled,
                                                 keep, keep));
    EXPECT_FALSE(state->cursorIsOff);
    EXPECT_TRUE(state->interactionIsOff);
    EXPECT_FALSE(VaraZirizev::GetPlayerMenus()->lockSave);
}

} // namespace
