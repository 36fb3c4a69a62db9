#pragma once

#include "engine/input/KeyEvent.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <string>

namespace Engine
{

class InputCaret;
class UiText;

/// A selectable that takes typed text while it is focused: characters and Backspace from key events, with a caret,
/// limits counted in code points and the checks of its content type. It shows its text in a text graphic, and a
/// placeholder while there is none.
class InputField : public Selectable, public UpdateSelectedHandler, public PointerClickHandler, public SubmitHandler
{
public:
    enum class ContentType
    {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        /// Leaves the line type, input type, keyboard and validation as they are set.
        Custom = 9,
    };

    enum class LineType
    {
        SingleLine = 0,
        /// Wraps, and Return submits.
        MultiLineSubmit = 1,
        /// Wraps, and Return starts a new line.
        MultiLineNewline = 2,
    };

    enum class InputType
    {
        Standard = 0,
        AutoCorrect = 1,
        /// Shown as asterisks.
        Password = 2,
    };

    enum class CharacterValidation
    {
        None = 0,
        /// Digits, with a minus sign first.
        Integer = 1,
        /// Digits, a minus sign first and one point.
        Decimal = 2,
        /// Latin letters and digits.
        Alphanumeric = 3,
        /// Letters, with a capital at the start of each word, single spaces and an apostrophe.
        Name = 4,
        EmailAddress = 5,
    };

    Ref<UiText> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    LineType lineType = LineType::SingleLine;
    InputType inputType = InputType::Standard;
    OnScreenKeyboard::Layout keyboardType = OnScreenKeyboard::Layout::Default;
    CharacterValidation characterValidation = CharacterValidation::None;
    /// In code points; 0 for none.
    int characterLimit = 0;
    /// Blinks a second; 0 keeps the caret lit.
    float caretBlinkRate = 0.85f;
    /// In the text's units.
    int caretWidth = 1;
    bool customCaretColor = false;
    /// With customCaretColor; the text's colour otherwise.
    Color caretColor{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};
    bool readOnly = false;
    /// Escape gives back the text that the field had when it was focused.
    bool restoreOriginalTextOnEscape = true;

    UiEvent<std::string> onValueChanged;
    /// When focus leaves the field, however it leaves.
    UiEvent<std::string> onEndEdit;
    /// When Return ends the editing of a field that does not take new lines.
    UiEvent<std::string> onSubmit;

    const std::string& Text() const { return text; }
    /// Checked as typing is, cut to the limit, and raises onValueChanged when it changes.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    ContentType GetContentType() const { return contentType; }
    /// Sets the line type, input type, keyboard and validation that go with it.
    void SetContentType(ContentType value);

    bool IsFocused() const { return focused; }
    /// Starts taking typed text, with the caret at the end.
    void ActivateInputField();
    /// Stops, and raises onEndEdit.
    void DeactivateInputField();

    /// In code points from the start.
    int CaretPosition() const { return caret; }
    void SetCaretPosition(int position);

    /// The character that the field takes for one typed at `position` of `current`, or 0 for none.
    static char32_t Validate(CharacterValidation validation, std::string_view current, int position, char32_t typed);

    void OnUpdateSelected(BaseEventData& eventData) override;
    /// Puts the caret where the pointer pressed, once the press has focused the field.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<InputField>& type);

private:
    enum class Edit
    {
        Continue,
        Finish,
    };

    void ApplyContentType();
    Edit ProcessKey(const KeyEvent& key);
    void Insert(char32_t typed);
    void DeleteBefore();
    void DeleteAfter();
    /// The text as it passes the checks, cut to the limit.
    std::string Filtered(std::string_view value) const;
    void Set(std::string_view value, bool sendCallback);
    void Changed();
    void UpdateLabel();
    void UpdateCaret();
    /// Where the caret stands after `count` code points of the shown text, on one line, in the text's own space.
    float CaretX(int count);
    /// The place between characters nearest to a screen point.
    int CaretPositionAt(Vector2 screenPoint);
    Ref<InputCaret> MakeCaret();

    ContentType contentType = ContentType::Standard;
    std::string text;
    std::string originalText;
    int caret = 0;
    bool focused = false;
    bool wasCanceled = false;
    /// Whether the caret's place must be measured again.
    bool caretMoved = true;
    float blinkStart = 0;
    Ref<InputCaret> caretGraphic;
    std::unique_ptr<OnScreenKeyboard> keyboard;
};

} // namespace Engine
