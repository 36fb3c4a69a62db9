/*
 * Checks the table of layer names: fixed built-ins below 8 and the names of the game from 8 to 31.
 * SetGameLayers fills the game's part, which lasts until ResetRunLocals. Lookups that fail answer
 * with -1 or an empty string.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <gtest/gtest.h>

namespace Layers = Engine::Layers;
using Engine::LayerMask;

TEST(Layers, NameTheBuiltInsAndTheGamesFromEightOn)
{
    Layers::SetGameLayers({"NavMesh", "Walls"});
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    EXPECT_EQ(Layers::LayerToName(1), "TransparentFX");
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), Layers::ignoreRaycast);
    EXPECT_EQ(Layers::NameToLayer("Water"), 4);
    EXPECT_EQ(Layers::NameToLayer("UI"), Layers::ui);
    EXPECT_EQ(Layers::NameToLayer("NavMesh"), 8);
    EXPECT_EQ(Layers::NameToLayer("Walls"), 9);
    EXPECT_EQ(Layers::LayerToName(9), "Walls");
    EXPECT_EQ(Layers::NameToLayer(""), -1); // the unnamed layers are not found by an empty name
    EXPECT_EQ(Layers::NameToLayer("walls"), -1);
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");
    // An unknown name gives -1, which goes straight into a mask here; the mask must not contain
    // that number.
    EXPECT_FALSE(LayerMask::Of(Layers::NameToLayer("Nothing")).Contains(-1));
}

TEST(Layers, GameLayersLastForOneRun)
{
    Layers::SetGameLayers({"Fog"});
    EXPECT_EQ(Layers::NameToLayer("Fog"), 8);
    Engine::ResetRunLocals();
    EXPECT_EQ(Layers::NameToLayer("Fog"), -1);
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
}

TEST(Layers, RefuseTooManyOrTwiceNamedLayers)
{
    std::vector<std::string> errors;
    const Engine::Subscription logging = Engine::Log::OnMessage.Subscribe(
        [&](Engine::Log::Level level, std::string_view message, const Engine::Ref<Engine::Object>&) {
            if (level == Engine::Log::Level::Error)
                errors.emplace_back(message);
        });
    // 3 + 30 = 33 names meet 24 free places. Repeated names still use up theirs: Walls gets 8, UI
    // would be 9 and the second Walls 10, so Extra0 lands on 11 and Extra20 on 31, the last one.
    std::vector<std::string> names{"Walls", "UI", "Walls"};
    for (int i = 0; i < 30; ++i)
        names.push_back("Extra" + std::to_string(i));
    Layers::SetGameLayers(names);

    // One error for the excess and one for each of the two repeated names.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "game.json: layers: 33 names given, but only 24 layers are free; the rest are left out");
    EXPECT_EQ(errors[1], "game.json: layers: \"UI\" is named twice; its second place is left empty");
    EXPECT_EQ(Layers::NameToLayer("UI"), Layers::ui);
    EXPECT_EQ(Layers::NameToLayer("Walls"), 8);
    EXPECT_EQ(Layers::LayerToName(9), "");
    EXPECT_EQ(Layers::NameToLayer("Extra20"), 31);
    EXPECT_EQ(Layers::NameToLayer("Extra21"), -1);
    // Clears the names so that they don't carry over into later tests in this process.
    Engine::ResetRunLocals();
}
