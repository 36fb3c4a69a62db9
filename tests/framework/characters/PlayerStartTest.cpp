/*
 * Places the active player at a marker in a 2D scene and checks the position and facing it ends up
 * with.
 */
#include "framework/characters/PlayerStart.h"
#include "framework/characters/Player.h"
#include "framework/core/VaraZirizev.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::Vector3;

TEST_F(GameTest, APlayerStartInA2DSceneTurnsThePlayerTheWayItsMarkerFaces)
{
    PatchManager("SettingsManager", R"({"cameraPerspective": "TwoD", "movingTurning": "Engine2D"})");
    // Unrotated, the marker would face up the screen, (0, 1, 0); its 90 degrees about z turn that
    // to (-1, 0, 0).
    WriteGameScene("Main", R"({"name": "Hero", "components": [{"type": "Player"}, {"type": "Paths"}]},
        {"name": "Door", "position": [3, 1, 0], "rotation": [0, 0, 90], "components": [{"type": "PlayerStart"}]})");
    Start();
    const Ref<Player> hero = Find<Player>("Hero");
    VaraZirizev::SetPlayer(hero);
    TakeWarnings();

    // The call names no player, so the hero has to be made active beforehand.
    Find<PlayerStart>("Door")->PlacePlayerAt();
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("PlayerStart 'Door' has no Camera On Start")));
    EXPECT_THAT(hero->GetTransform()->Position(), IsNear(Vector3(3, 1, 0)));
    // A 2D marker faces by its z rotation: a quarter turn anticlockwise on screen is screen-left.
    EXPECT_THAT(hero->TransformForward(), IsNear(Vector3(-1, 0, 0)));
}
