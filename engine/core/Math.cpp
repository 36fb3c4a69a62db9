/*
 * Implements scalar, vector and quaternion maths, with angles in degrees at the interface and
 * radians only inside. Degenerate input mostly gets a fixed answer instead of a division by zero:
 * the vector Normalized gives a zero vector and the quaternion one gives identity. Other functions
 * build on this and compare with zero exactly, so those results must stay exact. Quaternions q and
 * -q mean the same rotation, which is why the blends and Angle deal with the sign.
 */
#include "engine/core/Math.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::Math
{

namespace
{

/// Below this length a vector has no direction.
constexpr float directionless = 1e-5f;

// Converting a double outside the range of int is undefined, so the limits are tested first. NaN
// fails both comparisons and needs its own test.
int SaturateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

/// Into 0..360, never 360 itself and never -0.
float WrapDegrees(double degrees)
{
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 below.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0)
        wrapped += 360;
    // Narrowing can round up: -1e-9 wraps to just under 360, which as a float is 360, hence the
    // test after the conversion.
    float result = static_cast<float>(wrapped);
    if (result >= 360.f || result == 0.f)
        result = 0;
    return result;
}

} // namespace

// The tolerance is relative for large values, about 0.001 at 1000, and never less than about 1e-6,
// so that values near zero can still match.
bool Approximately(float a, float b)
{
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8);
}

int TruncateToInt(float value)
{
    return SaturateToInt(std::trunc(static_cast<double>(value)));
}

int RoundToInt(float value)
{
    // 2.5 rounds to 3, which is odd, and steps back to 2; 3.5 rounds to 4 and stays; -2.5 gives
    // -2.
    const double v = value;
    double rounded = std::round(v);
    // std::round takes halves away from zero; step back to the even neighbour.
    if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(rounded, 2.0) != 0)
        rounded -= std::copysign(1.0, v);
    return SaturateToInt(rounded);
}

int FloorToInt(float value)
{
    return SaturateToInt(std::floor(static_cast<double>(value)));
}

int CeilToInt(float value)
{
    return SaturateToInt(std::ceil(static_cast<double>(value)));
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}

// Also works when a is the larger: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float value)
{
    if (a == b)
        return 0;
    return Clamp01((value - a) / (b - a));
}

// Takes the short way round and does not wrap the result: halfway from 350 to 10 is 360, not 180.
float LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothStep(float a, float b, float t)
{
    t = Clamp01(t);
    // Flat at both ends: 0.25 becomes 0.0625 * 2.5 = 0.15625, and 0.5 stays 0.5.
    t = t * t * (3 - 2 * t);
    return a + (b - a) * t;
}

