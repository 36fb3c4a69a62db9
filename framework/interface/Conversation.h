#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/interface/ButtonDialog.h"

#include <memory>
#include <vector>

namespace Ovix
{

/// A set of dialogue options that the player chooses from; a list may start one when it ends.
class Conversation : public Component
{
public:
    /// In the designer's order.
    std::vector<std::shared_ptr<ButtonDialog>> options;
    /// The index of the last option run; -1 for none.
    int lastOption = -1;
    /// The options show for a limited time.
    bool isTimed = false;

    static void Describe(TypeBuilder<Conversation>& type);
};

} // namespace Ovix
