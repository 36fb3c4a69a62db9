/*
 * Checks what GUI calls measure and draw by looking at sizes and at captured pixels. Tests that
 * draw mostly pass a lambda to DrawFrame, which stores it in the probe component, runs one frame
 * and returns the captured screen. They then read single points, or the box round the lit or
 * coloured pixels, in coordinates counted from the top left. The lambda stays in the probe until
 * it is replaced, so a further frame runs it again, and what it captures by reference must live
 * that long.
 */
#include "engine/core/Files.h"
#include "engine/gui/Gui.h"
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Assets.h"
#include "tests/engine/gui/GuiTest.h"
#include <glm/ext/matrix_transform.hpp>

using namespace Engine;

namespace
{

using GuiDrawing = GuiTest;

const Color red{1, 0, 0, 1};
const Color blue{0, 0, 1, 1};
// Also the colour expected wherever a test has drawn nothing.
const Color black{0, 0, 0, 1};

} // namespace

TEST_F(GuiDrawing, TextIsMeasuredWithItsFont)
{
    GuiStyle style;
    style.fontSize = 20;
    const Vector2 shortText = Gui::CalcSize("Hi", style);
    const Vector2 longText = Gui::CalcSize("Hello, wide world", style);
    EXPECT_GT(shortText.x, 0);
    EXPECT_GT(longText.x, shortText.x);
    EXPECT_EQ(longText.y, shortText.y);
    // The factor of 1.5 accepts line spacing that is not exactly twice the height of one line.
    EXPECT_GT(Gui::CalcSize("Hi\nthere", style).y, shortText.y * 1.5f);

    style.fontSize = 40;
    EXPECT_GT(Gui::CalcSize("Hi", style).x, shortText.x * 1.5f);

    style.fontSize = 20;
    style.wordWrap = true;
    const std::string sentence = "The boat sails to and fro below a gliding gull";
    // 10000 is far wider than the sentence, so nothing wraps and the height must equal exactly
    // what CalcSize gave for a single line.
    const float oneLine = Gui::CalcHeight(sentence, 10000, style);
    EXPECT_EQ(oneLine, shortText.y);
    // At 120 wide the sentence must come out more than two lines high, so one break is not enough
    // to pass.
    const float wrapped = Gui::CalcHeight(sentence, 120, style);
    EXPECT_GT(wrapped, oneLine * 2) << "wrapping by words makes it taller";
    EXPECT_GT(Gui::CalcHeight("Überschiffahrtsgesellschaft", 40, style), oneLine * 2)
        << "a word longer than the width is broken between code points";
}

TEST_F(GuiDrawing, ALabelDrawsInsideItsRectangleWhereItsAlignmentPutsIt)
{
    // The centre of this room is (100, 100): 20 + 160 / 2 and 30 + 140 / 2.
    const Rect room{20, 30, 160, 140};
    GuiStyle style;
    style.fontSize = 24;
    style.textColor = Color::white;
    struct Case
    {
        TextAnchor alignment;
        // Whether the centre of the drawn text must lie left of the room's centre, and above it.
        // False demands the opposite side, not merely that it goes unchecked.
        bool left, top;
    };
    for (const Case& placed : {Case{TextAnchor::UpperLeft, true, true}, Case{TextAnchor::LowerRight, false, false},
                               Case{TextAnchor::UpperRight, false, true}})
    {
        style.alignment = placed.alignment;
        const Rect bright = BrightArea(DrawFrame([&] { Gui::Label(room, "Ahoy", style); }));
        // Shows that there is text to judge before its place is compared. The assertion ends the
        // test on failure, since the checks below mean nothing for an empty box.
        ASSERT_GT(bright.width, 10) << int(placed.alignment);
        EXPECT_GE(bright.x, room.x);
        EXPECT_LE(bright.XMax(), room.XMax());
        EXPECT_GE(bright.y, room.y);
        EXPECT_LE(bright.YMax(), room.YMax());
        EXPECT_EQ(bright.Center().x < room.Center().x, placed.left) << int(placed.alignment);
        EXPECT_EQ(bright.Center().y < room.Center().y, placed.top) << int(placed.alignment);
    }
}

