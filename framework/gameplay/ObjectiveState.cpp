/*
 * Holds the text, the translation line numbers and the type of one objective state, and answers
 * queries about them. The label and the description each pair a source text with a line ID, and
 * both the direct getters and the index-based translation interface read the same pairs.
 */
#include "framework/gameplay/ObjectiveState.h"

#include "framework/core/FreeID.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/TranslatedText.h"

namespace Ovix
{

namespace
{

constexpr std::string_view untitled = "(Untitled)";

} // namespace

ObjectiveState::ObjectiveState(int id, std::string label, ObjectiveStateType stateType)
    : ID(id), label(std::move(label)), stateType(stateType)
{}

ObjectiveState::ObjectiveState(const std::vector<int>& idArray) : ID(LowestFreeID(idArray, 0)) {}

const std::string& ObjectiveState::Label()
{
    // The placeholder is written into the field, so after this call GetLabel and
    // GetTranslatableString work from "(Untitled)" too. Before it they pass on the empty label as
    // it is.
    if (label.empty())
        label = untitled;
    return label;
}

std::string ObjectiveState::GetLabel(int languageNumber) const
{
    return TranslatedText(label, labelLineID, languageNumber, Ovix_TextType::Objective);
}

std::string ObjectiveState::GetDescription(int languageNumber) const
{
    return TranslatedText(description, descriptionLineID, languageNumber, Ovix_TextType::Objective);
}

bool ObjectiveState::DisplayTypeMatches(ObjectiveDisplayType displayType) const
{
    // There is no default case, so a value outside the four enumerators, such as one cast from an
    // integer, reaches the final return and matches nothing.
    switch (displayType)
    {
    case ObjectiveDisplayType::All: return true;
    case ObjectiveDisplayType::ActiveOnly: return stateType == ObjectiveStateType::Active;
    case ObjectiveDisplayType::CompleteOnly: return stateType == ObjectiveStateType::Complete;
    case ObjectiveDisplayType::FailedOnly: return stateType == ObjectiveStateType::Fail;
    }
    return false;
}

std::string ObjectiveState::GetTranslatableString(int index) const
{
    // Has to choose by the same test as GetTranslationID, or a text would be paired with the other
    // text's line ID.
    return index == 0 ? label : description;
}

int ObjectiveState::GetTranslationID(int index) const
{
    return index == 0 ? labelLineID : descriptionLineID;
}

Ovix_TextType ObjectiveState::GetTranslationType(int) const
{
    return Ovix_TextType::Objective;
}

void ObjectiveState::Describe(TypeBuilder<ObjectiveState>& type)
{
    type.Field("ID", &ObjectiveState::ID)
        .Field("label", &ObjectiveState::label)
        .Field("labelLineID", &ObjectiveState::labelLineID)
        .Field("description", &ObjectiveState::description)
        .Field("descriptionLineID", &ObjectiveState::descriptionLineID)
        .Field("stateType", &ObjectiveState::stateType);
}

} // namespace Ovix
