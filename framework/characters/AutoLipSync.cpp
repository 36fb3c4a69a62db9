/*
 * Moves a jaw bone with the voice that the object's audio source plays. Awake finds the
 * components, sizes the sample buffer and keeps the jaw's rest rotation. Each LateUpdate averages
 * the samples' absolute values into a loudness, eases output toward it and adds output to one
 * component of the bone's rotation.
 */
#include "framework/characters/AutoLipSync.h"

#include "engine/audio/AudioSource.h"
#include "framework/characters/Char.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"

#include <algorithm>
#include <cmath>

namespace Ovix
{

namespace
{

/// The loudness that opens the jaw fully, as a share of full scale.
constexpr float fullOpening = 0.3f;

float& RotationPart(Quaternion& rotation, Coord coord)
{
    // By name: glm keeps x, y, z, w in memory, not in the order of Coord.
    switch (coord)
    {
    case Coord::X: return rotation.x;
    case Coord::Y: return rotation.y;
    case Coord::Z: return rotation.z;
    case Coord::W: break;
    }
    return rotation.w;
}

} // namespace

void AutoLipSync::Awake()
{
    audioSource = GetComponent<Engine::AudioSource>();
    character = GetComponent<Char>();
    // A width of 0 or less gives an empty buffer, which LateUpdate treats like silence.
    array.assign(static_cast<std::size_t>(std::max(width, 0)), 0.f);
    if (jawBone)
        originalRotation = jawBone->LocalRotation();
}

void AutoLipSync::LateUpdate()
{
    if (audioSource && audioSource->IsPlaying() && !array.empty())
    {
        audioSource->GetOutputData(array);
        float sum = 0;
        for (const float sample : array)
            sum += std::abs(sample);
        float loudness = sum / static_cast<float>(array.size());
        const Ref<Options> options = VaraZirizev::GetOptions();
        const float speechVolume = options && options->optionsData ? options->optionsData->speechVolume : 1.f;
        // Takes the player's volume setting out again, so a quiet setting does not shrink the
        // mouth: 0.1 heard at volume 0.5 counts as 0.2. Zero is skipped, as it cannot be divided
        // by.
        if (speechVolume > 0)
            loudness /= speechVolume;
        if (std::abs(loudness - volume) > bin)
            volume = loudness;
        // A loudness of 0.25 becomes 0.15; from 0.5 up the clamp holds it at 0.3.
        volume = Math::Clamp01(2 * volume) * fullOpening;
        output = Math::Lerp(output, volume, Time::DeltaTime() * std::abs(rotationFactor));
    }
    else
        output = 0;

    // A silent character with a closed jaw leaves the bone to its animation.
    if (!(character && character->isTalking) && Math::Approximately(output, 0))
        return;
    if (!jawBone)
        return;
    jawRotation = isAdditive ? jawBone->LocalRotation() : originalRotation;
    // Not normalised afterwards: the jaw is meant to open by this part alone.
    RotationPart(jawRotation, coordinateToAffect) += rotationFactor < 0 ? output : -output;
    jawBone->SetLocalRotation(jawRotation);
}

void AutoLipSync::Describe(TypeBuilder<AutoLipSync>& type)
{
    type.Field("jawBone", &AutoLipSync::jawBone)
        .Field("coordinateToAffect", &AutoLipSync::coordinateToAffect)
        .Field("rotationFactor", &AutoLipSync::rotationFactor)
        .Field("isAdditive", &AutoLipSync::isAdditive)
        .Field("bin", &AutoLipSync::bin)
        .Field("width", &AutoLipSync::width);
}
ENGINE_REGISTER(AutoLipSync);

} // namespace Ovix
