/*
 * Plays touches through a running game to check that a held finger picks up and drags an inventory
 * item shown by a menu built from engine-UI objects. The fixture patches the managers, writes the
 * scene, starts the game and adds the key; the test then sends one touch per frame and reads the
 * selected instance and the drag state.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using Engine::DeviceEvent;
using Engine::TouchPhase;

namespace
{

/// A touch-screen game with drag-and-drop inventory and no hotspot, whose engine-UI menu "Bag" shows the one item
/// carried, a key, in a slot at the bottom left of the screen.
class ItemDragFromEngineUi : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        PatchManager("InventoryManager", R"({"items": [{"label": "Key", "id": 1}]})");
        PatchManager("CursorManager", R"({"inventoryHandling": "ChangeHotspotLabel"})");
        PatchManager("SettingsManager",
                     R"({"inputMethod": "TouchScreen", "movementMethod": "None", "inventoryDragDrop": true})");
        // The ids tie the menu to the scene written below: 100 is the canvas, 101 the panel and
        // 111 the slot's button, each the constantID of an object there.
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [{"type": "Menu", "id": 0, "title": "Bag",
            "appearType": "Manual", "enabledOnStart": true, "menuSource": "EngineUiInScene", "canvasID": 100,
            "rectTransformID": 101, "elements": [{"type": "MenuInventoryBox", "ID": 0, "title": "Box",
            "isClickable": true, "maxSlots": 1, "uiSlots": [{"uiButtonID": 111}]}]}]})");
        WriteGameScene("Main", R"(
            {"name": "View", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera"}, {"type": "MainCamera"}]},
            {"name": "BagCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
              {"type": "ConstantID", "constantID": 100}],
             "children": [{"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
               "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [120, 120]}, {"type": "ConstantID", "constantID": 101}],
              "children": [{"name": "Slot", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [10, 10], "sizeDelta": [100, 100]},
                {"type": "Button"}, {"type": "ConstantID", "constantID": 111}]}]}]})");
        Start();
        inventory = VaraZirizev::GetRuntimeInventory();
        inventory->Add(1, 1);
        RunFrames(10);
        Warnings();
    }

    // Plays a frame per event, so that no two events share one. The finger number stays the same,
    // which makes successive calls one gesture.
    void Touch(TouchPhase phase, Vector2 screen)
    {
        Device().Inject({.kind = DeviceEvent::Kind::Touch, .position = screen, .finger = 1, .phase = phase});
        RunFrame();
    }

    bool KeyInHand() const { return InvInstance::IsValid(inventory->SelectedInstance()); }

    Ref<RuntimeInventory> inventory;
};

} // namespace

TEST_F(ItemDragFromEngineUi, AFingerHeldOnAnItemPicksItUpAndDragsIt_HoweverSoonAfterATapItComes)
{
    // The slot runs from (10, 10) to (110, 110), so this is its middle; the scene point lies well
    // outside the panel.
    const Vector2 slot{60, 60};
    const Vector2 scene{640, 360};
    // A press that comes while the last tap's click delay runs registers no click of its own; the held finger then
    // picks the item up, at whatever point of the delay.
    for (int wait = 0; wait < 8; ++wait)
    {
        SCOPED_TRACE(testing::Message() << wait << " frames after the tap");
        Touch(TouchPhase::Began, scene);
        Touch(TouchPhase::Ended, scene);
        // The release has already had its own frame, so the press is handled wait + 1 frames after
        // it: 1 to 8 over the loop.
        RunFrames(wait);
        Touch(TouchPhase::Began, slot);
        for (int frame = 0; frame < 3; ++frame)
            Touch(TouchPhase::Moved, slot);
        ASSERT_TRUE(KeyInHand()) << "the held finger picks the key up";

        // Each step is about 97 by 50 pixels. The first ends near (157, 110), already past the
        // slot's right edge at 110, so the key has to stay in hand away from its slot.
        for (int step = 1; step <= 6; ++step)
            Touch(TouchPhase::Moved, slot + (scene - slot) * (static_cast<float>(step) / 6));
        EXPECT_TRUE(KeyInHand()) << "and keeps it while dragging";
        EXPECT_EQ(VaraZirizev::GetPlayerInput()->GetDragState(), DragState::Inventory);

        Touch(TouchPhase::Ended, scene);
        RunFrames(30);
        // Ends the test on failure, since the next round proves nothing unless it starts with an
        // empty hand.
        ASSERT_FALSE(KeyInHand()) << "let go on nothing, the key goes back";
        EXPECT_EQ(inventory->GetCount(1), 1);
    }
}
