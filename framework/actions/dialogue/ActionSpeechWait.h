#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Char;

/// Waits until a character stops speaking, or until a given line has been spoken.
class ActionSpeechWait : public Action
{
public:
    enum class SpeechWaitMethod
    {
        Speaker = 0,
        LineID = 1,
    };

    SpeechWaitMethod speechWaitMethod = SpeechWaitMethod::Speaker;
    int lineID = 0;
    int lineIDParameterID = -1;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    Ref<Char> speaker;
    Ref<Char> runtimeSpeaker;

    ActionSpeechWait();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// Waiting is not an end state: the lines waited for end with their own actions.
    void Skip() override {}

    static void Describe(TypeBuilder<ActionSpeechWait>& type);

private:
    bool IsWaiting() const;
};

} // namespace Ovix
