/*
 * Steps a lamp's highlight through fades, flashes and instant switches with chosen frame times,
 * checking its value, direction and state. StartLamp builds the scene and runs one frame before
 * handing the highlight over. The value rests at 1 and peaks at 2 by default, and the last test
 * follows it into the renderer's material colour.
 */
#include "framework/gameplay/Highlight.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/framework/gameplay/HotspotGame.h"

using namespace Ovix;

namespace
{

class HighlightTest : public HotspotGame
{
protected:
    // The extra fields are raw JSON spliced into the open Highlight object, so they must be given
    // without enclosing braces.
    Ref<Highlight> StartLamp(std::string_view highlightFields = {})
    {
        std::string lamp = R"({"name": "Lamp", "components": [
            {"type": "SpriteRenderer", "materials": [{"color": [0.5, 0.25, 0.5, 1]}]},
            {"type": "Highlight")";
        if (!highlightFields.empty())
            lamp += std::string(", ") + std::string(highlightFields);
        lamp += "}]}";
        StartWith(lamp);
        RunFrame();
        return Find<Highlight>("Lamp");
    }
};

} // namespace

TEST_F(HighlightTest, TurningOffHalfwayThroughAFadeOnFallsFromTheSameValueOverTheTimeItRose)
{
    const Ref<Highlight> highlight = StartLamp();
    EXPECT_FLOAT_EQ(highlight->Value(), 1) << "at rest with the default curve";

    highlight->HighlightOn();
    RunFrame(0.15f);
    EXPECT_NEAR(highlight->Value(), 1.5f, 1e-4f);

    // The rise from 1 to 1.5 took 0.15 s, so the fall takes 0.15 s too. After 0.05 s a third of
    // the 0.5 is gone, leaving 1.333; the next 0.1 s reaches 1.
    highlight->HighlightOff();
    RunFrame(0.05f);
    EXPECT_NEAR(highlight->Value(), 1 + 1 / 3.f, 1e-3f) << "falls from 1.5, not from the peak";
    RunFrame(0.1f);
    EXPECT_FLOAT_EQ(highlight->Value(), 1);
    EXPECT_EQ(highlight->State(), HighlightState::None);
}

TEST_F(HighlightTest, AFlashRisesHoldsAndFalls_AndCancellingDuringTheRiseHoldsOneSecondLonger)
{
    const Ref<Highlight> highlight = StartLamp(R"("flashHoldTime": 0.5)");
    highlight->Flash();
    RunFrame(0.3f);
    EXPECT_FLOAT_EQ(highlight->Value(), 2);
    EXPECT_EQ(highlight->Direction(), 0) << "holding at the peak";
    // These two frames add up to 0.49 s of the 0.5 s hold; the 0.02 s frame after them crosses its
    // end.
    RunFrame(0.25f);
    RunFrame(0.24f);
    EXPECT_EQ(highlight->Direction(), 0);
    RunFrame(0.02f);
    EXPECT_EQ(highlight->Direction(), -1);
    RunFrame(0.3f);
    EXPECT_EQ(highlight->State(), HighlightState::None);

    highlight->Flash();
    RunFrame(0.1f);
    // Cancelling 0.1 s into the rise starts the hold at once, with a length of 0.5 + 1 = 1.5 s.
    // Four frames of 0.3 s and one of 0.29 s make 1.49 s, and 0.02 s more passes the end.
    highlight->CancelFlash();
    for (int i = 0; i < 4; ++i)
        RunFrame(0.3f);
    RunFrame(0.29f);
    EXPECT_EQ(highlight->Direction(), 0) << "1.49 s into the hold";
    RunFrame(0.02f);
    EXPECT_EQ(highlight->Direction(), -1);
}

TEST_F(HighlightTest, AnInstantOnAfterAFadeOffEndsLit_AndOffAtRestNeitherFlashesNorFades)
{
    // The off event calls Pulse on the lamp itself, so the Pulse state proves that the event ran.
    const Ref<Highlight> highlight = StartLamp(R"("callEvents": true,
        "onHighlightOff": {"calls": [{"target": "Lamp", "method": "Pulse"}]})");

    highlight->HighlightOff();
    EXPECT_EQ(highlight->State(), HighlightState::Pulse) << "the off event is still invoked";
    // Cleared before the next off calls, which would otherwise start the pulse again.
    highlight->callEvents = false;
    highlight->HighlightOffInstant();
    RunFrame(0.1f);
    highlight->HighlightOff();
    RunFrame(0.05f);
    EXPECT_FLOAT_EQ(highlight->Value(), 1) << "an unlit highlight does not jump to full value";

    highlight->HighlightOn();
    RunFrame(0.3f);
    highlight->HighlightOff();
    RunFrame(0.3f);
    ASSERT_EQ(highlight->State(), HighlightState::None);
    highlight->HighlightOnInstant();
    RunFrame(0.02f);
    EXPECT_FLOAT_EQ(highlight->Value(), 2) << "lit, though the last fade went off";
    EXPECT_EQ(highlight->State(), HighlightState::On);
}

TEST_F(HighlightTest, WithNoFadeTimeItSnapsToItsEnds)
{
    // With a zero fade time there is no span to divide by, so one short frame must land exactly on
    // each end.
    const Ref<Highlight> highlight = StartLamp(R"("fadeTime": 0)");
    highlight->HighlightOn();
    RunFrame(0.02f);
    EXPECT_FLOAT_EQ(highlight->Value(), 2);
    highlight->HighlightOff();
    RunFrame(0.02f);
    EXPECT_FLOAT_EQ(highlight->Value(), 1);
}

TEST_F(HighlightTest, TheMaterialColourIsTheCapturedColourTimesTheValue_LeavingTheSpriteTintAlone)
{
    const Ref<Highlight> highlight = StartLamp();
    const Ref<Engine::SpriteRenderer> renderer = Find<Engine::SpriteRenderer>("Lamp");
    highlight->HighlightOnInstant();
    RunFrame(0.02f);
    // The captured red 0.5 and green 0.25 are doubled at the peak value 2.
    const Color lit = renderer->materials.at(0).color;
    EXPECT_FLOAT_EQ(lit.r, 1);
    EXPECT_FLOAT_EQ(lit.g, 0.5f);
    EXPECT_EQ(renderer->color, Color::white) << "the tint is the renderer's own";

    // The argument is an amount above 1, so 0.5 reads back as 1.5 and the resting red becomes 0.5
    // × 1.5 = 0.75.
    highlight->SetMinHighlight(0.5f);
    EXPECT_FLOAT_EQ(highlight->MinHighlight(), 1.5f);
    highlight->HighlightOffInstant();
    RunFrame(0.02f);
    EXPECT_FLOAT_EQ(renderer->materials.at(0).color.r, 0.75f) << "rests at the raised minimum";
}
