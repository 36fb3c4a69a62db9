#pragma once

#include "engine/scene/Component.h"

namespace Engine
{

/// The ears of the scene: sound is heard from the pose of the listener that was enabled last.
class AudioListener : public Component
{
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioListener>& type);
};

} // namespace Engine
