/*
 * Drives ActionBlendShape in a running scene where one object, "Face", carries both the blend
 * shapes and the Shapeable that controls them. The actions are given the Shapeable, and their
 * effect is read back as a weight on the BlendShapes component after some frames have run. A
 * missing Shapeable is checked through the warning it leaves.
 */
#include "framework/actions/object/ActionBlendShape.h"
#include "framework/characters/Shapeable.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include "engine/animation/BlendShapes.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;

namespace
{

class BlendShapeAction : public GameTest
{
public:
    Ref<Shapeable> face;
    Ref<Engine::BlendShapes> weights;

    void SetUp() override
    {
        GameTest::SetUp();
        WriteGameScene("Main", R"({"name": "Face", "components": [
            {"type": "BlendShapes", "shapeNames": ["frown", "smile"]},
            {"type": "Shapeable", "shapeGroups": [{"label": "Mouth", "ID": 0, "shapeKeys": [
                {"index": 0, "ID": 0}, {"index": 1, "ID": 1}]}]}]})");
        Start();
        // Empties the warnings raised while starting, so that a test's later call sees just its
        // own.
        Warnings();
        face = Find<Shapeable>("Face");
        weights = Find<Engine::BlendShapes>("Face");
    }
};

TEST_F(BlendShapeAction, AKeyFadesInOverTimeAndASkipSetsItAtOnce)
{
    const auto action = ActionBlendShape::CreateNew_SetActiveKey(face, 0, 1, 100, 1, MoveMethod::Linear);
    action->willWait = true;
    EXPECT_FLOAT_EQ(ActionCalls::Run(action), 1);
    RunFor(0.5f);
    // Halfway through a one-second linear fade to 100 the weight is near 50; the wide bounds leave
    // room for frame steps.
    EXPECT_GT(weights->GetBlendShapeWeight(1), 10);
    EXPECT_LT(weights->GetBlendShapeWeight(1), 90);

    action->Skip();
    RunFrames(1);
    EXPECT_NEAR(weights->GetBlendShapeWeight(1), 100, 0.01f);
    EXPECT_FLOAT_EQ(action->Run(), 0) << "the second call ends the wait";

    ActionCalls::Run(ActionBlendShape::CreateNew_DisableAllKeys(face, 0));
    RunFrames(1);
    EXPECT_NEAR(weights->GetBlendShapeWeight(1), 0, 0.01f);
}

TEST_F(BlendShapeAction, APlayerWithoutAShapeableIsReported)
{
    // No Shapeable is assigned, so isPlayer leaves the player as the place to look.
    auto action = std::make_shared<ActionBlendShape>();
    action->isPlayer = true;
    ActionCalls::Run(action);
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr(
                                "Cannot BlendShape Player since cannot find Shapeable script on Player.")));
}

} // namespace
