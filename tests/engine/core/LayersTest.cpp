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
