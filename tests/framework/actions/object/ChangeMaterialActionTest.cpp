/*
 * Swaps one material of a two-material sprite renderer through ActionChangeMaterial and checks
 * that its neighbour is untouched. The other case passes an index past the end and expects a
 * warning with the materials left as they were.
 */
#include "framework/actions/object/ActionChangeMaterial.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include "engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;

namespace
{

class ChangeMaterialAction : public GameTest
{
public:
    Ref<Engine::SpriteRenderer> sail;

    void SetUp() override
    {
        GameTest::SetUp();
        WriteGameScene("Main", R"({"name": "Sail", "components": [{"type": "SpriteRenderer", "materials": [
            {"name": "Canvas"}, {"name": "Trim", "color": [0, 0, 1, 1]}]}]})");
        Start();
        Warnings();
        sail = Find<Engine::SpriteRenderer>("Sail");
    }
};

TEST_F(ChangeMaterialAction, OnlyTheMaterialAtTheIndexIsReplaced)
{
    Engine::Material red;
    red.name = "Red";
    red.color = Engine::Color::red;
    ActionCalls::Run(ActionChangeMaterial::CreateNew(sail, red, 1));
    ASSERT_EQ(sail->materials.size(), 2u);
    EXPECT_EQ(sail->materials[0].name, "Canvas");
    EXPECT_EQ(sail->materials[1].name, "Red");
    // Canvas is given no colour in the scene, so the red seen here comes from the second slot.
    EXPECT_EQ(sail->MaterialColor(), Engine::Color::red);
}

TEST_F(ChangeMaterialAction, AnIndexBeyondTheRenderersMaterialsIsReportedAndChangesNothing)
{
    // With two materials the valid indices are 0 and 1, which makes 2 the first one out of range.
    ActionCalls::Run(ActionChangeMaterial::CreateNew(sail, Engine::Material{}, 2));
    EXPECT_EQ(sail->materials[1].name, "Trim");
    EXPECT_THAT(Warnings(),
                testing::ElementsAre(testing::HasSubstr("Cannot change material 2 of Sail as its renderer has 2")));
}

} // namespace
