/*
 * Tests a splash sequence that shows image objects one after another and then loads the main menu.
 * Each image has a two-second scale tween with the ID "Show", which the fixture creates paused;
 * the splash plays it and moves on when it completes, or sooner when a tap skips an image that
 * allows it. Tests follow the current image index, the objects' active flags and the number of
 * scene loads. Start has to come before AddSplash, which adds objects and tweens to the running
 * game.
 */
#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/presentation/SplashScreen.h"

#include <gmock/gmock.h>

#include <map>

namespace Kestrum
{
namespace
{

class SplashScreenTest : public PortingTest
{
protected:
    SplashScreenTest()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        WriteGameScene("MainMenu");
    }

    /// The splash over its image objects, each with a "Show" tween that grows it over two seconds, waiting to be
    /// played.
    Ref<SplashScreen> AddSplash(std::string_view images, const std::vector<std::string>& names,
                                std::string_view inactive = {})
    {
        std::string children;
        for (const std::string& name : names)
            children += (children.empty() ? "" : ", ") + std::string(R"({"name": ")") + name + R"("})";
        const Ref<GameObject> root =
            AddJson(R"({"name": "Splash", "components": [{"type": "SplashScreen", "_splashImages": [)" +
                    std::string(images) + "]}], \"children\": [" + children + "]}");
        for (const std::string& name : names)
        {
            const Ref<GameObject> image = Find("Splash/" + name);
            // The tween is made before the image is hidden, so the splash meets an inactive object
            // that already has its tween.
            shows[name] = &Engine::Tweens::Scale(image->GetTransform(), {2, 2, 2}, 2).SetId("Show");
            shows[name]->Pause();
            image->SetActive(name != inactive);
        }
        // Counting begins here, so scenes loaded by Start are left out and a count of 1 means the
        // splash's own load.
        loads = 0;
        loaded =
            Engine::Scenes::OnSceneLoaded.Subscribe([this](Ref<Engine::Scene>, Engine::LoadSceneMode) { ++loads; });
        return root->GetComponent<SplashScreen>();
    }

    Ref<GameObject> ImageObject(const std::string& name) { return Find("Splash/" + name); }

    // Press and release go into separate frames, as a real touch would, so a tap moves the clock
    // on by two frames.
    void Tap()
    {
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Touch, .finger = 1, .phase = Engine::TouchPhase::Began});
        RunFrame();
        Device().Inject({.kind = Engine::DeviceEvent::Kind::Touch, .finger = 1, .phase = Engine::TouchPhase::Ended});
        RunFrame();
    }

    // The image starts its "Show" tween and also waits for it. The extra text goes in before the
    // closing brace and so has to begin with a comma.
    static std::string Image(std::string_view name, std::string_view extra = {})
    {
        return R"({"Object": ")" + std::string(name) +
               R"(", "WhenAnimationCompleted": "Show", "StartAnimations": ["Show"])" + std::string(extra) + "}";
    }

    // True only if cursor, menu and saving are all blocked. A false result shows that at least one
    // of them has been released, not that all have.
    bool FrameworkOff()
    {
        const Ref<Ovix::StateHandler> stateHandler = Ovix::VaraZirizev::GetStateHandler();
        return stateHandler->cursorIsOff && stateHandler->menuIsOff && Ovix::VaraZirizev::GetPlayerMenus()->lockSave;
    }

    // The tweens by image name. A reference turns empty once its tween has died, which lets a test
    // see whether it is still alive.
    std::map<std::string, Ref<Engine::Tween>> shows;
    int loads = 0;
    Subscription loaded;
};

