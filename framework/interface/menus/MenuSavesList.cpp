/*
 * Shows save files or import files as a scrolling page of slots, and saves, loads or imports when
 * one is clicked. Sizing decides how many slots there are and whether one of them stands for a new
 * save; pre-display then caches labels and screenshots that drawing reuses. A click records its
 * option ID, subscribes to the outcome events for its list type and starts the operation. The
 * event handlers then drop the subscriptions, close the menu where that applies and run the action
 * list, so the follow-up waits for success.
 */
#include "framework/interface/menus/MenuSavesList.h"

#include "engine/gui/Gui.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Ovix_ShiftInventory.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/UISlot.h"
#include "framework/save/Options.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{

void MenuSavesList::Declare()
{
    MenuElement::Declare();
    isVisible = true;
    isClickable = true;
    maxSlots = 5;
    numSlots = 1;
    saveListType = Ovix_SaveListType::Save;
    autoHandle = true;
    parameterID = -1;
    displayType = SaveDisplayType::LabelOnly;
    fixedOption = false;
    optionToShow = 1;
    showNewSaveOption = true;
    newSaveText = "New save";
    emptySlotTextLineID = -1;
    SetSize({20, 5});
}

std::shared_ptr<MenuElement> MenuSavesList::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuSavesList>();
}

void MenuSavesList::LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas)
{
    LinkSlots(menu, canvas, UIPointerState::PointerClick, true, false, blankSlotTexture);
}

// Sizing

int MenuSavesList::NumFound() const
{
    // Import lists count a separate set of files, which RecalculateSize gathers before this count
    // is used.
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
        return 0;
    const auto& found =
        saveListType == Ovix_SaveListType::Import ? saveSystem->foundImportFiles : saveSystem->foundSaveFiles;
    return static_cast<int>(found.size());
}

bool MenuSavesList::OffersNewSave() const
{
    // With empty slots allowed, a slot without a save already serves for a new one, so no extra
    // entry is added. A fixed slot decides this for itself in RecalculateSize.
    if (saveListType != Ovix_SaveListType::Save || !showNewSaveOption || fixedOption || allowEmptySlots)
        return false;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    // The extra entry goes away once the number of saves reaches the limit.
    return settings && saveSystem && saveSystem->GetNumSaves(false) < settings->maxSaves;
}

// Gives the length of the range that scrolling covers, which can exceed the slots on the page.
// Seven found files plus the new-save entry make 8.
int MenuSavesList::FilledSlots() const
{
    if (fixedOption)
        return 1;
    if (allowEmptySlots)
    {
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        // Empty positions count here, so the range runs up to the save limit. Without settings it
        // falls back to a single page.
        return settings ? settings->maxSaves : maxSlots;
    }
    return NumFound() + (OffersNewSave() ? 1 : 0);
}

bool MenuSavesList::IsNewSaveSlot(int elementSlot) const
{
    // A fixed slot relies on the flag set by the last RecalculateSize, so its answer is as fresh
    // as that layout.
    if (fixedOption)
        return newSaveSlot;
    // The new-save entry sits right after the last found file: with four files at positions 0 to
    // 3, it is position 4.
    return OffersNewSave() && elementSlot == NumFound();
}

void MenuSavesList::RecalculateSize(MenuSource source)
{
    // Cleared up front because the branch for empty slots does not set it and would otherwise keep
    // an old value.
    newSaveSlot = false;
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    // Gathering must come before the counting below, which reads the gathered files. A variable ID
    // of -1 is passed when no variable is to be checked.
    if (saveListType == Ovix_SaveListType::Import && saveSystem)
        saveSystem->GatherImportFiles(importProductName, importSaveFilename, checkImportBool ? checkImportVar : -1);

    if (fixedOption)
    {
        numSlots = 1;
        newSaveSlot = saveListType == Ovix_SaveListType::Save && !SaveSystem::DoesSaveExist(optionToShow);
    }
    else if (allowEmptySlots)
        numSlots = maxSlots;
    else
    {
        // The new-save slot is offered while there is room for a save, and is reached by scrolling when the page is
        // full.
        newSaveSlot = OffersNewSave();
        // With five files, a new-save entry and five slots per page, this gives min(6, 5) = 5, and
        // the sixth entry stays in the scroll range through FilledSlots.
        numSlots = std::min(NumFound() + (newSaveSlot ? 1 : 0), maxSlots);
    }
    // Deleting saves can leave the offset beyond the last page. The upper limit is applied first
    // and zero last, so the result cannot be negative.
    offset = std::min(offset, LastPageOffset(FilledSlots()));
    offset = std::max(0, offset);

    ResizeLabels(numSlots);
    // Old screenshots are dropped because a slot may now stand for another file; PreDisplay fills
    // them again. The clamp matters because a negative count cast to size_t would become a huge
    // one.
    screenshots.assign(static_cast<std::size_t>(std::max(0, numSlots)), {});
    ClearSpriteCache(uiSlots);
    if (!IsVisible())
        HideAllUISlots();
    MenuElement::RecalculateSize(source);
}

