/*
 * Declares a timed sprite fade whose settings are public and whose resolved fader is private to
 * the action.
 */
#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class SpriteFader;
// The enumerators aren't needed here: the type defaults to int underneath, so fadeType can be
// stored and zero-initialised.
enum class FadeType;

/// Fades a sprite in or out.
class ActionSpriteFade : public Action
{
public:
    int constantID = 0;
    int parameterID = -1;
    Ref<SpriteFader> spriteFader;
    FadeType fadeType{};
    /// Seconds.
    float fadeSpeed = 0;

    ActionSpriteFade();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionSpriteFade> CreateNew(Ref<SpriteFader> spriteFaderToAffect, FadeType fadeType,
                                                       float transitionTime = 1, bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionSpriteFade>& type);

private:
    // Set by AssignValues; while null, no fade is started.
    Ref<SpriteFader> runtimeSpriteFader;
};

} // namespace Ovix
