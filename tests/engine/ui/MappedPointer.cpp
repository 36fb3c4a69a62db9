/*
 * Checks which mouse position an input mapped to players reports as its module's players change.
 * Two player mice sit at different points, and a table of player settings picks one of them or
 * falls back to the ordinary mouse.
 */
#include "engine/input/PlayerMouse.h"
#include "engine/ui/MappedInput.h"
#include "engine/ui/MappedInputModule.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

TEST_F(EngineTest, AMappedModulePointsWithTheMouseOfOneOfItsPlayersOnly)
{
    WriteScene("Main", "");
    Start();
    const Ref<GameObject> mice = AddJson(R"({"name": "Mice", "components": [
        {"type": "PlayerMouse", "playerId": 3, "screenPosition": [30, 30]},
        {"type": "PlayerMouse", "playerId": 1, "screenPosition": [10, 10]}]})");
    const Ref<MappedInputModule> module =
        AddJson(R"({"name": "Ui", "components": [{"type": "MappedInputModule"}]})")->GetComponent<MappedInputModule>();
    module->playerMice = mice->GetComponents<PlayerMouse>();
    // The input is made once, before the loop, and still follows the module's fields as the rows
    // change them.
    const MappedInput input(*module);
    struct Case
    {
        std::vector<int> playerIds;
        bool useSystemPlayer;
        std::optional<Vector2> position;
    };
    // Player 1 alone skips the first mouse. With 3 and 1 both mice qualify, and player 3's comes
    // first in both lists. The system player owns neither.
    for (const Case& row :
         {Case{{1}, false, Vector2{10, 10}}, Case{{3, 1}, false, Vector2{30, 30}}, Case{{0}, true, std::nullopt}})
    {
        SCOPED_TRACE(testing::PrintToString(row.playerIds));
        module->playerIds = row.playerIds;
        module->useSystemPlayer = row.useSystemPlayer;
        if (row.position)
            EXPECT_EQ(input.MousePosition(), *row.position);
        else
            EXPECT_EQ(input.MousePosition(), BaseInput().MousePosition()) << "no mouse of its players: the mouse";
    }
}
