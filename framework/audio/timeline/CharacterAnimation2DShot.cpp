/*
 * Builds a character clip's behaviour from the asset's four settings, which Describe registers by
 * name.
 */
#include "framework/audio/timeline/CharacterAnimation2DShot.h"

#include "framework/characters/CharacterAnimation2DBehaviour.h"

namespace Ovix
{

std::shared_ptr<Engine::PlayableBehaviour> CharacterAnimation2DShot::CreatePlayable(Engine::Director&)
{
    auto behaviour = std::make_shared<CharacterAnimation2DBehaviour>();
    // make_shared passes the behaviour nothing, so this call has to hand over the settings before
    // it is returned. The direction goes before forceDirection, the reverse of their order in
    // Describe.
    behaviour->Init(Ref<Object>(this), charDirection, forceDirection, moveSpeed, turnInstantly);
    return behaviour;
}

void CharacterAnimation2DShot::Describe(TypeBuilder<CharacterAnimation2DShot>& type)
{
    type.Base<Engine::PlayableAsset>()
        .Field("forceDirection", &CharacterAnimation2DShot::forceDirection)
        .Field("charDirection", &CharacterAnimation2DShot::charDirection)
        .Field("turnInstantly", &CharacterAnimation2DShot::turnInstantly)
        .Field("moveSpeed", &CharacterAnimation2DShot::moveSpeed);
}
ENGINE_REGISTER(CharacterAnimation2DShot);

} // namespace Ovix
