#pragma once

#include "framework/core/Vocabulary.h"

#include <vector>

namespace Engine
{
class AudioClip;
}

namespace Ovix
{

/// One track of a music or ambience table.
struct MusicStorage
{
    /// Unique within its table.
    int ID = 0;
    Ref<Engine::AudioClip> audioClip;
    /// The channel's volume while this track plays, relative to its own.
    float relativeVolume = 1;

    MusicStorage() = default;
    /// Under the first free ID counted from 0 over `idArray` in its order.
    explicit MusicStorage(const std::vector<int>& idArray);

    static void Describe(TypeBuilder<MusicStorage>& type);
};

} // namespace Ovix
