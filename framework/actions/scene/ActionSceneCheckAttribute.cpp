/*
 * Compares one attribute of the scene with an entered value, so that the list can branch on the
 * result. AssignParentList stores the scene settings, and End and CheckCondition then look the
 * attribute up in them by attributeID. End stops the list if the lookup fails and otherwise leaves
 * the outcome to ActionCheck. The attribute's own type decides which entered value and which
 * condition take part, so each CreateNew overload fills in the pair that suits its value type.
 */
#include "framework/actions/scene/ActionSceneCheckAttribute.h"

#include "engine/core/Text.h"
#include "framework/core/AdvGame.h"
#include "framework/core/InvVar.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionSceneCheckAttribute::ActionSceneCheckAttribute()
    : ActionCheck(ActionCategory::Scene, "Check attribute", "Checks the value of one of the scene's attributes.")
{}

void ActionSceneCheckAttribute::AssignParentList(ActionList*)
{
    // Has to run before End or CheckCondition, which both treat null settings as a missing
    // attribute.
    sceneSettings = VaraZirizev::GetSceneSettings();
}

ActionEnd ActionSceneCheckAttribute::End(const ActionSteps& actions)
{
    // CheckCondition returns false for a missing attribute just as it does for an unmet condition,
    // so the two cases are told apart here, before the base class takes over.
    if (!sceneSettings || !sceneSettings->GetAttribute(attributeID))
    {
        LogWarning("Cannot find the scene attribute with an ID of " + std::to_string(attributeID));
        return GenerateStopActionEnd();
    }
    return ActionCheck::End(actions);
}

bool ActionSceneCheckAttribute::CheckCondition()
{
    // Looked up again rather than handed over by End, so this method can also be called on its
    // own.
    const std::shared_ptr<InvVar> attribute = sceneSettings ? sceneSettings->GetAttribute(attributeID) : nullptr;
    if (!attribute)
    {
        LogWarning("Cannot check state of attribute since it cannot be found!");
        return false;
    }
    switch (attribute->type)
    {
    case VariableType::Boolean:
        // The inner comparison asks whether the two values agree, not whether the attribute is
        // true: a false attribute with boolValue set to False gives true, and boolCondition is
        // applied to that.
        return ActionComparison::Compare(attribute->BooleanValue() == (boolValue == BoolValue::True), boolCondition);
    case VariableType::Integer:
    // A pop-up is compared through its integer value, not through a label.
    case VariableType::PopUp: return ActionComparison::Compare(attribute->IntegerValue(), intCondition, intValue);
    // Floats share intCondition with the integers; just the entered value comes from another
    // field.
    case VariableType::Float: return ActionComparison::Compare(attribute->FloatValue(), intCondition, floatValue);
    case VariableType::String:
    {
        std::string value = attribute->TextValue();
        // Tokens are converted in the entered text only; the attribute's text is compared as it
        // stands.
        std::string entered = AdvGame::ConvertTokens(stringValue);
        // Both sides are lowered, so "Door" and "dOOR" match when checkCase is off.
        if (!checkCase)
        {
            value = Engine::Text::ToLower(value);
            entered = Engine::Text::ToLower(entered);
        }
        return ActionComparison::Compare(value == entered, boolCondition);
    }
    default: return false;
    }
}

std::shared_ptr<ActionSceneCheckAttribute> ActionSceneCheckAttribute::CreateNew(int attributeID, int value,
                                                                                IntCondition condition)
{
    auto action = std::make_shared<ActionSceneCheckAttribute>();
    action->attributeID = attributeID;
    action->intValue = value;
    action->intCondition = condition;
    return action;
}

std::shared_ptr<ActionSceneCheckAttribute> ActionSceneCheckAttribute::CreateNew(int attributeID, float value,
                                                                                IntCondition condition)
{
    // Leaves intValue at 0. The overload does not fix the comparison: on an integer attribute, an
    // action made here with 2.5 would still compare against 0.
    auto action = CreateNew(attributeID, 0, condition);
    action->floatValue = value;
    return action;
}

std::shared_ptr<ActionSceneCheckAttribute> ActionSceneCheckAttribute::CreateNew(int attributeID, bool value,
                                                                                BoolCondition condition)
{
    auto action = CreateNew(attributeID, 0);
    action->boolValue = value ? BoolValue::True : BoolValue::False;
    action->boolCondition = condition;
    return action;
}

std::shared_ptr<ActionSceneCheckAttribute> ActionSceneCheckAttribute::CreateNew(int attributeID,
                                                                                const std::string& value,
                                                                                bool isCaseSensitive)
{
    // The 0 is an exact match for the int overload, which makes the action; its intValue then
    // plays no part for a string attribute.
    auto action = CreateNew(attributeID, 0);
    action->stringValue = value;
    action->checkCase = isCaseSensitive;
    return action;
}

void ActionSceneCheckAttribute::Describe(TypeBuilder<ActionSceneCheckAttribute>& type)
{
    // The names are plain text, so renaming a member does not change the name it is described
    // under.
    type.Base<ActionCheck>()
        .Field("attributeID", &ActionSceneCheckAttribute::attributeID)
        .Field("attributeNumber", &ActionSceneCheckAttribute::attributeNumber)
        .Field("intValue", &ActionSceneCheckAttribute::intValue)
        .Field("floatValue", &ActionSceneCheckAttribute::floatValue)
        .Field("intCondition", &ActionSceneCheckAttribute::intCondition)
        .Field("isAdditive", &ActionSceneCheckAttribute::isAdditive)
        .Field("boolValue", &ActionSceneCheckAttribute::boolValue)
        .Field("boolCondition", &ActionSceneCheckAttribute::boolCondition)
        .Field("stringValue", &ActionSceneCheckAttribute::stringValue)
        .Field("checkCase", &ActionSceneCheckAttribute::checkCase)
        .Field("sceneSettings", &ActionSceneCheckAttribute::sceneSettings);
}
ENGINE_REGISTER(ActionSceneCheckAttribute);

} // namespace Ovix
