/*
 * Draws lines and boxes through the Gui into captured images and checks single pixels for colour,
 * thickness and fading. The drawing calls run inside a DrawFrame callback, and whatever they leave
 * undrawn reads as black. One test also reads the Gui colour and matrix within the callback, since
 * a line must leave both as it found them.
 */
#include "engine/gui/Gui.h"
#include "framework/interface/DrawStraightLine.h"

#include "tests/engine/gui/GuiTest.h"
#include <glm/ext/matrix_transform.hpp>

using namespace Engine;
using Ovix::DrawStraightLine;

namespace
{

using StraightLines = GuiTest;

const Color red{1, 0, 0, 1};
const Color black{0, 0, 0, 1};

} // namespace

// The middle is (10, 60) for the vertical lines and (60, 60) for the diagonal. The second pixel
// lies 10 away from a vertical line and about 14 from the diagonal, well outside a thickness of 4.
TEST_F(StraightLines, ALineIsLaidAlongItsPointsWhicheverWayItRuns)
{
    struct Case
    {
        const char* what;
        Vector2 from;
        Vector2 to;
    };
    const Case cases[] = {
        {"down", {10, 10}, {10, 110}},
        {"up", {10, 110}, {10, 10}},
        {"diagonal", {10, 10}, {110, 110}},
    };
    for (const Case& line : cases)
    {
        const CapturedImage image = DrawFrame([&] { DrawStraightLine::Draw(line.from, line.to, red, 4, false); });
        const Vector2 middle = (line.from + line.to) / 2.0f;
        EXPECT_THAT(image.At(int(middle.x), int(middle.y)), LooksLike(red)) << line.what;
        EXPECT_THAT(image.At(int(middle.x) + 10, int(middle.y) - 10), LooksLike(black)) << line.what << ": too thick";
        EXPECT_THAT(image.At(60, 150), LooksLike(black)) << line.what;
    }
}

TEST_F(StraightLines, TheGuiColourAndTransformAreWhatTheyWereAfterAnyLine)
{
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Matrix shifted = glm::translate(Matrix{1}, Vector3(5, 0, 0));
    // The first length is too short to be drawn and the second is drawn, so both ways out of Draw
    // must leave the state alone.
    for (const float apart : {0.005f, 50.f})
    {
        bool same = false;
        DrawFrame([&] {
            Gui::SetColor(grey);
            Gui::SetMatrix(shifted);
            DrawStraightLine::Draw({20, 20}, {20 + apart, 20}, red, 2, true);
            same = Gui::GetColor() == grey && Gui::GetMatrix() == shifted;
            // Resets what the test itself set, so the next frame does not start grey and shifted.
            Gui::SetColor(Color::white);
            Gui::SetMatrix(Matrix{1});
        });
        EXPECT_TRUE(same) << apart << " pixels long";
    }
    // With a thickness of 20, the pixel at the start point would turn red if anything were drawn.
    const CapturedImage image = DrawFrame([&] { DrawStraightLine::Draw({20, 20}, {20.005f, 20}, red, 20, false); });
    EXPECT_THAT(image.At(20, 20), LooksLike(black)) << "a line too short to see is not drawn";
}

// The rectangle spans 50 to 150 across and 50 to 110 down. An offset of 3 puts the sides at 47 and
// 153, and the top and bottom at 47 and 113. The last two points test the sides close to opposite
// corners.
TEST_F(StraightLines, ABoxIsOutlinedOutsideItsRectangleWithClosedCorners)
{
    const CapturedImage image = DrawFrame([] { DrawStraightLine::DrawBox({50, 50, 100, 60}, red, 2, false, 3); });
    for (const Vector2Int& point : {Vector2Int{100, 47}, {47, 80}, {153, 80}, {100, 113}, {47, 52}, {153, 108}})
        EXPECT_THAT(image.At(point.x, point.y), LooksLike(red)) << point.x << ", " << point.y;
    EXPECT_THAT(image.At(100, 80), LooksLike(black)) << "only the outline is drawn";

    const CapturedImage soft = DrawFrame([] { DrawStraightLine::Draw({20, 150}, {180, 150}, red, 4, true); });
    // Twelve pixels thick; the filtering fades it from the middle outwards.
    const Color core = soft.At(100, 150);
    // The soft line covers 144 to 156, with its middle third from 148 to 152, so 153 falls in the
    // fading part and 160 lies outside.
    const Color edge = soft.At(100, 153);
    EXPECT_GT(core.r, 0.8f) << "the core of a soft line is nearly solid";
    EXPECT_GT(edge.r, 0);
    EXPECT_LT(edge.r, core.r / 2) << "its outer thirds fade";
    EXPECT_THAT(soft.At(100, 160), LooksLike(black));
}
