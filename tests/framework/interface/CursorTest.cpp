/*
 * Checks which cursor icon is selected and what is drawn at the pointer, in a headless game whose
 * frames are captured and read pixel by pixel. Icons are plain coloured squares over a blue
 * background, so one colour channel tells which icon, if any, covers a point. The fixture patches
 * the managers, writes a scene with a camera and starts the game; tests that need a door write
 * their own scene, as the patches and the scene must come before the start. Pointer moves are
 * injected and followed by frames before anything is read. Tests that compare several settings
 * stop the game between passes.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/CursorManager.h"
#include "framework/interface/PlayerCursor.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using Engine::DeviceEvent;

namespace
{

constexpr std::string_view redSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
<rect width="16" height="16" fill="#ff0000"/></svg>)";

/// Icons whose IDs differ from their places in the list.
constexpr std::string_view threeIcons = R"("cursorIcons": [{"id": 5, "label": "Look at"}, {"id": 2, "label": "Use"},
    {"id": 9, "label": "", "dontCycle": true}, {"id": 7, "label": "Talk"}])";

class CursorTest : public GameTest
{
protected:
    // Both arguments are JSON members without the outer braces, which are added here. Passing
    // settings replaces the default text, so a caller that still wants no movement must say so
    // again.
    void StartWithCursor(std::string_view cursorFields, std::string_view settings = R"("movementMethod": "None")")
    {
        WriteContent("art/red.svg", redSquare);
        PatchManager("SettingsManager", "{" + std::string(settings) + "}");
        PatchManager("CursorManager", "{" + std::string(cursorFields) + "}");
        WriteGameScene("Main", R"({"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
                                   "components": [{"type": "Camera", "backgroundColor": "#0000ff"}]})");
        Start();
        TakeWarnings();
        RunFrame();
    }

    // Looked up anew on each call, because some tests stop and restart the game, and a reference
    // kept from an earlier run could be out of date.
    Ref<PlayerCursor> Cursor() { return VaraZirizev::GetPlayerCursor(); }

    /// The pointer comes in at the screen's corner and moves there, since its first appearance is no movement.
    void MoveMouse(Vector2 position)
    {
        for (const Vector2& at : {Vector2{1, 1}, position})
        {
            // Each position gets a frame of its own; queued together, the two could pass for a
            // single appearance of the pointer.
            Device().Inject({.kind = DeviceEvent::Kind::PointerMoved, .position = at});
            RunFrame();
        }
    }
};

} // namespace

TEST_F(CursorTest, TheDrawnMainCursorFollowsTheMouse_AlsoOnATouchScreenWhileNoFingerIsDown)
{
    for (const std::string_view settings :
         {R"("movementMethod": "None")", R"("movementMethod": "None", "inputMethod": "TouchScreen")"})
    {
        // An offset of -0.5 puts the click point on the icon's left edge. The icon is 0.02 * 1280
        // = 25.6 pixels wide and so covers 300 to about 326: 310 is red, while 296 and 330 show
        // the background. Row 520 is 720 - 200.
        StartWithCursor(R"("allowMainCursor": true,
            "pointerIcon": {"texture": "art/red.svg", "size": 0.02, "clickOffset": [-0.5, 0]})",
                        settings);
        MoveMouse({300, 200});
        // The capture counts rows from the top; the pointer from the bottom.
        const Engine::CapturedImage frame = Engine::Capture::Frame();
        EXPECT_GT(frame.At(310, 520).r, 0.9f) << settings << ": the icon's left edge is on the pointer";
        EXPECT_GT(frame.At(296, 520).b, 0.9f) << settings;
        EXPECT_GT(frame.At(330, 520).b, 0.9f) << settings << ": an icon 2 % of the width across";
        EXPECT_FALSE(Device().IsCursorVisible()) << settings << ": the device's arrow is hidden under it";
        Stop();
    }
}

TEST_F(CursorTest, AnIconsButtonIsItsLabelWithoutSpaces_OrItsIDWithoutALabel)
{
    StartWithCursor(threeIcons);
    const std::vector<CursorIcon>& icons = VaraZirizev::GetCursorManager()->cursorIcons;
    EXPECT_EQ(icons[0].GetButtonName(), "Icon_Lookat");
    EXPECT_EQ(icons[2].GetButtonName(), "Icon_9");
    // A new icon takes the lowest free ID, counting from 0, and its label is one higher than its
    // ID: with 0, 1 and 3 taken it gets ID 2 and the label "Icon 3".
    EXPECT_EQ(CursorIcon({0, 1, 3}).id, 2);
    EXPECT_EQ(CursorIcon({0, 1, 3}).label, "Icon 3");
    EXPECT_EQ(CursorIcon({1, 0}).id, 2) << "an icon list out of ID order hands out no ID that is taken";
}

TEST_F(CursorTest, CyclingSkipsIconsThatDoNotCycle_AndTheSelectionIsAnIndexWhileItsIDIsTheIcons)
{
    // The IDs 5, 2, 9 and 7 stand at indices 0 to 3, so mixing up an ID with an index gives a
    // wrong number in the checks below.
    StartWithCursor(threeIcons, R"("movementMethod": "None", "interactionMethod": "ChooseInteractionThenHotspot")");
    const Ref<PlayerCursor> cursor = Cursor();
    std::vector<int> modes;
    const Subscription heard =
        EventManager::OnChangeCursorMode.Subscribe([&modes](int mode) { modes.push_back(mode); });
    std::vector<int> forward;
    // Starting from none, -1, the four steps give 0, 1, 3 and -1: index 2 is passed over because
    // of dontCycle, and the step past the last icon selects none again.
    for (int i = 0; i < 4; ++i)
    {
        cursor->CycleCursors();
        forward.push_back(cursor->GetSelectedCursor());
    }
    EXPECT_EQ(forward, (std::vector<int>{0, 1, 3, -1})) << "the third icon does not cycle; past the end is none";
    // The event carries the index, not the ID, and a change announced twice would make this list
    // longer than the other.
    EXPECT_EQ(modes, forward) << "each change is announced once";

    cursor->CycleCursorsBack();
    EXPECT_EQ(cursor->GetSelectedCursor(), 3) << "back from none is the last icon";
    cursor->CycleCursorsBack();
    EXPECT_EQ(cursor->GetSelectedCursor(), 1);
    EXPECT_EQ(cursor->GetSelectedCursorID(), 2);

    cursor->SetCursorFromID(7);
    EXPECT_EQ(cursor->GetSelectedCursor(), 3);
    EXPECT_EQ(VaraZirizev::GetCursorManager()->GetIntFromID(7), 3);
    EXPECT_EQ(VaraZirizev::GetCursorManager()->GetLabelFromID(2, 0), "Use");
    // With this interaction method the call is refused with a warning. The CustomScript method,
    // tested next, accepts it.
    cursor->SetSelectedCursorID(5);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("only be set manually")));
}

TEST_F(CursorTest, ACustomScriptCursorIsChosenByIconID)
{
    StartWithCursor(threeIcons, R"("movementMethod": "None", "interactionMethod": "CustomScript")");
    // The ID is set from outside and the index read one frame later; ID 7 is the icon at index 3.
    Cursor()->SetSelectedCursorID(7);
    RunFrame();
    EXPECT_EQ(Cursor()->GetSelectedCursor(), 3);
    EXPECT_EQ(Cursor()->GetSelectedCursorID(), 7);
}

TEST_F(CursorTest, ASheetOfFourFramesRunsThroughThemInASecondAndLoops_FromTheSecondWhenSkippingTheFirst)
{
    StartWithCursor(R"("pointerIcon": {"texture": "art/red.svg", "isAnimated": true, "numFrames": 4, "numRows": 2,
        "numCols": 2, "animSpeed": 4})");
    CursorIconBase& icon = VaraZirizev::GetCursorManager()->pointerIcon;
    // Texture coordinates count up from the bottom, so the top row is at 0.5.
    const Rect frames[] = {{0, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}};
    for (const bool skipFirst : {false, true})
    {
        // The icon is the manager's own, taken by reference, so the flag applies at once. Reset
        // brings it back to its first frame; without that the second pass would go on from where
        // the first one stopped.
        icon.skipFirstFrameWhenLooping = skipFirst;
        icon.Reset();
        std::vector<Rect> shown;
        for (int i = 0; i < 5; ++i)
        {
            // At 4 frames a second a step of 0.24 s moves the animation on by 0.96 frames. The
            // five readings stand at 0.96, 1.92, 2.88, 3.84 and 4.8, which are frames 0 to 3 and
            // then the first one after the loop.
            RunFrame(0.24f);
            shown.push_back(icon.GetAnimatedRect());
        }
        EXPECT_EQ(shown[0], frames[0]) << skipFirst;
        EXPECT_EQ(shown[1], frames[1]) << skipFirst;
        EXPECT_EQ(shown[2], frames[2]) << skipFirst;
        EXPECT_EQ(shown[3], frames[3]) << skipFirst;
        EXPECT_EQ(shown[4], skipFirst ? frames[1] : frames[0]) << skipFirst << ": the loop";
        // The frame number is held to the sheet's range, so 9 gives the fourth cell instead of a
        // rectangle outside the texture.
        EXPECT_EQ(icon.GetAnimatedRect(9), frames[3]) << "a frame past the sheet is its last cell";
    }
}

TEST_F(CursorTest, TheDevicesOwnCursorShowsTheIconAndClicksAtItsOffsetInPixels)
{
    StartWithCursor(R"("cursorRendering": "Hardware", "allowMainCursor": true,
        "pointerIcon": {"texture": "art/red.svg", "clickOffset": [0.25, -0.5]})");
    MoveMouse({300, 200});
    ASSERT_TRUE(Device().CursorImage());
    // Compared by address: the device must hold the icon's own texture, not merely one that looks
    // the same.
    EXPECT_EQ(Device().CursorImage(), VaraZirizev::GetCursorManager()->pointerIcon.texture.Get());
    // The offset is a share of the 16 pixel icon, counted from its centre: 8 + 0.25 * 16 = 12
    // across and 8 - 0.5 * 16 = 0 down, so a negative height points up.
    EXPECT_EQ(Device().CursorHotspot(), (Engine::Vector2Int{12, 0})) << "a quarter right of the centre, at the top";
    EXPECT_TRUE(Device().IsCursorVisible());

    // Forcing the cursor off takes the icon away from the device and hides the device's cursor as
    // well. The state is read after a frame has run.
    Cursor()->SetForceOffCursor(true);
    RunFrame();
    EXPECT_FALSE(Device().CursorImage()) << "the system's arrow is back";
    EXPECT_FALSE(Device().IsCursorVisible());
}

namespace
{

constexpr std::string_view greenSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
<rect width="16" height="16" fill="#00ff00"/></svg>)";

/// A door under the middle of the screen, used by icons 2 and 7 and looked at with icon 5.
constexpr std::string_view door = R"({"name": "Door", "components": [{"type": "BoxCollider2D", "size": [4, 4]},
    {"type": "Hotspot", "provideUseInteraction": true, "useButtons": [{"iconID": 2}, {"iconID": 7}],
     "provideLookInteraction": true, "lookButton": {"iconID": 5}}]})";

} // namespace

TEST_F(CursorTest, OverAHotspotThatCanBeUsedAndExaminedTheUseAndLookIconsStandSideBySide)
{
    WriteContent("art/red.svg", redSquare);
    WriteContent("art/green.svg", greenSquare);
    PatchManager("SettingsManager", R"({"movementMethod": "None"})");
    // The door also has a use button for icon 7, which has no icon here. The checks rest on the
    // first button, icon 2, and on the look button, whose icon 5 is the manager's look cursor too.
    PatchManager("CursorManager", R"({"allowMainCursor": true, "allowInteractionCursor": true, "lookCursor_ID": 5,
        "cursorIcons": [{"id": 5, "label": "Look", "texture": "art/green.svg", "size": 0.02},
                        {"id": 2, "label": "Use", "texture": "art/red.svg", "size": 0.02}]})");
    WriteGameScene("Main", std::string(R"({"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [{"type": "Camera", "backgroundColor": "#0000ff"}, {"type": "MainCamera"}]},)") +
                               std::string(door));
    Start();
    TakeWarnings();
    MoveMouse({640, 360});
    RunFrame();

    EXPECT_EQ(Cursor()->GetSelectedCursorID(), 2) << "the first use button's icon";
    // Each icon is 2 % of 1280 pixels wide, half of it to each side of the pointer.
    const Engine::CapturedImage frame = Engine::Capture::Frame();
    // With two icons each is moved aside by half its width, about 13 pixels, so they meet at the
    // pointer, and 7 pixels to either side lies inside one of them. Row 360 is the middle, the
    // same from top and bottom.
    EXPECT_GT(frame.At(633, 360).r, 0.9f) << "use on the left";
    EXPECT_GT(frame.At(647, 360).g, 0.9f) << "look on the right";
}

TEST_F(CursorTest, AnIconThatAHotspotDoesNotUseRunsTheCursorsUnhandledList)
{
    WriteContent("lists/Shrug.json", R"({"type": "ActionListAsset", "actions": [
        {"type": "ActionComment", "commentText": "nothing to see", "ovixLogType": "AsWarning"}]})");
    PatchManager("SettingsManager", R"({"movementMethod": "None", "inputMethod": "TouchScreen",
        "interactionMethod": "ChooseInteractionThenHotspot", "doubleTapHotspots": false})");
    // The lists go by the icon's place in cursorIcons, while GetUnhandledInteraction takes an
    // icon's ID. ID 7 is at index 3 and so gets the fourth entry.
    PatchManager("CursorManager", std::string("{") + std::string(threeIcons) +
                                      R"(, "unhandledCursorInteractions": ["", "", "", "lists/Shrug.json"]})");
    WriteGameScene("Main", std::string(R"({"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [{"type": "Camera"}, {"type": "MainCamera"}]},)") +
                               std::string(door));
    Start();
    TakeWarnings();
    RunFrames(6);
    EXPECT_FALSE(VaraZirizev::GetCursorManager()->GetUnhandledInteraction(2)) << "none for the use icon";
    ASSERT_TRUE(VaraZirizev::GetCursorManager()->GetUnhandledInteraction(7));

    Cursor()->SetCursorFromID(7);
    int interactions = 0;
    const Subscription heard = EventManager::OnHotspotInteract.Subscribe(
        [&interactions](Ref<Hotspot>, std::shared_ptr<Button>) { ++interactions; });
    // The press and the lift are queued together and then handled within the two frames that
    // follow, as one tap on the door.
    for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended})
        Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = {640, 360}, .finger = 1, .phase = phase});
    RunFrames(2);
    EXPECT_TRUE(TakeWarnings().empty()) << "the door has a button for icon 7";
    EXPECT_EQ(interactions, 1);

    // The last button is the one for icon 7, so the door keeps a use button, but for icon 2. Icon
    // 7 is not chosen again, so the second tap relies on it still being selected.
    Find<Hotspot>("Door")->useButtons.pop_back();
    RunFor(1);
    for (const Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended})
        Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = {640, 360}, .finger = 1, .phase = phase});
    RunFrames(2);
    // The list's comment is logged as a warning, and that is how the test sees that the list ran,
    // and that it ran once.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("nothing to see")));
}

TEST_F(CursorTest, AChosenIconNamesTheInteractionOffHotspots_UnlessItsLabelShowsOnlyOverThem)
{
    // The scene has no hotspot, so the pointer is never over one. The setting blanks the label of
    // a chosen icon, while the walk prefix appears in both passes.
    for (const bool onlyOverHotspots : {false, true})
    {
        StartWithCursor(std::string(threeIcons) + R"(, "addWalkPrefix": true, "onlyShowCursorLabelOverHotspots": )" +
                            (onlyOverHotspots ? "true" : "false"),
                        R"("movementMethod": "None", "interactionMethod": "ChooseInteractionThenHotspot")");
        RunFrame();
        EXPECT_EQ(VaraZirizev::GetPlayerInteraction()->InteractionLabel(), "Walk to") << "no icon chosen";
        Cursor()->SetCursorFromID(2);
        RunFrame();
        EXPECT_EQ(VaraZirizev::GetPlayerInteraction()->InteractionLabel(), onlyOverHotspots ? "" : "Use");
        Stop();
    }
}

TEST_F(CursorTest, ASelectedItemIsDrawnAsTheCursor_AndChoosingAnIconPutsItDown)
{
    // Patched first, because StartWithCursor starts the game and the items must be there by then.
    PatchManager("InventoryManager", R"({"items": [{"id": 0, "label": "Key", "tex": "art/red.svg"}]})");
    StartWithCursor(std::string(threeIcons) + R"(, "allowMainCursor": true, "inventoryCursorSize": 0.05)",
                    R"("movementMethod": "None", "interactionMethod": "ChooseInteractionThenHotspot")");
    MoveMouse({300, 200});
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    inventory->SelectItemByID(0, SelectItemMode::Use, true);
    RunFrame();
    // With an item selected the cursor holds a special value instead of an index into the icons.
    EXPECT_EQ(Cursor()->GetSelectedCursor(), PlayerCursor::itemSelected);
    // A square of 5 % of the width, 64 pixels, about the pointer.
    const Engine::CapturedImage frame = Engine::Capture::Frame();
    // 0.05 * 1280 = 64 pixels centred on 300 covers 268 to 332, so 325 lies inside the item and
    // 340 outside it.
    EXPECT_GT(frame.At(325, 520).r, 0.9f);
    EXPECT_GT(frame.At(340, 520).b, 0.9f);

    int changes = 0;
    const Subscription heard = EventManager::OnChangeCursorMode.Subscribe([&changes](int) { ++changes; });
    // Choosing no icon both puts the item down and changes the cursor, yet it must be announced as
    // one change.
    Cursor()->SetSelectedCursor(-1);
    EXPECT_FALSE(inventory->SelectedInstance()) << "the item is put down";
    EXPECT_EQ(changes, 1);
}

namespace
{

/// A menu in the middle of the screen whose one element, a tenth of the screen across, lies under its centre.
std::string CentredMenu(std::string_view element)
{
    // The doubled braces come out as single ones, and the one plain pair takes the element. The
    // element's own braces need no doubling, since it is an argument and not part of the format.
    return fmt::format(R"({{"hasUpgraded": true, "menus": [{{"type": "Menu", "id": 0, "title": "Middle",
        "enabledOnStart": true, "elements": [{}]}}]}})",
                       element);
}

constexpr std::string_view lookAndUseIcons = R"("lookCursor_ID": 5, "cursorIcons": [
    {"id": 5, "label": "Look", "texture": "art/green.svg", "size": 0.02},
    {"id": 2, "label": "Use", "texture": "art/red.svg", "size": 0.02}])";

} // namespace

TEST_F(CursorTest, OverAnItemInTheInventoryItsUseAndLookIconsShow_WhenTheInventoryMayChangeTheCursor)
{
    WriteContent("art/green.svg", greenSquare);
    WriteContent("lists/Peer.json", R"({"type": "ActionListAsset", "actions": []})");
    // The screen size is read when the lambda is called, not here, where the game has not been
    // started yet.
    const auto centre = [&] { return Vector2(float(Device().ScreenSize().x) / 2, float(Device().ScreenSize().y) / 2); };
    for (const bool allowed : {true, false})
        for (const bool canBeExamined : {true, false})
        {
            // The player carries one item, which can be examined or not.
            PatchManager("InventoryManager",
                         fmt::format(R"({{"items": [{{"id": 0, "label": "Key", "carryOnStart": true, "useIconID": 2,
                             "lookActionList": "{}"}}]}})",
                                     canBeExamined ? "lists/Peer.json" : ""));
            PatchManager("MenuManager",
                         CentredMenu(R"({"type": "MenuInventoryBox", "title": "Box", "maxSlots": 1, "isClickable": true,
                "sizeType": "Manual", "slotSize": [10, 10]})"));
            StartWithCursor(
                std::string(lookAndUseIcons) +
                    fmt::format(R"(, "allowMainCursor": true, "allowInteractionCursorForInventory": {})", allowed),
                R"("movementMethod": "None", "interactionMethod": "ContextSensitive")");
            MoveMouse(centre());
            RunFrame();
            const std::shared_ptr<InvItem> hovered = VaraZirizev::GetRuntimeInventory()->hoverItem();
            // Asserted, because the item is read for a message below and the pixels say nothing
            // about an item unless the pointer is over one.
            ASSERT_TRUE(hovered) << "the pointer is over the box's slot";
            const Engine::CapturedImage frame = Engine::Capture::Frame();
            const int x = int(centre().x);
            const int y = int(centre().y);
            // When the inventory may not change the cursor, neither icon may show, so red on the
            // left and green on the right must both be near zero.
            if (!allowed)
                EXPECT_LT(frame.At(x - 7, y).r + frame.At(x + 7, y).g, 0.2f) << hovered->label;
            else if (canBeExamined)
            {
                EXPECT_GT(frame.At(x - 7, y).r, 0.9f) << "use on the left";
                EXPECT_GT(frame.At(x + 7, y).g, 0.9f) << "look on the right";
            }
            else
            {
                // A lone icon is centred on the pointer and reaches about 13 pixels to each side,
                // so it covers both points. With a look icon beside it, the right one would be
                // green.
                EXPECT_GT(frame.At(x - 7, y).r, 0.9f) << "the use icon alone";
                EXPECT_GT(frame.At(x + 7, y).r, 0.9f) << "the use icon alone";
            }
            Stop();
        }
}

TEST_F(CursorTest, TheMainCursorTakesTheIconThatTheMenuElementUnderItNames_AndWalksOnlyOffMenus)
{
    WriteContent("art/green.svg", greenSquare);
    WriteContent("art/yellow.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
        <rect width="16" height="16" fill="#ffff00"/></svg>)");
    PatchManager("MenuManager", CentredMenu(R"({"type": "MenuButton", "title": "Go", "isClickable": true,
        "sizeType": "Manual", "slotSize": [10, 10], "changeCursor": true, "cursorID": 7})"));
    StartWithCursor(R"("allowMainCursor": true, "allowWalkCursor": true,
        "pointerIcon": {"texture": "art/red.svg", "size": 0.02}, "walkIcon": {"texture": "art/green.svg", "size": 0.02},
        "cursorIcons": [{"id": 7, "label": "Enter", "texture": "art/yellow.svg", "size": 0.02}])");
    const float width = float(Device().ScreenSize().x);
    const float height = float(Device().ScreenSize().y);
    const struct
    {
        Vector2 at;
        const char* where;
        Engine::Color seen;
    } cases[] = {
        {{width / 2, height / 2}, "over the button", {1, 1, 0, 1}},
        // The menu reaches a little past its button's slot.
        {{width / 2 - 68, height / 2}, "over the menu beside the button", {1, 0, 0, 1}},
        {{width / 4, height / 4}, "off the menus", {0, 1, 0, 1}},
    };
    for (const auto& each : cases)
    {
        // MoveMouse passes through the screen's corner first, so the pointer leaves the menu
        // between cases, and no icon can simply be left over from the case before.
        MoveMouse(each.at);
        RunFrame();
        // The icons have no click offset and are centred on the pointer, so the pixel right under
        // it has the icon's colour. The height is turned over because the capture counts its rows
        // from the top.
        const Engine::Color pixel = Engine::Capture::Frame().At(int(each.at.x), int(height - each.at.y));
        EXPECT_NEAR(pixel.r, each.seen.r, 0.1f) << each.where;
        EXPECT_NEAR(pixel.g, each.seen.g, 0.1f) << each.where;
        EXPECT_NEAR(pixel.b, each.seen.b, 0.1f) << each.where;
    }
}
