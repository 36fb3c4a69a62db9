/*
 * Turns a list of variables into one string and reads such a string back into copies of a list.
 * Create filters the variables and writes each as an ID and the result of ValueForm; Unload splits
 * the text, finds the copies with the record's ID and hands the fields to ReadValue. ValueForm and
 * ReadValue mirror each other, so a change to how a type is written needs the matching change in
 * how it is read.
 */
#include "framework/core/VariablesString.h"

#include "framework/core/AdvGame.h"

namespace Ovix
{

namespace
{

constexpr std::string_view recordSeparator = "|";
constexpr char fieldSeparator = ':';
constexpr char vectorSeparator = ',';

bool IsWritten(const GVar& variable, bool isOptionsData, VariableLocation location)
{
    // Only global variables are divided between the two forms. An options-linked global is written
    // when isOptionsData is true and skipped when it is false; for any other global it is the
    // reverse.
    if (location != VariableLocation::Global)
        return true;
    return (variable.link == VarLink::OptionsData) == isOptionsData;
}

} // namespace

std::string VariablesString::ValueForm(const GVar& variable)
{
    switch (variable.type)
    {
    // These three types share the integer field val, so they have the same form: an integer of 7
    // under ID 4 gives the record "4:7".
    case VariableType::Boolean:
    case VariableType::Integer:
    case VariableType::PopUp: return Text::FromInt(variable.val);
    case VariableType::Float: return Text::FromFloat(variable.floatVal);
    case VariableType::String:
        // A string takes two fields, its text and its line ID, so its whole record has three: the
        // ID, the text and the line ID.
        return AdvGame::PrepareStringForSaving(variable.textVal) + fieldSeparator +
               Text::FromInt(variable.textValLineID);
    case VariableType::Vector3:
    {
        const Vector3 vector = variable.vector3Val;
        return AdvGame::PrepareStringForSaving(Text::FromFloat(vector.x) + vectorSeparator + Text::FromFloat(vector.y) +
                                               vectorSeparator + Text::FromFloat(vector.z));
    }
    }
    return {};
}

std::string VariablesString::Create(const std::vector<std::shared_ptr<GVar>>& vars, bool isOptionsData,
                                    VariableLocation location)
{
    std::string data;
    for (const auto& variable : vars)
    {
        if (!variable || !IsWritten(*variable, isOptionsData, location))
            continue;
        Text::AppendPart(data, recordSeparator, Text::FromInt(variable->id) + fieldSeparator + ValueForm(*variable));
    }
    return data;
}

// The fields still include the ID at index 0, so the value is at 1 and a string's line ID at 2.
// The caller must pass at least two fields, which Unload checks beforehand.
void VariablesString::ReadValue(GVar& variable, const std::vector<std::string_view>& fields)
{
    const std::string_view value = fields[1];
    switch (variable.type)
    {
    case VariableType::Vector3:
    {
        // Undoes the preparation that ValueForm applied to the joined numbers, which has to happen
        // before the commas are looked for.
        const std::string unescaped = AdvGame::PrepareStringForLoading(value);
        const auto parts = Text::Split(unescaped, vectorSeparator);
        Vector3 vector{};
        // Any other number of parts gives the zero vector, while one bad part among three gives 0
        // for itself alone: "1,x,3" reads as (1, 0, 3).
        if (parts.size() == 3)
            vector = Vector3(Text::ParseFloat(parts[0]).value_or(0.0f), Text::ParseFloat(parts[1]).value_or(0.0f),
                             Text::ParseFloat(parts[2]).value_or(0.0f));
        variable.SetVector3Value(vector);
        return;
    }
    case VariableType::Float: variable.SetFloatValue(Text::ParseFloat(value).value_or(0.0f)); return;
    case VariableType::String:
    {
        // A line ID of -1 that was saved must come back too, or a line set later in play would stay, and other
        // languages would show its text; a record without one keeps the current ID.
        std::string text = AdvGame::PrepareStringForLoading(value);
        int lineID = -1;
        bool hasLineID = false;
        if (fields.size() > 2)
            if (const std::optional<int> parsed = Text::ParseInt(fields[2]))
            {
                lineID = *parsed;
                hasLineID = true;
            }
        variable.SetStringValue(std::move(text), lineID);
        // A negative ID passed to SetStringValue does not replace the current one, so it is
        // written directly here and the runtime translations are made again to match.
        if (hasLineID && lineID < 0)
        {
            variable.textValLineID = lineID;
            variable.CreateRuntimeTranslations();
        }
        return;
    }
    case VariableType::Boolean:
    case VariableType::Integer:
    case VariableType::PopUp: variable.SetIntegerValue(Text::ParseInt(value).value_or(0)); return;
    }
}

std::vector<std::shared_ptr<GVar>> VariablesString::Unload(std::string_view data,
                                                           const std::vector<std::shared_ptr<GVar>>& existingVars,
                                                           bool fromOptions)
{
    std::vector<std::shared_ptr<GVar>> copies;
    copies.reserve(existingVars.size());
    for (const auto& existing : existingVars)
    {
        if (!existing)
            continue;
        // Records are read into copies, so the variables passed in keep their values. Null entries
        // are left out, and the result can therefore be shorter than existingVars.
        auto copy = std::make_shared<GVar>(*existing);
        copy->CreateRuntimeTranslations();
        copies.push_back(std::move(copy));
    }
    if (data.empty())
        return copies;

    for (const std::string_view record : Text::Split(data, recordSeparator))
    {
        const auto fields = Text::Split(record, fieldSeparator);
        if (fields.size() < 2)
            continue;
        // An ID that does not parse would otherwise read as 0 and overwrite variable 0.
        const std::optional<int> id = Text::ParseInt(fields[0]);
        if (!id)
            continue;

        // The search goes on after a match, so copies that share an ID all receive the value. If
        // the text repeats an ID, its last record is the one that stands.
        for (const auto& copy : copies)
        {
            if (copy->id != *id)
                continue;
            if (fromOptions && copy->link != VarLink::OptionsData)
                continue;
            ReadValue(*copy, fields);
        }
    }
    return copies;
}

} // namespace Ovix