TEST_F(GuiDrawing, AClippedLabelStaysInItsRectangleAndAWrappedOneGrowsDown)
{
    GuiStyle style;
    style.fontSize = 24;
    // Spans x from 50 to 110, too narrow for the text on one line. Unclipped text must reach past
    // 130, and clipped text must end by 110.
    const Rect narrow{50, 50, 60, 40};
    const std::string text = "All hands on deck";

    const Rect overflowing = BrightArea(DrawFrame([&] { Gui::Label(narrow, text, style); }));
    EXPECT_GT(overflowing.XMax(), narrow.XMax() + 20);

    style.clipping = TextClipping::Clip;
    const Rect clipped = BrightArea(DrawFrame([&] { Gui::Label(narrow, text, style); }));
    // Without this a clip that hid the whole text would pass too, as nothing would cross the right
    // edge.
    EXPECT_GT(clipped.width, 10);
    EXPECT_LE(clipped.XMax(), narrow.XMax());

    // Clipping goes off again, so that it is wrapping alone that keeps the text within the width.
    // The lines may then run below the rectangle, and one pixel of spill on the right is accepted.
    style.clipping = TextClipping::Overflow;
    style.wordWrap = true;
    const Rect wrapped = BrightArea(DrawFrame([&] { Gui::Label(narrow, text, style); }));
    EXPECT_GT(wrapped.height, overflowing.height * 2);
    EXPECT_LE(wrapped.XMax(), narrow.XMax() + 1);
}

TEST_F(GuiDrawing, TexturesAndRectanglesDrawInCallOrderWithTheTintAndScaleMode)
{
    const Ref<Texture> halves = Assets::Load<Texture>("art/halves.svg");
    // Spans 50 to 150 both ways. Fitted, the 2:1 texture is 100 by 50 and covers y from 75 to 125,
    // so (60, 60) still shows the green beneath. Cropped, it is 200 by 100 with its middle half
    // visible, so the seam stays at x = 100 and (98, 100) is still red.
    const Rect square{50, 50, 100, 100};
    struct Case
    {
        const char* what;
        ScaleMode mode;
        // Points on the screen, each with the colour that must be there.
        std::vector<std::pair<Vector2Int, Color>> expected;
    };
    // The texture is twice as wide as high, red on the left and blue on the right.
    const Case cases[] = {
        {"stretched", ScaleMode::StretchToFill, {{{60, 60}, red}, {{140, 140}, blue}}},
        {"fitted", ScaleMode::ScaleToFit, {{{60, 60}, Color::green}, {{60, 100}, red}, {{140, 100}, blue}}},
        {"cropped", ScaleMode::ScaleAndCrop, {{{60, 60}, red}, {{140, 60}, blue}, {{98, 100}, red}}},
    };
    for (const Case& drawn : cases)
    {
        const CapturedImage image = DrawFrame([&] {
            // The green lies beneath the texture, so it shows where the texture leaves part of the
            // square uncovered and would hide the texture if the call order were not kept.
            Gui::DrawRect(square, Color::green);
            Gui::DrawTexture(square, halves, drawn.mode);
        });
        for (const auto& [point, color] : drawn.expected)
            EXPECT_THAT(image.At(point.x, point.y), LooksLike(color))
                << drawn.what << " at " << point.x << ", " << point.y;
        // This point lies 10 pixels left of the square. A cropped picture 200 pixels wide would
        // reach it if the part outside were not cut away.
        EXPECT_THAT(image.At(40, 100), LooksLike(black)) << drawn.what;
    }

    const CapturedImage tinted = DrawFrame([&] {
        // The GUI colour multiplies the tint passed with the call: 0.5 grey times white turns the
        // red half into (0.5, 0, 0).
        Gui::SetColor({0.5f, 0.5f, 0.5f, 1});
        Gui::DrawTexture(square, halves, ScaleMode::StretchToFill, true, {1, 1, 1, 1});
        // Back to white, or the draws that follow would be darkened as well.
        Gui::SetColor(Color::white);
        // The texture coordinates start at 0.5 and are 0.5 wide, which takes the right half, so
        // the whole 20 pixel square is blue.
        Gui::DrawTextureWithTexCoords({0, 0, 20, 20}, halves, {0.5f, 0, 0.5f, 1});
        // With x = 200 and width -50 the picture covers 150 to 200 and is flipped, which puts red
        // on the right at 190 and blue on the left at 160.
        Gui::DrawTexture({200, 150, -50, 50}, halves);
        // Set last, so that it scales just the green rectangle. That one moves from x 90 to 100 to
        // x 180 to 200 and grows to 20 high, so 190 is green and 170 stays black.
        Gui::SetMatrix(glm::scale(Matrix{1}, Vector3(2, 2, 1)));
        Gui::DrawRect({90, 0, 10, 10}, Color::green);
    });
    EXPECT_THAT(tinted.At(60, 100), LooksLike(Color{0.5f, 0, 0, 1}));
    EXPECT_THAT(tinted.At(10, 10), LooksLike(blue)) << "the right half of the texture";
    EXPECT_THAT(tinted.At(160, 175), LooksLike(blue)) << "mirrored by its negative width";
    EXPECT_THAT(tinted.At(190, 175), LooksLike(red)) << "mirrored by its negative width";
    EXPECT_THAT(tinted.At(190, 10), LooksLike(Color::green)) << "scaled by the matrix";
    EXPECT_THAT(tinted.At(170, 10), LooksLike(black));

    // The lambda before this one left its matrix set. Were it still in force, this rectangle would
    // reach to 20 and the point (15, 15) would be red.
    const CapturedImage nextFrame = DrawFrame([&] { Gui::DrawRect({0, 0, 10, 10}, red); });
    EXPECT_THAT(nextFrame.At(5, 5), LooksLike(red)) << "each frame starts without the last one's matrix and colour";
    EXPECT_THAT(nextFrame.At(15, 15), LooksLike(black));
}

