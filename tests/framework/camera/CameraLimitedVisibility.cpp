/*
 * Checks the components that hide, place or switch objects according to the camera or on request.
 * Most tests put one of them on a red square through StartWithProp, attach camera A or B, run a
 * frame so the component can react, and read the renderer's enabled flag. The others look at a
 * video's opacity, at an object kept at a set distance from a camera, and at lights and particles
 * driven by switches.
 */
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "framework/camera/AlignToCamera.h"
#include "framework/camera/Invisible.h"
#include "framework/camera/LightSwitch.h"
#include "framework/camera/LimitVisibility.h"
#include "framework/camera/ParticleSwitch.h"
#include "tests/framework/camera/CameraGame.h"

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

/// Cameras "A" and "B", with A attached, and a red square "Prop" carrying the fields under test.
class CameraLimitedVisibility : public CameraGame
{
public:
    // Starts a game with the given components behind the prop's own renderer. `components` must
    // hold at least one entry and no leading comma, because a comma is already written before it;
    // `children` may be empty. Both cameras stand at the same place, so changing between them
    // alters nothing but which one is attached. The references are looked up again on each start,
    // as one test starts several games.
    void StartWithProp(std::string_view components, std::string_view children = "")
    {
        StartOn(
            GameCamera("A", 0) + ", " + GameCamera("B", 0) +
            fmt::format(R"(, {{"name": "Prop", "components": [{{"type": "SpriteRenderer", "sprite": "art/red.svg"}})"
                        R"(, {}], "children": [{}]}})",
                        components, children));
        a = Camera("A");
        b = Camera("B");
        sprite = Find<Engine::SpriteRenderer>("Prop");
    }

    // Reads the renderer's own flag, not the screen, so it doesn't depend on where the cameras
    // look.
    bool Shown() { return sprite->Enabled(); }

    Ref<_Camera> a, b;
    Ref<Engine::SpriteRenderer> sprite;
};

} // namespace

TEST_F(CameraLimitedVisibility, AnObjectShowsOnlyWhileAListedCameraIsAttachedOrBeingLeft)
{
    StartWithProp(R"({"type": "LimitVisibility", "limitToCamera": "A"})");
    mainCamera->SetGameCamera(a);
    RunFrame();
    EXPECT_TRUE(Shown());
    // The scene sets only the single field, and the list is filled from it when the game runs.
    EXPECT_EQ(Find<LimitVisibility>("Prop")->limitToCameras.size(), 1u) << "the older single camera joins the list";

    // Half way through the one-second transition camera B is attached but A is still being left,
    // and that counts as A being in use. After 1.5 seconds in all, only B remains.
    mainCamera->SetGameCamera(b, 1);
    RunFor(0.5f);
    EXPECT_TRUE(Shown()) << "during the transition away from A";
    RunFor(1);
    EXPECT_FALSE(Shown()) << "once it ends";
    mainCamera->SetGameCamera(a);
    RunFrame();
    EXPECT_TRUE(Shown());
}

TEST_F(CameraLimitedVisibility, NegatedTheObjectHidesWhileAListedCameraIsInUseFromTheFirstFrame)
{
    StartWithProp(R"({"type": "LimitVisibility", "limitToCameras": ["A"], "negateEffect": true})");
    mainCamera->SetGameCamera(a);
    RunFrame();
    EXPECT_FALSE(Shown());
    mainCamera->SetGameCamera(b);
    RunFrame();
    EXPECT_TRUE(Shown());
}

TEST_F(CameraLimitedVisibility, AnEmptyListNeverChangesVisibility)
{
    // Locked off but with no camera listed: the empty list wins and the prop stays shown.
    StartWithProp(R"({"type": "LimitVisibility", "isLockedOff": true})");
    RunFrames(2);
    EXPECT_TRUE(Shown());
}

TEST_F(CameraLimitedVisibility, AnObjectStartedLockedOffIsHiddenOnceAndThenLeftAlone)
{
    StartWithProp(
        R"({"type": "LimitVisibility", "limitToCameras": ["A"], "isLockedOff": true, "affectChildren": true})",
        R"({"name": "Shade", "components": [{"type": "SpriteRenderer", "sprite": "art/blue.svg"}]})");
    RunFrame();
    EXPECT_FALSE(Shown()) << "though it never was visible before";
    EXPECT_FALSE(Find<Engine::SpriteRenderer>("Prop/Shade")->Enabled()) << "its children too";
    // Locked off, the component hides its object once and then stops acting. If it applied its
    // state each frame, this change would be undone within the two frames that follow.
    sprite->SetEnabled(true);
    RunFrames(2);
    EXPECT_TRUE(Shown()) << "a script that shows it again is not overruled";
}

TEST_F(CameraLimitedVisibility, InvisibleHidesTheRenderersItIsToldTo)
{
    struct Case
    {
        const char* fields;
        bool ownShown;
        bool activeChildShown;
        // Whether the renderer of the inactive child is still enabled. That flag is separate from
        // the object being active, so it stays true unless the component clears it.
        bool inactiveChildShown;
    } cases[] = {
        {R"("childrenToAffect": "None", "affectOwnGameObject": false)", true, true, true},
        {R"("childrenToAffect": "None")", false, true, true},
        {R"("childrenToAffect": "OnlyActive", "affectOwnGameObject": false)", true, false, true},
        {R"("childrenToAffect": "All")", false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fields);
        StartWithProp(fmt::format(R"({{"type": "Invisible", {}}})", c.fields),
                      R"({"name": "On", "components": [{"type": "SpriteRenderer", "sprite": "art/blue.svg"}]},)"
                      R"({"name": "Off", "active": false,)"
                      R"( "components": [{"type": "SpriteRenderer", "sprite": "art/blue.svg"}]})");
        RunFrame();
        EXPECT_EQ(Shown(), c.ownShown);
        EXPECT_EQ(Find<Engine::SpriteRenderer>("Prop/On")->Enabled(), c.activeChildShown);
        EXPECT_EQ(Find<Engine::SpriteRenderer>("Prop/Off")->Enabled(), c.inactiveChildShown);
        Stop();
    }
}

