#pragma once

#include "framework/interface/MenuElement.h"

namespace Engine
{
class UiText;
}

namespace Ovix
{

/// What a label shows.
enum class Ovix_LabelType
{
    Normal = 0,
    Hotspot = 1,
    DialogueLine = 2,
    DialogueSpeaker = 3,
    GlobalVariable = 4,
    ActiveSaveProfile = 5,
    InventoryProperty = 6,
    DocumentTitle = 7,
    SelectedObjective = 8,
};

/// Which item an InventoryProperty label reads.
enum class InventoryPropertyType
{
    SelectedItem = 0,
    LastClickedItem = 1,
    MouseOverItem = 2,
};

/// Which text of the selected objective a label reads.
enum class SelectedObjectiveLabelType
{
    Title = 0,
    Description = 1,
    StateLabel = 2,
    StateDescription = 3,
    StateType = 4,
};

/// A text: fixed, or the hotspot under the pointer, a subtitle and its speaker, a variable, the save profile, an
/// item property, the active document or the selected objective. Bound to an engine-UI text.
class MenuLabel final : public MenuElement
{
public:
    std::string label;
    Ovix_LabelType labelType = Ovix_LabelType::Normal;
    int variableID = 0;
    bool useCharacterColour = false;
    bool autoAdjustHeight = true;
    bool updateIfEmpty = false;
    bool showPendingWhileMovingToHotspot = false;
    int itemPropertyID = 0;
    bool multiplyByItemCount = false;
    InventoryPropertyType inventoryPropertyType = InventoryPropertyType::SelectedItem;
    SelectedObjectiveLabelType selectedObjectiveLabelType = SelectedObjectiveLabelType::Title;
    int itemSlotNumber = 0;
    /// Titles of the journal and inventory box of this menu that the label follows.
    std::string linkedJournal;
    std::string linkedInventoryBox;

    // Run-time state.

    std::string newLabel;
    std::shared_ptr<Speech> speech;
    Color speechColour = Color::white;
    Ref<Engine::UiText> uiText;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    Ref<Engine::RectTransform> GetRectTransform(int slot) override;
    void SetSpeech(std::shared_ptr<Speech> value) override;
    void ClearSpeech() override;
    std::string GetLabel(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    using MenuElement::AutoSize;
    void OnMenuTurnOn(std::shared_ptr<Menu> menu) override;
    /// Recomputes `newLabel` for the label's type; answers whether it changed.
    bool UpdateLabelText(int languageNumber = 0);
    bool IsDialogueLabel() const
    {
        return labelType == Ovix_LabelType::DialogueLine || labelType == Ovix_LabelType::DialogueSpeaker;
    }

    static void Describe(TypeBuilder<MenuLabel>& type);

private:
    /// The bound text's own colour, shown while no speaker lends theirs.
    Color uiTextColour = Color::white;

    std::string HotspotLabelText() const;
    /// Takes the colour of the linked line's speaker, when the label asks for it.
    void UpdateSpeakerColour();
    std::string InventoryPropertyText(int languageNumber) const;
    std::string ObjectiveText(int languageNumber) const;
};

} // namespace Ovix
