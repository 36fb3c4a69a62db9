#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

enum class SelectItemMode;

/// Selects an item for the player to use or give, adding it first if asked, or deselects the selected one.
class ActionInventorySelect : public Action
{
public:
    enum class InventorySelectType
    {
        SelectItem = 0,
        DeselectActive = 1,
    };
    enum class CarryCondition
    {
        OnlyIfCarrying = 0,
        AddIfNotCarrying = 1,
        IgnoreCurrentInventory = 2,
    };

    InventorySelectType selectType = InventorySelectType::SelectItem;
    SelectItemMode selectItemMode{};
    CarryCondition carryCondition = CarryCondition::OnlyIfCarrying;
    /// Older data: read as AddIfNotCarrying.
    bool giveToPlayer = false;
    int parameterID = -1;
    int invID = 0;
    int invNumber = 0;

    ActionInventorySelect();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// Acts only when it had not finished before the skip, since items have no backup to replay from.
    void Skip() override;

    static std::shared_ptr<ActionInventorySelect> CreateNew_Select(int itemID, bool addIfNotCarrying = false,
                                                                   SelectItemMode selectItemMode = {});
    static std::shared_ptr<ActionInventorySelect> CreateNew_DeselectActive();

    static void Describe(TypeBuilder<ActionInventorySelect>& type);
};

} // namespace Ovix
