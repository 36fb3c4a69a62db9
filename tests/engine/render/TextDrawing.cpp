/*
 * Draws TextMesh objects and measures the captured picture: the first test by the box round its
 * bright pixels, the second by its strongest red and by whether any green shows. Limits are loose
 * where the shapes of the letters matter and tight where only a movement or a colour does.
 */
#include "engine/render/TextMesh.h"
#include "tests/engine/render/RenderTest.h"

using namespace Engine;

namespace
{

class TextDrawing : public RenderTest
{
};

} // namespace

TEST_F(TextDrawing, TextInTheWorldSitsOnItsObjectByItsAnchor)
{
    // A pixel of a 40 pixel font is a hundredth of a unit, which is a pixel on this screen.
    StartDrawing(R"({"name": "Title", "components": [{"type": "TextMesh", "text": "Ahoy", "fontSize": 40,
        "characterSize": 0.1, "anchor": "MiddleCenter", "color": "#ffffff"}]})");
    const Ref<GameObject> object = Find("Title");
    const Ref<TextMesh> text = object->GetComponent<TextMesh>();

    const Rect centred = BrightArea(Capture::Frame());
    ASSERT_GT(centred.width, 20);
    EXPECT_NEAR(centred.Center().x, 100, 6);
    EXPECT_NEAR(centred.Center().y, 100, 12);
    EXPECT_LT(centred.height, 45);

    // Half a unit is 50 pixels. Up in the world is a smaller y in the capture, hence plus 50
    // across and minus 50 down.
    object->GetTransform()->SetPosition({0.5f, 0.5f, 0});
    const Rect moved = BrightArea(Capture::Frame());
    EXPECT_NEAR(moved.Center().x, centred.Center().x + 50, 1);
    EXPECT_NEAR(moved.Center().y, centred.Center().y - 50, 1);

    object->GetTransform()->SetPosition({});
    // Anchored by its upper left corner, the text must lie wholly right of and below the object,
    // which is back at 100, 100.
    text->anchor = TextAnchor::UpperLeft;
    const Rect hanging = BrightArea(Capture::Frame());
    EXPECT_GE(hanging.x, 100);
    EXPECT_GE(hanging.y, 100);

    text->text = "Ahoy\nAhoy";
    EXPECT_GT(BrightArea(Capture::Frame()).height, hanging.height * 1.8f);
}

TEST_F(TextDrawing, TextInTheWorldDrawsItsColourTagsAndFadesThemWithItsOwnAlpha)
{
    StartDrawing(R"({"name": "Sign", "components": [{"type": "TextMesh", "text": "<color=#ff0000>WW</color>",
        "fontSize": 40, "characterSize": 0.1, "anchor": "MiddleCenter"}]})");
    const Ref<TextMesh> sign = Find<TextMesh>("Sign");
    const auto reddest = [] {
        const CapturedImage image = Capture::Frame();
        float most = 0;
        bool white = false;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
            {
                const Color pixel = image.At(x, y);
                most = std::max(most, pixel.r);
                // Pure red has no green, so green above a half betrays text drawn in white.
                white = white || pixel.g > 0.5f;
            }
        return std::pair{most, white};
    };
    EXPECT_EQ(reddest(), std::pair(1.f, false)) << "red, and no tag drawn in white";
    // The tag's red replaces the white but takes its alpha: full red at alpha 0.5 over black reads
    // as 0.5.
    sign->color = Color::white.WithAlpha(0.5f);
    EXPECT_NEAR(reddest().first, 0.5f, 0.02f);
    sign->richText = false;
    EXPECT_TRUE(reddest().second) << "without rich text the tags show, in the text's own colour";
}
