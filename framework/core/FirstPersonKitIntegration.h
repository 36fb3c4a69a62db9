#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The bridge to an outside first-person controller package, which this build does not contain: placed on an object,
/// it says so once the scene starts, and does nothing else.
class FirstPersonKitIntegration final : public Component
{
public:
    void Start() override;

    static void Describe(TypeBuilder<FirstPersonKitIntegration>& type);
};

} // namespace Ovix
