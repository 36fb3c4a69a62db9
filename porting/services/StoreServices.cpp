/*
 * Owns the one sign-in backend and passes static calls on to it. Awake creates and initialises the
 * backend, then listens for scene changes; the first change to a scene other than the splash ends
 * the listening and starts a silent sign-in. Before Awake the queries answer false or an empty
 * name and the actions do nothing, so callers need no check of their own.
 */
#include "porting/services/StoreServices.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "porting/services/StoreServices_GooglePlayGames.h"

namespace Kestrum
{

// Shared by all the static methods, so that callers need no reference to the component.
struct StoreServices::State
{
    /// Chosen once, kept for the run.
    std::unique_ptr<IStoreServices> services;
    // Ended by the first scene change past the splash, or by OnDisable if that comes earlier.
    Subscription sceneChanged;
};
RunLocal<StoreServices::State> StoreServices::state;

bool StoreServices::Initialized()
{
    return state->services != nullptr;
}

std::string StoreServices::BackendName()
{
    return Initialized() ? state->services->Name() : std::string();
}

bool StoreServices::Authenticating()
{
    return Initialized() && state->services->Authenticating();
}

bool StoreServices::Authenticated()
{
    return Initialized() && state->services->Authenticated();
}

void StoreServices::SignIn(bool interactively)
{
    if (Initialized())
        state->services->SignIn(interactively);
}

void StoreServices::SignOut()
{
    if (Initialized())
        state->services->SignOut();
}

void StoreServices::ShowAchievementsUI()
{
    if (Initialized())
        state->services->ShowAchievementsUI();
}

IStoreServices* StoreServices::Backend()
{
    return state->services.get();
}

void StoreServices::Awake()
{
    // A second component that wakes keeps the existing backend and leaves its own
    // _activeStoreServices unset.
    if (Initialized())
        return;
    // The simulated backend is never chosen: it would claim a sign-in that did not happen.
    state->services = std::make_unique<StoreServices_GooglePlayGames>();
    _activeStoreServices = state->services->Name();
    state->services->Initialize();
    state->sceneChanged = Engine::Scenes::OnActiveSceneChanged.Subscribe([](const Ref<Engine::Scene>& scene) {
        if (scene)
            OnActiveSceneChanged(scene->BuildIndex());
    });
}

void StoreServices::OnActiveSceneChanged(int buildIndex)
{
    // One silent attempt, once the game has left its first scene, the splash.
    if (buildIndex == 0)
        return;
    // Ended before the attempt, so that it stays the only one: the change from scene 0 to 1 signs
    // in, and a later one from 1 to 2 no longer arrives here.
    state->sceneChanged.End();
    SignIn(false);
}

void StoreServices::OnDisable()
{
    state->sceneChanged.End();
    // The backend is shut down but not released, so Initialized() stays true afterwards. The
    // backend's own flag then makes it refuse further calls.
    if (Initialized())
        state->services->Shutdown();
}

void StoreServices::Describe(TypeBuilder<StoreServices>& type)
{
    type.Field("_activeStoreServices", &StoreServices::_activeStoreServices);
}
ENGINE_REGISTER(StoreServices);

} // namespace Kestrum
