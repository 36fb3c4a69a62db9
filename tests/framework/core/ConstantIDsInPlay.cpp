/*
 * Looks up ConstantID components by number while the state of their objects changes. The fixture
 * writes the scenes before it starts the game: Main holds 41 and 42, Cellar holds 43. The tests
 * then disable, renumber or unload an object and query the static lookup again.
 */
#include "tests/support/GameTest.h"

#include "framework/core/ConstantID.h"
#include "framework/core/StateHandler.h"

#include "engine/scene/Scenes.h"

using Ovix::ConstantID;

namespace
{

class ConstantIDsInPlay : public GameTest
{
protected:
    ConstantIDsInPlay()
    {
        WriteGameScene("Main", R"({"name": "Door", "components": [{"type": "ConstantID", "constantID": 41}]},
                                  {"name": "Window", "components": [{"type": "ConstantID", "constantID": 42}]})");
        WriteGameScene("Cellar", R"({"name": "Barrel", "components": [{"type": "ConstantID", "constantID": 43}]})");
        Start();
    }
};

TEST_F(ConstantIDsInPlay, ObjectsAreFoundByIDWhileEnabledAndUnderANewNumber)
{
    const Engine::Ref<ConstantID> door = Find<ConstantID>("Door");
    ASSERT_TRUE(GetStateHandler());
    EXPECT_EQ(ConstantID::GetComponent(41), door);
    EXPECT_EQ(ConstantID::GetComponent<Engine::Transform>(42), Find("Window")->GetTransform());

    // Disabling alone takes 41 out of the lookup. The component is enabled again before it is
    // renumbered, so the second miss on 41 is due to the new number.
    door->SetEnabled(false);
    EXPECT_FALSE(ConstantID::GetComponent(41));
    door->SetEnabled(true);
    door->SetConstantID(7);
    EXPECT_FALSE(ConstantID::GetComponent(41));
    EXPECT_EQ(ConstantID::GetComponent(7), door);
}

TEST_F(ConstantIDsInPlay, TheObjectsOfAnUnloadedSceneAreNoLongerFound)
{
    ASSERT_TRUE(Engine::Scenes::Load(Engine::Scenes::IndexInBuild("Cellar")));
    RunFrame();
    EXPECT_FALSE(ConstantID::GetComponent(41));
    EXPECT_EQ(ConstantID::GetComponent(43), Find<ConstantID>("Barrel"));
}

} // namespace
