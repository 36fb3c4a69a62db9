#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Sound;

/// "Change volume": moves a sound object's relative volume to a new value, at once or over a time.
class ActionVolume : public Action
{
public:
    int constantID = 0;
    int parameterID = -1;
    Ref<Sound> soundObject;
    float newRelativeVolume = 1;
    int newRelativeVolumeParameterID = -1;
    /// Seconds.
    float changeTime = 0;
    int changeTimeParameterID = -1;
    Ref<Sound> runtimeSound;

    ActionVolume();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionVolume> CreateNew(Ref<Sound> sound, float newRelativeVolume, float transitionTime = 0,
                                                   bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionVolume>& type);
};

} // namespace Ovix
