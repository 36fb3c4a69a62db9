/*
 * Shows a single piece of text whose source depends on labelType: a fixed label, the hotspot, the
 * current speech, a variable, the save profile, an item property, the active document or the
 * selected objective. PreDisplay drives it: UpdateLabelText puts the text in newLabel, tokens are
 * expanded, the speaker's colour is refreshed and the result goes to the linked text component.
 * Display draws the same newLabel, so it depends on PreDisplay having run. When the text of an
 * automatically sized label changes, the parent menu may be laid out again.
 */
#include "framework/interface/menus/MenuLabel.h"

#include "engine/gui/Gui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/characters/Char.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/InvVar.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveInstance.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/Speech.h"
#include "framework/save/Options.h"

namespace Ovix
{

void MenuLabel::Declare()
{
    MenuElement::Declare();
    label = "Label";
    isClickable = false;
    numSlots = 1;
    SetSize({10, 5});
    labelType = Ovix_LabelType::Normal;
    autoAdjustHeight = true;
}

std::shared_ptr<MenuElement> MenuLabel::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuLabel>();
}

void MenuLabel::LoadEngineUI(std::shared_ptr<Menu> /*menu*/, Ref<Engine::Canvas> canvas)
{
    uiText = LinkUIElement<Engine::UiText>(canvas);
    // Keeps the component's own colour, which UpdateSpeakerColour puts back when no speaker is
    // known.
    if (uiText)
        uiTextColour = uiText->color;
}

Ref<Engine::RectTransform> MenuLabel::GetRectTransform(int /*slot*/)
{
    return RectTransformOf(uiText.Get());
}

void MenuLabel::SetSpeech(std::shared_ptr<Speech> value)
{
    speech = std::move(value);
}

// Empties the shown text but leaves the speech pointer alone, so a later UpdateLabelText can fill
// the text again.
void MenuLabel::ClearSpeech()
{
    if (IsDialogueLabel())
        newLabel.clear();
}

// Normal labels are translated on request. For the other types the language asked for has no
// effect: the answer is the text of the last update.
std::string MenuLabel::GetLabel(int /*slot*/, int languageNumber)
{
    if (labelType == Ovix_LabelType::Normal)
        return TranslateLabel(label, languageNumber);
    return newLabel;
}

void MenuLabel::OnMenuTurnOn(std::shared_ptr<Menu> menu)
{
    MenuElement::OnMenuTurnOn(std::move(menu));
    // Fills newLabel at once, so that text and colour are current as soon as the menu turns on.
    PreDisplay(0, Options::GetLanguage(), false);
}

void MenuLabel::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/)
{
    bool changed = UpdateLabelText(languageNumber);
    // Assign stands to the left of || so that the expansion still runs when the first step has
    // already reported a change. Text without '[' is not expanded.
    if (labelType != Ovix_LabelType::Normal && newLabel.find('[') != std::string::npos)
        changed = Assign(newLabel, ExpandTokens(newLabel, languageNumber)) || changed;
    UpdateSpeakerColour();
    if (uiText)
    {
        ShowText(uiText.Get(), newLabel);
        UpdateUIElement(uiText);
    }
    // Only new text on an automatically sized label calls for a new layout, and menus on the
    // engine's UI are left out.
    if (!changed || sizeType != Ovix_SizeType::Automatic)
        return;
    const std::shared_ptr<Menu> menu = ParentMenu();
    if (menu && !menu->IsEngineUI())
        menu->Recalculate();
}

