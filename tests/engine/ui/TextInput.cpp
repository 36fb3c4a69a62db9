/*
 * Works an input field as a player does, by tapping, typing and pressing keys, and compares its
 * text, label, caret and events. The fixture builds one field with a label and a hint as children,
 * and writes its three kinds of event into a single log, so their order can be checked too. A test
 * taps the field to focus it before it types. The rules for single characters are checked apart,
 * in a table that needs no running engine.
 */
#include "engine/ui/InputCaret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiInputTest.h"

using namespace Engine;

namespace
{

class TextInput : public UiInputTest
{
public:
    // The field ends its editing as the run ends, and the log must still be there.
    ~TextInput() override { Stop(); }

    /// A field with a text and a placeholder, and these fields, whose events are written down.
    void StartWithField(std::string_view fields)
    {
        StartUi();
        // The fields follow the placeholder entry, so they must be empty or start with a comma.
        // The children go in through the last argument, which lands after the component list is
        // closed.
        AddCanvas("Form", At("Name", {100, 100, 300, 40},
                             fmt::format(R"({{"type": "InputField", "textComponent": "./Label",
                                             "placeholder": "./Hint"{}}})",
                                         fields),
                             R"(, "children": [
                     {"name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                                       "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                                      {"type": "UiText", "alignment": "MiddleLeft"}]},
                     {"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "Name"}]}])"));
        // The listeners are added after this frame, so the log holds nothing from the building of
        // the field.
        RunFrame();
        field = Find<InputField>("Name");
        field->onValueChanged.AddListener([this](const std::string& text) { log.push_back("changed " + text); });
        field->onEndEdit.AddListener([this](const std::string& text) { log.push_back("ended " + text); });
        field->onSubmit.AddListener([this](const std::string& text) { log.push_back("submitted " + text); });
    }

    // The text as drawn, which differs from the field's own text when a password is masked.
    std::string Label() { return Find<UiText>("Name/Label")->text; }
    bool HintShows() { return Find<UiText>("Name/Hint")->Enabled(); }
    // Empties the log as it returns it, so each check sees just the events since the one before.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // Empty until StartWithField has run.
    Ref<InputField> field;
    std::vector<std::string> log;
};

} // namespace

TEST_F(TextInput, AFieldTakesTypedTextUpToItsLimitInCodePointsAndBackspace)
{
    StartWithField(R"(, "characterLimit": 3)");
    EXPECT_TRUE(HintShows());
    Tap(CenterOf("Name"));
    ASSERT_TRUE(field->IsFocused());

    // Four characters in five bytes. The accented letter is the third character and fits the limit
    // of 3, although it brings the text to four bytes; the exclamation mark is refused and raises
    // no event. One injected text still gives one change event per character taken.
    Type("Ol\xc3\xa1!");
    EXPECT_EQ(field->Text(), "Ol\xc3\xa1");
    EXPECT_EQ(Label(), "Ol\xc3\xa1");
    EXPECT_FALSE(HintShows());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"changed O", "changed Ol", "changed Ol\xc3\xa1"}));

    Press(KeyCode::Backspace);
    EXPECT_EQ(field->Text(), "Ol") << "a whole character goes, not a byte of it";
    // Return submits first and ends the editing after that.
    Press(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"changed Ol", "submitted Ol", "ended Ol"}));

    Type("x");
    EXPECT_EQ(field->Text(), "Ol") << "an unfocused field takes no typing";
}

TEST_F(TextInput, TheCaretMovesWithTheArrowsAndTypingGoesInWhereItStands)
{
    StartWithField("");
    Tap(CenterOf("Name"));
    Type("ac");
    // Read before the arrow is pressed, to have the drawn place to compare with.
    const float atEnd = Find<InputCaret>("Name/Label/Caret")->bar.x;
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(field->CaretPosition(), 1);
    EXPECT_LT(Find<InputCaret>("Name/Label/Caret")->bar.x, atEnd) << "the caret is drawn where it stands";
    // The caret stands at 1, between a and c. Home then takes it to 0, where Delete removes the a
    // after it.
    Type("b");
    EXPECT_EQ(field->Text(), "abc");
    Press(KeyCode::Home);
    Press(KeyCode::Delete);
    EXPECT_EQ(field->Text(), "bc");
    EXPECT_TRUE(field->IsFocused()) << "the arrows move the caret, not the selection";
}

