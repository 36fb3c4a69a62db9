/*
 * Chooses which border overlay, if either, lies over the active scene. Awake copies both overlays
 * and reads the scene lists from the settings; from then on the two framework events lead to
 * UpdateBorders, which works out the choice afresh from the active scene's name. No earlier choice
 * is remembered, so repeated calls for one scene give the same result.
 */
#include "porting/core/BordersSwitcher.h"

#include "engine/scene/Scenes.h"
#include "framework/core/EventManager.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"

namespace Kestrum
{

namespace
{

void Show(const Ref<GameObject>& overlay, bool shown)
{
    // An overlay without a template was never created, and is passed over.
    if (overlay)
        overlay->SetActive(shown);
}

} // namespace

Ref<GameObject> BordersSwitcher::LoadPrefab(Ref<GameObject> original)
{
    return KSEngine::LoadPrefab(original);
}

void BordersSwitcher::Awake()
{
    const SettingsInternals::Borders& borders = KSEngine::SettingsOrDefaults()->Borders();
    _movieBorders = LoadPrefab(borders.MovieBordersPrefab());
    _sceneBorders = LoadPrefab(borders.SceneBordersPrefab());
    for (std::string& scene : borders.ForbiddenScenes())
        _forbiddenScenes.insert(std::move(scene));
    for (std::string& scene : borders.MovieScenes())
        _movieScenes.insert(std::move(scene));
    framework += Ovix::EventManager::OnFinishLoading.Subscribe(this, &BordersSwitcher::OnFinishLoading);
    framework += Ovix::EventManager::OnAfterChangeScene.Subscribe(this, &BordersSwitcher::OnAfterChangeScene);
    // The events report only later changes, so the scene that is already active needs this first
    // pass.
    UpdateBorders();
}

void BordersSwitcher::OnDestroy()
{
    framework.Clear();
}

void BordersSwitcher::UpdateBorders()
{
    const Ref<Engine::Scene> active = Engine::Scenes::Active();
    // Before the first scene there is no name to go by: no overlay yet.
    const std::string_view scene = active ? std::string_view(active->Name()) : std::string_view();
    const bool forbidden = !active || _forbiddenScenes.contains(scene);
    // The forbidden list wins: a scene named in both lists gives forbidden = true and movie =
    // false, and both overlays are hidden.
    const bool movie = !forbidden && _movieScenes.contains(scene);
    Show(_movieBorders, movie);
    Show(_sceneBorders, !forbidden && !movie);
}

void BordersSwitcher::OnFinishLoading()
{
    UpdateBorders();
}

void BordersSwitcher::OnAfterChangeScene(Ovix::LoadingGame)
{
    UpdateBorders();
}

void BordersSwitcher::Describe(TypeBuilder<BordersSwitcher>&) {}
ENGINE_REGISTER(BordersSwitcher);

} // namespace Kestrum
