#include "engine/render/Capture.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/framework/gameplay/HotspotGame.h"

using namespace Ovix;

namespace
{

class HotspotIcon : public HotspotGame
{
};

constexpr std::string_view iconImage = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
<rect width="8" height="8" fill="white"/></svg>)";
constexpr std::string_view redImage = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
<rect width="8" height="8" fill="#ff0000"/></svg>)";

} // namespace

TEST_F(HotspotIcon, AWorldSpaceIconFollowsItsHotspot_AndFadesWithIt)
{
    WriteContent("art/icon.svg", iconImage);
    PatchManager("SettingsManager", R"({"movementMethod": "None", "hotspotIconDisplay": "Always",
        "hotspotDrawing": "WorldSpace", "hotspotIconTexture": "art/icon.svg", "hotspotIconSize": 0.04})");
    StartWith(R"({"name": "Door", "position": [1, 2], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "Hotspot", "iconSortingOrder": 7}]})");
    RunFrame();

    const Ref<Engine::SpriteRenderer> icon = Find<Engine::SpriteRenderer>("Door - icon");
    ASSERT_TRUE(icon);
    EXPECT_THAT(icon->GetTransform()->Position(), IsNear(Vector3(1, 2, 0)));
    EXPECT_THAT(icon->GetTransform()->LocalScale(), IsNear(Vector3(1, 1, 1)));
    EXPECT_EQ(icon->sortingOrder, 7);
    ASSERT_TRUE(icon->sprite);
    EXPECT_FLOAT_EQ(icon->color.a, 1);

    Find<Hotspot>("Door")->TurnOff();
    RunFrame();
    EXPECT_FLOAT_EQ(icon->color.a, 0) << "a turned-off hotspot hides its icon";
}

TEST_F(HotspotIcon, AScreenSpaceIconIsDrawnOverTheViewAtItsHotspot_UntilTheHotspotTurnsOff)
{
    WriteContent("art/red.svg", redImage);
    PatchManager("SettingsManager", R"({"movementMethod": "None", "hotspotIconDisplay": "Always",
        "hotspotIconTexture": "art/red.svg", "hotspotIconSize": 0.04})");
    WriteGameScene("Main", R"({"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
                               "components": [{"type": "Camera", "backgroundColor": "#0000ff"}]},
                              {"name": "Door", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                                                              {"type": "Hotspot"}]})");
    Start();
    TakeWarnings();
    RunFrame();

    // The icon is 4 % of the 1280-pixel width, about 51 pixels, about the centre of the view.
    const auto pixel = [](int x, int y) { return Engine::Capture::Frame().At(x, y); };
    EXPECT_GT(pixel(640, 360).r, 0.9f);
    EXPECT_LT(pixel(640, 360).b, 0.1f);
    EXPECT_GT(pixel(700, 360).b, 0.9f) << "beyond the icon's box";

    Find<Hotspot>("Door")->TurnOff();
    RunFrame();
    EXPECT_GT(pixel(640, 360).b, 0.9f);
}
