/*
 * Gives a hotspot its new label in one call to Run, after AssignValues has settled which hotspot
 * is meant. The same text and line ID are also offered through the translation methods.
 */
#include "framework/actions/object/ActionRename.h"

#include "framework/gameplay/Hotspot.h"

namespace Ovix
{

ActionRename::ActionRename() : Action(ActionCategory::Hotspot, "Rename", "Changes the label that a hotspot shows.") {}

void ActionRename::AssignValues(const ParameterList* parameters)
{
    runtimeHotspot = AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot);
}

float ActionRename::Run()
{
    // Text and line ID are passed together, so that the label stays tied to its translation.
    // Without a hotspot nothing happens.
    if (runtimeHotspot)
        runtimeHotspot->SetName(newName, lineID);
    return 0;
}

// The index is ignored because the action has just one text, and GetTranslationID ignores it
// likewise.
std::string ActionRename::GetTranslatableString(int) const
{
    return newName;
}

int ActionRename::GetTranslationID(int) const
{
    return lineID;
}

std::shared_ptr<ActionRename> ActionRename::CreateNew(Ref<Hotspot> hotspotToRename, const std::string& newName,
                                                      int translationID)
{
    auto action = std::make_shared<ActionRename>();
    action->hotspot = hotspotToRename;
    action->newName = newName;
    action->lineID = translationID;
    return action;
}

void ActionRename::Describe(TypeBuilder<ActionRename>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionRename::constantID)
        .Field("parameterID", &ActionRename::parameterID)
        .Field("hotspot", &ActionRename::hotspot)
        .Field("newName", &ActionRename::newName)
        .Field("lineID", &ActionRename::lineID);
}
ENGINE_REGISTER(ActionRename);

} // namespace Ovix
