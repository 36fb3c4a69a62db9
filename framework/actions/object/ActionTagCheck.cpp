/*
 * Answers whether an object's tag appears in a list held as one string with ";" between the tags.
 * AssignValues works out the object and the list, and CheckCondition reads only those results, so
 * it must come second. Both factories end in that string form, the vector one by joining its tags
 * first.
 */
#include "framework/actions/object/ActionTagCheck.h"

namespace Ovix
{

ActionTagCheck::ActionTagCheck()
    : ActionCheck(ActionCategory::Object, "Check tag", "Checks whether an object's tag is one of a list.")
{}

void ActionTagCheck::AssignValues(const ParameterList* parameters)
{
    runtimeObjectToCheck = AssignFile(parameters, objectToCheckParameterID, 0, objectToCheck);
    runtimeTagsToCheck = AssignString(parameters, tagsToCheckParameterID, tagsToCheck);
}

bool ActionTagCheck::CheckCondition()
{
    // The test for an empty list must come before front() and back(), which are undefined on an
    // empty string.
    if (!runtimeObjectToCheck || runtimeTagsToCheck.empty())
        return false;
    // Each tag is matched whole, between separators, so that "Win" is not found inside "Window".
    std::string tags = runtimeTagsToCheck;
    // "Win;Door" becomes ";Win;Door;", where ";Door;" is found and ";Do;" is not. Spaces count as
    // part of a tag.
    if (tags.front() != ';')
        tags.insert(tags.begin(), ';');
    if (tags.back() != ';')
        tags.push_back(';');
    return tags.find(";" + runtimeObjectToCheck->Tag() + ";") != std::string::npos;
}

std::shared_ptr<ActionTagCheck> ActionTagCheck::CreateNew(Ref<GameObject> gameObject, const std::string& tag)
{
    auto action = std::make_shared<ActionTagCheck>();
    action->objectToCheck = gameObject;
    action->tagsToCheck = tag;
    return action;
}

std::shared_ptr<ActionTagCheck> ActionTagCheck::CreateNew(Ref<GameObject> gameObject,
                                                          const std::vector<std::string>& tags)
{
    std::string joined;
    // The separator goes in front of a tag once something has been joined, so "A" and "B" give
    // "A;B" and an empty vector gives "".
    for (const std::string& tag : tags)
        joined += (joined.empty() ? "" : ";") + tag;
    return CreateNew(gameObject, joined);
}

void ActionTagCheck::Describe(TypeBuilder<ActionTagCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("objectToCheck", &ActionTagCheck::objectToCheck)
        .Field("objectToCheckParameterID", &ActionTagCheck::objectToCheckParameterID)
        .Field("tagsToCheck", &ActionTagCheck::tagsToCheck)
        .Field("tagsToCheckParameterID", &ActionTagCheck::tagsToCheckParameterID);
}
ENGINE_REGISTER(ActionTagCheck);

} // namespace Ovix