void MenuSavesList::AutoSize()
{
    // The first slot serves as the sample for the size, using only the parts that the display type
    // shows.
    AutoSize(displayType == SaveDisplayType::ScreenshotOnly ? "" : SlotLabel(0, Options::GetLanguage()),
             displayType == SaveDisplayType::LabelOnly ? backgroundTexture : blankSlotTexture);
}

// Showing

std::string MenuSavesList::SlotLabel(int slot, int languageNumber) const
{
    const int elementSlot = offset + slot;
    // The position and the save ID differ only in fixed mode, where the ID is the configured one
    // whatever the slot.
    const int saveID = fixedOption ? optionToShow : elementSlot;
    switch (saveListType)
    {
    case Ovix_SaveListType::Save:
        // When empty slots are allowed, each position without a save also reads as a new save.
        if (IsNewSaveSlot(elementSlot) || (allowEmptySlots && !SaveSystem::DoesSaveExist(saveID)))
            return TranslateLabel(newSaveText, languageNumber);
        return SaveSystem::GetSaveSlotLabel(elementSlot, saveID, UseSaveID());
    case Ovix_SaveListType::Load:
    {
        std::string label = SaveSystem::GetSaveSlotLabel(elementSlot, saveID, UseSaveID());
        // The empty-slot text is used only where a slot can exist without a save. In an ordinary
        // list an empty label is returned as it is.
        if (!label.empty() || !(fixedOption || allowEmptySlots))
            return label;
        const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
        // Translation needs a language above zero and a valid line ID; otherwise the text is shown
        // as written.
        if (languageNumber > 0 && emptySlotTextLineID >= 0 && languages)
            return languages->GetTranslation(emptySlotText, emptySlotTextLineID, languageNumber);
        return emptySlotText;
    }
    case Ovix_SaveListType::Import: return SaveSystem::GetImportSlotLabel(elementSlot, saveID, UseSaveID());
    }
    return {};
}

Ref<Engine::Texture> MenuSavesList::SlotScreenshot(int slot) const
{
    const int elementSlot = offset + slot;
    const int saveID = fixedOption ? optionToShow : elementSlot;
    Ref<Engine::Texture> shot = saveListType == Ovix_SaveListType::Import
                                    ? SaveSystem::GetImportSlotScreenshot(elementSlot, saveID, UseSaveID())
                                    : SaveSystem::GetSaveSlotScreenshot(elementSlot, saveID, UseSaveID());
    // A slot with no picture of its own falls back to the blank texture, which may itself be
    // unset.
    return shot ? shot : blankSlotTexture;
}

void MenuSavesList::PreDisplay(int slot, int languageNumber, bool /*isActive*/)
{
    if (displayType != SaveDisplayType::ScreenshotOnly)
        SetLabelAt(slot, SlotLabel(slot, languageNumber));
    const bool showsShot = displayType != SaveDisplayType::LabelOnly;
    // The bounds check guards against a slot index outside the array that RecalculateSize last
    // sized.
    if (showsShot && slot >= 0 && slot < static_cast<int>(screenshots.size()))
        screenshots[static_cast<std::size_t>(slot)] = SlotScreenshot(slot);

    if (slot == 0)
    {
        if (fixedOption && saveListType == Ovix_SaveListType::Load && hideIfNotValid &&
            !SaveSystem::DoesSaveExist(optionToShow))
        {
            // A limit of zero hides the bound slot when its save is gone, and the return skips
            // filling it with text or an image.
            LimitUISlotVisibility(uiSlots, 0, uiHideStyle);
            return;
        }
        LimitUISlotVisibility(uiSlots, numSlots, uiHideStyle);
    }
    UISlot* bound = Slot(slot);
    if (!bound || slot >= numSlots)
        return;
    if (showsShot)
        bound->SetImage(SlotScreenshot(slot));
    if (displayType != SaveDisplayType::ScreenshotOnly)
        bound->SetText(GetLabel(slot, languageNumber));
}

