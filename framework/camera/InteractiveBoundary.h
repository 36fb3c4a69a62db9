#pragma once

#include "engine/physics/CollisionListener.h"
#include "engine/physics2d/TriggerListener2D.h"
#include "framework/core/Vocabulary.h"

#include <vector>

namespace Ovix
{

/// A trigger area that the active player must stand in for the hotspots and draggables that name it to count. A script
/// may force it to count the player as present wherever the player is.
class InteractiveBoundary : public Component, public Engine::TriggerListener2D, public Engine::CollisionListener
{
public:
    bool forcePresence = false;
    /// The player objects inside the area now.
    std::vector<Ref<GameObject>> playersPresent;

    bool PlayerIsPresent() const;
    void SetForcePresence(bool value) { forcePresence = value; }

    void OnTriggerEnter2D(Ref<Engine::Collider2D> other) override;
    void OnTriggerExit2D(Ref<Engine::Collider2D> other) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Describe(TypeBuilder<InteractiveBoundary>& type);

private:
    void OnEnter(const Ref<GameObject>& other);
    void OnExit(const Ref<GameObject>& other);
};

} // namespace Ovix
