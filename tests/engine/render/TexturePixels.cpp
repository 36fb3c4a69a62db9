/*
 * Reads texture pixels directly, without drawing them: first a decoded two by two image, by whole
 * coordinates and by blended fractions, then textures made in code with no pixel and with one.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTest.h"

using namespace Engine;

namespace
{

class TexturePixels : public RenderTest
{
};

} // namespace

TEST_F(TexturePixels, ADecodedImageIsReadFromTheBottomLeftAndBlendedBetweenPixelCentres)
{
    // Blue and white along the bottom row, red and green along the top, as a tint map might be drawn.
    WriteContent("art/corners.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">)"
                                    R"(<rect width="1" height="1" fill="#ff0000"/>)"
                                    R"(<rect x="1" width="1" height="1" fill="#00ff00"/>)"
                                    R"(<rect y="1" width="1" height="1" fill="#0000ff"/>)"
                                    R"(<rect x="1" y="1" width="1" height="1" fill="#ffffff"/></svg>)");
    Start();
    const Ref<Texture> map = Assets::Load<Texture>("art/corners.svg");
    ASSERT_TRUE(map);
    // SVG counts y downwards and GetPixel upwards, so the rectangles at y 1 are read as row 0.
    EXPECT_THAT(map->GetPixel(0, 0), LooksLike(Color::blue));
    EXPECT_THAT(map->GetPixel(1, 1), LooksLike(Color::green));

    struct Case
    {
        float u, v;
        Color expected;
    };
    // Pixel centres lie at 0.25 and 0.75, where a colour comes back unmixed. At 0.5, 0.25 blue and
    // white meet half and half, giving 0.5, 0.5, 1. Coordinates outside 0 to 1 are held at the
    // edge and do not wrap, so -3, 7 is the top left red.
    const Case cases[] = {
        {0.25f, 0.25f, Color::blue},       {0.75f, 0.75f, Color::green},      {0.25f, 0.75f, Color::red},
        {0.f, 0.f, Color::blue},           {1.f, 1.f, Color::green},          {-3.f, 7.f, Color::red},
        {0.5f, 0.25f, {0.5f, 0.5f, 1, 1}}, {0.25f, 0.5f, {0.5f, 0, 0.5f, 1}}, {0.5f, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& each : cases)
        EXPECT_THAT(map->GetPixelBilinear(each.u, each.v), LooksLike(each.expected)) << each.u << ", " << each.v;
}

TEST_F(TexturePixels, ATextureWithoutPixelsReadsClear)
{
    const Texture empty(0, 0);
    EXPECT_EQ(empty.GetPixelBilinear(0.5f, 0.5f), Color::clear);
    const Texture one(1, 1, Color::yellow);
    // With a single pixel there is no neighbour to blend with, so any position gives that pixel.
    EXPECT_EQ(one.GetPixelBilinear(0.9f, 0.1f), one.GetPixel(0, 0));
}
