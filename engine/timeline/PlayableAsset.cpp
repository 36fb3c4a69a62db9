/*
 * Supplies the base clip asset, which makes no behaviour, so a clip type that only carries data
 * need not override CreatePlayable.
 */
#include "engine/timeline/PlayableAsset.h"

#include "engine/timeline/PlayableBehaviour.h"

namespace Engine
{

std::shared_ptr<PlayableBehaviour> PlayableAsset::CreatePlayable(Director&)
{
    return nullptr;
}

void PlayableAsset::Describe(TypeBuilder<PlayableAsset>&) {}
ENGINE_REGISTER(PlayableAsset);

} // namespace Engine
