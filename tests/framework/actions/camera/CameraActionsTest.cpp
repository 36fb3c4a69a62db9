#include "tests/support/GameTest.h"

#include "framework/actionlists/Cutscene.h"
#include "framework/actions/camera/ActionCameraShake.h"
#include "framework/camera/GameCamera2D.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/VaraZirizev.h"

using namespace Ovix;
using Engine::Ref;

namespace
{

class CameraActions : public GameTest
{
public:
    void SetUp() override { PatchManager("SettingsManager", R"({"movementMethod": "None"})"); }

    void StartScene(std::string_view objects = R"({"name": "Flat", "components": [{"type": "GameCamera2D"}]})")
    {
        WriteGameScene("Main", std::string(objects));
        Start();
        TakeWarnings(); // the game has no player
    }

    Ref<Cutscene> ListOf(std::shared_ptr<Action> action)
    {
        const Ref<Cutscene> list = Add<Cutscene>("Script");
        list->actions = {std::move(action)};
        return list;
    }
};

TEST_F(CameraActions, AShakeIsScaledToTheKindOfViewAndTheListWaitsItsDuration)
{
    StartScene();
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();

    // Not yet attached to the flat view: the strength is taken as for a 3D one.
    mainCamera->SetGameCamera({});
    const Ref<Cutscene> list = ListOf(ActionCameraShake::CreateNew(67, 0.5f, true));
    list->Interact();
    EXPECT_FLOAT_EQ(mainCamera->shakeStartIntensity, 1);
    EXPECT_TRUE(list->AreActionsRunning()) << "the list waits for the shake";
    EXPECT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }));

    mainCamera->SetGameCamera(Find<GameCamera2D>("Flat").As<_Camera>());
    const Ref<Cutscene> flat = ListOf(ActionCameraShake::CreateNew(33, 0.5f, false));
    flat->Interact();
    EXPECT_FLOAT_EQ(mainCamera->shakeStartIntensity, 1);
    EXPECT_TRUE(mainCamera->IsShaking());
    EXPECT_FALSE(flat->AreActionsRunning()) << "without waiting the list goes straight on";
}

} // namespace
