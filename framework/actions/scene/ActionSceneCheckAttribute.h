/*
 * Declares the attribute check with one entered value per kind of attribute and two conditions
 * shared between them; the type of the attribute found at run time selects which are read.
 */
#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionComparison.h"

namespace Ovix
{

// Naming the class is enough for the Ref below; the .cpp includes its full definition.
class SceneSettings;

/// "Check attribute": branches on one of the open scene's attribute values against an entered value. A missing
/// attribute stops the list.
class ActionSceneCheckAttribute : public ActionCheck
{
public:
    // The key for the lookup in sceneSettings; attributeNumber takes no part in it.
    int attributeID = 0;
    /// The attribute's place in the designer's list.
    int attributeNumber = 0;
    // Read for integer and pop-up attributes.
    int intValue = 0;
    float floatValue = 0;
    // Used for integer, pop-up and float attributes; booleans and strings use boolCondition.
    IntCondition intCondition = IntCondition::EqualTo;
    /// Designer setting only.
    bool isAdditive = false;
    BoolValue boolValue = BoolValue::True;
    BoolCondition boolCondition = BoolCondition::EqualTo;
    std::string stringValue;
    // On by default here, whereas the string CreateNew turns it off unless told otherwise.
    bool checkCase = true;
    // Filled by AssignParentList, which replaces any earlier value.
    Ref<SceneSettings> sceneSettings;

    ActionSceneCheckAttribute();

    void AssignParentList(ActionList* actionList) override;
    ActionEnd End(const ActionSteps& actions) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionSceneCheckAttribute> CreateNew(int attributeID, int value,
                                                                IntCondition condition = IntCondition::EqualTo);
    static std::shared_ptr<ActionSceneCheckAttribute> CreateNew(int attributeID, float value,
                                                                IntCondition condition = IntCondition::EqualTo);
    static std::shared_ptr<ActionSceneCheckAttribute> CreateNew(int attributeID, bool value,
                                                                BoolCondition condition = BoolCondition::EqualTo);
    static std::shared_ptr<ActionSceneCheckAttribute> CreateNew(int attributeID, const std::string& value,
                                                                bool isCaseSensitive = false);

    static void Describe(TypeBuilder<ActionSceneCheckAttribute>& type);
};

} // namespace Ovix