TEST_F(GuiDrawing, ATextureDrawnWithoutBlendingReplacesWhatIsBeneath)
{
    // White with an alpha of 0. Blended, it adds nothing and the green stays; unblended, its
    // colour is written whatever its alpha, and the point turns white.
    const Ref<Texture> clear = Assets::Create<Texture>(4, 4, Color{1, 1, 1, 0});
    for (const bool blend : {true, false})
    {
        const CapturedImage image = DrawFrame([&] {
            Gui::DrawRect({0, 0, 100, 100}, Color::green);
            Gui::DrawTexture({0, 0, 50, 50}, clear, ScaleMode::StretchToFill, blend);
        });
        EXPECT_THAT(image.At(25, 25), LooksLike(blend ? Color::green : Color::white)) << blend;
        EXPECT_THAT(image.At(75, 75), LooksLike(Color::green)) << blend;
    }
}

TEST_F(GuiDrawing, ATextureIsDrawnLargerSharpOrSmoothByItsFilter)
{
    // Both texels start red, and the right one is then made blue.
    const Ref<Texture> pair = Assets::Create<Texture>(2, 1, red);
    pair->SetPixel(1, 0, blue);
    pair->Apply();
    // Draws a new frame at each call, so the result follows the filter mode set just before. Each
    // texel covers 100 pixels with centres at 50 and 150. Point filtering at 90 takes the left
    // texel, while bilinear mixes in about 40 percent of the right one, which puts both red and
    // blue above 0.2.
    const auto middleLeft = [&] {
        // A quarter of the way in from the left edge of a 200 pixel wide picture of two texels.
        return DrawFrame([&] { Gui::DrawTexture({0, 0, 200, 20}, pair); }).At(90, 10);
    };
    pair->SetFilterMode(FilterMode::Point);
    EXPECT_THAT(middleLeft(), LooksLike(red));
    pair->SetFilterMode(FilterMode::Bilinear);
    const Color blended = middleLeft();
    EXPECT_GT(blended.b, 0.2f);
    EXPECT_GT(blended.r, 0.2f);
}

// Derives from RenderTest directly, because the SetUp of GuiTest would start drawing before the
// test could write its font files.
class GuiFonts : public RenderTest
{
};

