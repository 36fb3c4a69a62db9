#pragma once

#include "framework/interface/CursorIconBase.h"
#include "framework/interface/menus/MenuSlotList.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class ButtonDialog;
class Conversation;

/// The element that lists the options of the running conversation, one a slot; a click runs the option.
class MenuDialogList final : public MenuSlotList
{
public:
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2;
    ConversationDisplayType displayType = ConversationDisplayType::TextOnly;
    /// The icon that sizes the slots in the designer.
    Ref<Engine::Texture> testIcon;
    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleLeft;
    /// Shows one option, `optionToShow`, counted from 1.
    bool fixedOption = false;
    int optionToShow = 1;
    bool markAlreadyChosen = false;
    Color alreadyChosenFontColour = Color::white;
    Color alreadyChosenFontHighlightedColour = Color::white;
    bool showIndexNumbers = false;
    bool resetOffsetWhenRestart = true;
    /// The conversation listed whatever the player is in.
    Ref<Conversation> linkedConversation;

    // Run time.

    int numOptions = 0;
    std::vector<CursorIconBase> icons;
    std::vector<bool> chosens;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() const override { return numOptions; }
    void Shift(Ovix_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(Ovix_ShiftInventory shiftType) override;
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    using MenuElement::AutoSize;
    void OnMenuTurnOn(std::shared_ptr<Menu> menu) override;

    Ref<Conversation> OverrideConversation() const { return overrideConversation; }
    void SetOverrideConversation(Ref<Conversation> conversation) { overrideConversation = conversation; }
    /// The conversation's option record in that slot, or null.
    std::shared_ptr<ButtonDialog> GetDialogueOption(int slotIndex) const;
    /// "3. " before the label of entry 2.
    static std::string AddIndexNumber(const std::string& _label, int _i);

    static void Describe(TypeBuilder<MenuDialogList>& type);

private:
    Ref<Conversation> overrideConversation;

    /// The conversation shown: the override, else the one the player is in.
    Ref<Conversation> ShownConversation() const;
    /// The conversation's slot of this element's slot.
    int OptionSlot(int slot) const { return fixedOption ? optionToShow - 1 : offset + slot; }
    bool IsChosen(int slot) const
    {
        return markAlreadyChosen && slot >= 0 && slot < static_cast<int>(chosens.size()) &&
               chosens[static_cast<std::size_t>(slot)];
    }
};

} // namespace Ovix
