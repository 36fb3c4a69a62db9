#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableBehaviour.h"

namespace Ovix
{

/// A head-turn clip's target and offset for this play of the timeline; the track's mixer reads it.
class HeadTurnPlayableBehaviour : public Engine::PlayableBehaviour
{
public:
    Ref<Transform> headTurnTarget;
    Vector3 headTurnOffset{0, 0, 0};

    bool IsValid() const { return static_cast<bool>(headTurnTarget); }
};

} // namespace Ovix
