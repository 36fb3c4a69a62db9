#include "tests/framework/actions/skip/SkipOrPlay.h"

#include "framework/camera/MainCamera.h"
#include "framework/camera/_Camera.h"
#include "framework/core/VaraZirizev.h"

#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace
{

/// A count that rises as the cutscene goes on.
constexpr std::string_view count = R"([{"id": 0, "label": "Count", "type": "Integer", "val": 0}])";
constexpr std::string_view addOne =
    R"({"type": "ActionVarSet", "variableID": 0, "setVarMethod": "IncreaseByValue", "intValue": 1})";
constexpr std::string_view views =
    R"({"name": "Near", "components": [{"type": "Camera"}, {"type": "GameCamera2D"}]},
       {"name": "Far", "position": [10, 0, 0], "components": [{"type": "Camera"}, {"type": "GameCamera2D"}]},)";

std::string Cutscene(std::string_view actions)
{
    return std::string(views) + SkipOrPlay::Cutscene("[" + std::string(actions) + "," + std::string(addOne) + "]");
}

/// The view that the main camera shows, how covered it is, and whether it moves, shakes or is split.
std::string View(GameTest& game)
{
    const Engine::Ref<Ovix::MainCamera> mainCamera = Ovix::VaraZirizev::GetMainCamera();
    const Engine::Ref<Ovix::_Camera> attached = mainCamera->attachedCamera();
    return fmt::format("on {} at x {:.2f}, fade {:.2f}, moving {}, shaking {}, split {} {:.2f}/{:.2f}; {}",
                       attached ? attached->GetGameObject()->Name() : "none",
                       mainCamera->GetGameObject()->GetTransform()->Position().x, mainCamera->GetFadeAlpha(),
                       mainCamera->IsInTransition(), mainCamera->IsShaking(), mainCamera->isSplitScreen,
                       mainCamera->splitAmountMain, mainCamera->splitAmountOther, SkipOrPlay::GlobalValues(game));
}

/// A skip leaves a shake to wear off by itself, so a shaken view is compared by what it shows once still.
std::string StillView(GameTest& game)
{
    const Engine::Ref<Ovix::MainCamera> mainCamera = Ovix::VaraZirizev::GetMainCamera();
    const Engine::Ref<Ovix::_Camera> attached = mainCamera->attachedCamera();
    return fmt::format("on {}, fade {:.2f}; {}", attached ? attached->GetGameObject()->Name() : "none",
                       mainCamera->GetFadeAlpha(), SkipOrPlay::GlobalValues(game));
}

const SkipOrPlayCase cameraCases[] = {
    {"ASwitchThenAFadeOutEndInTheFadedNewView", std::string(count),
     Cutscene(R"({"type": "ActionCamera", "linkedCamera": "Far", "transitionTime": 2, "willWait": true},
                 {"type": "ActionFade", "fadeType": "fadeOut", "fadeSpeed": 1, "willWait": true})"),
     View},
    {"ACrossfadeEndsOnTheNewView", std::string(count),
     Cutscene(R"({"type": "ActionCameraCrossfade", "linkedCamera": "Far", "transitionTime": 1, "willWait": true})"),
     View},
    {"AShakeThatIsWaitedForIsOverEitherWay", std::string(count),
     Cutscene(R"({"type": "ActionCameraShake", "shakeIntensity": 20, "duration": 0.5, "willWait": true})"), StillView},
    {"ASplitMadeOnTheWayStaysMade", std::string(count), Cutscene(R"({"type": "ActionPause", "timeToPause": 0.3},
                 {"type": "ActionCameraSplit", "cam1": "Near", "cam2": "Far", "splitAmount1": 0.7,
                  "splitAmount2": 0.5},
                 {"type": "ActionPause", "timeToPause": 0.3})"),
     View},
};

INSTANTIATE_TEST_SUITE_P(Cameras, SkipOrPlay, testing::ValuesIn(cameraCases), SkipOrPlay::Name);

} // namespace
