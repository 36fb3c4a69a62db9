#pragma once

#include "framework/actionlists/Action.h"

namespace Engine
{
class AudioClip;
}

namespace Ovix
{

/// "Play one-shot": plays a clip once at a point, at the effects volume, and may wait for its length.
class ActionSoundShot : public Action
{
public:
    int constantID = 0;
    int parameterID = -1;
    /// None plays it at the main camera.
    Ref<Transform> origin;
    Ref<Engine::AudioClip> audioClip;
    int audioClipParameterID = -1;
    Ref<Transform> runtimeOrigin;

    ActionSoundShot();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionSoundShot> CreateNew(Ref<Engine::AudioClip> clipToPlay, Ref<Transform> origin = {},
                                                      bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionSoundShot>& type);
};

} // namespace Ovix