TEST_F(GuiFonts, AFontOfTheContentMeasuresItsTextAndABrokenOneFallsBackOnTheDefault)
{
    const std::optional<std::string> mono = Files::Read("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    ASSERT_TRUE(mono) << "fonts-dejavu-core is installed with the build's libraries";
    WriteContent("fonts/Mono.ttf", *mono);
    WriteContent("fonts/Broken.ttf", "these bytes are no font");
    // Comes after the content is written, so that both font files are there when the engine
    // starts.
    StartDrawing();

    GuiStyle style;
    // Measured with no font set in the style. This is the default font's width, which the mono
    // font must exceed and the broken one must match.
    const float proportional = Gui::CalcSize("iiii", style).x;
    style.font = Assets::Load<Font>("fonts/Mono.ttf");
    ASSERT_TRUE(style.font);
    EXPECT_GT(Gui::CalcSize("iiii", style).x, proportional * 1.3f)
        << "a narrow letter is as wide as any in a mono font";

    style.font = Assets::Load<Font>("fonts/Broken.ttf");
    // Measured twice on purpose: the list of errors below has exactly one entry, so neither the
    // second measurement nor the fallback may report the file again.
    EXPECT_EQ(Gui::CalcSize("iiii", style).x, proportional);
    EXPECT_EQ(Gui::CalcSize("iiii", style).x, proportional);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("fonts/Broken.ttf")));
}

TEST_F(GuiDrawing, AFrameTakenAsATextureFadesOutOverTheNextView)
{
    const Ref<GameObject> square = GameObject::Create("Red");
    square->AddComponent<SpriteRenderer>(
        [](SpriteRenderer& renderer) { renderer.sprite = Assets::Load<Sprite>("art/red.svg"); });
    // Taken while the red square is still in the middle. It must come before the move below, since
    // the test compares the old view with the new one.
    const Ref<Texture> before = Capture::FrameAsTexture();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->Size(), Vector2Int(side, side));

    square->GetTransform()->SetPosition({0.8f, 0, 0});
    // At alpha 0.5 each pixel is half old view and half new. The middle is old red over new black,
    // and x = 170 is old black over new red, so both come to (0.5, 0, 0). At x = 20 both views are
    // black.
    const CapturedImage fading = DrawFrame([&] {
        Gui::DrawTexture({0, 0, float(side), float(side)}, before, ScaleMode::StretchToFill, true,
                         Color{1, 1, 1, 0.5f});
    });
    EXPECT_THAT(fading.At(100, 100), LooksLike(Color{0.5f, 0, 0, 1})) << "half of the old view over the new";
    EXPECT_THAT(fading.At(170, 100), LooksLike(Color{0.5f, 0, 0, 1})) << "the new view half covered by the old";
    EXPECT_THAT(fading.At(20, 100), LooksLike(black));
}

TEST_F(GuiDrawing, DrawsOfALesserDepthLieOnTopAndTiesKeepTheOrderOfTheCalls)
{
    // A second component, drawing after the probe at the default depth.
    const Ref<GuiProbe> later = Add<GuiProbe>("Later");
    later->draw = [] {
        EXPECT_EQ(Gui::Depth(), 0) << "each frame starts at depth 0";
        Gui::DrawRect({0, 0, 100, 100}, blue);
    };
    // The blue square from the other component covers 0 to 100 and overlaps the first red one
    // between 50 and 100, where (75, 75) lies. The second green rectangle overlaps the red at the
    // same depth of -1, which (130, 130) checks.
    const CapturedImage image = DrawFrame([] {
        Gui::SetDepth(-1);
        Gui::DrawRect({50, 50, 100, 100}, red);
        Gui::SetDepth(5);
        // Overlaps nothing, so it shows that a draw at a greater depth still reaches the screen.
        Gui::DrawRect({0, 150, 50, 50}, Color::green);
        Gui::SetDepth(-1);
        Gui::DrawRect({120, 120, 60, 60}, Color::green);
        Gui::SetDepth(0);
    });
    EXPECT_THAT(image.At(75, 75), LooksLike(red)) << "depth -1 lies over the later call at 0";
    EXPECT_THAT(image.At(25, 25), LooksLike(blue));
    EXPECT_THAT(image.At(130, 130), LooksLike(Color::green)) << "at one depth the later call is on top";
    EXPECT_THAT(image.At(25, 175), LooksLike(Color::green));
}

