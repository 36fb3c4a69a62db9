#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// A named point of the scene, with a facing, that characters go to and face. Invisible in play.
class Marker : public Component
{
public:
    Ref<Engine::Transform> _transform;

    void Awake() override;

    Vector3 Position() const;
    /// In 2D scenes the facing is the object's z rotation, turned into a yaw about world up.
    Quaternion Rotation() const;
    /// Degrees.
    float ForwardAngle() const;
    Vector3 ForwardDirection() const;
    Ref<Engine::Transform> Transform() const;

    static void Describe(TypeBuilder<Marker>& type);
};

} // namespace Ovix
