/*
 * Extends the general variable with what an item property needs: category limits, merging of
 * values, display for a stack and loading from saved text. An item's copy starts from a designer
 * property, and then takes further values through TransferValues or LoadData. Both write the
 * fields directly instead of using the base setters, so no change event is raised.
 */
#include "framework/core/InvVar.h"

#include "framework/core/Ovix_TextType.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

InvVar::InvVar(int id, VariableType type)
{
    this->id = id;
    this->type = type;
}

InvVar::InvVar(const std::vector<int>& idArray) : GVar(idArray)
{
    // The base constructor has already chosen the ID, so this replaces its label: ID 4 gives
    // "Property 5".
    label = "Property " + Text::FromInt(id + 1);
}

InvVar::InvVar(const InvVar& assetVar)
    : GVar(assetVar), limitToCategories(assetVar.limitToCategories), categoryIDs(assetVar.categoryIDs)
{
    // Runs after the base copy, which made the designer value the backup; here both backups go
    // back to zero.
    canTranslate = true;
    backupVal = 0;
    backupFloatVal = 0;
}

void InvVar::TransferValues(const InvVar& invVar, bool addValues)
{
    // Adding concerns the two numbers alone: val 2 plus 3 gives 5. Text, vector and label set are
    // overwritten in either mode, so the last property transferred decides them.
    if (addValues)
    {
        val += invVar.val;
        floatVal += invVar.floatVal;
    }
    else
    {
        val = invVar.val;
        floatVal = invVar.floatVal;
    }
    textVal = invVar.textVal;
    textValLineID = invVar.textValLineID;
    vector3Val = invVar.vector3Val;
    popUpsLineID = invVar.popUpsLineID;
    popUpID = invVar.popUpID;
}

std::string InvVar::GetDisplayValue(int languageNumber, int itemCount)
{
    switch (type)
    {
    case VariableType::Boolean: return val == 1 ? "True" : "False";
    // Integer and Float scale with the stack: a value of 3 on 4 items shows "12". The other types
    // ignore the count.
    case VariableType::Integer: return Text::FromInt(val * itemCount);
    case VariableType::Float: return Text::FromFloat(floatVal * static_cast<float>(itemCount));
    case VariableType::String:
        if (languageNumber < 1)
            return textVal;
        if (const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages())
            return languages->GetTranslation(textVal, textValLineID, languageNumber,
                                             Ovix_TextType::InventoryItemProperty);
        return textVal;
    case VariableType::PopUp:
        // Copies arrive without translations, so they are built the first time the label is shown.
        if (runtimeTranslations.empty())
            CreateRuntimeTranslations();
        return GetPopUpForIndex(val, languageNumber);
    case VariableType::Vector3: return GetValue(0);
    }
    return {};
}

void InvVar::LoadData(std::string_view dataValue)
{
    switch (type)
    {
    case VariableType::Vector3:
    {
        const auto parts = Text::Split(dataValue, ',');
        if (parts.size() != 3)
            return;
        // The three parts are parsed before any is stored, so one bad part leaves the whole vector
        // unchanged.
        const auto x = Text::ParseFloat(parts[0]), y = Text::ParseFloat(parts[1]), z = Text::ParseFloat(parts[2]);
        if (x && y && z)
            vector3Val = Vector3(*x, *y, *z);
        return;
    }
    case VariableType::Float:
        if (const auto value = Text::ParseFloat(dataValue))
            floatVal = *value;
        return;
    case VariableType::Boolean:
    case VariableType::Integer:
    case VariableType::PopUp:
        if (const auto value = Text::ParseInt(dataValue))
            val = *value;
        return;
    case VariableType::String: return;
    }
}

std::string InvVar::GetTranslatableString(int) const
{
    return GetPopUpsString();
}

int InvVar::GetTranslationID(int) const
{
    return popUpsLineID;
}

Ovix_TextType InvVar::GetTranslationType(int) const
{
    return Ovix_TextType::InventoryItemProperty;
}

void InvVar::Describe(TypeBuilder<InvVar>& type)
{
    type.Base<GVar>().Field("limitToCategories", &InvVar::limitToCategories).Field("categoryIDs", &InvVar::categoryIDs);
}

} // namespace Ovix
