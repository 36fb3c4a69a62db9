#include "framework/actions/object/ActionVisibleCheck.h"
#include "framework/characters/SpriteFader.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using CheckVisState = ActionVisibleCheck::CheckVisState;

namespace
{

class VisibleCheckAction : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteContent("art/box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                    R"(<rect width="100" height="100" fill="#fff"/></svg>)");
        WriteGameScene("Main", R"({"name": "Near", "components": [{"type": "SpriteRenderer", "sprite": "art/box.svg"}]},
            {"name": "Far", "position": [500, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "art/box.svg"}]},
            {"name": "Ghost", "components": [{"type": "SpriteRenderer", "sprite": "art/box.svg"}, {"type": "SpriteFader"}]},
            {"name": "Empty"})");
        Start();
        Warnings();
    }

    bool Check(std::string_view name, CheckVisState state)
    {
        return ActionCalls::Check(ActionVisibleCheck::CreateNew(Find(name), state));
    }
};

TEST_F(VisibleCheckAction, AShownRendererIsInTheSceneAndOnlyAnObjectInViewIsInTheCamera)
{
    EXPECT_TRUE(Check("Near", CheckVisState::InScene));
    EXPECT_TRUE(Check("Far", CheckVisState::InScene));
    EXPECT_TRUE(Check("Near", CheckVisState::InCamera));
    EXPECT_FALSE(Check("Far", CheckVisState::InCamera));

    Find<Engine::SpriteRenderer>("Near")->SetEnabled(false);
    EXPECT_FALSE(Check("Near", CheckVisState::InScene));
    EXPECT_FALSE(Check("Near", CheckVisState::InCamera));

    EXPECT_TRUE(Check("Ghost", CheckVisState::InScene));
    Find<SpriteFader>("Ghost")->SetAlpha(0);
    EXPECT_FALSE(Check("Ghost", CheckVisState::InScene)) << "a sprite faded out is not shown";
}

TEST_F(VisibleCheckAction, AnObjectWithoutARendererIsReportedAndNotVisible)
{
    EXPECT_FALSE(Check("Empty", CheckVisState::InScene));
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr(
                                "Cannot check visibility of Empty as it has no renderer component")));
}

} // namespace
