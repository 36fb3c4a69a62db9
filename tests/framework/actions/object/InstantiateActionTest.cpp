/*
 * Adds, replaces and removes objects through ActionInstantiate, with a barrel template loaded from
 * content and a scene holding a crate and a mast. Results are read from the live scene by name,
 * position and count. The template and the crate carry constant IDs, while the rope template has
 * none, which is what the removal case depends on.
 */
#include "framework/actions/object/ActionInstantiate.h"
#include "framework/core/ConstantID.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include "engine/assets/Assets.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

class InstantiateAction : public GameTest
{
public:
    Ref<Engine::GameObject> barrel;

    void SetUp() override
    {
        GameTest::SetUp();
        WriteContent("templates/Barrel.json", R"({"name": "Barrel", "position": [0, 1, 0],
            "components": [{"type": "RememberTransform", "constantID": 70, "linkedPrefabID": 70}]})");
        WriteGameScene("Main", R"({"name": "Crate", "position": [4, 0, 0], "rotation": [0, 0, 45],
                                   "components": [{"type": "ConstantID", "constantID": 12}]},
                                  {"name": "Mast", "position": [10, 0, 0], "rotation": [0, 0, 90]})");
        Start();
        Warnings();
        barrel = Engine::Assets::Load<Engine::GameObject>("templates/Barrel.json");
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // empty template.
        ASSERT_TRUE(barrel);
    }

    static int Count(std::string_view name)
    {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise; inactive objects are not visited.
        Engine::Detail::ForEachActiveObject([&](Engine::GameObject& object) { count += object.Name() == name; });
        return count;
    }
};

TEST_F(InstantiateAction, AnAddedCopyTakesTheTemplatesNameANewIDAndItsPlace)
{
    ActionCalls::Run(ActionInstantiate::CreateNew_Add(barrel));
    const Ref<Engine::GameObject> first = Find("Barrel");
    ASSERT_TRUE(first);
    EXPECT_THAT(first->GetTransform()->Position(), IsNear(Vector3(0, 1, 0)));
    const int id = first->GetComponent<ConstantID>()->GetConstantID();
    EXPECT_NE(id, 70) << "a spawned copy is given a free constant ID";

    const auto beside = ActionInstantiate::CreateNew_Add(barrel);
    beside->positionRelativeTo = PositionRelativeTo::RelativeToGameObject;
    beside->relativeGameObject = Find("Mast");
    // The offset follows the mast's axes. Turned 90 degrees about z, its right points along world
    // y, so (10, 0, 0) plus two units gives (10, 2, 0); the template's own (0, 1, 0) is not added.
    beside->relativeVector = Vector3(2, 0, 0);
    ActionCalls::Run(beside);
    EXPECT_EQ(Count("Barrel"), 2);
    Ref<Engine::GameObject> second;
    Engine::Detail::ForEachActiveObject([&](Engine::GameObject& object) {
        // Both copies share a name, so the second is told apart by its address.
        if (object.Name() == "Barrel" && &object != first.Get())
            second = Ref<Engine::GameObject>(&object);
    });
    ASSERT_TRUE(second);
    EXPECT_THAT(second->GetTransform()->Position(), IsNear(Vector3(10, 2, 0)));
}

TEST_F(InstantiateAction, AnObjectAlreadyInTheSceneIsNotAddedAgain)
{
    // The crate passed here is the scene object itself rather than a loaded template.
    ActionCalls::Run(ActionInstantiate::CreateNew_Add(Find("Crate")));
    RunFrames(1);
    EXPECT_EQ(Count("Crate"), 1);
}

TEST_F(InstantiateAction, ReplacingPutsTheCopyWhereTheOldObjectStoodAndRemovesIt)
{
    ActionCalls::Run(ActionInstantiate::CreateNew_Replace(barrel, Find("Crate")));
    // Counting after two frames also covers a removal that takes effect at the end of a frame.
    RunFrames(2);
    EXPECT_EQ(Count("Crate"), 0);
    const Ref<Engine::GameObject> copy = Find("Barrel");
    ASSERT_TRUE(copy);
    // Place and rotation come from the crate, not from the template's (0, 1, 0).
    EXPECT_THAT(copy->GetTransform()->Position(), IsNear(Vector3(4, 0, 0)));
    EXPECT_NEAR(copy->GetTransform()->EulerAngles().z, 45, 0.01f);

    // An empty reference stands for an object that cannot be found.
    ActionCalls::Run(ActionInstantiate::CreateNew_Replace(barrel, {}));
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr(
                                "Cannot perform swap because the object to remove was not found in the scene.")));
}

TEST_F(InstantiateAction, ATemplateWithoutAConstantIDCannotBeFoundToRemove)
{
    WriteContent("templates/Rope.json", R"({"name": "Rope"})");
    ActionCalls::Run(
        ActionInstantiate::CreateNew_Remove(Engine::Assets::Load<Engine::GameObject>("templates/Rope.json")));
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr(
                                "Cannot locate scene instance of prefab Rope as it has no Constant ID number")));
}

} // namespace
