/*
 * Draws small scenes and judges them by captured pixels, batch counts, bounds and logged messages.
 * A test describes its objects as JSON, hands them to StartDrawing, then changes the live
 * components and captures again, so later checks build on the state that earlier ones left. The
 * world origin falls on pixel 100, 100 and a unit is 100 pixels, which is what the expected points
 * are worked out from.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/render/Drawing.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTest.h"

using namespace Engine;

namespace
{

// A point to probe, counted in pixels from the bottom left of the screen, and the colour that
// should be there.
struct Expected
{
    int x;
    int y;
    Color color;
};

const Color red{1, 0, 0, 1};
const Color blue{0, 0, 1, 1};
const Color green{0, 1, 0, 1};
const Color black{0, 0, 0, 1};

class SpriteDrawing : public RenderTest
{
public:
    // Captures one frame and probes it at the given points. The ASSERT leaves only this function,
    // so a wrong width skips the probes but the calling test goes on.
    void ExpectPixels(const std::vector<Expected>& expected, std::string_view what)
    {
        const CapturedImage image = Capture::Frame();
        ASSERT_EQ(image.width, side);
        // Captured rows count from the top, so y is turned over: in an image 200 pixels high, a
        // point at y 140 is read from row 59.
        for (const Expected& point : expected)
            EXPECT_THAT(image.At(point.x, image.height - 1 - point.y), LooksLike(point.color))
                << what << " at " << point.x << ", " << point.y;
    }
};

} // namespace

// Centred, the image covers x 50 to 150 and y 75 to 125. At 200 pixels per unit it shrinks to x 75
// to 125, so 70 is black. The rect case cuts out the right half, which leaves 50 pixels of blue
// round the centre. flipY mirrors about the pivot: with the pivot on the bottom edge the picture
// hangs from y 100 down to 50. A turn of 90 degrees is counterclockwise and brings the red left
// end to the bottom, and half a turn about y shows the picture mirrored, not hidden.
TEST_F(SpriteDrawing, ASpriteAppearsWhereTheCameraSaysWithItsPivotScaleFlipsAndTint)
{
    // The fields go into the sprite renderer's JSON, the pose into that of the object holding it.
    struct Case
    {
        const char* name;
        const char* fields;
        const char* pose;
        std::vector<Expected> expected;
    };
    // The image is 100x50 pixels, red on the left and blue on the right; a world unit is 100 pixels on screen.
    const Case cases[] = {
        {"centred",
         R"("sprite": "art/halves.svg")",
         "",
         {{75, 100, red}, {125, 100, blue}, {100, 140, black}, {40, 100, black}}},
        {"pivot",
         R"("sprite": {"texture": "art/halves.svg", "pivot": [0, 0]})",
         "",
         {{125, 125, red}, {175, 125, blue}, {75, 125, black}, {125, 90, black}}},
        {"pixelsPerUnit",
         R"("sprite": {"texture": "art/halves.svg", "pixelsPerUnit": 200})",
         "",
         {{90, 100, red}, {110, 100, blue}, {70, 100, black}}},
        {"rect",
         R"("sprite": {"texture": "art/halves.svg", "rect": [50, 0, 50, 50]})",
         "",
         {{90, 100, blue}, {110, 100, blue}, {70, 100, black}}},
        {"flipX", R"("sprite": "art/halves.svg", "flipX": true)", "", {{75, 100, blue}, {125, 100, red}}},
        {"flipY",
         R"("sprite": {"texture": "art/halves.svg", "pivot": [0.5, 0]}, "flipY": true)",
         "",
         {{75, 75, red}, {125, 75, blue}, {75, 125, black}}},
        {"tint",
         R"("sprite": "art/halves.svg", "color": [0.5, 0.5, 0.5, 1])",
         "",
         {{75, 100, {0.5f, 0, 0, 1}}, {125, 100, {0, 0, 0.5f, 1}}}},
        {"rotation",
         R"("sprite": "art/halves.svg")",
         R"("rotation": [0, 0, 90])",
         {{100, 80, red}, {100, 120, blue}, {65, 100, black}}},
        {"rotationAboutY",
         R"("sprite": "art/halves.svg")",
         R"("rotation": [0, 180, 0])",
         {{75, 100, blue}, {125, 100, red}}},
        {"scale", R"("sprite": "art/halves.svg")", R"("scale": [2, 1, 1])", {{30, 100, red}, {170, 100, blue}}},
    };
    std::string objects;
    // The objects all start inactive, since they share one spot and the loop below shows them one
    // at a time. The comma after the pose is written only when there is a pose, or the JSON would
    // begin with a stray one.
    for (const Case& drawn : cases)
        Text::AppendPart(objects, ", ",
                         SpriteObject(drawn.name, drawn.fields,
                                      fmt::format(R"({}{}"active": false)", drawn.pose, *drawn.pose ? ", " : "")));
    StartDrawing(objects);
    for (const Case& drawn : cases)
    {
        const Ref<GameObject> object = Find(drawn.name);
        object->SetActive(true);
        ExpectPixels(drawn.expected, drawn.name);
        // Hidden again before the next case, whose black points would otherwise show this sprite.
        object->SetActive(false);
    }
}

TEST_F(SpriteDrawing, SortingLayersComeFirstThenOrdersThenDistance)
{
    // The list runs from back to front: a later layer draws over an earlier one.
    PatchContent("game.json", R"({"sortingLayers": ["Background", "Default", "Front"]})");
    StartDrawing(SpriteObject("Red", R"("sprite": "art/red.svg")") + ", " +
                 SpriteObject("Blue", R"("sprite": "art/blue.svg")"));
    const Ref<SpriteRenderer> redSquare = Find<SpriteRenderer>("Red");
    const Ref<SpriteRenderer> blueSquare = Find<SpriteRenderer>("Blue");
    struct Case
    {
        const char* redLayer;
        int redOrder;
        const char* blueLayer;
        int blueOrder;
        float blueZ;
        Color onTop;
    };
    // Front at order 0 beats Default at 100, so the layer outweighs the order. With layer and
    // order equal, blue wins at z -1 and loses at z 1, so the smaller z is the nearer. A layer
    // name that is not in the list still draws: at order 3 it covers Default at order 2.
    const Case cases[] = {
        {"Front", 0, "Default", 100, 0, red},     {"Default", 1, "Default", 2, 0, blue},
        {"Background", 5, "Default", 0, 0, blue}, {"Default", 0, "Default", 0, -1, blue},
        {"Default", 0, "Default", 0, 1, red},     {"Nowhere", 3, "Default", 2, 0, red},
    };
    // Both squares keep the same place on screen, so the centre pixel shows whichever was drawn
    // last.
    for (const Case& sorted : cases)
    {
        redSquare->sortingLayerName = sorted.redLayer;
        redSquare->sortingOrder = sorted.redOrder;
        blueSquare->sortingLayerName = sorted.blueLayer;
        blueSquare->sortingOrder = sorted.blueOrder;
        blueSquare->GetTransform()->SetPosition({0, 0, sorted.blueZ});
        EXPECT_THAT(PixelAt(100, 100), LooksLike(sorted.onTop))
            << "red " << sorted.redLayer << "/" << sorted.redOrder << ", blue " << sorted.blueLayer << "/"
            << sorted.blueOrder << " at z " << sorted.blueZ;
    }
    // One matcher means exactly one warning in the whole test, and so none for the layers that are
    // listed.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no sorting layer named \"Nowhere\"")));
}

TEST_F(SpriteDrawing, CamerasDrawTheirOwnLayersIntoTheirOwnRectanglesLowestDepthFirst)
{
    PatchContent("game.json", R"({"layers": ["Hidden"]})");
    // A 100 pixel square scaled by four is 400 pixels wide and fills both halves of the screen, so
    // the culling masks alone decide which colour a camera shows.
    StartDrawing(SpriteObject("Red", R"("sprite": "art/red.svg")", R"("scale": [4, 4, 1])") + ", " +
                 SpriteObject("Blue", R"("sprite": "art/blue.svg")", R"("scale": [4, 4, 1], "layer": "Hidden")"));
    camera->cullingMask = LayerMask::Of(Layers::defaultLayer);

    const Ref<Camera> inset = AddCamera("Inset");
    // Untagged keeps the inset from answering to Camera::Main, which must still give the first
    // camera at the end.
    inset->GetGameObject()->SetTag("Untagged");
    // The rectangle is in fractions of the screen: this is the right half, so pixel 150 lies in
    // the inset and pixel 50 outside it.
    inset->rect = {0.5f, 0, 0.5f, 1};
    inset->depth = 1;
    inset->cullingMask = LayerMask::Of(Layers::NameToLayer("Hidden"));
    EXPECT_THAT(PixelAt(50, 100), LooksLike(red));
    EXPECT_THAT(PixelAt(150, 100), LooksLike(blue));

    // An empty mask matches no layer, so only the clearing to the background colour is left to
    // see.
    inset->cullingMask = {};
    inset->backgroundColor = green;
    EXPECT_THAT(PixelAt(150, 100), LooksLike(green)) << "an inset that sees nothing shows its background";

    inset->depth = -1;
    EXPECT_THAT(PixelAt(150, 100), LooksLike(red)) << "the main camera draws over a lower one";
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(Camera::AllCount(), 2);
}

TEST_F(SpriteDrawing, ARunOfOneTextureIsOneCallAndWhatIsOutOfViewCostsNone)
{
    std::string objects;
    // The squares are a unit wide and stand at -0.6, -0.2, 0.2 and 0.6, so neighbours overlap.
    // Even ones are blue and odd ones red, so drawing them in the order they were made would
    // switch texture each time.
    for (int i = 0; i < 4; ++i)
        Text::AppendPart(objects, ", ",
                         SpriteObject(fmt::format("Sprite{}", i),
                                      i % 2 ? R"("sprite": "art/red.svg")" : R"("sprite": "art/blue.svg")",
                                      fmt::format(R"("position": [{}, 0])", -0.6f + 0.4f * float(i))));
    StartDrawing(objects);
    // The count is that of the last frame drawn, so a frame has to be captured before it is read.
    const auto batchesDrawn = [] {
        Capture::Frame();
        return Drawing::LastBatchCount();
    };
    EXPECT_EQ(batchesDrawn(), 2) << "sprites that sort the same go together by texture";

    // Orders 0 to 3 force blue, red, blue, red. No two neighbours share a texture, so nothing may
    // be joined and four batches remain.
    for (int i = 0; i < 4; ++i)
        Find<SpriteRenderer>(fmt::format("Sprite{}", i))->sortingOrder = i;
    EXPECT_EQ(batchesDrawn(), 4) << "the order makes the textures alternate";

    // Ten units to the side is far outside a view that reaches about one unit from its centre.
    for (int i = 0; i < 4; ++i)
        Find(fmt::format("Sprite{}", i))->GetTransform()->SetPosition({10, 0, 0});
    EXPECT_EQ(batchesDrawn(), 0);
    // Bounds come from the sprite and its transform, so they hold even while the sprite is out of
    // view.
    const Bounds bounds = Find<SpriteRenderer>("Sprite0")->GetBounds();
    EXPECT_THAT(bounds.center, IsNear(Vector3(10, 0, 0)));
    EXPECT_THAT(bounds.extents, IsNear(Vector3(0.5f, 0.5f, 0)));
}

TEST_F(SpriteDrawing, ASpritesBoundsAreItsBoxInTheWorldAfterPivotPixelsPerUnitAndScale)
{
    // At 50 pixels per unit the 100 pixel image is two units a side. The scale makes it four wide,
    // and with the pivot in its lower left corner at 1, 1 it reaches to 5, 3.
    StartDrawing(SpriteObject("Wide", R"("sprite": {"texture": "art/red.svg", "pivot": [0, 0], "pixelsPerUnit": 50})",
                              R"("position": [1, 1, 0], "scale": [2, 1, 1])"));
    const Bounds bounds = Find<SpriteRenderer>("Wide")->GetBounds();
    EXPECT_THAT(bounds.Min(), IsNear(Vector3(1, 1, 0))) << "the pivot at the bottom left";
    EXPECT_THAT(bounds.Max(), IsNear(Vector3(5, 3, 0))) << "two units a side, twice as wide";
}

TEST_F(SpriteDrawing, AnImageThatCannotBeHadDrawsAsACheckerAfterOneError)
{
    // The file exists, so reading the scene finds nothing wrong with it; only decoding its bytes
    // fails.
    WriteContent("art/broken.png", "these bytes are no image");
    StartDrawing(SpriteObject("Broken", R"("sprite": "art/broken.png")", R"("active": false)") + ", " +
                 SpriteObject("Missing", R"("sprite": {"texture": "art/missing.png"})", R"("active": false)") + ", " +
                 SpriteObject("MissingPath", R"("sprite": "art/gone.png")", R"("active": false)"));
    // A missing file is found missing as the scene is read, where the message can name the field; a broken one only
    // once it is drawn.
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(testing::HasSubstr("art/missing.png"),
                                                            testing::HasSubstr("MissingPath/SpriteRenderer.sprite")));
    for (const char* name : {"Broken", "Missing", "MissingPath"})
    {
        Find(name)->SetActive(true);
        // The second capture shows that the checker stays, and that drawing the image again adds
        // no further error to the list checked at the end.
        for (int capture = 0; capture < 2; ++capture)
        {
            // The checker is 64 pixels across, centred, in squares of 8.
            const CapturedImage image = Capture::Frame();
            int magenta = 0, dark = 0;
            // The checker spans 68 to 132, so 70 to 129 lies wholly inside it. Of those 3600
            // pixels about half should be of either colour, and asking for 1000 leaves room for
            // where the squares fall.
            for (int y = 70; y < 130; ++y)
                for (int x = 70; x < 130; ++x)
                {
                    const Color color = image.At(x, y);
                    // A comparison counts as 0 or 1, so adding it counts the pixels that match.
                    magenta += color.r > 0.9f && color.b > 0.9f && color.g < 0.1f;
                    dark += color.r < 0.1f && color.b < 0.1f;
                }
            EXPECT_GT(magenta, 1000) << name;
            EXPECT_GT(dark, 1000) << name;
            // Pixel 60 is just outside the checker, which proves that it keeps its own size and
            // does not spread over the screen.
            EXPECT_THAT(image.At(60, 100), LooksLike(black)) << name;
        }
        Find(name)->SetActive(false);
    }
    // The earlier TakeErrors emptied the list, so this holds only what drawing added: one error
    // for the broken file over two captures, and no second one for the missing files.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("art/broken.png")));
}

TEST_F(SpriteDrawing, AnImageReleasedFromTheStoreIsReadAgainWhenNextDrawn)
{
    StartDrawing(SpriteObject("Red", R"("sprite": "art/red.svg")"));
    EXPECT_THAT(PixelAt(100, 100), LooksLike(red));
    // The renderer still refers to this image after the release, so its next draw has to bring the
    // picture back by itself.
    Assets::Release(Assets::Load<Texture>("art/red.svg"));
    RunFrame();
    EXPECT_THAT(PixelAt(100, 100), LooksLike(red));
}

// The expected value is picture times tint times material. In the last case red is 0.25 * 0.5 * 4
// = 0.5 and green 0.25 * 0.5 * 2 = 0.25. Cutting tint times material to one before it meets the
// picture would give 0.25 for red, so the product has to stay above one until then.
TEST_F(SpriteDrawing, AMaterialColourMultipliesTheTint_AndAColourAboveOneBrightensThePicture)
{
    struct Case
    {
        const char* name;
        const char* fields;
        Color expected;
    };
    // The picture is a quarter grey.
    const Case cases[] = {
        {"darker", R"("materials": [{"color": [0.5, 0.5, 0.5, 1]}])", {0.125f, 0.125f, 0.125f, 1}},
        {"doubled", R"("materials": [{"color": [2, 2, 2, 1]}])", {0.5f, 0.5f, 0.5f, 1}},
        {"tintTimesMaterial",
         R"("color": [0.5, 0.5, 0.5, 1], "materials": [{"color": [4, 2, 4, 1]}])",
         {0.5f, 0.25f, 0.5f, 1}},
    };
    // Written before the scene starts, because a missing file is already reported while the scene
    // is read.
    WriteContent("art/grey.svg", Square("#404040"));
    std::string objects;
    for (const Case& drawn : cases)
        Text::AppendPart(objects, ", ",
                         SpriteObject(drawn.name, fmt::format(R"("sprite": "art/grey.svg", {})", drawn.fields),
                                      R"("active": false)"));
    StartDrawing(objects);
    for (const Case& drawn : cases)
    {
        const Ref<GameObject> object = Find(drawn.name);
        object->SetActive(true);
        ExpectPixels({{100, 100, drawn.expected}}, drawn.name);
        object->SetActive(false);
    }
}
