#include "framework/camera/InteractiveBoundary.h"

#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/characters/Player.h"
#include "framework/core/VaraZirizev.h"

#include <algorithm>

namespace Ovix
{

bool InteractiveBoundary::PlayerIsPresent() const
{
    if (forcePresence)
        return true;
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!player)
        return false;
    return std::find(playersPresent.begin(), playersPresent.end(), player->GetGameObject()) != playersPresent.end();
}

void InteractiveBoundary::OnEnter(const Ref<GameObject>& other)
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!player || !other || other != player->GetGameObject())
        return;
    if (std::find(playersPresent.begin(), playersPresent.end(), other) == playersPresent.end())
        playersPresent.push_back(other);
}

void InteractiveBoundary::OnExit(const Ref<GameObject>& other)
{
    // Any listed object that leaves goes, active or not: a player moved out while another was active must not still
    // count as present once it is active again. Objects that are gone go as well.
    std::erase_if(playersPresent, [&](const Ref<GameObject>& present) { return !present || present == other; });
}

void InteractiveBoundary::OnTriggerEnter2D(Ref<Engine::Collider2D> other)
{
    OnEnter(other ? other->GetGameObject() : Ref<GameObject>{});
}

void InteractiveBoundary::OnTriggerExit2D(Ref<Engine::Collider2D> other)
{
    OnExit(other ? other->GetGameObject() : Ref<GameObject>{});
}

void InteractiveBoundary::OnTriggerEnter(Engine::Collider& other)
{
    OnEnter(other.GetGameObject());
}

void InteractiveBoundary::OnTriggerExit(Engine::Collider& other)
{
    OnExit(other.GetGameObject());
}

void InteractiveBoundary::Describe(TypeBuilder<InteractiveBoundary>& type)
{
    type.Field("forcePresence", &InteractiveBoundary::forcePresence);
}
ENGINE_REGISTER(InteractiveBoundary);

} // namespace Ovix
