#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

class _Camera;

/// Turns a flat object to face a game camera, and can hold it at a fixed distance and apparent size.
class AlignToCamera : public Component
{
public:
    enum class AlignType
    {
        YAxisOnly = 0,
        CopyFullRotation = 1,
    };

    Ref<_Camera> cameraToAlignTo;
    bool lockDistance = true;
    float distanceToCamera = 0;
    /// Keeps the apparent size as the distance changes.
    bool lockScale = false;
    /// The local scale for each unit of distance; zero until taken.
    Vector2 scaleFactor{};
    AlignType alignType = AlignType::YAxisOnly;

    void Align();
    void CalculateScale();

    void Awake() override;

    static void Describe(TypeBuilder<AlignToCamera>& type);
};

} // namespace Ovix
