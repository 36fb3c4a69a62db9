/*
 * Draws text effects into a frame and measures where the coloured pixels land. A probe component
 * runs the drawing call in the GUI pass, the fixture captures the frame, and Area turns the green
 * text and the red effect into two boxes to compare.
 */
#include "engine/gui/Gui.h"
#include "framework/core/AdvGame.h"
#include "tests/engine/render/RenderTest.h"

#include <functional>

using Engine::Color;
using Engine::Rect;
using Ovix::AdvGame;

namespace
{

/// Runs what a test gives it in the GUI pass.
class TextEffectProbe : public Engine::Component
{
public:
    std::function<void()> draw;

    void OnGUI() override
    {
        // Frames can run before a test has supplied a function, and calling an empty one would
        // throw.
        if (draw)
            draw();
    }

    static void Describe(Engine::TypeBuilder<TextEffectProbe>&) {}
};
ENGINE_REGISTER(TextEffectProbe);

/// Green text on a red effect: where each colour lies shows where the text and its effect were drawn.
class TextEffects : public RenderTest
{
protected:
    static constexpr float size = 4;

    void SetUp() override
    {
        StartDrawing();
        probe = Add<TextEffectProbe>("Probe");
        style.fontSize = 40;
    }

    /// The boxes round the green and the red pixels of a frame drawn with this GUI.
    std::pair<Rect, Rect> Draw(std::function<void()> draw)
    {
        probe->draw = std::move(draw);
        RunFrame();
        const Engine::CapturedImage image = Engine::Capture::Frame();
        // The text box comes first, the effect box second. Blended edge pixels fall to one colour
        // or neither, which is why the tests allow a difference of one pixel.
        return {Area(image, [](Color c) { return c.g > 0.5f && c.r < 0.5f; }),
                Area(image, [](Color c) { return c.r > 0.5f && c.g < 0.5f; })};
    }

    static Rect Area(const Engine::CapturedImage& image, const std::function<bool(Color)>& wanted)
    {
        // Starts inside out, so the first match sets all four sides; right stays at -1 if nothing
        // matches.
        int left = image.width, top = image.height, right = -1, bottom = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (wanted(image.At(x, y)))
                {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // Both end pixels belong to the box, hence the added 1: columns 10 to 14 are 5 wide. No
        // match gives an empty box.
        return right < 0 ? Rect() : Rect{float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
    }

    Engine::Ref<TextEffectProbe> probe;
    Engine::GuiStyle style;
    const Rect room{50, 50, 100, 100};
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
};

TEST_F(TextEffects, AnOutlineSurroundsTheTextOnEverySide)
{
    const auto [text, outline] = Draw([&] { AdvGame::DrawTextOutline(room, "H", style, red, green, size); });
    // Without this, two empty boxes could be compared as if something had been drawn.
    ASSERT_GT(text.width, 0);
    EXPECT_NEAR(outline.x, text.x - size, 1);
    EXPECT_NEAR(outline.y, text.y - size, 1);
    EXPECT_NEAR(outline.XMax(), text.XMax() + size, 1);
    EXPECT_NEAR(outline.YMax(), text.YMax() + size, 1);
}

TEST_F(TextEffects, AShadowFallsDownAndRight)
{
    const auto [text, shadow] = Draw([&] { AdvGame::DrawTextShadow(room, "H", style, red, green, size); });
    ASSERT_GT(text.width, 0);
    EXPECT_NEAR(shadow.XMax(), text.XMax() + size, 1);
    EXPECT_NEAR(shadow.YMax(), text.YMax() + size, 1);
    // The text covers part of the shadow, so the near sides are only required to lie further in,
    // not exactly 4 pixels.
    EXPECT_GT(shadow.x, text.x);
    EXPECT_GT(shadow.y, text.y);
}

TEST_F(TextEffects, NoEffectDrawsNothing)
{
    const auto [text, effect] =
        Draw([&] { AdvGame::DrawTextEffect(room, "H", style, red, green, size, Ovix::TextEffects::None); });
    // With None the text itself is left out too, not just its effect.
    EXPECT_EQ(text.width, 0);
    EXPECT_EQ(effect.width, 0);
}

} // namespace
