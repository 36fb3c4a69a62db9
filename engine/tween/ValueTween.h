#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine
{

/// A tween of one value, read through a getter when it starts and written through a setter at every step: a float, a
/// vector or a colour. `Tweens` makes them for the usual properties of transforms, UI and renderers.
template <class T>
class ValueTween final : public Tween
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration);

    /// Runs from `from` (the end value, or start plus end when `relative`) to the value it finds, and shows `from`
    /// at once.
    ValueTween& From(bool relative = false);
    /// Runs from `from` to the end value, and shows `from` at once.
    ValueTween& From(T from);

    /// The values are angles in degrees: a tween that is not relative takes the short way round.
    ValueTween& SetAngles();

    T StartValue() const { return startValue; }
    T EndValue() const { return endValue; }

protected:
    bool Initialise() override;
    void Render(float fraction, int loop) override;
    float DurationForSpeed(float speed) const override;

private:
    Getter getter;
    Setter setter;
    T startValue{};
    T endValue{};
    /// Written when the tween starts; from-tweens set it when they are made.
    bool fromSet = false;
    bool angles = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Vector4>;
extern template class ValueTween<Color>;

} // namespace Engine
