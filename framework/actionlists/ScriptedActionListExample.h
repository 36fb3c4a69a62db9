#pragma once

#include "framework/actionlists/ActionList.h"
#include "framework/core/ITranslatable.h"

namespace Ovix
{

class Marker;

/// The pattern for lists built and run from code.
class ScriptedActionListExample : public Component, public ITranslatable
{
public:
    Ref<Marker> markerToMoveTo;
    int inventoryItemIDToAdd = 0;
    std::string playerSpeechText = "This is a scripted ActionList!";
    int playerSpeechTranslationID = -1;
    int globalBoolVariableID = 0;

    /// The ActionList on this object, added when missing.
    Ref<ActionList> CreateActionList();
    void RunExampleOne();
    void RunExampleTwo();

    /// Its one text is the player's line.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static void Describe(TypeBuilder<ScriptedActionListExample>& type);
};

} // namespace Ovix