TEST_F(TextInput, EscapeGivesBackTheTextThatTheFieldHadWhenFocused)
{
    StartWithField(R"(, "text": "Ann")");
    Tap(CenterOf("Name"));
    Type("e");
    EXPECT_EQ(field->Text(), "Anne");
    // Drops the change to Anne, so that the next check sees only what Escape causes: a change back
    // and an end, with no submit.
    TakeLog();
    Press(KeyCode::Escape);
    EXPECT_EQ(field->Text(), "Ann");
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"changed Ann", "ended Ann"}));
}

TEST_F(TextInput, AContentTypeChecksWhatIsTypedAndSetAndPasswordsShowAsAsterisks)
{
    StartWithField(R"(, "contentType": "Pin", "characterLimit": 4)");
    // The letter is dropped before the limit is applied: 12345 cut to four is 1234, while cutting
    // 12a345 first would have left 123.
    field->SetText("12a345");
    EXPECT_EQ(field->Text(), "1234");
    EXPECT_EQ(Label(), "****");
    // Adds nothing to the log, yet the hint must still come back.
    field->SetTextWithoutNotify("");
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"changed 1234"}));
    EXPECT_TRUE(HintShows());
}

// Validate returns the character to put in, perhaps in another case, or 0 to refuse it.
TEST(InputValidation, TakesOrRefusesEachCharacterByItsPlace)
{
    using V = InputField::CharacterValidation;
    struct Case
    {
        V validation;
        std::string_view text;
        // The index in the text at which the character would go, counted from 0.
        int position;
        char32_t typed;
        char32_t expected;
    };
    // The place decides as much as the character. A digit at 0 in "-1" is refused because it would
    // stand before the sign. In a name, E after "Jo" becomes e, while a after "Jo " becomes A, and
    // a second space is refused. An address takes one at sign and no two dots in a row.
    const Case cases[] = {
        {V::None, "", 0, U'\u00e1', U'\u00e1'},
        {V::Integer, "", 0, U'-', U'-'},
        {V::Integer, "1", 1, U'-', 0},
        {V::Integer, "-1", 0, U'2', 0},
        {V::Integer, "1", 1, U'.', 0},
        {V::Decimal, "1", 1, U'.', U'.'},
        {V::Decimal, "1.5", 3, U'.', 0},
        {V::Alphanumeric, "", 0, U'\u00e9', 0},
        {V::Alphanumeric, "", 0, U'Z', U'Z'},
        {V::Name, "", 0, U'j', U'J'},
        {V::Name, "Jo", 2, U'E', U'e'},
        {V::Name, "Jo", 2, U' ', U' '},
        {V::Name, "Jo ", 3, U' ', 0},
        {V::Name, "Jo ", 3, U'a', U'A'},
        {V::Name, "", 0, U'1', 0},
        {V::EmailAddress, "a", 1, U'@', U'@'},
        {V::EmailAddress, "a@b", 3, U'@', 0},
        {V::EmailAddress, "a.", 2, U'.', 0},
        {V::EmailAddress, "a", 1, U' ', 0},
    };
    // A failed row does not stop the others, and the message gives the character as a code point
    // in hex.
    for (const Case& each : cases)
        EXPECT_EQ(InputField::Validate(each.validation, each.text, each.position, each.typed), each.expected)
            << each.text << " at " << each.position << " takes U+" << std::hex << static_cast<unsigned>(each.typed);
}

TEST_F(TextInput, APressInAFocusedFieldPutsTheCaretThere)
{
    StartWithField(R"(, "text": "abcdef")");
    // The center is 150 pixels into the field, beyond the end of six letters.
    Tap(CenterOf("Name"));
    EXPECT_EQ(field->CaretPosition(), 6) << "a press beyond the text puts the caret at its end";
    const Ref<InputCaret> caret = Find<InputCaret>("Name/Label/Caret");
    const float start = Find<RectTransform>("Name/Label")->ScreenRect().x;
    // One pixel into the label is still the left edge of the first letter, so the caret goes
    // before it. The height of 120 is the middle of the field, which spans 100 to 140.
    Tap({start + 1, 120});
    EXPECT_EQ(field->CaretPosition(), 0);
    // The bar is placed in the label's own coordinates, so it is compared with GetRect and not
    // with the screen rectangle used for the tap.
    EXPECT_NEAR(caret->bar.x, Find<RectTransform>("Name/Label")->GetRect().x, 0.5f);
    Type("_");
    EXPECT_EQ(field->Text(), "_abcdef");
}
