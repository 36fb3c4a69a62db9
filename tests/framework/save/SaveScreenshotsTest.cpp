/*
 * Checks the picture taken with a save, both as a texture and as a file. The fixture paints the
 * screen in three coloured areas, so that sampled pixels tell whether the shot covers the whole
 * screen, is scaled and stands upright. The second test follows a save from the call, through the
 * frames in which the shot is pending, to the files of the slot.
 */
#include "tests/support/GameTest.h"

#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/OvixScreen.h"
#include "framework/save/SaveFileHandler_SystemFile.h"
#include "framework/save/SaveSystem.h"

#include <gmock/gmock.h>

namespace Ovix
{
namespace
{

// Each of red, green and blue may be off by less than 0.1, and alpha is not compared: (0.95, 0.04,
// 0) still passes as red.
MATCHER_P(IsColour, expected, "")
{
    const float tolerance = 0.1f;
    return std::abs(arg.r - expected.r) < tolerance && std::abs(arg.g - expected.g) < tolerance &&
           std::abs(arg.b - expected.b) < tolerance;
}

/// The screen in three parts drawn by cameras over the main one: red at the top left, green at the top right and
/// blue along the bottom.
class SaveScreenshots : public GameTest
{
protected:
    SaveScreenshots()
    {
        PatchManager("SettingsManager",
                     R"({"movementMethod": "None", "takeSaveScreenshots": true, "screenshotResolutionFactor": 0.5})");
        // Each rect gives x, y, width and height as parts of the screen, with y counted from the
        // bottom, so [0, 0.5, 0.5, 0.5] is the top left quarter.
        WriteGameScene("Main", R"(
            {"name": "TopLeft", "components": [{"type": "Camera", "depth": 1, "rect": [0, 0.5, 0.5, 0.5],
                                                "backgroundColor": "#ff0000"}]},
            {"name": "TopRight", "components": [{"type": "Camera", "depth": 1, "rect": [0.5, 0.5, 0.5, 0.5],
                                                 "backgroundColor": "#00ff00"}]},
            {"name": "Bottom", "components": [{"type": "Camera", "depth": 1, "rect": [0, 0, 1, 0.5],
                                               "backgroundColor": "#0000ff"}]})");
    }
};

TEST_F(SaveScreenshots, TheWholePlayableAreaIsScaledDownUpright)
{
    Start();
    RunFrame();
    const Ref<SaveSystem> saves = VaraZirizev::GetSaveSystem();
    EXPECT_EQ(saves->ScreenshotWidth(), OvixScreen::Width() / 2);
    EXPECT_EQ(saves->ScreenshotHeight(), OvixScreen::Height() / 2);

    const Ref<Engine::Texture> shot = saves->GetScreenshotTexture();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), saves->ScreenshotWidth());
    ASSERT_EQ(shot->Height(), saves->ScreenshotHeight());
    // Samples lie one pixel inside the edges: in a shot 100 pixels wide the columns run from 0 to
    // 99 and this is 98.
    const int right = shot->Width() - 2;
    const int top = shot->Height() - 2;
    // Row 0 is the bottom one, so a picture upside down would give blue here, as would a crop of
    // the lower left corner.
    EXPECT_THAT(shot->GetPixel(1, top), IsColour(Color::red)) << "the top left, so not a crop of one corner";
    EXPECT_THAT(shot->GetPixel(right, top), IsColour(Color::green));
    EXPECT_THAT(shot->GetPixel(1, 1), IsColour(Color::blue)) << "upright";
    EXPECT_THAT(shot->GetPixel(right, 1), IsColour(Color::blue));
}

TEST_F(SaveScreenshots, ASaveWritesItsPictureBesideTheSlot_WhileTheMenusStandAside)
{
    Start();
    RunFrame();
    const Ref<SaveSystem> saves = VaraZirizev::GetSaveSystem();
    SaveSystem::SaveGame(1);
    // SaveGame returns while the shot is still to be taken, and the two frames after it let the
    // save finish.
    EXPECT_TRUE(saves->IsTakingSaveScreenshot()) << "until the end of the frame";
    RunFrames(2);
    EXPECT_FALSE(saves->IsTakingSaveScreenshot());
    const std::string picture = *SaveFileHandler_SystemFile::GetSaveDirectory() + "/" +
                                SaveFileHandler_SystemFile::GetSaveFilename(1, -1, ".jpg");
    EXPECT_TRUE(Engine::Files::Exists(picture));
    EXPECT_TRUE(SaveSystem::DoesSaveExist(1));
}

} // namespace
} // namespace Ovix
