#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Chasing a target that may move, one frame at a time, by scaled game time. A full chase takes 2 / moveSpeed
/// seconds, linearly or easing out.
class LerpUtils
{
public:
    template <class Value>
    class Chase
    {
    public:
        bool linearMotion = false;
        bool isRunning = false;
        float moveSpeed = 0;
        /// 0 to 1.
        float percentageComplete = 0;
        Value startValue{};
        Value targetValue{};

        explicit Chase(bool linearMotion) : linearMotion(linearMotion) {}

        /// Called once a frame with the value the caller shows now.
        Value Update(Value current, Value newTarget, float newMoveSpeed);
        Value End(Value current, Value target);

    protected:
        virtual Value Interpolate(Value from, Value to, float t) const = 0;
        ~Chase() = default;
    };

    class FloatLerp final : public Chase<float>
    {
    public:
        using Chase::Chase;
        void Reset() { isRunning = false; }

    private:
        float Interpolate(float from, float to, float t) const override;
    };

    class Vector2Lerp final : public Chase<Vector2>
    {
    public:
        using Chase::Chase;

    private:
        Vector2 Interpolate(Vector2 from, Vector2 to, float t) const override;
    };

    class Vector3Lerp final : public Chase<Vector3>
    {
    public:
        using Chase::Chase;

    private:
        Vector3 Interpolate(Vector3 from, Vector3 to, float t) const override;
    };

    class QuaternionLerp final : public Chase<Quaternion>
    {
    public:
        bool useSlerp = false;

        QuaternionLerp(bool linearMotion, bool useSlerp) : Chase(linearMotion), useSlerp(useSlerp) {}

    private:
        Quaternion Interpolate(Quaternion from, Quaternion to, float t) const override;
    };
};

} // namespace Ovix
