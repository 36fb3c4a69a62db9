#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class InventoryManager;
class LocalVariables;
enum class VariableLocation;

/// Copies the value of an item's property into a variable: of a given item or the selected one, as designed or as
/// the player carries it.
class ActionInvProperty : public Action
{
public:
    enum class SetVarAsPropertyMethod
    {
        SpecificItem = 0,
        SelectedItem = 1,
    };

    int varParameterID = -1;
    int variableID = 0;
    VariableLocation varLocation{};
    SetVarAsPropertyMethod setVarAsPropertyMethod = SetVarAsPropertyMethod::SpecificItem;
    /// The carried instance's values rather than the item's designed ones.
    bool useLiveValues = false;
    bool multiplyByItemCount = false;
    int invID = 0;
    int invParameterID = -1;
    int propertyID = 0;
    Ref<LocalVariables> localVariables;
    /// Designer use only.
    Ref<InventoryManager> inventoryManager;
    Ref<Variables> variables;
    int variablesConstantID = 0;
    std::shared_ptr<GVar> runtimeVariable;

    ActionInvProperty();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionInvProperty> CreateNew_ToGlobalVariable(int variableID, int propertyID,
                                                                         int itemID = -1);
    static std::shared_ptr<ActionInvProperty> CreateNew_ToLocalVariable(int variableID, int propertyID,
                                                                        int itemID = -1);
    static std::shared_ptr<ActionInvProperty> CreateNew_ToComponentVariable(Ref<Variables> variables, int variableID,
                                                                            int propertyID, int itemID = -1);

    static void Describe(TypeBuilder<ActionInvProperty>& type);

private:
    static std::shared_ptr<ActionInvProperty> Make(VariableLocation location, int variableID, int propertyID,
                                                   int itemID);
};

} // namespace Ovix
