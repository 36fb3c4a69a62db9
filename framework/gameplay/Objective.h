#pragma once

#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// One of the game's quests or tasks, with its named states.
class Objective
{
public:
    int ID = 0;
    std::string title;
    int titleLineID = -1;
    std::string description;
    int descriptionLineID = -1;
    /// Each player keeps a state of their own, when player switching is allowed.
    bool perPlayer = false;

    static void Describe(TypeBuilder<Objective>& type);
};

} // namespace Ovix
