/*
 * Draws a column of buttons through which the user steps through hotspots and inventory items and
 * runs their interactions. Start collects the scene's hotspots once, and OnGUI then lays out the
 * hotspot section followed by the inventory section in each pass. Both sections share one Column,
 * whose running position places every row below the last. The selected hotspot and item are kept
 * between passes, and the inventory section reads both to offer using one on the other.
 */
#include "framework/interface/examples/CustomInteractionSystemExample.h"

#include "engine/gui/Gui.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/OvixScreen.h"
#include "framework/save/Options.h"

namespace Ovix
{

/// The layout of the example's GUI: rows of text and buttons down a column at the screen's left.
class CustomInteractionSystemExample::Column
{
public:
    explicit Column(Rect area) : area(area), y(area.y) {}

    void Label(const std::string& text) { Engine::Gui::Label(Next(), text); }
    bool Button(const std::string& text) { return Engine::Gui::Button(Next(), text, ButtonStyle()); }
    /// Buttons side by side in one row; answers the index of the one pressed, or -1.
    int Row(std::initializer_list<const char*> texts)
    {
        // The row is taken once and then divided: a width of 300 with three texts gives buttons
        // 100 wide at offsets 0, 100 and 200.
        const Rect row = Next();
        const float width = row.width / static_cast<float>(texts.size());
        // The loop goes on after a press, since every button has to be drawn in each pass.
        int pressed = -1;
        int index = 0;
        for (const char* text : texts)
        {
            if (Engine::Gui::Button(Rect{row.x + width * index, row.y, width, row.height}, text, ButtonStyle()))
                pressed = index;
            ++index;
        }
        return pressed;
    }
    void Space(float pixels) { y += pixels; }

private:
    static constexpr float rowHeight = 24;
    static constexpr float rowGap = 2;

    // Hands out the current row and moves `y` on by 26, the row height plus the gap. Each call
    // uses up a row, so it must be called once per row.
    Rect Next()
    {
        const Rect row{area.x, y, area.width, rowHeight};
        y += rowHeight + rowGap;
        return row;
    }
    static Engine::GuiStyle ButtonStyle()
    {
        Engine::GuiStyle style;
        style.backgroundColor = Color{0.2f, 0.2f, 0.2f, 0.8f};
        style.alignment = Engine::TextAnchor::MiddleCenter;
        return style;
    }

    Rect area;
    // Top of the next free row; it only grows while a Column lives, and OnGUI builds a new one for
    // each pass.
    float y;
};

void CustomInteractionSystemExample::Start()
{
    // Taken once, so hotspots created later are not in the list that SetNextHotspot walks.
    sceneHotspots = Engine::FindObjectsOfType<Hotspot>();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    // The checks from here on only warn; the example runs on with whatever settings it finds.
    if (settings->interactionMethod != Ovix_InteractionMethod::CustomScript)
        OvixDebug::LogWarning("This script works best when the Settings Manager's 'Interaction method' field is set to "
                              "'Custom Script'.");
    if (settings->inventoryDisableLeft)
        OvixDebug::LogWarning("This script works best when the Settings Manager's 'Left-click deselects active item?' "
                              "field is unchecked.");
}

void CustomInteractionSystemExample::OnGUI()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    // The panel is drawn only in normal gameplay, so its buttons cannot start interactions in
    // other game states.
    if (!stateHandler || stateHandler->GetGameState() != GameState::Normal)
        return;
    const float width = static_cast<float>(OvixScreen::Width());
    const float height = static_cast<float>(OvixScreen::Height());
    // The column starts a fifth of the way down and takes 30% of the width: on a 1000 by 500
    // screen it lies at y 100, 300 wide and 400 high.
    Column column(Rect{0, 0.2f * height, 0.3f * width, 0.8f * height});
    ShowHotspotGUI(column);
    column.Space(10);
    ShowInventoryGUI(column);
}

