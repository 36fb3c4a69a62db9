#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Ovix
{

/// What drives a parallax layer.
enum class ParallaxReactsTo
{
    Camera = 0,
    Cursor = 1,
};

/// A 2D scenery layer that moves a fraction of the camera's scroll, or of the cursor's place, so that layers at
/// different depths slide at different speeds. The state handler moves it in the late pass, after the main camera.
class Parallax2D : public Component
{
public:
    /// Which edge of the backdrop anchors the layer.
    enum class HorizontalParallaxConstraint
    {
        Left = 0,
        Right = 1,
    };
    enum class VerticalParallaxConstraint
    {
        Top = 0,
        Bottom = 1,
    };

    /// The share of the offset that moves the layer: 0 stays put, a negative depth moves against the offset.
    float depth = 0;
    bool xScroll = false;
    bool yScroll = false;
    float xOffset = 0;
    float yOffset = 0;
    /// Clamps the offset; reacting to the camera with a backdrop, the backdrop's edge anchors the layer instead.
    bool limitX = false;
    float minX = 0;
    float maxX = 0;
    bool limitY = false;
    float minY = 0;
    float maxY = 0;
    ParallaxReactsTo reactsTo = ParallaxReactsTo::Camera;
    /// The local position at wake.
    float xStart = 0;
    float yStart = 0;
    float xDesired = 0;
    float yDesired = 0;
    /// The driving offset of this frame.
    Vector2 perspectiveOffset{};
    HorizontalParallaxConstraint horizontalConstraint = HorizontalParallaxConstraint::Left;
    VerticalParallaxConstraint verticalConstraint = VerticalParallaxConstraint::Top;
    Ref<Engine::SpriteRenderer> backgroundConstraint;

    virtual void Initialise();
    /// Moves the layer for this frame's offset.
    virtual void UpdateOffset();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Parallax2D>& type);

private:
    Vector2 DrivingOffset();
    float HorizontalAnchor();
    float VerticalAnchor();
    /// Whether the main camera is orthographic, which the backdrop anchors need; warns when it is not.
    bool CanAnchor();

    Ref<Engine::Transform> _transform;
};

} // namespace Ovix
