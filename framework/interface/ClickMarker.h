#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The mark left where a click sends the player: it shrinks to its end scale and removes itself.
class ClickMarker final : public Component
{
public:
    /// Seconds until it is removed.
    float lifeTime = 0.5f;
    Vector3 endScale{0, 0, 0};

    void Start() override;
    void FixedUpdate() override;

    static void Describe(TypeBuilder<ClickMarker>& type);

private:
    float startTime = 0;
    Vector3 startScale{1, 1, 1};
};

} // namespace Ovix
