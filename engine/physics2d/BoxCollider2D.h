#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine
{

/// A rectangle about the object's origin and the collider's offset, turned and scaled with the object.
class BoxCollider2D : public Collider2D
{
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

    static void Describe(TypeBuilder<BoxCollider2D>& type);

protected:
    void BuildShape(Shape2D& shape, const Transform& transform) const override;

private:
    Vector2 size{1, 1};
};

} // namespace Engine
