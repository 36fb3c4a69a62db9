/*
 * Checks the icon that shows while the game saves: how long it stays, that save pictures leave it
 * out, and that one indicator serves all scenes. A maker component instantiates the indicator from
 * a JSON template, and the tests reach it through the maker's static Instance. A witness component
 * looks at the icon in the drawing pass of each picture. Times are measured in real seconds
 * against a minimum of one second.
 */
#include "tests/support/PortingTest.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "porting/ui/SaveIndicator.h"
#include "porting/ui/TmpInstantiateSaveIndicator.h"

#include <gmock/gmock.h>

namespace Kestrum
{
namespace
{

/// Notes, in the drawing pass of each frame whose picture a save keeps, whether the indicator is shown.
class ScreenshotWitness final : public Component
{
public:
    // Empty until a test assigns it. OnGUI records nothing while it is empty or after its object
    // is destroyed.
    Ref<GameObject> watched;
    std::vector<bool> shownInPictures;

    void OnGUI() override
    {
        const Ref<Ovix::SaveSystem> saves = Ovix::VaraZirizev::GetSaveSystem();
        // The witness sits on an object of its own, so it goes on drawing and recording while the
        // icon is inactive.
        if (saves && saves->IsTakingSaveScreenshot() && watched)
            shownInPictures.push_back(watched->ActiveInHierarchy());
    }

    static void Describe(TypeBuilder<ScreenshotWitness>& type) { type.Field("watched", &ScreenshotWitness::watched); }
};
ENGINE_REGISTER(ScreenshotWitness);

// The SaveIndicator sits on the root and switches its child "Wheel", so the component keeps
// running while the icon is hidden. The minimum of 1 second is what the expected times build on.
constexpr std::string_view indicatorTemplate = R"({"name": "Indicator", "components": [{"type": "RectTransform"},
    {"type": "SaveIndicator", "_indicator": "./Wheel", "_minimumSecondsAppearTime": 1}],
  "children": [{"name": "Wheel", "components": [{"type": "RectTransform"}]}]})";

class SaveIndicators : public PortingTest
{
protected:
    SaveIndicators()
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None", "takeSaveScreenshots": true})");
        // The makers in both tests refer to the template by this path, so it is written before any
        // of them exists.
        WriteContent("ui/Indicator.json", indicatorTemplate);
    }

    // Answers an empty Ref when the maker has produced nothing, which lets the tests stop at their
    // ASSERT_TRUE instead of failing on a null access. The instance is held as a RectTransform,
    // hence the step to the component.
    Ref<SaveIndicator> MakeIndicator()
    {
        AddJson(R"({"name": "Maker", "components": [
            {"type": "TmpInstantiateSaveIndicator", "_saveIndicatorTemplate": "ui/Indicator.json"}]})");
        const Ref<Engine::RectTransform> made = TmpInstantiateSaveIndicator::Instance();
        return made ? made->GetComponent<SaveIndicator>() : Ref<SaveIndicator>{};
    }
};

TEST_F(SaveIndicators, ASecondSaveRestartsTheMinimumTimeAndNeitherPictureShowsTheIcon)
{
    Start();
    const Ref<SaveIndicator> indicator = MakeIndicator();
    ASSERT_TRUE(indicator);
    // The template calls the object "Indicator", so the name is given to it when it is made.
    EXPECT_EQ(indicator->GetGameObject()->Name(), "SaveIndicator");
    const Ref<GameObject> wheel = indicator->_indicator;
    EXPECT_FALSE(wheel->ActiveSelf());
    const Ref<ScreenshotWitness> witness = Add<ScreenshotWitness>("Witness");
    witness->watched = wheel;

    // Taken just before the first save, with no frame in between, so all later times count from
    // that save.
    const float start = Engine::Time::RealTime();
    Ovix::SaveSystem::SaveGame(1);
    RunFrames(3);
    EXPECT_TRUE(wheel->ActiveSelf()) << "shown once the picture is taken";
    // Runs just the rest of the first half second. If the three frames above took 0.05 s, 0.45 s
    // remain, and the second save falls at 0.5 s either way.
    RunFor(0.5f - (Engine::Time::RealTime() - start));
    Ovix::SaveSystem::SaveGame(2);
    RunFrames(3);
    EXPECT_TRUE(wheel->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !indicator->IsShowing(); }, 3));
    // 0.5 s until the second save plus its own full second gives 1.5. Keeping the first count
    // would end at 1.0, and adding the two minimums would end at 2.0.
    EXPECT_NEAR(Engine::Time::RealTime() - start, 1.5f, 0.05f) << "a second save restarts the minimum time";
    // The icon is deactivated one step after IsShowing turns false, so the flag is read a frame
    // later.
    RunFrame();
    EXPECT_FALSE(wheel->ActiveSelf());
    // At the first picture the icon had not appeared yet. At the second it was already showing and
    // had to be hidden for that frame.
    EXPECT_THAT(witness->shownInPictures, testing::ElementsAre(false, false));
}

TEST_F(SaveIndicators, FurtherScenesWithTheMakerKeepTheOneIndicator)
{
    // The second scene brings a maker of its own with the same template, which would add another
    // indicator if the maker did not look for an existing one.
    WriteGameScene("Second", R"({"name": "Maker", "components": [
        {"type": "TmpInstantiateSaveIndicator", "_saveIndicatorTemplate": "ui/Indicator.json"}]})");
    Start();
    const Ref<SaveIndicator> first = MakeIndicator();
    ASSERT_TRUE(first);
    RunList(R"([{"type": "ActionScene", "chooseSceneBy": "Name", "sceneName": "Second"}])");
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Active()->Name() == "Second"; }));
    RunFrames(2);
    // The Ref would test false if the load had destroyed the object, so this tells the kept
    // indicator from a newly made one. The count below then rules out a second one beside it.
    EXPECT_TRUE(first) << "kept across the load";
    EXPECT_EQ(Engine::FindObjectsOfType<SaveIndicator>().size(), 1u);
}

} // namespace
} // namespace Kestrum
