#pragma once

#include "framework/actionlists/ActionList.h"

namespace Ovix
{

class Marker;

/// The pattern for lists built and run from code.
class ScriptedActionListExample : public Component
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

    static void Describe(TypeBuilder<ScriptedActionListExample>& type);
};

} // namespace Ovix
