/*
 * Declares the tag check, with its authored fields kept apart from the values that are worked out
 * from them.
 */
#pragma once

#include "framework/actionlists/ActionCheck.h"

#include <vector>

namespace Ovix
{

/// "Check tag": whether an object's tag is one of a ";"-separated list.
class ActionTagCheck : public ActionCheck
{
public:
    Ref<GameObject> objectToCheck;
    int objectToCheckParameterID = -1;
    std::string tagsToCheck;
    int tagsToCheckParameterID = -1;
    // Filled by AssignValues, so that an object taken from a parameter does not overwrite the
    // authored one.
    Ref<GameObject> runtimeObjectToCheck;
    std::string runtimeTagsToCheck;

    ActionTagCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    // The string is stored as it is, so it may already hold several tags.
    static std::shared_ptr<ActionTagCheck> CreateNew(Ref<GameObject> gameObject, const std::string& tag);
    static std::shared_ptr<ActionTagCheck> CreateNew(Ref<GameObject> gameObject, const std::vector<std::string>& tags);

    static void Describe(TypeBuilder<ActionTagCheck>& type);
};

} // namespace Ovix