TEST_F(SplashScreenTest, ATapSkipsOnlyItsOwnImageAndTheLastOneLoadsTheMainMenuOnce)
{
    Start();
    const Ref<SplashScreen> splash =
        AddSplash(Image("First") + ", " + Image("Second", R"(, "Skippable": false)") + ", " + Image("Third"),
                  {"First", "Second", "Third"});
    RunFrame();
    ASSERT_EQ(splash->CurrentSplashImageIndex(), 0);
    EXPECT_TRUE(FrameworkOff());

    RunFor(0.5f);
    Tap();
    ASSERT_EQ(splash->CurrentSplashImageIndex(), 1);
    EXPECT_FALSE(ImageObject("First")->ActiveSelf());

    // The first image's tween runs on, hidden, and completes meanwhile; the second still shows its full two seconds.
    RunFor(1.8f);
    // The clock is near 2.3 s. The first tween ended near 2 s; the second, begun near 0.5 s, has
    // about 0.2 s left, so the 0.3 s that follow finish it.
    Tap();
    EXPECT_EQ(splash->CurrentSplashImageIndex(), 1) << "neither the first tween nor a tap ends the second image";
    RunFor(0.3f);
    ASSERT_EQ(splash->CurrentSplashImageIndex(), 2);

    Tap();
    RunUntil([] { return Engine::Scenes::Active()->Name() == "MainMenu"; });
    // The extra frames give a second load time to appear, so the count shows that the menu was
    // loaded once only.
    RunFrames(3);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(FrameworkOff());
}

TEST_F(SplashScreenTest, AnImageKeptAtItsFinishStaysFrozenWhereItWas)
{
    Start();
    const Ref<SplashScreen> splash =
        AddSplash(Image("Kept", R"(, "DeactivateObjectAtFinish": false)") + ", " + Image("Next"), {"Kept", "Next"});
    const Ref<Engine::Tween> kept = shows["Kept"];
    RunFrame();
    RunFor(1);
    // Read about halfway through the tween. The tap itself takes two frames, which is why the
    // later comparison has a tolerance.
    const Vector3 before = ImageObject("Kept")->GetTransform()->LocalScale();
    Tap();

    ASSERT_EQ(splash->CurrentSplashImageIndex(), 1);
    ASSERT_TRUE(kept) << "freezing must not let the tween die at its end";
    EXPECT_FALSE(kept->IsPlaying());
    EXPECT_TRUE(ImageObject("Kept")->ActiveSelf());
    EXPECT_THAT(ImageObject("Kept")->GetTransform()->LocalScale(), IsNear(before, 0.05f));
    // A tween sent to its end instead of being frozen would leave a scale of 2, which this bound
    // rules out.
    EXPECT_LT(ImageObject("Kept")->GetTransform()->LocalScale().x, 1.9f);
    // The kept tween had about a second left, so it would complete within this time if it were
    // still running. The next image has about half a second to go.
    RunFor(1.5f);
    EXPECT_EQ(splash->CurrentSplashImageIndex(), 1) << "the next image runs its own two seconds";
}

TEST_F(SplashScreenTest, AnInactiveImageIsHookedAndStaysHiddenUntilItsTurn)
{
    Start();
    const Ref<SplashScreen> splash = AddSplash(Image("First") + ", " + Image("Hidden"), {"First", "Hidden"}, "Hidden");
    RunFrame();
    EXPECT_FALSE(ImageObject("Hidden")->ActiveSelf());
    RunFor(2.1f);
    ASSERT_EQ(splash->CurrentSplashImageIndex(), 1);
    EXPECT_TRUE(ImageObject("Hidden")->ActiveSelf());
    // The sequence can end only if the splash hears the hidden image's tween complete, although
    // the object was inactive when the splash began.
    RunFor(2.1f);
    RunUntil([] { return Engine::Scenes::Active()->Name() == "MainMenu"; });
}

TEST_F(SplashScreenTest, WithoutImagesTheFirstFrameChangesTheScene)
{
    Start();
    // With an empty list there is no tween to wait for, so the first frame already starts the
    // scene change.
    AddSplash("", {});
    RunFrame();
    RunUntil([] { return Engine::Scenes::Active()->Name() == "MainMenu"; });
    RunFrames(3);
    EXPECT_EQ(loads, 1);
}

} // namespace
} // namespace Kestrum
