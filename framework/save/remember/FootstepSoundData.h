#pragma once

#include "framework/save/remember/RememberData.h"

#include <string>

namespace Ovix
{

/// The asset keys of a character's walk and run footstep clips.
struct FootstepSoundData : RememberData
{
    std::string walkSounds;
    std::string runSounds;

    static void Describe(TypeBuilder<FootstepSoundData>& type)
    {
        type.Base<RememberData>()
            .Field("walkSounds", &FootstepSoundData::walkSounds)
            .Field("runSounds", &FootstepSoundData::runSounds);
    }
};

} // namespace Ovix
