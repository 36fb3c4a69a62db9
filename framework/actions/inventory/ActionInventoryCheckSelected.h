#pragma once

#include "framework/actionlists/ActionCheck.h"

namespace Ovix
{

/// Branches on the item that the player has selected: a given item, one of a category, or none.
class ActionInventoryCheckSelected : public ActionCheck
{
public:
    enum class SelectedCheckMethod
    {
        SpecificItem = 0,
        InSpecificCategory = 1,
        NoneSelected = 2,
    };

    int parameterID = -1;
    int invID = 0;
    /// The item category, for InSpecificCategory.
    int binID = 0;
    /// Older data: read as NoneSelected.
    bool checkNothing = false;
    /// Tests the last item selected when none is selected now.
    bool includeLast = false;
    SelectedCheckMethod selectedCheckMethod = SelectedCheckMethod::SpecificItem;

    ActionInventoryCheckSelected();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionInventoryCheckSelected> CreateNew_SpecificItem(int itemID,
                                                                                bool includeLastSelected = false);
    static std::shared_ptr<ActionInventoryCheckSelected> CreateNew_InSpecificCategory(int categoryID,
                                                                                      bool includeLastSelected = false);
    static std::shared_ptr<ActionInventoryCheckSelected> CreateNew_NoneSelected();

    static void Describe(TypeBuilder<ActionInventoryCheckSelected>& type);
};

} // namespace Ovix
