#pragma once

#include "framework/interface/menus/MenuSlotList.h"

#include <memory>
#include <string>

namespace Ovix
{

class ActionListAsset;

/// The list of the options' save profiles: a click switches to the profile (`autoHandle`) and runs a list with its
/// option ID.
class MenuProfilesList final : public MenuSlotList
{
public:
    Ref<ActionListAsset> actionListOnClick;
    /// The integer parameter of that list that receives the option ID; -1 for none.
    int parameterID = -1;
    /// Lists the active profile as well.
    bool showActive = true;
    bool autoHandle = true;
    /// Shows the one profile with ID `optionToShow`.
    bool fixedOption = false;
    int optionToShow = 0;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() const override { return NumListed(); }
    void Shift(Ovix_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(Ovix_ShiftInventory shiftType) override;
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    using MenuElement::AutoSize;

    int GetOptionID(int slot) const { return fixedOption ? optionToShow : offset + slot; }

    static void Describe(TypeBuilder<MenuProfilesList>& type);

private:
    /// The profiles that the list scrolls over: all, or all but the active one.
    int NumListed() const;
};

} // namespace Ovix
