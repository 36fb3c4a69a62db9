/*
 * Gives eye actions a common run cycle: find the target object, find an eye controller on it or
 * below it, then let the subclass act through Apply. Subclasses that need a wait can override Run
 * and call FindEyes themselves.
 */
#include "porting/actions/LipSyncEyesAction.h"

#include "engine/lipsync/EyesController.h"
#include "engine/scene/GameObject.h"
#include "framework/characters/Player.h"
#include "framework/core/VaraZirizev.h"

namespace Kestrum
{

void LipSyncEyesAction::Describe(TypeBuilder<LipSyncEyesAction>& type)
{
    type.Base<Ovix::Action>()
        .Field("eyes", &LipSyncEyesAction::eyes)
        .Field("eyesGO", &LipSyncEyesAction::eyesGO)
        .Field("isPlayer", &LipSyncEyesAction::isPlayer);
}

Ref<GameObject> LipSyncEyesAction::FindTarget(bool isPlayer, const Ref<GameObject>& object)
{
    if (!isPlayer)
        return object;
    const Ref<Ovix::Player> player = Ovix::VaraZirizev::GetPlayer();
    // Without an active player the result is empty, which FindEyes then reports as no eyes.
    return player ? player->GetGameObject() : Ref<GameObject>();
}

bool LipSyncEyesAction::FindEyes()
{
    const Ref<GameObject> target = FindTarget(isPlayer, eyesGO);
    // Assigned on both outcomes, so a failed search clears a controller left from an earlier run.
    eyes = target ? target->GetComponentInChildren<Engine::EyesController>(true) : Ref<Engine::EyesController>();
    return bool(eyes);
}

float LipSyncEyesAction::Run()
{
    if (isRunning)
    {
        isRunning = false;
        return 0;
    }
    isRunning = true;
    if (FindEyes())
        Apply(*eyes);
    return 0;
}

} // namespace Kestrum
