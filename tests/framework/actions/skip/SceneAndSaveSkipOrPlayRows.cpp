#include "tests/framework/actions/skip/SkipOrPlay.h"

#include "framework/actionlists/Cutscene.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/Options.h"
#include "framework/save/SaveSystem.h"

#include <fmt/format.h>

namespace
{

/// A count that rises as the cutscene goes on.
constexpr std::string_view count = R"([{"id": 0, "label": "Count", "type": "Integer", "val": 0}])";
constexpr std::string_view addOne =
    R"({"type": "ActionVarSet", "variableID": 0, "setVarMethod": "IncreaseByValue", "intValue": 1})";

std::string Cutscene(std::string_view actions)
{
    return SkipOrPlay::Cutscene("[" + std::string(actions) + "," + std::string(addOne) + "]");
}

const SkipOrPlayCase sceneAndSaveCases[] = {
    {"ASaveOnTheWayIsMadeOnce", std::string(count), Cutscene(R"({"type": "ActionPause", "timeToPause": 0.3},
                 {"type": "ActionSaveHandle", "saveHandling": "OverwriteExistingSave", "selectSaveType": "SetSaveID",
                  "saveIndex": 2},
                 {"type": "ActionPause", "timeToPause": 0.3})"),
     [](GameTest& game) {
         Ovix::VaraZirizev::GetSaveSystem()->GatherSaveFiles();
         return fmt::format("saves {} with 2 {}; {}", Ovix::VaraZirizev::GetSaveSystem()->GetNumSaves(true),
                            Ovix::SaveSystem::DoesSaveExist(2), SkipOrPlay::GlobalValues(game));
     }},
    {"ChecksOfTheSceneAndItsSavesBranchAlike", std::string(count),
     Cutscene(R"({"type": "ActionSceneCheck", "sceneNumber": 0},
                 {"type": "ActionPause", "timeToPause": 0.4},
                 {"type": "ActionSaveCheck", "saveCheck": "NumberOfSaveGames", "intValue": 0},
                 {"type": "ActionSaveCheck", "saveCheck": "IsSavingPossible"})")},
    {"OptionsSetOnTheWayStaySet", std::string(count),
     Cutscene(R"({"type": "ActionOptionSet", "method": "MusicVolume", "volume": 0.3},
                 {"type": "ActionPause", "timeToPause": 0.4},
                 {"type": "ActionOptionSet", "method": "Subtitles", "index": 1})"),
     [](GameTest& game) {
         return fmt::format("music {:.2f} subtitles {}; {}", Ovix::Options::GetMusicVolume(),
                            Ovix::Options::AreSubtitlesOn(), SkipOrPlay::GlobalValues(game));
     }},
    {"AChangedStartCutsceneStaysChanged", std::string(count),
     SkipOrPlay::Cutscene("[]", "Intro") + "," + Cutscene(R"({"type": "ActionPause", "timeToPause": 0.3},
                     {"type": "ActionNavMesh", "sceneSetting": "OnStartCutscene", "cutscene": "Intro"})"),
     [](GameTest& game) {
         const Engine::Ref<Ovix::SceneSettings> settings = Ovix::VaraZirizev::GetSceneSettings();
         const bool changed =
             settings && settings->cutsceneOnStart && settings->cutsceneOnStart->GetGameObject()->Name() == "Intro";
         return fmt::format("start list changed {}; {}", changed, SkipOrPlay::GlobalValues(game));
     }},
};

INSTANTIATE_TEST_SUITE_P(ScenesAndSaves, SkipOrPlay, testing::ValuesIn(sceneAndSaveCases), SkipOrPlay::Name);

} // namespace