// Returns the target itself once it is within reach, so it never overshoots. A negative maxDelta
// moves away from the target.
float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length)
{
    if (length == 0 || !std::isfinite(value) || !std::isfinite(length))
        return 0;
    // floor, unlike fmod, brings negative values up: -30 with length 360 gives -30 + 360 = 330.
    // The clamp catches results that rounding pushes just outside.
    return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

float PingPong(float value, float length)
{
    if (length == 0)
        return 0;
    // One period goes up and down again, so it is twice the length: 5 with length 3 gives 3 - |5 -
    // 3| = 1.
    const float t = Repeat(value, length * 2);
    return length - std::fabs(t - length);
}

// The result lies above -180 and up to 180: from 10 to 350 the difference 340 becomes -20, while
// exactly half a turn stays 180.
float DeltaAngle(float from, float to)
{
    float delta = Repeat(to - from, 360);
    if (delta > 180)
        delta -= 360;
    return delta;
}

Vector3 Cross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A fixed tolerance, unlike that for floats: the points must be less than 1e-5 apart, however
// large their coordinates are.
bool Approximately(Vector2 a, Vector2 b)
{
    return SqrMagnitude(a - b) < 1e-10f;
}

bool Approximately(Vector3 a, Vector3 b)
{
    return SqrMagnitude(a - b) < 1e-10f;
}

Vector2 Normalized(Vector2 v)
{
    const float length = Magnitude(v);
    return length > directionless ? v / length : Vector2(0, 0);
}

Vector3 Normalized(Vector3 v)
{
    const float length = Magnitude(v);
    return length > directionless ? v / length : zero;
}

Vector2 ClampMagnitude(Vector2 v, float maxLength)
{
    // A negative limit counts as 0. The division below runs only when length is greater than that,
    // so never by zero.
    maxLength = std::max(maxLength, 0.f);
    const float length = Magnitude(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength)
{
    maxLength = std::max(maxLength, 0.f);
    const float length = Magnitude(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t)
{
    return a + (b - a) * Clamp01(t);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t)
{
    return a + (b - a) * Clamp01(t);
}

Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
{
    return a + (b - a) * t;
}

Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
{
    return a + (b - a) * t;
}

// Direction and length are blended separately: halfway from length 1 along x to length 3 along y
// lies at 45 degrees with length 2. A vector without direction cannot be turned, so a straight
// blend takes over.
Vector3 Slerp(Vector3 a, Vector3 b, float t)
{
    t = Clamp01(t);
    const float lengthA = Magnitude(a);
    const float lengthB = Magnitude(b);
    if (lengthA <= directionless || lengthB <= directionless)
        return Lerp(a, b, t);
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float length = LerpUnclamped(lengthA, lengthB, t);
    // Rounding can take the product of two unit vectors slightly past 1, where acos gives NaN.
    const float cosine = Clamp(Dot(from, to), -1.f, 1.f);
    // Nearly parallel directions have a cross product too short to serve as an axis, and a
    // straight blend differs little from the arc.
    if (cosine > 1 - 1e-6f)
        return Normalized(LerpUnclamped(from, to, t)) * length;
    Vector3 axis = Cross(from, to);
    if (SqrMagnitude(axis) < 1e-12f)
    {
        // Opposite directions: any perpendicular axis gives a shortest turn.
        axis = Cross(from, std::fabs(from.x) < 0.9f ? right : up);
    }
    const float degrees = std::acos(cosine) * radToDeg * t;
    return (AngleAxis(degrees, axis) * from) * length;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance)
{
    const Vector2 offset = target - current;
    const float distance = Magnitude(offset);
    // The second test matters for a negative maxDistance, where a distance of 0 would pass the
    // first and be divided by.
    if (distance <= maxDistance || distance == 0)
        return target;
    return current + offset * (maxDistance / distance);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const Vector3 offset = target - current;
    const float distance = Magnitude(offset);
    if (distance <= maxDistance || distance == 0)
        return target;
    return current + offset * (maxDistance / distance);
}

// Between 0 and 180, whatever the lengths; 0 when either vector has practically none.
float Angle(Vector2 a, Vector2 b)
{
    const float denominator = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    if (denominator < 1e-15f)
        return 0;
    return std::acos(Clamp(Dot(a, b) / denominator, -1.f, 1.f)) * radToDeg;
}

float Angle(Vector3 a, Vector3 b)
{
    const float denominator = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    if (denominator < 1e-15f)
        return 0;
    return std::acos(Clamp(Dot(a, b) / denominator, -1.f, 1.f)) * radToDeg;
}

float SignedAngle(Vector2 from, Vector2 to)
{
    return Angle(from, to) * Sign(Cross(from, to));
}

// The axis decides only the sign, by whether it points to the same side as the cross product; the
// size is the plain angle between the vectors, not one measured around the axis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector2 Rotated(Vector2 v, float anticlockwiseDegrees)
{
    const float radians = anticlockwiseDegrees * degToRad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

// `onto` need not have unit length, since its squared length is divided out. When it is
// practically zero the result is zero, and ProjectOnPlane then returns v unchanged.
Vector3 Project(Vector3 v, Vector3 onto)
{
    const float lengthSquared = SqrMagnitude(onto);
    if (lengthSquared < 1e-15f)
        return zero;
    return onto * (Dot(v, onto) / lengthSquared);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal)
{
    return v - Project(v, normal);
}

Quaternion Euler(Vector3 degrees)
{
    return Euler(degrees.x, degrees.y, degrees.z);
}

// EulerAngles reads the angles back in this same order, so the two have to change together.
Quaternion Euler(float x, float y, float z)
{
    // The turn about z is applied first, so it stands rightmost.
    return Normalized(AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward));
}

Vector3 EulerAngles(Quaternion rotation)
{
    // The matrix entries below hold only for a unit quaternion.
    const Quaternion q = Normalized(rotation);
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    // The entries of the rotation matrix Ry * Rx * Rz that the angles are read from.
    const double m00 = 1 - 2 * (y * y + z * z);
    const double m01 = 2 * (x * y - w * z);
    const double m10 = 2 * (x * y + w * z);
    const double m11 = 1 - 2 * (x * x + z * z);
    const double m12 = 2 * (y * z - w * x);
    const double m20 = 2 * (x * z - w * y);
    const double m21 = 2 * (y * z + w * x);

    // The root is never negative, so angleX lies within -90..90 before wrapping, and -30 is
    // returned as 330. Other angles may therefore come back than those given to Euler, though they
    // describe the same rotation.
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double angleX = std::atan2(-m12, cosX);
    // Looking nearly straight up or down, z is poorly known, and none at all at the pole: y is then read from what
    // remains once that z is undone, so that the three together still give the rotation.
    const double angleZ = cosX > 1e-9 ? std::atan2(m10, m11) : 0;
    const double cosZ = std::cos(angleZ);
    const double sinZ = std::sin(angleZ);
    const double angleY = std::atan2(-(cosZ * m20 - sinZ * m21), cosZ * m00 - sinZ * m01);
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(angleX * toDegrees), WrapDegrees(angleY * toDegrees), WrapDegrees(angleZ * toDegrees)};
}

// The axis may have any length. Without a direction, or with an angle that is not finite, there is
// no turn.
Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unit = Normalized(axis);
    if (unit == zero || !std::isfinite(degrees))
        return identity;
    // A quaternion acts on a vector from both sides, so it holds half the angle: 180 degrees gives
    // a w of about 0.
    const float half = degrees * degToRad / 2;
    const float sine = std::sin(half);
    return Quaternion(std::cos(half), unit.x * sine, unit.y * sine, unit.z * sine);
}

Quaternion LookRotation(Vector3 direction, Vector3 upwards)
{
    const Vector3 look = Normalized(direction);
    if (look == zero)
        return identity;
    // Only the part of `upwards` that stands across the look direction counts, so the two need not
    // be perpendicular.
    const Vector3 side = Normalized(Cross(upwards, look));
    if (side == zero)
    {
        // Looking along `upwards` leaves the roll open: take the shortest turn from forward.
        return FromToRotation(forward, look);
    }
    const Vector3 top = Cross(look, side);
    glm::mat3 basis;
    // The columns are where the x, y and z axes end up. They are unit length and perpendicular, as
    // quat_cast needs.
    basis[0] = side;
    basis[1] = top;
    basis[2] = look;
    return Normalized(glm::quat_cast(basis));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (a == zero || b == zero)
        return identity;
    const float cosine = Dot(a, b);
    if (cosine > 1 - 1e-6f)
        return identity;
    // Opposite vectors have no usable cross product, and 1 + cosine vanishes as well. The helper
    // axis is one that `a` is not nearly parallel to, so their cross product has a length.
    if (cosine < -1 + 1e-6f)
    {
        const Vector3 axis = Cross(a, std::fabs(a.x) < 0.9f ? right : up);
        return AngleAxis(180, axis);
    }
    const Vector3 axis = Cross(a, b);
    // This points the same way as the half-angle quaternion and needs no trigonometry: at 90
    // degrees it is 1 and a unit axis, which normalise to 0.707 each.
    return Normalized(Quaternion(1 + cosine, axis.x, axis.y, axis.z));
}

Quaternion Inverse(Quaternion rotation)
{
    const float lengthSquared = glm::dot(rotation, rotation);
    // Written as a negated comparison so that NaN also ends in identity.
    if (!(lengthSquared > 1e-20f) || !std::isfinite(lengthSquared))
        return identity;
    // Dividing by the squared length gives a true inverse for quaternions that are not of unit
    // length too.
    return glm::conjugate(rotation) / lengthSquared;
}

Quaternion Normalized(Quaternion rotation)
{
    const float length = std::sqrt(glm::dot(rotation, rotation));
    if (!(length > 1e-10f) || !std::isfinite(length))
        return identity;
    return rotation / length;
}

float Angle(Quaternion a, Quaternion b)
{
    // From the turn that leads from one to the other: unlike the arc cosine of their dot product, this stays precise
    // for small angles.
    const Quaternion turn = glm::conjugate(Normalized(a)) * Normalized(b);
    const float sine = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z);
    // Dropping the sign of w measures the shorter turn, so the result lies between 0 and 180.
    return 2 * std::atan2(sine, std::fabs(turn.w)) * radToDeg;
}

