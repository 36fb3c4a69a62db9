#pragma once

namespace Ovix
{

/// The kind of a sound, which picks its option volume and its ducking.
enum class SoundType
{
    SFX = 0,
    Music = 1,
    Other = 2,
    Speech = 3,
};

} // namespace Ovix
