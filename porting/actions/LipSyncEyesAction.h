#pragma once

#include "framework/actionlists/Action.h"
#include "porting/core/Vocabulary.h"

namespace Engine
{
class EyesController;
}

namespace Kestrum
{

/// What the eye actions share: the eye controller of the player's object or of a set one, found as they run.
class LipSyncEyesAction : public Ovix::Action
{
public:
    /// Found as the action runs.
    Ref<Engine::EyesController> eyes;
    Ref<GameObject> eyesGO;
    /// The active player's object rather than `eyesGO`.
    bool isPlayer = false;

    using Action::Action;

    /// A call while it runs ends it; otherwise Apply is called when there are eyes, and it finishes.
    float Run() override;

    /// The active player's object with `isPlayer`, else the object given.
    static Ref<GameObject> FindTarget(bool isPlayer, const Ref<GameObject>& object);

    static void Describe(TypeBuilder<LipSyncEyesAction>& type);

protected:
    /// Finds `eyes`; false when the target has none.
    bool FindEyes();
    virtual void Apply(Engine::EyesController& /*controller*/) {}
};

} // namespace Kestrum