namespace
{

/// Captures the screen at the end of the frame in which it starts, as a game takes a screenshot for a save.
class EndOfFrameGrab : public Component
{
public:
    CapturedImage image;
    // Tells a grab that never ran apart from one that gave an empty image.
    bool grabbed = false;

    void Start() override { StartTask(Grab()); }

    Task Grab()
    {
        // Suspends the task until the frame is done. The capture has to wait for this to hold both
        // the sprite and the GUI of the frame in which the task started.
        co_await EndOfFrame();
        image = Capture::Frame();
        grabbed = true;
    }
};

} // namespace

TEST_F(GuiDrawing, AGrabAtTheEndOfTheFrameShowsTheFrameJustDrawnWithItsGui)
{
    probe->draw = [] { Gui::DrawRect({0, 0, 40, 40}, red); };
    AddJson(SpriteObject("Blue", R"("sprite": "art/blue.svg")"));
    const Ref<EndOfFrameGrab> grab = Add<EndOfFrameGrab>("Grab");
    // A single frame must cover the start of the component, the drawing and the grab. A second one
    // would hide a grab that comes a frame late.
    RunFrame();
    ASSERT_TRUE(grab->grabbed);
    ASSERT_FALSE(grab->image.IsEmpty());
    EXPECT_THAT(grab->image.At(20, 20), LooksLike(red));
    EXPECT_THAT(grab->image.At(100, 100), LooksLike(blue));
    EXPECT_THAT(grab->image.At(180, 20), LooksLike(black));
}

namespace
{

/// The box round the pixels of about this colour, in pixels from the top left, and how many there are.
std::pair<Rect, int> AreaOf(const CapturedImage& image, Color color)
{
    // The box starts inside out, so the first matching pixel sets all four edges. A right edge
    // still at -1 means that none matched.
    int left = image.width, top = image.height, right = -1, bottom = -1, count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
        {
            const Color pixel = image.At(x, y);
            // Each channel may differ by up to 0.3, and alpha is ignored. Dark red (0.75, 0, 0)
            // counts as red, but white does not, as its green and blue are off by 1. Faint edges
            // of letters fall out of the count.
            if (std::abs(pixel.r - color.r) > 0.3f || std::abs(pixel.g - color.g) > 0.3f ||
                std::abs(pixel.b - color.b) > 0.3f)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            ++count;
        }
    // No match gives an empty rectangle and a count of 0.
    if (right < 0)
        return {};
    // The edges are the first and last matching pixels, both included, hence the 1: columns 3 to 5
    // are 3 wide.
    return {{float(left), float(top), float(right - left + 1), float(bottom - top + 1)}, count};
}

} // namespace

TEST_F(GuiDrawing, ALabelDrawsItsStyleTagsAndHidesThem)
{
    GuiStyle style;
    style.fontSize = 30;
    const Rect room{0, 0, 200, 200};
    // Holds the style by reference, so the font sizes set further down apply to the calls after
    // them.
    const auto draw = [&](std::string_view text) { return DrawFrame([&] { Gui::Label(room, text, style); }); };

    const CapturedImage colored = draw("<color=#ff0000>WW</color><color=blue>WW</color>");
    const auto [redArea, redCount] = AreaOf(colored, red);
    const auto [blueArea, blueCount] = AreaOf(colored, blue);
    EXPECT_GT(redCount, 50);
    EXPECT_GT(blueCount, 50);
    EXPECT_LT(redArea.XMax(), blueArea.x + 2) << "red first, then blue";
    // Text outside a colour tag is drawn white here, so leftover characters of a tag would show up
    // as white pixels.
    EXPECT_EQ(AreaOf(colored, Color::white).second, 0) << "no tag shows as text";
    EXPECT_LT(blueArea.XMax(), 150) << "the tags take no room";

    const int plainLit = AreaOf(draw("WW"), Color::white).second;
    EXPECT_GT(AreaOf(draw("<b>WW</b>"), Color::white).second, plainLit * 1.1f) << "bold is thicker";
    style.fontSize = 40;
    // An upright "l" is a narrow stroke, so a slant shows clearly in the width of its box.
    const float uprightWidth = AreaOf(draw("l"), Color::white).first.width;
    EXPECT_GT(AreaOf(draw("<i>l</i>"), Color::white).first.width, uprightWidth + 4) << "italic slants";
    style.fontSize = 16;
    const float smallHeight = AreaOf(draw("H"), Color::white).first.height;
    // 48 is three times 16; the factor of 2.5 leaves room for rounding to whole pixels.
    EXPECT_GT(AreaOf(draw("<size=48>H</size>"), Color::white).first.height, smallHeight * 2.5f);

    // Sizes on one line share its baseline.
    const CapturedImage mixed = draw("<color=red>H</color><size=48><color=blue>H</color></size>");
    // An H stands on the baseline, so the bottoms of the small and the large one must agree within
    // 1.5 pixels although their tops differ.
    EXPECT_NEAR(AreaOf(mixed, red).first.YMax(), AreaOf(mixed, blue).first.YMax(), 1.5f);

    // Ten characters as written against the one x, so more than four times the width is a cautious
    // bound.
    const CapturedImage unknown = draw("<em>x</em>");
    EXPECT_GT(AreaOf(unknown, Color::white).first.width, AreaOf(draw("x"), Color::white).first.width * 4)
        << "an unknown tag shows as written";
}

