#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>

#include <limits>

namespace Engine
{

/// Vectors start at zero and a quaternion as no rotation. Conversions are explicit: Vector2(v3), Vector3(v2, z).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

/// Space is left-handed: +x right, +y up, +z forward. Angles are degrees. No function here makes a NaN out of numbers.
namespace Math
{

constexpr float pi = 3.14159265358979323846f;
constexpr float degToRad = pi / 180;
constexpr float radToDeg = 180 / pi;
constexpr float infinity = std::numeric_limits<float>::infinity();

inline const Vector3 zero{0, 0, 0};
inline const Vector3 one{1, 1, 1};
inline const Vector3 right{1, 0, 0};
inline const Vector3 up{0, 1, 0};
inline const Vector3 forward{0, 0, 1};
inline const Quaternion identity{1, 0, 0, 0};

/// Unlike std::clamp these are defined for min > max: the lower bound is tested first.
constexpr float Clamp(float value, float min, float max)
{
    return value < min ? min : value > max ? max : value;
}
constexpr int Clamp(int value, int min, int max)
{
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0.f, 1.f);
}
/// 1 for zero.
constexpr float Sign(float value)
{
    return value < 0 ? -1.f : 1.f;
}

bool Approximately(float a, float b);
/// Conversions to int saturate, and give 0 for NaN. Halves round to even.
int TruncateToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Every Lerp and Slerp clamps t to 0..1.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float LerpAngle(float a, float b, float t);
float SmoothStep(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into 0..length, also from below.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

inline float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}
Vector3 Cross(Vector3 a, Vector3 b);
inline float SqrMagnitude(Vector2 v)
{
    return Dot(v, v);
}
inline float SqrMagnitude(Vector3 v)
{
    return Dot(v, v);
}
inline float Magnitude(Vector2 v)
{
    return __builtin_sqrtf(Dot(v, v));
}
inline float Magnitude(Vector3 v)
{
    return __builtin_sqrtf(Dot(v, v));
}
inline float Distance(Vector2 a, Vector2 b)
{
    return Magnitude(a - b);
}
inline float Distance(Vector3 a, Vector3 b)
{
    return Magnitude(a - b);
}

/// Within 1e-5 of each other; operator== is exact.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);
/// A vector shorter than 1e-5 gives zero.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector2 ClampMagnitude(Vector2 v, float maxLength);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
/// Turns the direction about the origin and blends the length linearly.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
float Angle(Vector2 a, Vector2 b);
float Angle(Vector3 a, Vector3 b);
/// Positive anticlockwise.
float SignedAngle(Vector2 from, Vector2 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector2 Rotated(Vector2 v, float anticlockwiseDegrees);
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);

/// Applied about z, then x, then y. A positive x looks down; a y of 90 turns forward into right.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
/// Each in 0..360, y over the full circle.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// No rotation for a zero direction.
Quaternion LookRotation(Vector3 direction, Vector3 upwards = up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);
float Angle(Quaternion a, Quaternion b);
/// Both take the shorter arc.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

/// Scales, then rotates, then moves.
Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale);

} // namespace Math

} // namespace Engine
