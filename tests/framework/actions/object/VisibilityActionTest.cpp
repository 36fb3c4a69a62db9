#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/actions/object/ActionVisible.h"
#include "framework/camera/LimitVisibility.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

namespace
{

using VisibilityAction = GameTest;
using VisState = ActionVisible::VisState;

void Apply(const Engine::Ref<GameObject>& object, VisState state, bool affectChildren = false)
{
    const std::shared_ptr<ActionVisible> action = ActionVisible::CreateNew(object, state, affectChildren);
    action->AssignValues(nullptr);
    action->Run();
}

TEST_F(VisibilityAction, HidesAndShowsARenderer_ItsChildrenWhenAsked_AndLeavesALimitedObjectToItsLimiter)
{
    Start();
    const Engine::Ref<GameObject> crate = AddJson(R"({"name": "Crate", "components": [{"type": "SpriteRenderer"}],
        "children": [{"name": "Lid", "components": [{"type": "SpriteRenderer"}]}]})");
    const Engine::Ref<Engine::SpriteRenderer> body = crate->GetComponent<Engine::SpriteRenderer>();
    const Engine::Ref<Engine::SpriteRenderer> lid = Find<Engine::SpriteRenderer>("Crate/Lid");

    Apply(crate, VisState::Invisible);
    EXPECT_FALSE(body->Enabled());
    EXPECT_TRUE(lid->Enabled()) << "children only when asked";

    Apply(crate, VisState::Invisible, true);
    EXPECT_FALSE(lid->Enabled());
    Apply(crate, VisState::Visible, true);
    EXPECT_TRUE(body->Enabled());
    EXPECT_TRUE(lid->Enabled());

    const Engine::Ref<LimitVisibility> limit = crate->AddComponent<LimitVisibility>();
    Apply(crate, VisState::Invisible);
    EXPECT_TRUE(limit->isLockedOff);
    EXPECT_TRUE(body->Enabled()) << "the limiter decides what shows";
    Apply(crate, VisState::Visible);
    EXPECT_FALSE(limit->isLockedOff);
}

} // namespace
