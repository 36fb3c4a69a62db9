#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableBehaviour.h"

namespace Engine
{
class Texture;
}

namespace Ovix
{

/// A camera-fade clip's texture; the track's mixer reads it.
class CameraFadePlayableBehaviour : public Engine::PlayableBehaviour
{
public:
    Ref<Engine::Texture> overlayTexture;

    bool IsValid() const { return static_cast<bool>(overlayTexture); }
};

} // namespace Ovix
