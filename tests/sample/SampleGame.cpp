#include "tests/support/EngineTest.h"

namespace
{

using SampleGame = EngineTest;

TEST_F(SampleGame, OpensItsHarbourWithoutAComplaint)
{
    CopyContent("sample");
    Start();
    const Engine::Vector3 boatAtStart = Find("Boat")->GetTransform()->Position();
    RunFor(2);

    EXPECT_GT(Engine::Math::Distance(Find("Boat")->GetTransform()->Position(), boatAtStart), 0.5f)
        << "The boat should sail";
    EXPECT_TRUE(Find("Title"));
    EXPECT_TRUE(Find("Music"));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

} // namespace
