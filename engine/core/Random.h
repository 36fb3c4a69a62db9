#pragma once

#include "engine/core/Math.h"

#include <cstdint>

/// The game's one source of chance. A seed gives the same numbers on every platform.
namespace Engine::Random
{

void Seed(std::uint64_t seed);

/// In 0..1.
float Value();
float Range(float min, float max);
/// `max` is never drawn, unless it equals `min`.
int Range(int min, int max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();

} // namespace Engine::Random