void MenuSavesList::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    const Rect rect = SlotScreenRect(slot, zoom);
    // The picture comes from the cache filled in PreDisplay, and is drawn before the text so that
    // the label lies on top.
    if (displayType != SaveDisplayType::LabelOnly && slot >= 0 && slot < static_cast<int>(screenshots.size()) &&
        screenshots[static_cast<std::size_t>(slot)])
        Engine::Gui::DrawTexture(rect, screenshots[static_cast<std::size_t>(slot)], Engine::ScaleMode::ScaleToFit,
                                 true);
    if (displayType != SaveDisplayType::ScreenshotOnly)
        DrawSlotText(style, slot, zoom, isActive, GetLabel(slot, 0), TextEffects::None, 2,
                     Engine::TextAnchor::MiddleCenter);
}

// Clicks

void MenuSavesList::StopListening()
{
    // All six handles are reset, whichever type was in use, so this also holds if the list type
    // changed between clicks.
    finishSaving = {};
    failSaving = {};
    finishLoading = {};
    failLoading = {};
    finishImporting = {};
    failImporting = {};
}

void MenuSavesList::Listen()
{
    // The subscriptions hold only a weak reference, so they do not keep the element alive. If it
    // is destroyed before the operation ends, the lock fails and the event is ignored; otherwise
    // the locked pointer keeps it alive while the handler runs.
    const std::weak_ptr<MenuElement> self = weak_from_this();
    const auto call = [self](void (MenuSavesList::*handler)()) {
        if (const std::shared_ptr<MenuElement> held = self.lock())
            (static_cast<MenuSavesList*>(held.get())->*handler)();
    };
    switch (saveListType)
    {
    case Ovix_SaveListType::Save:
        finishSaving = EventManager::OnFinishSaving.Subscribe(
            [call](std::shared_ptr<SaveFile>) { call(&MenuSavesList::OnSaved); });
        // A failure only ends the listening: the menu stays as it is and the action list does not
        // run.
        failSaving = EventManager::OnFailSaving.Subscribe([call](int) { call(&MenuSavesList::StopListening); });
        break;
    case Ovix_SaveListType::Load:
        finishLoading = EventManager::OnFinishLoading.Subscribe([call] { call(&MenuSavesList::OnLoaded); });
        failLoading = EventManager::OnFailLoading.Subscribe([call](int) { call(&MenuSavesList::StopListening); });
        break;
    case Ovix_SaveListType::Import:
        finishImporting = EventManager::OnFinishImporting.Subscribe([call] { call(&MenuSavesList::OnImported); });
        failImporting = EventManager::OnFailImporting.Subscribe([call] { call(&MenuSavesList::StopListening); });
        break;
    }
}

void MenuSavesList::RunListWithOption() const
{
    // Uses the option ID recorded at the click, because the offset may have moved by the time the
    // outcome arrives.
    if (actionListOnSave)
        AdvGame::RunActionListAsset(actionListOnSave, parameterID, pendingOptionID);
}

void MenuSavesList::OnSaved()
{
    // Listening ends before the menu closes and the list runs, so a further save started by either
    // is not taken for the result of this click.
    StopListening();
    if (autoHandle)
        if (const std::shared_ptr<Menu> menu = ParentMenu())
            menu->TurnOff(true);
    RunListWithOption();
}

void MenuSavesList::OnLoaded()
{
    StopListening();
    if (autoHandle)
        if (const std::shared_ptr<Menu> menu = ParentMenu())
            menu->TurnOff(false);
    RunListWithOption();
}

void MenuSavesList::OnImported()
{
    // Unlike saving and loading, an import leaves the menu open even when autoHandle is on.
    StopListening();
    RunListWithOption();
}