Quaternion Lerp(Quaternion a, Quaternion b, float t)
{
    t = Clamp01(t);
    // A negative product means that b is written on the far side; its negation is the same
    // rotation and gives the shorter way.
    if (glm::dot(a, b) < 0)
        b = -b;
    return Normalized(a * (1 - t) + b * t);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t)
{
    t = Clamp01(t);
    a = Normalized(a);
    b = Normalized(b);
    float cosine = glm::dot(a, b);
    if (cosine < 0)
    {
        b = -b;
        cosine = -cosine;
    }
    // Here the sine below would be close to zero, and a normalised straight blend is nearly the
    // same.
    if (cosine > 0.9995f)
        return Normalized(a * (1 - t) + b * t);
    const float angle = std::acos(std::min(cosine, 1.f));
    const float sine = std::sin(angle);
    return Normalized(a * (std::sin((1 - t) * angle) / sine) + b * (std::sin(t * angle) / sine));
}

// With 90 degrees to go and 30 allowed, t is 1/3. An angle of 0 returns early because it would be
// the divisor, and the cap at 1 stops at the target.
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees)
{
    const float angle = Angle(current, target);
    if (angle == 0)
        return Normalized(target);
    return Slerp(current, target, std::min(1.f, maxDegrees / angle));
}

Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    Matrix matrix = glm::mat4_cast(Normalized(rotation));
    // Scaling the columns after the rotation is in place makes the matrix scale a point first,
    // then turn it, then move it.
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vector4(position, 1);
    return matrix;
}

} // namespace Engine::Math
