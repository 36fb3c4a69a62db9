/*
 * Checks the main camera's shake by comparing its transform before and after frames and by reading
 * the remaining intensity. A shake is given a strength, a duration, an effect and optionally a
 * curve; it weakens as frames pass, stands still during a pause and ends when its time is up.
 */
#include "framework/camera/CameraEnums.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Quaternion;
using Engine::Vector3;

namespace
{

class CameraShaking : public CameraGame
{
};

// One effect and whether it is expected to change the camera's position and its rotation.
struct EffectCase
{
    CameraShakeEffect effect;
    bool moves;
    bool turns;
};

} // namespace

TEST_F(CameraShaking, EachEffectShakesOnlyWhatItNames)
{
    // Turned, so that a needless trip through Euler angles would show in the rotation.
    for (const EffectCase& row :
         {EffectCase{CameraShakeEffect::Translate, true, false}, EffectCase{CameraShakeEffect::Rotate, false, true},
          EffectCase{CameraShakeEffect::TranslateAndRotate, true, true}})
    {
        SCOPED_TRACE(static_cast<int>(row.effect));
        StartOn(Square("Mark", "red", 0));
        const Engine::Ref<Engine::Transform> view = mainCamera->Transform();
        view->SetEulerAngles({30, 45, 10});
        const Vector3 position = view->Position();
        // Both are read after the turn and before the shake, so any difference after one frame is
        // the shake's doing.
        const Quaternion rotation = view->Rotation();

        mainCamera->Shake(1, 2, row.effect);
        RunFrame();
        EXPECT_EQ(view->Position() != position, row.moves);
        EXPECT_EQ(view->Rotation() != rotation, row.turns);
        Stop();
    }
}

TEST_F(CameraShaking, TheShakeFadesOverItsTimeAndHoldsWhilePaused)
{
    StartOn(Square("Mark", "red", 0));
    const Engine::Ref<Engine::Transform> view = mainCamera->Transform();

    mainCamera->Shake(1, 2, CameraShakeEffect::Translate);
    RunFor(1);
    // Half of the two seconds is gone, so half of the intensity of 1 is left. The next frame may
    // then shift the camera by at most 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(mainCamera->shakeIntensity, 0.5f, 0.02f);
    const Vector3 before = view->Position();
    RunFrame();
    EXPECT_LE(Engine::Math::Distance(view->Position(), before), 0.5f * 0.5f + 1e-4f)
        << "a frame's displacement is at most half the intensity";

    Pause(true);
    const float held = mainCamera->shakeIntensity;
    RunFor(1);
    EXPECT_FLOAT_EQ(mainCamera->shakeIntensity, held) << "a paused game neither shakes nor ages the shake";
    Pause(false);
    // With the second already run, this passes the full two seconds, the pause not counted.
    RunFor(1.1f);
    EXPECT_FALSE(mainCamera->IsShaking());

    // This curve is down to 0 by its middle, well before the check at 1.5 of 2 seconds. The
    // intensity is held at 0.001 there, so the shake still counts as running until its time ends.
    const Engine::AnimationCurve fallsEarly{{{0, 1, 0, 0}, {0.5f, 0, 0, 0}, {1, 0, 0, 0}}};
    mainCamera->Shake(1, 2, CameraShakeEffect::Rotate, &fallsEarly);
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(mainCamera->shakeIntensity, 0.001f) << "a running shake never fades to nothing early";
    RunFor(0.6f);
    EXPECT_FALSE(mainCamera->IsShaking());

    mainCamera->Shake(-1, 2, CameraShakeEffect::Translate);
    RunFrame();
    EXPECT_FALSE(mainCamera->IsShaking()) << "a negative intensity stops the shake";
}
