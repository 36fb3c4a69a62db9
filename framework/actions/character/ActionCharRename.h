#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ITranslatable.h"

namespace Ovix
{

class Char;

/// "Rename": gives a character, or a roster player who is not in the scene, a new display name, translated by its
/// own line.
class ActionCharRename : public Action, public ITranslatable
{
public:
    bool isPlayer = false;
    int playerID = -1;
    int _charID = 0;
    Ref<Char> _char;
    Ref<Char> runtimeChar;
    std::string newName;
    int lineID = -1;

    ActionCharRename();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static std::shared_ptr<ActionCharRename> CreateNew(Ref<Char> characterToRename, const std::string& newName,
                                                       int translationID = -1);

    static void Describe(TypeBuilder<ActionCharRename>& type);
};

} // namespace Ovix
