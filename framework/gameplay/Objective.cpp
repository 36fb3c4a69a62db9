/*
 * Builds an objective's starting states, finds a state by ID and hands out its texts. The title
 * and description come either translated for a language or raw, with the line ID that belongs to
 * each.
 */
#include "framework/gameplay/Objective.h"

#include "engine/render/Texture.h"
#include "framework/core/FreeID.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/TranslatedText.h"

namespace Ovix
{

// Only the ID is set here; the member initialisers still run, so the new objective starts with the
// two default states.
Objective::Objective(const std::vector<int>& idArray) : ID(LowestFreeID(idArray, 0)) {}

std::vector<std::shared_ptr<ObjectiveState>> Objective::DefaultStates()
{
    // Each call makes new state objects, so editing one objective's defaults leaves those of
    // another alone.
    return {std::make_shared<ObjectiveState>(0, "Started", ObjectiveStateType::Active),
            std::make_shared<ObjectiveState>(1, "Completed", ObjectiveStateType::Complete)};
}

std::shared_ptr<ObjectiveState> Objective::GetState(int stateID) const
{
    for (const std::shared_ptr<ObjectiveState>& state : states)
        if (state && state->ID == stateID)
            return state;
    return nullptr;
}

const std::string& Objective::Title()
{
    // The placeholder is written into the field, so after this call GetTitle and
    // GetTranslatableString work from "(Untitled)" too.
    if (title.empty())
        title = "(Untitled)";
    return title;
}

std::string Objective::GetTitle(int languageNumber) const
{
    return TranslatedText(title, titleLineID, languageNumber, Ovix_TextType::Objective);
}

std::string Objective::GetDescription(int languageNumber) const
{
    return TranslatedText(description, descriptionLineID, languageNumber, Ovix_TextType::Objective);
}

std::string Objective::GetTranslatableString(int index) const
{
    // Must split indices just as GetTranslationID does, or a text would be paired with the other
    // one's line ID.
    return index == 0 ? title : description;
}

int Objective::GetTranslationID(int index) const
{
    return index == 0 ? titleLineID : descriptionLineID;
}

Ovix_TextType Objective::GetTranslationType(int) const
{
    return Ovix_TextType::Objective;
}

void Objective::Describe(TypeBuilder<Objective>& type)
{
    type.Field("ID", &Objective::ID)
        .Field("title", &Objective::title)
        .Field("titleLineID", &Objective::titleLineID)
        .Field("description", &Objective::description)
        .Field("descriptionLineID", &Objective::descriptionLineID)
        .Field("perPlayer", &Objective::perPlayer)
        .Field("texture", &Objective::texture)
        .Field("states", &Objective::states)
        .Field("lockStateWhenComplete", &Objective::lockStateWhenComplete)
        .Field("lockStateWhenFail", &Objective::lockStateWhenFail);
}

} // namespace Ovix