// Answers whether newLabel changed, which PreDisplay uses to decide on a new layout. A path that
// answers false without calling Assign keeps the old text on show, as for a variable that does not
// exist.
bool MenuLabel::UpdateLabelText(int languageNumber)
{
    switch (labelType)
    {
    case Ovix_LabelType::Normal: return Assign(newLabel, ShownLabelCached(label, languageNumber));
    case Ovix_LabelType::Hotspot:
    {
        // An empty result is ignored unless updateIfEmpty is set, so the last hotspot label stays
        // when there is none to replace it.
        const std::string text = HotspotLabelText();
        return (!text.empty() || updateIfEmpty) && Assign(newLabel, text);
    }
    case Ovix_LabelType::DialogueLine:
    case Ovix_LabelType::DialogueSpeaker:
    {
        // While the menu fades out the last text stays; otherwise it could vanish or change before
        // the fade ends.
        const std::shared_ptr<Menu> menu = ParentMenu();
        if (menu && menu->IsFadingOut())
            return false;
        const std::shared_ptr<Speech> line = LinkedSpeech(speech);
        if (!line)
            return Assign(newLabel, {});
        if (labelType == Ovix_LabelType::DialogueLine)
            return Assign(newLabel, line->displayText);
        return Assign(newLabel, line->GetSpeaker(languageNumber));
    }
    case Ovix_LabelType::GlobalVariable:
        if (const std::shared_ptr<GVar> variable = GlobalVariables::GetVariable(variableID))
            return Assign(newLabel, variable->GetValue(languageNumber));
        OvixDebug::LogWarning("Label element '" + title + "' cannot display Global Variable " +
                              std::to_string(variableID) + " as it does not exist!");
        return false;
    case Ovix_LabelType::ActiveSaveProfile:
        if (const Ref<Options> options = VaraZirizev::GetOptions())
            return Assign(newLabel, options->GetProfileName());
        return false;
    case Ovix_LabelType::InventoryProperty: return Assign(newLabel, InventoryPropertyText(languageNumber));
    case Ovix_LabelType::DocumentTitle:
    {
        const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
        const std::shared_ptr<Document> document = documents ? documents->ActiveDocument() : nullptr;
        return Assign(newLabel, document ? document->GetTitleText(languageNumber) : std::string());
    }
    case Ovix_LabelType::SelectedObjective: return Assign(newLabel, ObjectiveText(languageNumber));
    }
    return false;
}

// Tries three sources in order: the hotspot being walked to, the text already shown, and the label
// that the menus keep.
std::string MenuLabel::HotspotLabelText() const
{
    const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction();
    const Ref<PlayerCursor> cursor = VaraZirizev::GetPlayerCursor();
    const bool iconSelected = cursor && cursor->GetSelectedCursor() >= 0;
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const bool itemSelected = inventory && InvInstance::IsValid(inventory->SelectedInstance());
    // The pending label gives way as soon as a cursor icon or a valid item is selected.
    if (showPendingWhileMovingToHotspot && !iconSelected && !itemSelected && interaction &&
        interaction->GetHotspotMovingTo())
        return interaction->MovingToHotspotLabel();
    const std::shared_ptr<Menu> menu = ParentMenu();
    // A menu opened for one hotspot keeps its text while another is active: with a door as its
    // target, moving over a window still shows the door's label. Answering newLabel leaves Assign
    // nothing to change.
    if (menu && menu->TargetHotspot() && interaction && menu->TargetHotspot() != interaction->GetActiveHotspot())
        return newLabel;
    // The menus keep the hotspot label in the current language.
    const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
    return playerMenus ? playerMenus->GetHotspotLabel() : std::string();
}

std::string MenuLabel::InventoryPropertyText(int languageNumber) const
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory)
        return {};
    std::shared_ptr<InvInstance> instance;
    switch (inventoryPropertyType)
    {
    case InventoryPropertyType::SelectedItem: instance = inventory->SelectedInstance(); break;
    case InventoryPropertyType::LastClickedItem: instance = inventory->LastClickedInstance(); break;
    case InventoryPropertyType::MouseOverItem: instance = inventory->HoverInstance(); break;
    }
    if (!InvInstance::IsValid(instance))
        return {};
    const std::shared_ptr<InvVar> property = instance->GetProperty(itemPropertyID);
    // The count passed on is the stack's size only with multiplyByItemCount: a stack of 3 passes
    // 3, or 1 without the flag.
    return property ? property->GetDisplayValue(languageNumber, multiplyByItemCount ? instance->Count() : 1)
                    : std::string();
}

