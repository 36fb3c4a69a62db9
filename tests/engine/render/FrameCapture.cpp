/*
 * Captures the screen to a JPEG file and to memory, and reads the pixels back. A capture draws the
 * scene as it stands at the call, while the frames of a headless run pass without drawing.
 */
#include "engine/core/Files.h"
#include "engine/render/Drawing.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "tests/engine/render/RenderTest.h"

using namespace Engine;

namespace
{

class FrameCapture : public RenderTest
{
};

} // namespace

TEST_F(FrameCapture, AScreenshotIsARealJpegWrittenSafely)
{
    StartDrawing(SpriteObject("Red", R"("sprite": "art/red.svg")", R"("position": [-0.5, 0])"));
    const std::string path = Application::DataPath() + "/saves/shot.jpg";
    // An empty optional means success; a failure returns its message.
    ASSERT_EQ(Capture::SaveJpeg(path), std::nullopt);

    const std::optional<std::string> bytes = Files::Read(path);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->starts_with("\xFF\xD8\xFF")) << "a JPEG starts with its marker";
    const Ref<Texture> read = Texture::FromImage(*bytes, "shot.jpg");
    // The size must be right before pixels are read. The red square covers columns 0 to 100, and
    // the middle row is used, so it does not matter from which end rows are counted.
    ASSERT_EQ(read->Size(), Vector2Int(side, side));
    EXPECT_THAT(read->GetPixel(50, 100), LooksLike(Color::red));
    EXPECT_THAT(read->GetPixel(150, 100), LooksLike(Color::black));

    // A file where the folder should be makes the write fail, and says so.
    const std::string blocked = Application::DataPath() + "/saves/shot.jpg/inside.jpg";
    // The path runs through the file just written, so no folder can be made there.
    const std::optional<std::string> failure = Capture::SaveJpeg(blocked);
    EXPECT_TRUE(failure && !failure->empty());
    EXPECT_EQ(Files::Read(path), bytes) << "the older file is untouched";
}

TEST_F(FrameCapture, AHeadlessRunDrawsOnlyWhenAskedAndThenShowsTheFrameAsItStands)
{
    StartDrawing(SpriteObject("Red", R"("sprite": "art/red.svg")"));
    RunFrames(3);
    EXPECT_EQ(Drawing::LastBatchCount(), 0) << "the frames went by undrawn";
    const CapturedImage first = Capture::Frame();
    EXPECT_THAT(first.At(100, 100), LooksLike(Color::red));
    EXPECT_EQ(Drawing::LastBatchCount(), 1);

    // A shift of 80 pixels makes the square start at 130, which leaves the middle black and 150
    // red.
    Find("Red")->GetTransform()->SetPosition({0.8f, 0, 0});
    const CapturedImage moved = Capture::Frame();
    EXPECT_THAT(moved.At(100, 100), LooksLike(Color::black)) << "a capture draws now, without waiting for a frame";
    EXPECT_THAT(moved.At(150, 100), LooksLike(Color::red));
}
