/*
 * Selects an empty input field and reads one pixel inside its caret to see it drawn, blinking and
 * gone. Time advances in steps chosen to fall in known halves of a one second blink.
 */
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTest.h"

using namespace Engine;

namespace
{

const Color red{1, 0, 0, 1};
const Color black{0, 0, 0, 1};

} // namespace

TEST_F(UiTest, AFocusedFieldDrawsItsCaretAfterItsTextAndBlinksItInRealTime)
{
    StartScreen({200, 200});
    AddJson(R"({"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]})");
    AddUi(R"({"name": "Form", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
              "children": [{"name": "Field", "components": [
                  {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                   "anchoredPosition": [20, 80], "sizeDelta": [160, 40]},
                  {"type": "InputField", "textComponent": "./Label", "caretWidth": 4, "customCaretColor": true,
                   "caretColor": "red", "caretBlinkRate": 1}],
                "children": [{"name": "Label", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "UiText", "alignment": "MiddleLeft", "color": "black"}]}]}]})");
    // The field's corner is at (20, 80) and it is 40 high, so a 4 wide caret at its left edge has
    // its middle at (22, 100). The label's text is black, so red there can come from the caret
    // alone.
    RunFrame();
    EventSystem::Current()->SetSelectedGameObject(Find("Form/Field"));
    RunFrame();
    EXPECT_THAT(PixelAt(22, 100), LooksLike(red)) << "an empty field's caret stands at the left of its text";

    RunFor(0.6f);
    EXPECT_THAT(PixelAt(22, 100), LooksLike(black)) << "half a blink later it is dark";
    Time::SetScale(0);
    // About 1.1 seconds have now passed since the selection, which is early in the second blink,
    // so the caret is lit again.
    RunFor(0.5f);
    EXPECT_THAT(PixelAt(22, 100), LooksLike(red)) << "and it blinks while the game is paused";

    EventSystem::Current()->SetSelectedGameObject({});
    RunFrame();
    EXPECT_THAT(PixelAt(22, 100), LooksLike(black)) << "an unfocused field shows no caret";
}
