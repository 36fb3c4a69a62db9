/*
 * Reads one property of an inventory item and writes it to a variable. AssignParentList and
 * AssignValues settle which variable is meant and keep it in runtimeVariable; Run then finds the
 * item, takes an instance of it and copies the property across. A String variable takes the
 * property's display text, while other variables must have the property's own type. When something
 * can't be found or the types differ, the variable keeps its old value and the action still
 * finishes at once.
 */
#include "framework/actions/inventory/ActionInvProperty.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/core/GVar.h"
#include "framework/core/InvVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/save/Options.h"

namespace Ovix
{

ActionInvProperty::ActionInvProperty()
    : Action(ActionCategory::Inventory, "Property to Variable",
             "Sets a Global, Local or Component variable to the value of a property of an item, given or selected.")
{}

void ActionInvProperty::AssignParentList(ActionList* actionList)
{
    // Settles the local variables from the list that owns the action, with the present field
    // passed in as well. AssignValues hands the result to Resolve, so this has to run before it
    // for a Local variable.
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    Action::AssignParentList(actionList);
}

void ActionInvProperty::AssignValues(const ParameterList* parameters)
{
    invID = AssignInvItemID(parameters, invParameterID, invID);
    // Run works on this pointer alone, so changing variableID or varLocation has no effect until
    // AssignValues is called again.
    runtimeVariable = ActionVariable::Resolve(varLocation, variableID, parameters, varParameterID, variables,
                                              variablesConstantID, localVariables, isAssetFile)
                          .variable;
}

float ActionInvProperty::Run()
{
    if (!runtimeVariable)
        return 0;
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();

    int itemID = invID;
    if (setVarAsPropertyMethod == SetVarAsPropertyMethod::SelectedItem)
    {
        const std::shared_ptr<InvItem> selected = inventory ? inventory->SelectedItem() : nullptr;
        // With nothing selected the ID becomes -1, which fails the itemID >= 0 test below and ends
        // in the warning.
        itemID = selected ? selected->id : -1;
    }
    const std::shared_ptr<InvItem> item = itemID >= 0 && manager ? manager->GetItem(itemID) : nullptr;
    // The item's own definition must have the property even when live values are wanted, so a
    // wrong propertyID is reported before the player's inventory is searched.
    if (!item || !item->GetProperty(propertyID))
    {
        LogWarning("Cannot find property with ID " + std::to_string(propertyID) + " on Inventory item ID " +
                   std::to_string(itemID));
        return 0;
    }

    // Live values need the player to carry the item. Otherwise a temporary instance with a count
    // of 1 is built from the definition, which works whether or not the item is carried.
    const std::shared_ptr<InvInstance> instance =
        useLiveValues ? (inventory ? inventory->GetInstance(itemID) : nullptr) : std::make_shared<InvInstance>(item, 1);
    if (!InvInstance::IsValid(instance))
    {
        LogWarning("Cannot find Inventory item with ID " + std::to_string(itemID) +
                   (useLiveValues ? " in the Player's inventory" : ""));
        return 0;
    }
    const std::shared_ptr<InvVar> property = instance->GetProperty(propertyID);
    if (!property)
        return 0;

    GVar& variable = *runtimeVariable;
    // Handled before the type check because text can be made from a property of another type, such
    // as an Integer one. The instance's count goes to GetDisplayValue, and the factor below is not
    // applied.
    if (variable.type == VariableType::String)
    {
        variable.SetTextValue(property->GetDisplayValue(Options::GetLanguage(), instance->Count()));
        return 0;
    }
    // From here on the types must be the same, so an Integer property is not converted for a Float
    // variable.
    if (variable.type != property->type)
    {
        LogWarning("Cannot assign " + std::string(ActionVariable::LocationName(varLocation)) + " Variable " +
                   variable.label + "'s value from '" + property->label +
                   "' property because their types do not match.");
        return 0;
    }
    // The total comes from the inventory, not from the instance. With a property value of 5 and 3
    // of the item carried, the variable gets 15; without live values or without
    // multiplyByItemCount the factor is 1 and it gets 5.
    const int factor = useLiveValues && multiplyByItemCount && inventory ? inventory->GetCount(itemID) : 1;
    switch (variable.type)
    {
    case VariableType::Integer: variable.SetIntegerValue(property->IntegerValue() * factor); break;
    case VariableType::Float: variable.SetFloatValue(property->FloatValue() * static_cast<float>(factor)); break;
    // The factor is left out for vectors, and also for the two types below, where the integer is a
    // state or a choice and not an amount.
    case VariableType::Vector3: variable.SetVector3Value(property->Vector3Value()); break;
    case VariableType::Boolean:
    case VariableType::PopUp: variable.SetIntegerValue(property->IntegerValue()); break;
    // String variables have returned already; the case is here to complete the switch.
    case VariableType::String: break;
    }
    return 0;
}

std::shared_ptr<ActionInvProperty> ActionInvProperty::Make(VariableLocation location, int variableID, int propertyID,
                                                           int itemID)
{
    auto action = std::make_shared<ActionInvProperty>();
    action->varLocation = location;
    action->variableID = variableID;
    action->propertyID = propertyID;
    action->invID = itemID;
    // The item ID also picks the method: 0 and above mean that item, while a negative ID, such as
    // the default -1 of the public CreateNew methods, means whichever item is selected when the
    // action runs. useLiveValues stays false, so the caller must set it to read the carried
    // values.
    action->setVarAsPropertyMethod =
        itemID >= 0 ? SetVarAsPropertyMethod::SpecificItem : SetVarAsPropertyMethod::SelectedItem;
    return action;
}

std::shared_ptr<ActionInvProperty> ActionInvProperty::CreateNew_ToGlobalVariable(int variableID, int propertyID,
                                                                                 int itemID)
{
    return Make(VariableLocation::Global, variableID, propertyID, itemID);
}

std::shared_ptr<ActionInvProperty> ActionInvProperty::CreateNew_ToLocalVariable(int variableID, int propertyID,
                                                                                int itemID)
{
    return Make(VariableLocation::Local, variableID, propertyID, itemID);
}

std::shared_ptr<ActionInvProperty> ActionInvProperty::CreateNew_ToComponentVariable(Ref<Variables> variables,
                                                                                    int variableID, int propertyID,
                                                                                    int itemID)
{
    auto action = Make(VariableLocation::Component, variableID, propertyID, itemID);
    // A component variable also needs the component that holds it, which Make does not take. It
    // has to be set before AssignValues, where Resolve receives it.
    action->variables = variables;
    return action;
}

void ActionInvProperty::Describe(TypeBuilder<ActionInvProperty>& type)
{
    // runtimeVariable is not listed, since AssignValues works it out again from the location and
    // IDs.
    type.Base<Action>()
        .Field("varParameterID", &ActionInvProperty::varParameterID)
        .Field("variableID", &ActionInvProperty::variableID)
        .Field("varLocation", &ActionInvProperty::varLocation)
        .Field("setVarAsPropertyMethod", &ActionInvProperty::setVarAsPropertyMethod)
        .Field("useLiveValues", &ActionInvProperty::useLiveValues)
        .Field("multiplyByItemCount", &ActionInvProperty::multiplyByItemCount)
        .Field("invID", &ActionInvProperty::invID)
        .Field("invParameterID", &ActionInvProperty::invParameterID)
        .Field("propertyID", &ActionInvProperty::propertyID)
        .Field("localVariables", &ActionInvProperty::localVariables)
        .Field("inventoryManager", &ActionInvProperty::inventoryManager)
        .Field("variables", &ActionInvProperty::variables)
        .Field("variablesConstantID", &ActionInvProperty::variablesConstantID);
}
ENGINE_REGISTER(ActionInvProperty);

} // namespace Ovix