bool MenuSavesList::ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState)
{
    if (const Ref<StateHandler> state = VaraZirizev::GetStateHandler();
        state && state->GetGameState() == GameState::Cutscene)
        return false;
    eventSlot = slot;
    // Drops what an earlier click was still waiting for, so its outcome cannot be credited to this
    // one.
    StopListening();
    const int elementSlot = offset + slot;
    // Stored before the new-save branch below changes the offset, so it still matches the slot
    // that was clicked.
    pendingOptionID = GetOptionID(slot);

    if (saveListType == Ovix_SaveListType::Save && autoHandle)
    {
        // A locked save returns before anything is subscribed, so no handler is left waiting for
        // an event.
        if (PlayerMenus::IsSavingLocked(nullptr, true))
            return false;
        // Listening first: the save system may answer inside the call.
        Listen();
        if (IsNewSaveSlot(elementSlot))
        {
            SaveSystem::SaveNewGame(true, "");
            const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
            // The list either returns to its start or moves on by one entry, depending on how
            // saves are ordered, since the new save changes what each position holds.
            if (settings && settings->orderSavesByUpdateTime)
                offset = 0;
            else
                Shift(Ovix_ShiftInventory::ShiftNext, 1);
        }
        else
            SaveSystem::SaveGame(elementSlot, pendingOptionID, UseSaveID(), true, "");
    }
    else if (saveListType == Ovix_SaveListType::Load && autoHandle)
    {
        Listen();
        SaveSystem::LoadGame(elementSlot, pendingOptionID, UseSaveID());
    }
    else if (saveListType == Ovix_SaveListType::Import)
    {
        Listen();
        // Importing does not depend on autoHandle, unlike the two branches above.
        if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
            saveSystem->ImportGame(elementSlot, pendingOptionID, UseSaveID());
    }
    else
        RunListWithOption();
    // The base handling comes last, after the operation has been started; the menu pointer is
    // moved into it and must not be used afterwards.
    MenuElement::ProcessClick(std::move(menu), slot, mouseState);
    return true;
}

// Scrolling

void MenuSavesList::Shift(Ovix_ShiftInventory shiftType, int amount)
{
    // The limit is recomputed from the current entries at each call, so saves added since the last
    // layout count at once.
    ShiftWithin(shiftType, amount, LastPageOffset(FilledSlots()));
}

bool MenuSavesList::CanBeShifted(Ovix_ShiftInventory shiftType)
{
    // A fixed slot or an empty page has nowhere to scroll, so both directions are refused.
    if (fixedOption || numSlots == 0)
        return false;
    return CanShiftWithin(shiftType, LastPageOffset(FilledSlots()));
}

void MenuSavesList::Describe(TypeBuilder<MenuSavesList>& type)
{
    // Only configuration is registered. The new-save flag, the pending option ID, the screenshots
    // and the subscriptions are rebuilt at run time by layout, display and clicks.
    type.Base<MenuSlotList>()
        .Field("saveListType", &MenuSavesList::saveListType)
        .Field("actionListOnSave", &MenuSavesList::actionListOnSave)
        .Field("parameterID", &MenuSavesList::parameterID)
        .Field("autoHandle", &MenuSavesList::autoHandle)
        .Field("displayType", &MenuSavesList::displayType)
        .Field("blankSlotTexture", &MenuSavesList::blankSlotTexture)
        .Field("allowEmptySlots", &MenuSavesList::allowEmptySlots)
        .Field("fixedOption", &MenuSavesList::fixedOption)
        .Field("optionToShow", &MenuSavesList::optionToShow)
        .Field("showNewSaveOption", &MenuSavesList::showNewSaveOption)
        .Field("newSaveText", &MenuSavesList::newSaveText)
        .Field("emptySlotText", &MenuSavesList::emptySlotText)
        .Field("emptySlotTextLineID", &MenuSavesList::emptySlotTextLineID)
        .Field("hideIfNotValid", &MenuSavesList::hideIfNotValid)
        .Field("importProductName", &MenuSavesList::importProductName)
        .Field("importSaveFilename", &MenuSavesList::importSaveFilename)
        .Field("checkImportBool", &MenuSavesList::checkImportBool)
        .Field("checkImportVar", &MenuSavesList::checkImportVar);
}
ENGINE_REGISTER(MenuSavesList);

} // namespace Ovix
