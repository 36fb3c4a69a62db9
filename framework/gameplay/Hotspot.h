#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// A thing in the scene that the player can look at, use or talk to.
class Hotspot : public Component
{
public:
    static void Describe(TypeBuilder<Hotspot>& type);
};

} // namespace Ovix
