#pragma once

#include "framework/interface/menus/MenuSlotList.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class ActionListAsset;
struct SaveFile;

/// What a click on a saves list does.
enum class Ovix_SaveListType
{
    Save = 0,
    Load = 1,
    Import = 2,
};

/// What a save slot shows.
enum class SaveDisplayType
{
    LabelOnly = 0,
    ScreenshotOnly = 1,
    LabelAndScreenshot = 2,
};

/// The list of the save system's slots: a click saves, loads or imports the slot (`autoHandle`), or only runs a list
/// with the slot's option ID. A Save list may end in a slot that makes a new save.
class MenuSavesList final : public MenuSlotList
{
public:
    Ovix_SaveListType saveListType = Ovix_SaveListType::Save;
    /// Run after a save, load or import that the list did, or on the click when it does none.
    Ref<ActionListAsset> actionListOnSave;
    /// The integer parameter of that list that receives the option ID; -1 for none.
    int parameterID = -1;
    bool autoHandle = true;
    SaveDisplayType displayType = SaveDisplayType::LabelOnly;
    Ref<Engine::Texture> blankSlotTexture;
    /// The slots are the save IDs from the offset on, shown even when empty.
    bool allowEmptySlots = false;
    /// Shows exactly the save with ID `optionToShow`.
    bool fixedOption = false;
    int optionToShow = 1;
    bool showNewSaveOption = true;
    std::string newSaveText = "New save";
    std::string emptySlotText;
    int emptySlotTextLineID = -1;
    /// Hides a fixed slot whose save does not exist.
    bool hideIfNotValid = false;
    std::string importProductName;
    std::string importSaveFilename;
    bool checkImportBool = false;
    int checkImportVar = 0;

    // Run time.

    /// Whether the list shows a slot that makes a new save.
    bool newSaveSlot = false;
    /// The slot clicked last.
    int eventSlot = 0;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() const override { return FilledSlots(); }
    void Shift(Ovix_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(Ovix_ShiftInventory shiftType) override;
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    using MenuElement::AutoSize;

    /// `optionToShow` for a fixed option, else the offset and the slot index.
    int GetOptionID(int slot) const { return fixedOption ? optionToShow : offset + slot; }

    static void Describe(TypeBuilder<MenuSavesList>& type);

private:
    /// The option ID that the completion handlers give the list: worked out at the click, since the list may
    /// scroll before the save finishes.
    int pendingOptionID = 0;
    Subscription finishSaving;
    Subscription failSaving;
    Subscription finishLoading;
    Subscription failLoading;
    Subscription finishImporting;
    Subscription failImporting;
    /// The texture that each slot shows, for framework drawing.
    std::vector<Ref<Engine::Texture>> screenshots;

    /// With it the option ID is a save ID; without it the element slot indexes the found saves.
    bool UseSaveID() const { return fixedOption || allowEmptySlots; }
    int NumFound() const;
    /// Whether a slot that makes a new save is shown at the end of the list.
    bool OffersNewSave() const;
    int FilledSlots() const;
    bool IsNewSaveSlot(int elementSlot) const;
    std::string SlotLabel(int slot, int languageNumber) const;
    Ref<Engine::Texture> SlotScreenshot(int slot) const;
    void Listen();
    void StopListening();
    void OnSaved();
    void OnLoaded();
    void OnImported();
    void RunListWithOption() const;
};

} // namespace Ovix
