#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// A set of dialogue options that the player chooses from; a list may start one when it ends.
class Conversation : public Component
{
public:
    static void Describe(TypeBuilder<Conversation>& type);
};

} // namespace Ovix
