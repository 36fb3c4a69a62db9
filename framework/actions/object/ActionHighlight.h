/*
 * Declares an action with two possible kinds of target, selected by whatToHighlight. Authored
 * fields for both kinds sit side by side, and only those of the selected kind are used to fill the
 * matching private runtime field. The action must therefore be assigned before it is run.
 */
#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Highlight;
class InventoryManager;
// Declaring the enum without its values is enough here, as a scoped enum has int as its underlying
// type by default.
enum class HighlightType;

/// Makes a scene object or an inventory item glow: on, off, one flash, or pulsing.
class ActionHighlight : public Action
{
public:
    enum class WhatToHighlight
    {
        SceneObject = 0,
        InventoryItem = 1,
    };

    int parameterID = -1;
    int constantID = 0;
    WhatToHighlight whatToHighlight = WhatToHighlight::SceneObject;
    // The enumerators are not visible at this point, so the braces set the value that equals 0.
    HighlightType highlightType{};
    bool isInstant = false;
    Ref<Highlight> highlightObject;
    int invID = 0;
    int invNumber = 0;
    /// For the designer's choice of item.
    Ref<InventoryManager> inventoryManager;

    ActionHighlight();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionHighlight> CreateNew_SceneObject(Ref<Highlight> objectToAffect,
                                                                  HighlightType highlightType, bool isInstant = false);
    static std::shared_ptr<ActionHighlight> CreateNew_InventoryItem(int itemIDToAffect, HighlightType highlightType,
                                                                    bool isInstant = false);

    static void Describe(TypeBuilder<ActionHighlight>& type);

private:
    Ref<Highlight> runtimeHighlightObject;
    // Set only for InventoryItem; for a scene object it keeps its former value and is not read.
    int runtimeInvID = 0;
};

} // namespace Ovix
