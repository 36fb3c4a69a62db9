/*
 * Declares an action that carries one translatable text and the hotspot to put it on.
 */
#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ITranslatable.h"

namespace Ovix
{

// A forward declaration is enough for the references here; the source file includes the full class
// to call it.
class Hotspot;

/// "Rename": gives a hotspot a new label, translated by its own line.
class ActionRename : public Action, public ITranslatable
{
public:
    int constantID = 0;
    int parameterID = -1;
    Ref<Hotspot> hotspot;
    std::string newName;
    // Identifies newName for translation; CreateNew defaults to the same -1.
    int lineID = -1;
    Ref<Hotspot> runtimeHotspot;

    ActionRename();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static std::shared_ptr<ActionRename> CreateNew(Ref<Hotspot> hotspotToRename, const std::string& newName,
                                                   int translationID = -1);

    static void Describe(TypeBuilder<ActionRename>& type);
};

} // namespace Ovix
