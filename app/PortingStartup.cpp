#include "engine/scene/Phase.h"
#include "porting/core/KSEngine.h"
#include "porting/ui/zoom/ZoomZoneManager.h"

// The porting layer starts before the first scene loads and finishes its start-up once that scene is there.
namespace
{

const Engine::PhaseHook beforeFirstScene(Engine::Phase::BeforeFirstScene, &Kestrum::KSEngine::OnRuntimeMethodLoad);
const Engine::PhaseHook afterFirstScene(Engine::Phase::AfterFirstScene,
                                        &Kestrum::KSEngine::OnRuntimeMethodLoadAfterScene);
const Engine::PhaseHook zoomBeforeFirstScene(Engine::Phase::BeforeFirstScene,
                                             &Kestrum::ZoomZoneManager::OnRuntimeMethodLoad);
const Engine::PhaseHook zoomAfterFirstScene(Engine::Phase::AfterFirstScene,
                                            &Kestrum::ZoomZoneManager::OnRuntimeMethodLoadAfterScene);

} // namespace