void CustomInteractionSystemExample::ShowHotspotGUI(Column& column)
{
    column.Label("Hotspots: " + std::to_string(sceneHotspots.size()) + " found");
    if (column.Button("Select next"))
        SetNextHotspot();
    // Tested after the button, so a hotspot selected by this very press already gets its row of
    // actions, and stepping past the last one hides them.
    if (!selectedHotspot)
        return;
    column.Label("Selected Hotspot: " + selectedHotspot->GetName(Options::GetLanguage()));
    switch (column.Row({"Deselect", "Use", "Examine"}))
    {
    case 0:
        // `hotspotIndex` keeps its value, so "Select next" goes on from here instead of starting
        // over.
        selectedHotspot = {};
        if (const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction())
            interaction->SetActiveHotspot({});
        break;
    case 1: selectedHotspot->RunUseInteraction(-1); break;
    case 2: selectedHotspot->RunExamineInteraction(); break;
    default: break;
    }
}

void CustomInteractionSystemExample::ShowInventoryGUI(Column& column)
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // A missing inventory is shown as zero items.
    const int carried = inventory ? inventory->GetNumberOfItemsCarried(false) : 0;
    column.Label("Inventory: " + std::to_string(carried) + " found");
    if (column.Button("Select next"))
        SetNextInventoryItem();
    // Checked in each pass because the item is held from earlier ones and may have stopped being
    // valid, for instance after being used up.
    if (!InvInstance::IsValid(selectedItem))
        return;
    column.Label("Selected item: " + selectedItem->GetInvItem()->label);
    switch (column.Row({"Deselect", "Use", "Examine"}))
    {
    // Returns instead of breaking, so that the code below cannot pass an empty item to the
    // hotspot.
    case 0: selectedItem = nullptr; return;
    case 1: selectedItem->GetInvItem()->RunUseInteraction(-1); break;
    case 2: selectedItem->GetInvItem()->RunExamineInteraction(); break;
    default: break;
    }
    // Needs both selections, and `selectedHotspot` may have been changed by the hotspot section
    // earlier in the same pass.
    if (selectedHotspot && column.Button("Use on selected Hotspot"))
        selectedHotspot->RunInventoryInteraction(selectedItem);
}

void CustomInteractionSystemExample::SetNextHotspot()
{
    const int count = static_cast<int>(sceneHotspots.size());
    // One press past the last selects none; the next starts again from the first.
    hotspotIndex = hotspotIndex >= count ? 0 : hotspotIndex + 1;
    // With three hotspots the index runs 0, 1, 2, 3 and then 0 again; 3 lies past the end and
    // gives an empty reference.
    selectedHotspot = hotspotIndex < count ? sceneHotspots[static_cast<std::size_t>(hotspotIndex)] : Ref<Hotspot>();
    if (hotspotIndex >= count)
        hotspotIndex = count;

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->hotspotDetection != HotspotDetection::CustomScript)
        OvixDebug::LogWarning("The 'Hotspot detection method' setting must be set to 'Custom Script' in order for "
                              "Hotspots to be set active manually.");
    if (const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction())
    {
        // The manual choice is set along with the active hotspot, and both become empty on the
        // step that selects none.
        interaction->manualHotspot = selectedHotspot;
        interaction->SetActiveHotspot(selectedHotspot);
    }
}

void CustomInteractionSystemExample::SetNextInventoryItem()
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const int count = inventory ? static_cast<int>(inventory->PlayerInvCollection()->InvInstances().size()) : 0;
    // Also covers a missing inventory, whose count is zero, so `inventory` can be used below
    // without another test.
    if (count == 0)
        return;
    // Wraps straight to the first item, with no empty step as for hotspots: two items give 0, 1,
    // 0. It also returns to 0 when the inventory has shrunk below the old index.
    inventoryItemIndex = inventoryItemIndex + 1 >= count ? 0 : inventoryItemIndex + 1;
    selectedItem = inventory->PlayerInvCollection()->InvInstances()[static_cast<std::size_t>(inventoryItemIndex)];
}

void CustomInteractionSystemExample::Describe(TypeBuilder<CustomInteractionSystemExample>& type)
{
    // The two indices are registered; the selections themselves are not.
    type.Field("hotspotIndex", &CustomInteractionSystemExample::hotspotIndex)
        .Field("inventoryItemIndex", &CustomInteractionSystemExample::inventoryItemIndex);
}
ENGINE_REGISTER(CustomInteractionSystemExample);

} // namespace Ovix
