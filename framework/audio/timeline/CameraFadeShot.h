#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/timeline/PlayableAsset.h"

namespace Engine
{
class Texture;
}

namespace Ovix
{

/// A clip of a camera-fade track: the texture to lay over the view.
class CameraFadeShot : public Engine::PlayableAsset
{
public:
    Ref<Engine::Texture> overlayTexture;

    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::Director& owner) override;

    static void Describe(TypeBuilder<CameraFadeShot>& type);
};

} // namespace Ovix
