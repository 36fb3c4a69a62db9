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

    object->GetTransform()->SetPosition({0.5f, 0.5f, 0});
    const Rect moved = BrightArea(Capture::Frame());
    EXPECT_NEAR(moved.Center().x, centred.Center().x + 50, 1);
    EXPECT_NEAR(moved.Center().y, centred.Center().y - 50, 1);

    object->GetTransform()->SetPosition({});
    text->anchor = TextAnchor::UpperLeft;
    const Rect hanging = BrightArea(Capture::Frame());
    EXPECT_GE(hanging.x, 100);
    EXPECT_GE(hanging.y, 100);

    text->text = "Ahoy\nAhoy";
    EXPECT_GT(BrightArea(Capture::Frame()).height, hanging.height * 1.8f);
}
