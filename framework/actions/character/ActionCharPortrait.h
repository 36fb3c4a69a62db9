#pragma once

#include "framework/actionlists/Action.h"

namespace Engine
{
class Texture;
}

namespace Ovix
{

class Char;

/// "Switch Portrait": gives a character, or a roster player who is not in the scene, a new portrait picture.
class ActionCharPortrait : public Action
{
public:
    int parameterID = -1;
    int constantID = 0;
    bool isPlayer = false;
    int playerID = -1;
    Ref<Char> _char;
    Ref<Char> runtimeChar;
    Ref<Engine::Texture> newPortraitGraphic;

    ActionCharPortrait();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionCharPortrait> CreateNew(Ref<Char> characterToUpdate,
                                                         Ref<Engine::Texture> newPortraitGraphic);

    static void Describe(TypeBuilder<ActionCharPortrait>& type);

private:
    /// The roster ID after parameters.
    int runtimePlayerID = -1;
};

} // namespace Ovix