TEST_F(CameraLimitedVisibility, AlignToCameraHoldsItsDistanceAndApparentSize)
{
    // Camera A stands at (0, 0, -10); the prop starts 10 units in front of it.
    StartWithProp(R"({"type": "AlignToCamera", "cameraToAlignTo": "A", "lockScale": true})");
    const Ref<AlignToCamera> align = Find<AlignToCamera>("Prop");
    const Ref<Engine::Transform> prop = align->GetTransform();
    EXPECT_FLOAT_EQ(align->distanceToCamera, 10) << "a distance of 0 at wake is taken from where it stands";

    // The factor is scale over distance, 2 / 10 = 0.2. Aligning writes a z scale of 0, which makes
    // the object flat.
    prop->SetLocalScale({2, 2, 1});
    align->Align();
    EXPECT_THAT(align->scaleFactor, IsNear(Engine::Vector2{0.2f, 0.2f}));
    EXPECT_THAT(prop->LocalScale(), IsNear(Vector3{2, 2, 0}));

    // The position becomes -10 + 20 = 10 in z, and the scale 0.2 * 20 = 4. Twice as far and twice
    // as large, the prop looks the same size to a perspective camera.
    align->distanceToCamera = 20;
    align->Align();
    EXPECT_THAT(prop->Position(), IsNear(Vector3{0, 0, 10}));
    EXPECT_THAT(prop->LocalScale(), IsNear(Vector3{4, 4, 0}));

    RunFrame();
    // In x and y the offset of 1 is divided by the scale of 4, giving 0.25. In z the scale is 0,
    // so a plain division would be 0 / 0; the result has to be 0 instead.
    EXPECT_THAT(prop->InverseTransformPoint({1, 1, 10}), IsNear(Vector3{0.25f, 0.25f, 0}))
        << "a flat object's inverse transform stays finite";
}

TEST_F(CameraLimitedVisibility, AVideoOnAHiddenObjectTurnsTransparent)
{
    StartWithProp(
        R"({"type": "VideoPlayer", "playOnAwake": false}, {"type": "LimitVisibility", "limitToCameras": ["A"]})");
    const Ref<Engine::VideoPlayer> video = Find<Engine::VideoPlayer>("Prop");
    // Camera B isn't listed, so the prop hides and its video must go to alpha 0; returning to A
    // brings it back to 1.
    mainCamera->SetGameCamera(b);
    RunFrame();
    EXPECT_EQ(video->targetCameraAlpha, 0);
    mainCamera->SetGameCamera(a);
    RunFrame();
    EXPECT_EQ(video->targetCameraAlpha, 1);
}

TEST_F(CameraLimitedVisibility, SwitchesTurnTheirLightOrParticlesOnAndOffAndSayWhenTheyHaveNone)
{
    // The particle system doesn't play on awake, so if it is running after the start, its switch
    // began it. The lamp's switch asks for nothing at the start and so leaves the light off.
    StartOn(R"({"name": "Lamp", "components": [{"type": "Light2D"}, {"type": "LightSwitch"}]},
               {"name": "Sparks", "components": [{"type": "ParticleSystem", "maxParticles": 7, "playOnAwake": false},
                   {"type": "ParticleSwitch", "enableOnStart": true}]},
               {"name": "Empty", "components": [{"type": "ParticleSwitch"}]})");
    // Taking the warnings also empties the list, so the check at the end sees only what the later
    // calls add.
    EXPECT_THAT(TakeWarnings(),
                testing::Contains(testing::HasSubstr("No Particle System attached to Particle Switch!")));
    const Ref<Engine::Light2D> light = Find<Engine::Light2D>("Lamp");
    const Ref<LightSwitch> lightSwitch = Find<LightSwitch>("Lamp");
    EXPECT_FALSE(light->IsActiveAndEnabled()) << "off from the start";
    lightSwitch->TurnOn();
    EXPECT_TRUE(light->IsActiveAndEnabled());
    lightSwitch->TurnOff();
    EXPECT_FALSE(light->IsActiveAndEnabled());

    const Ref<Engine::ParticleSystem> sparks = Find<Engine::ParticleSystem>("Sparks");
    const Ref<ParticleSwitch> sparkSwitch = Find<ParticleSwitch>("Sparks");
    EXPECT_TRUE(sparks->IsPlaying()) << "on from the start";
    sparkSwitch->Pause();
    EXPECT_TRUE(sparks->IsPaused());
    sparkSwitch->TurnOff();
    EXPECT_TRUE(sparks->IsStopped());
    // Removes the particles already out, so that any alive after Interact must come from its
    // burst.
    sparks->Clear();
    sparkSwitch->Interact();
    EXPECT_TRUE(sparks->IsAlive()) << "a burst of the largest number at once";

    const Ref<ParticleSwitch> empty = Find<ParticleSwitch>("Empty");
    empty->TurnOn();
    empty->Interact();
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "said once only";
}