TEST_F(GuiDrawing, MeasuringHonoursTheStyleTags)
{
    GuiStyle style;
    style.fontSize = 20;
    const Vector2 plain = Gui::CalcSize("Ahoy", style);
    EXPECT_EQ(Gui::CalcSize("<color=red>Ahoy</color>", style), plain);
    // The material and quad tags are taken out of the text as well, and the quad adds no width
    // despite its size.
    EXPECT_EQ(Gui::CalcSize("<material=1>Ahoy</material><quad size=20>", style), plain);
    // Equal is accepted: bold need not make the text wider when measured.
    EXPECT_GE(Gui::CalcSize("<b>Ahoy</b>", style).x, plain.x);
    EXPECT_GT(Gui::CalcSize("<size=40>Ahoy</size>", style).y, plain.y * 1.8f);
    EXPECT_GT(Gui::CalcSize("<em>Ahoy</em>", style).x, plain.x * 1.5f);
    style.richText = false;
    EXPECT_GT(Gui::CalcSize("<b>Ahoy</b>", style).x, plain.x * 1.5f) << "a style that reads no tags shows them";
    style.richText = true;
    style.wordWrap = true;
    // If the tags counted towards the width of 60, the lines would break at other places and the
    // heights would differ.
    EXPECT_EQ(Gui::CalcHeight("<color=red>Ahoy</color> <color=blue>there</color> sailor", 60, style),
              Gui::CalcHeight("Ahoy there sailor", 60, style))
        << "wrapping counts the visible words only";
}

TEST_F(GuiDrawing, AButtonAnswersInTheFrameThatThePointerGoesDownOverIt)
{
    // The pointer counts from the bottom left and the GUI from the top left.
    const Rect button{100, 50, 200, 40};
    // Turns a GUI point into a pointer position: the distance from the top becomes screenHeight -
    // y from the bottom.
    const float screenHeight = static_cast<float>(Device().ScreenSize().y);
    std::vector<bool> pressed;
    // Adds one answer per frame, so the list is the button's history.
    probe->draw = [&] { pressed.push_back(Gui::Button(button, "Go")); };
    const auto mouse = [&](Vector2 guiPoint, bool down) {
        const Vector2 position(guiPoint.x, screenHeight - guiPoint.y);
        Device().Inject({.kind = DeviceEvent::Kind::MouseButton, .position = position, .button = 0, .down = down});
        RunFrame();
    };
    // The button spans x 100 to 300 and y 50 to 90. The four frames are a press inside it, the
    // same press still held, the release, and a press at y = 120 below it, and just the first may
    // answer true.
    mouse({150, 60}, true);
    RunFrame();
    mouse({150, 60}, false);
    mouse({150, 120}, true);
    EXPECT_EQ(pressed, (std::vector<bool>{true, false, false, false}));
}