std::string MenuLabel::ObjectiveText(int languageNumber) const
{
    const Ref<RuntimeObjectives> objectives = VaraZirizev::GetRuntimeObjectives();
    const std::shared_ptr<ObjectiveInstance> selected = objectives ? objectives->SelectedObjective() : nullptr;
    const std::shared_ptr<Objective> objective = selected ? selected->GetObjective() : nullptr;
    if (!objective)
        return {};
    // The current state may be null, so the three state labels below each check it, while title
    // and description come from the objective alone.
    const std::shared_ptr<ObjectiveState> state = selected->CurrentState();
    switch (selectedObjectiveLabelType)
    {
    case SelectedObjectiveLabelType::Title: return objective->GetTitle(languageNumber);
    case SelectedObjectiveLabelType::Description: return objective->GetDescription(languageNumber);
    case SelectedObjectiveLabelType::StateLabel: return state ? state->GetLabel(languageNumber) : std::string();
    case SelectedObjectiveLabelType::StateDescription:
        return state ? state->GetDescription(languageNumber) : std::string();
    case SelectedObjectiveLabelType::StateType:
        if (!state)
            return {};
        switch (state->stateType)
        {
        case ObjectiveStateType::Active: return "Active";
        case ObjectiveStateType::Complete: return "Complete";
        case ObjectiveStateType::Fail: return "Fail";
        }
        return {};
    }
    return {};
}

void MenuLabel::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    Engine::GuiStyle text = TextStyle(style, zoom, isActive);
    if (useCharacterColour && IsDialogueLabel())
        text.textColor = speechColour;
    Engine::Gui::Label(SlotScreenRect(slot, zoom), newLabel, text);
}

// Keeps two colours in step: speechColour for Display and the component's own for the engine UI.
// Without a line or a speaker, the first falls back to fontColor and the second to the colour read
// in LoadEngineUI, so one speaker's colour does not linger on the next text.
void MenuLabel::UpdateSpeakerColour()
{
    if (!useCharacterColour || !IsDialogueLabel())
        return;
    const std::shared_ptr<Speech> line = LinkedSpeech(speech);
    const bool spoken = line && line->speaker;
    speechColour = spoken ? line->speaker->speechColor : fontColor;
    if (uiText)
        uiText->color = spoken ? line->speaker->speechColor : uiTextColour;
}

void MenuLabel::RecalculateSize(MenuSource source)
{
    UpdateSpeakerColour();
    MenuElement::RecalculateSize(source);
}

void MenuLabel::AutoSize()
{
    // Until an update has filled newLabel, the designer's label is measured in its place, in the
    // current language.
    MenuElement::AutoSize(newLabel.empty() ? TranslateLabel(label, Options::GetLanguage()) : newLabel,
                          backgroundTexture);
}

// newLabel, speech, speechColour and uiTextColour are not listed: SetSpeech, PreDisplay and
// LoadEngineUI fill them at run time.
void MenuLabel::Describe(TypeBuilder<MenuLabel>& type)
{
    type.Base<MenuElement>()
        .Field("label", &MenuLabel::label)
        .Field("labelType", &MenuLabel::labelType)
        .Field("variableID", &MenuLabel::variableID)
        .Field("useCharacterColour", &MenuLabel::useCharacterColour)
        .Field("autoAdjustHeight", &MenuLabel::autoAdjustHeight)
        .Field("updateIfEmpty", &MenuLabel::updateIfEmpty)
        .Field("showPendingWhileMovingToHotspot", &MenuLabel::showPendingWhileMovingToHotspot)
        .Field("itemPropertyID", &MenuLabel::itemPropertyID)
        .Field("multiplyByItemCount", &MenuLabel::multiplyByItemCount)
        .Field("inventoryPropertyType", &MenuLabel::inventoryPropertyType)
        .Field("selectedObjectiveLabelType", &MenuLabel::selectedObjectiveLabelType)
        .Field("itemSlotNumber", &MenuLabel::itemSlotNumber)
        .Field("linkedJournal", &MenuLabel::linkedJournal)
        .Field("linkedInventoryBox", &MenuLabel::linkedInventoryBox);
}
ENGINE_REGISTER(MenuLabel);

} // namespace Ovix
