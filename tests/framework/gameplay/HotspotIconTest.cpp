/*
 * Checks where a hotspot's icon appears, which picture it takes and what hides it, in world space
 * and in screen space. Settings and images are written before the scene starts, and the icon is
 * then inspected as a sprite renderer, as captured pixels or through the hotspot's alpha. Some
 * tests run whole frames, while the occlusion test calls UpdateIcon directly to see its return
 * value. The choice of main icon and the upgrade of the legacy use button are covered as well.
 */
#include "engine/render/Capture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/framework/gameplay/HotspotGame.h"

using namespace Ovix;

namespace
{

class HotspotIcon : public HotspotGame
{
};

// Plain filled squares: with no transparent border, a pixel inside the icon's box shows the icon's
// own colour.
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

    // The renderer sits on a separate object, found by the hotspot's name with " - icon" added.
    const Ref<Engine::SpriteRenderer> icon = Find<Engine::SpriteRenderer>("Door - icon");
    ASSERT_TRUE(icon);
    EXPECT_THAT(icon->GetTransform()->Position(), IsNear(Vector3(1, 2, 0)));
    EXPECT_THAT(icon->GetTransform()->LocalScale(), IsNear(Vector3(1, 1, 1)));
    EXPECT_EQ(icon->sortingOrder, 7);
    ASSERT_TRUE(icon->sprite);
    EXPECT_FLOAT_EQ(icon->color.a, 1);

    Find<Hotspot>("Door")->TurnOff();
    // The alpha is read after another frame, which gives the icon a chance to follow the hotspot's
    // new state.
    RunFrame();
    EXPECT_FLOAT_EQ(icon->color.a, 0) << "a turned-off hotspot hides its icon";
}

TEST_F(HotspotIcon, AScreenSpaceIconIsDrawnOverTheViewAtItsHotspot_UntilTheHotspotTurnsOff)
{
    WriteContent("art/red.svg", redImage);
    PatchManager("SettingsManager", R"({"movementMethod": "None", "hotspotIconDisplay": "Always",
        "hotspotIconTexture": "art/red.svg", "hotspotIconSize": 0.04})");
    // Written out here instead of through StartWith because the camera needs a blue background to
    // set off the red icon.
    WriteGameScene("Main", R"({"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
                               "components": [{"type": "Camera", "backgroundColor": "#0000ff"}]},
                              {"name": "Door", "components": [{"type": "BoxCollider2D", "size": [1, 1]},
                                                              {"type": "Hotspot"}]})");
    Start();
    TakeWarnings();
    RunFrame();

    // The icon is 4 % of the 1280-pixel width, about 51 pixels, about the centre of the view.
    const auto pixel = [](int x, int y) { return Engine::Capture::Frame().At(x, y); };
    // High red with almost no blue means the icon covers the background fully instead of blending
    // with it.
    EXPECT_GT(pixel(640, 360).r, 0.9f);
    EXPECT_LT(pixel(640, 360).b, 0.1f);
    // The icon is 0.04 × 1280 = 51.2 pixels wide, so it ends about 26 pixels right of 640, near
    // 666. At 700 only the background is left.
    EXPECT_GT(pixel(700, 360).b, 0.9f) << "beyond the icon's box";

    Find<Hotspot>("Door")->TurnOff();
    RunFrame();
    EXPECT_GT(pixel(640, 360).b, 0.9f);
}

TEST_F(HotspotIcon, TheMainIconIsTheLegacyUseIcon_ThenTheLookIcon_ThenTheFirstEnabledUseIcon)
{
    PatchManager(
        "CursorManager",
        R"({"cursorIcons": [{"id": 0, "label": "Use"}, {"id": 1, "label": "Look"}, {"id": 2, "label": "Talk"}]})");
    // One hotspot for each outcome. A has both a legacy button and a list, and the legacy icon 2
    // wins over the list's icon 0. B offers look only, so its use list is ignored. C skips its
    // disabled first entry. D offers nothing.
    StartWith(R"({"name": "A", "components": [{"type": "Hotspot", "provideUseInteraction": true,
                  "useButton": {"iconID": 2}, "useButtons": [{"iconID": 0}]}]},
                 {"name": "B", "components": [{"type": "Hotspot", "provideLookInteraction": true,
                  "lookButton": {"iconID": 1}, "useButtons": [{"iconID": 0}]}]},
                 {"name": "C", "components": [{"type": "Hotspot", "provideUseInteraction": true,
                  "useButtons": [{"iconID": 0, "isDisabled": true}, {"iconID": 2}]}]},
                 {"name": "D", "components": [{"type": "Hotspot"}]})");
    const auto mainLabel = [this](std::string_view name) {
        // The icon is a null pointer when the hotspot has none to offer, so it is tested before
        // its label is read.
        const CursorIcon* icon = Find<Hotspot>(name)->GetMainIcon();
        return icon ? icon->label : "(none)";
    };
    EXPECT_EQ(mainLabel("A"), "Talk");
    EXPECT_EQ(mainLabel("B"), "Look") << "use interactions are not offered";
    EXPECT_EQ(mainLabel("C"), "Talk");
    EXPECT_EQ(mainLabel("D"), "(none)");

    const Ref<Hotspot> b = Find<Hotspot>("B");
    // The earlier call already settled B's icon, so disabling the button has no effect until
    // ResetMainIcon. The fresh choice then finds look disabled and use not offered. Code that
    // changes buttons at run time needs the same reset.
    b->lookButton->isDisabled = true;
    EXPECT_EQ(mainLabel("B"), "Look") << "chosen once";
    b->ResetMainIcon();
    EXPECT_EQ(mainLabel("B"), "(none)");
}

