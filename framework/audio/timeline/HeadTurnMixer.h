#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableBehaviour.h"

namespace Ovix
{

class Char;

/// Blends a head-turn track's first two active clips into its character's timeline head-turn override each frame.
class HeadTurnMixer : public Engine::PlayableBehaviour
{
public:
    struct ClipInfo
    {
        Ref<Transform> headTurnTarget;
        Vector3 headTurnOffset{0, 0, 0};
        float weight = 0;
        double localTime = 0;
        double duration = 0;
    };

    /// Found on the first frame that has one, and kept.
    Ref<Char> _character;

    void ProcessFrame(const Engine::FrameData& frame) override;
    void OnGraphStop(const Engine::FrameData& frame) override;

private:
    bool warnedNoHeadTurning = false;
};

} // namespace Ovix
