/*
 * Measures UiText directly and compares the sizes with each other or with loose bounds, so the
 * checks do not hang on exact glyph widths. Fields are changed between measurements with no frame
 * run, so each result must follow the fields as they stand.
 */
#include "engine/ui/UiText.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

using namespace Engine;

namespace
{

class TextMeasuring : public EngineTest
{
public:
    // The fields follow a comma in the JSON, so they must not be empty or start with one. This
    // also starts the engine.
    Ref<UiText> AddText(std::string_view fields)
    {
        Start();
        return AddJson(fmt::format(R"({{"name": "Label", "components": [{{"type": "RectTransform",
                                       "sizeDelta": [200, 40]}}, {{"type": "UiText", {}}}]}})",
                                   fields))
            ->GetComponent<UiText>();
    }
};

} // namespace

TEST_F(TextMeasuring, TextMeasuresItsNaturalSizeAndWrappedHeightWithoutAWindow)
{
    const Ref<UiText> text = AddText(R"("text": "Save the game", "fontSize": 20)");
    const Vector2 natural = text->NaturalSize();
    EXPECT_GT(natural.x, 60);
    EXPECT_LT(natural.x, 200);
    EXPECT_GT(natural.y, 18);
    EXPECT_LT(natural.y, 32);

    EXPECT_NEAR(text->HeightAtWidth(1000), natural.y, 0.01f) << "room for one line";
    // The factor 1.8 leaves room for line spacing that does not exactly double the height.
    EXPECT_GT(text->HeightAtWidth(natural.x * 0.6f), natural.y * 1.8f) << "two lines";
    EXPECT_GT(text->HeightAtWidth(1), natural.y * 5) << "a word to a line, then letters";

    text->fontSize = 40;
    EXPECT_NEAR(text->NaturalSize().x, natural.x * 2, natural.x * 0.1f);
    // An empty text has no height either, not that of one blank line.
    text->text = "";
    EXPECT_EQ(text->NaturalSize(), Vector2(0, 0));
}

TEST_F(TextMeasuring, TagsAreMeasuredAsDrawnAndBestFitFindsTheLargestSizeThatFits)
{
    const Ref<UiText> text = AddText(R"("text": "<b>Load</b> <color=red>game</color>", "fontSize": 20)");
    const float tagged = text->NaturalSize().x;
    // With the tags drawn, 35 characters stand where 9 did.
    text->supportRichText = false;
    EXPECT_GT(text->NaturalSize().x, tagged * 1.8f) << "the tags are shown when rich text is off";

    text->supportRichText = true;
    text->text = "Options";
    text->resizeTextForBestFit = true;
    // The limits are set far apart, so that the rectangle decides the size and not a limit.
    text->resizeTextMinSize = 4;
    text->resizeTextMaxSize = 200;
    const int fitted = text->DrawnFontSize();
    EXPECT_GT(fitted, 4);
    EXPECT_LT(fitted, 200);
    // The size found fits the 200 by 40 rectangle, and one more does not.
    text->fontSize = fitted;
    // Both checks need NaturalSize to go by fontSize while best fit stays on.
    EXPECT_LE(text->NaturalSize().y, 40.01f);
    text->fontSize = fitted + 1;
    const Vector2 larger = text->NaturalSize();
    EXPECT_TRUE(larger.y > 40 || larger.x > 200);
}
