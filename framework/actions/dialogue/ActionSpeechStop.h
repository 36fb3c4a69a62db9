#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

enum class SpeechMenuLimit;
enum class SpeechMenuType;

/// Ends the lines being spoken at once: all of them, or those that its filters take.
class ActionSpeechStop : public Action
{
public:
    /// Turns the subtitle menus off with the lines.
    bool forceMenus = false;
    SpeechMenuLimit speechMenuLimit{};
    SpeechMenuType speechMenuType{};
    /// Speakers' names, for the kinds that name characters.
    std::string limitToCharacters;

    ActionSpeechStop();

    float Run() override;

    static void Describe(TypeBuilder<ActionSpeechStop>& type);
};

} // namespace Ovix
