#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The blend-shape keys of a character's mesh, grouped so that one key of a group is active at a time.
class Shapeable final : public Component
{
public:
    static void Describe(TypeBuilder<Shapeable>& type);
};

} // namespace Ovix
