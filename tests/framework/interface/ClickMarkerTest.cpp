/*
 * Gives a marker a life of half a second and checks its scale midway and its removal.
 */
#include "framework/interface/ClickMarker.h"
#include "tests/support/GameTest.h"

using namespace Ovix;

TEST_F(GameTest, AClickMarkerShrinksToItsEndScaleAndRemovesItselfAtTheEndOfItsLife)
{
    Start();
    const Ref<GameObject> marker = AddJson(R"({"name": "Marker", "scale": [2, 2, 2],
        "components": [{"type": "ClickMarker", "lifeTime": 0.5, "endScale": [0, 0, 0]}]})");
    RunFrame();
    RunFor(0.25f);
    ASSERT_TRUE(marker);
    // A linear shrink from 2 to 0 would stand at 1 here, so a larger value shows the easing.
    const float halfway = marker->GetTransform()->LocalScale().x;
    EXPECT_LT(halfway, 2);
    EXPECT_GT(halfway, 1) << "eased in: slow at first";
    RunFor(0.35f);
    EXPECT_FALSE(marker);
}
