/*
 * Starts a new game through the action list named in the settings, or through a plain restart into
 * a fixed scene when there is none.
 */
#include "porting/core/utils/Game.h"

#include "engine/core/Log.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"

namespace Kestrum::Utils::Game
{

namespace
{

constexpr std::string_view fallbackScene = "Intro";

} // namespace

void StartNewGame()
{
    const Ref<KSSettings> settings = KSEngine::Settings();
    // Missing settings and an unset list are treated alike: both lead to the fallback below.
    if (const Ref<Ovix::ActionListAsset> list =
            settings ? settings->OvixActionLists().StartNewGame() : Ref<Ovix::ActionListAsset>{})
    {
        list->RunFromIndex(0);
        return;
    }
    Engine::Log::Warning("\"Start new game\" Ovix action list asset is not specified in the 'Startup' section of "
                         "KSSettings; Defaulting to just run scene \"Intro\"");
    const Ref<Ovix::SceneChanger> sceneChanger = Ovix::VaraZirizev::GetSceneChanger();
    // The scene name can be turned into an index only by the scene changer, so without one nothing
    // is restarted.
    if (!sceneChanger)
        return;
    Ovix::VaraZirizev::RestartGame(false, sceneChanger->NameToIndex(fallbackScene));
}

} // namespace Kestrum::Utils::Game