TEST_F(HotspotIcon, AWorldSpaceUseIconShowsTheMainIconsPicture)
{
    WriteContent("art/icon.svg", iconImage);
    // The picture is set on the cursor icon and not in the hotspot settings, so the sprite can
    // only have got it from there.
    PatchManager("CursorManager", R"({"cursorIcons": [{"id": 0, "label": "Use", "texture": "art/icon.svg"}]})");
    PatchManager("SettingsManager", R"({"movementMethod": "None", "hotspotIconDisplay": "Always",
        "hotspotDrawing": "WorldSpace", "hotspotIcon": "UseIcon"})");
    StartWith(R"({"name": "Door", "components": [{"type": "Hotspot", "provideUseInteraction": true,
                  "useButtons": [{"iconID": 0}]}]})");
    RunFrame();
    const Ref<Engine::SpriteRenderer> icon = Find<Engine::SpriteRenderer>("Door - icon");
    ASSERT_TRUE(icon->sprite);
    // Compares the texture itself, not just its presence: the sprite must use the one the cursor
    // icon holds.
    EXPECT_EQ(icon->sprite->texture, Find<Hotspot>("Door")->GetMainIcon()->texture);
}

TEST_F(HotspotIcon, AnIconThatFollowsAMissingHighlightWarnsEachFrame)
{
    // This display mode takes the icon's alpha from a Highlight, and the door has none.
    PatchManager("SettingsManager", R"({"movementMethod": "None", "hotspotIconDisplay": "OnlyWhenHighlighting"})");
    StartWith(door);
    RunFrames(2);
    // The list must match exactly, so two frames give two warnings, with no suppression of the
    // repeat. Those from the start were already taken in StartWith.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Cannot display correct Hotspot Icon alpha on "
                                                                        "Door because it has no associated Highlight"),
                                                     testing::HasSubstr("Door because")));
}

TEST_F(HotspotIcon, AContextSensitiveHotspotUpgradesItsModifiedLegacyUseButton)
{
    StartWith(R"({"name": "Door", "components": [{"type": "Hotspot", "useButton": {"playerAction": "WalkTo"}}]},
                 {"name": "Gate", "components": [{"type": "Hotspot", "useButton": {"iconID": 3}}]})");
    const Ref<Hotspot> doorHotspot = Find<Hotspot>("Door");
    // The start moved the legacy button's settings into the list, reset the legacy button and
    // switched use interactions on, although the scene sets neither the list nor that flag.
    ASSERT_EQ(doorHotspot->useButtons.size(), 1u);
    EXPECT_EQ(doorHotspot->useButtons[0]->playerAction, PlayerAction::WalkTo);
    EXPECT_FALSE(doorHotspot->useButton->IsButtonModified());
    EXPECT_TRUE(doorHotspot->provideUseInteraction);
    // Gate's button differs only in its icon, which does not count as modified, so nothing is
    // moved.
    EXPECT_TRUE(Find<Hotspot>("Gate")->useButtons.empty()) << "an icon alone is no change";
    EXPECT_THAT(TakeInfos(), testing::Contains(testing::HasSubstr("Hotspot 'Door' has been temporarily upgraded")));
}

TEST_F(HotspotIcon, AnIconSitsAtTheCollidersCentre_AndAnotherHotspotInFrontHidesIt)
{
    PatchManager("SettingsManager", R"({"movementMethod": "None", "hotspotIconDisplay": "Always",
        "occludeIcons": true})");
    // The camera at (0, 0, -10) looks towards an icon at (0, 1, 0), and the crate stands halfway
    // between them. It has a collider but no Hotspot component, so a collider alone is enough to
    // hide the icon.
    StartWith(R"({"name": "Door", "components": [{"type": "BoxCollider", "center": [0, 1, 0]}, {"type": "Hotspot"}]},
                 {"name": "Crate", "position": [0, 1, -5], "components": [{"type": "BoxCollider"}]})");
    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    EXPECT_THAT(hotspot->GetIconPosition(), IsNear(Vector3(0, 1, 0)));
    EXPECT_THAT(hotspot->GetIconPosition(true), IsNear(Vector3(0, 1, 0)));

    EXPECT_FALSE(hotspot->UpdateIcon());
    EXPECT_FLOAT_EQ(hotspot->iconAlpha, 0);

    // Moved three units sideways, the crate leaves the line of sight. No frame runs in between, so
    // UpdateIcon has to work with the new position straight away.
    Find("Crate")->GetTransform()->SetPosition({3, 1, -5});
    EXPECT_TRUE(hotspot->UpdateIcon());
    EXPECT_FLOAT_EQ(hotspot->iconAlpha, 1);
}
