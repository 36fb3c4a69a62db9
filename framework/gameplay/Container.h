#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// A store of items in the scene that the player can take from and put into.
class Container : public Component
{
public:
    static void Describe(TypeBuilder<Container>& type);
};

} // namespace Ovix
