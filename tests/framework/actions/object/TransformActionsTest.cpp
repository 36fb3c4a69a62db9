#include "framework/actions/object/ActionTransform.h"
#include "framework/moveables/Moveable.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

class TransformActions : public GameTest
{
public:
    Ref<Moveable> box;

    void SetUp() override
    {
        GameTest::SetUp();
        WriteGameScene("Main", R"({"name": "Box", "position": [1, 0, 0], "rotation": [0, 0, 30],
                                   "components": [{"type": "Moveable"}]})");
        Start();
        Warnings();
        box = Find<Moveable>("Box");
    }

    std::shared_ptr<ActionTransform> By(Vector3 amount, TransformType transformType, float seconds)
    {
        auto action = std::make_shared<ActionTransform>();
        action->linkedProp = box;
        action->toBy = ActionTransform::ToBy::By;
        action->newVector = amount;
        action->transformType = transformType;
        action->transitionTime = seconds;
        action->willWait = true;
        return action;
    }
};

TEST_F(TransformActions, ASkippedMoveByEndsWhereThePlayedOneWould)
{
    const auto action = By(Vector3(2, 0, 0), TransformType::Translate, 1);
    EXPECT_EQ(ActionCalls::Run(action), Action::defaultPauseTime);
    RunFor(0.5f);
    action->Skip();
    EXPECT_FLOAT_EQ(box->GetTransform()->Position().x, 3);

    box->GetTransform()->SetPosition({1, 0, 0});
    const auto unstarted = By(Vector3(2, 0, 0), TransformType::Translate, 1);
    unstarted->AssignValues(nullptr);
    unstarted->Skip();
    EXPECT_FLOAT_EQ(box->GetTransform()->Position().x, 3);
}

TEST_F(TransformActions, AWaitingMoveFinishesWhenTheObjectArrives)
{
    const auto action = By(Vector3(0, 0, 0), TransformType::Translate, 1);
    action->toBy = ActionTransform::ToBy::To;
    ActionCalls::Run(action);
    RunFor(0.5f);
    EXPECT_EQ(action->Run(), Action::defaultPauseTime);
    RunFor(0.6f);
    EXPECT_EQ(action->Run(), 0);
    EXPECT_THAT(box->GetTransform()->Position(), IsNear(Vector3(0, 0, 0)));
}

TEST_F(TransformActions, ATurnByOneAxisAddsToTheAnglesAndSkippingLaterDoesNotTurnAgain)
{
    const auto action = By(Vector3(0, 0, 90), TransformType::Rotate, 1);
    action->doEulerRotation = true;
    ActionCalls::Run(action);
    RunFor(1.1f);
    EXPECT_NEAR(box->GetTransform()->LocalEulerAngles().z, 120, 1e-3);
    action->Skip();
    EXPECT_NEAR(box->GetTransform()->LocalEulerAngles().z, 120, 1e-3);
    action->ResetSkip();
    action->Skip();
    EXPECT_NEAR(box->GetTransform()->LocalEulerAngles().z, 210, 1e-3);
}

TEST_F(TransformActions, APlayerWithoutAMoveableIsWarnedOf)
{
    WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "Player"}]})");
    Start();
    auto action = std::make_shared<ActionTransform>();
    action->isPlayer = true;
    EXPECT_EQ(ActionCalls::Run(action), 0);
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("requires a Moveable component to be moved.")));
}

} // namespace
