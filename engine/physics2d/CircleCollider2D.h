#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine
{

/// A disc about the object's origin and the collider's offset. Its radius grows with the larger of the object's x and y
/// scales, so that it stays round.
class CircleCollider2D : public Collider2D
{
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    static void Describe(TypeBuilder<CircleCollider2D>& type);

protected:
    void BuildShape(Shape2D& shape, const Transform& transform) const override;

private:
    float radius = 0.5f;
};

} // namespace Engine
