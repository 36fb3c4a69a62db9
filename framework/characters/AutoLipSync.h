#pragma once

#include "framework/core/Vocabulary.h"

#include <vector>

namespace Engine
{
class AudioSource;
}

namespace Ovix
{

class Char;

/// A part of a rotation, by name.
enum class Coord
{
    W = 0,
    X = 1,
    Y = 2,
    Z = 3,
};

/// Opens a speaking character's jaw by the loudness of the voice that its audio source plays.
class AutoLipSync final : public Component
{
public:
    Ref<Transform> jawBone;
    Coord coordinateToAffect = Coord::W;
    /// How fast the jaw follows the voice, and, when negative, that it opens the other way.
    float rotationFactor = 10;
    /// Turn from the jaw's animated rotation, rather than from the one it had at wake-up.
    bool isAdditive = true;
    /// The loudness followed, 0..0.3.
    float volume = 0;
    /// A smaller change of loudness than this is not followed.
    float bin = 0.04f;
    /// Samples read each frame.
    int width = 64;
    /// How far the jaw is open now.
    float output = 0;

    void Awake() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<AutoLipSync>& type);

private:
    std::vector<float> array;
    Quaternion jawRotation{1, 0, 0, 0};
    Quaternion originalRotation{1, 0, 0, 0};
    Ref<Engine::AudioSource> audioSource;
    Ref<Char> character;
};

} // namespace Ovix
