#include "tests/support/PortingTest.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Preferences.h"
#include "framework/save/Options.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"

namespace
{

using SamplePorting = PortingTest;

TEST_F(SamplePorting, TheHarbourStartsWithThePortingLayerOnTheSamplesSettings)
{
    CopyContent("sample");
    Start();
    const Engine::Ref<Kestrum::KSSettings> settings = Kestrum::KSEngine::Settings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->BUILD_PREFS_VERSION(), 1);
    EXPECT_EQ(settings->Screen().Resolutions().size(), 3u);
    EXPECT_EQ(Engine::Preferences::GetInt(Kestrum::KSEngine::PREFS_VERSION_KEY), 1);
    EXPECT_EQ(Device().VSyncCount(), 1);
    EXPECT_TRUE(Ovix::Options::AreSubtitlesOn());
    EXPECT_FLOAT_EQ(Ovix::Options::GetMusicVolume(), 0.6f);
    EXPECT_EQ(Ovix::Options::GetLanguage(), 0);
    RunFor(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
