#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Marks a scene that was opened beside the main one.
class SubScene final : public Component
{
public:
    static void Describe(TypeBuilder<SubScene>& type);
};

} // namespace Ovix
