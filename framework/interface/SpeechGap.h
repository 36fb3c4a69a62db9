#pragma once

#include <memory>
#include <string>

namespace Ovix
{

class Speech;

/// A point inside a speech line where something happens: a timed pause, a pause until the player skips, a change of
/// the speaker's expression, or a script event.
struct SpeechGap
{
    /// In code points of the shown text.
    int characterIndex = 0;
    /// Seconds to pause; −1 for none.
    float waitTime = -1;
    bool pauseIsIndefinite = false;
    /// −1 for none.
    int expressionID = -1;
    std::string tokenKey;
    std::string tokenValue;

    SpeechGap() = default;
    /// A timed pause.
    SpeechGap(int characterIndex, float waitTime) : characterIndex(characterIndex), waitTime(waitTime) {}
    /// A pause until input.
    SpeechGap(int characterIndex, bool pauseIsIndefinite)
        : characterIndex(characterIndex), pauseIsIndefinite(pauseIsIndefinite)
    {}
    /// An expression change.
    SpeechGap(int characterIndex, int expressionID) : characterIndex(characterIndex), expressionID(expressionID) {}
    /// A script event, which does not pause.
    SpeechGap(int characterIndex, std::string tokenKey, std::string tokenValue)
        : characterIndex(characterIndex), waitTime(0), tokenKey(std::move(tokenKey)), tokenValue(std::move(tokenValue))
    {}

    bool IsExpression() const { return expressionID >= 0; }
    /// Raises the event hub's speech-token event when the gap carries a value.
    void CallEvent(const std::shared_ptr<Speech>& speech) const;
};

} // namespace Ovix
