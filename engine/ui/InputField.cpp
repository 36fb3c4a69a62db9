/*
 * Edits a line or block of text at a caret and mirrors it into a label. While the field is
 * focused, OnUpdateSelected feeds key events to ProcessKey, whose edits end in Changed; text
 * replaced as a whole goes through Set and Filtered instead, and both ways use Validate.
 * UpdateLabel then writes the label, and UpdateCaret measures that label to place the bar. The
 * caret counts code points, not bytes, so it must pass through Text::ByteOffset before it touches
 * the string. Whatever moves the caret also sets caretMoved, or the bar stays where it was.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

#include <cmath>

namespace Engine
{

namespace
{

constexpr std::string_view emailSpecials = "!#$%&'*+-/=?^_`{|}~";

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Gives 0 outside the text, so the validators can look at both neighbours without checking for the
// ends.
char32_t At(const std::u32string& text, int position)
{
    return position >= 0 && position < static_cast<int>(text.size()) ? text[position] : 0;
}

/// Letters take a capital at the start of a word and small ones after; spaces and the one apostrophe go between.
char32_t ValidateName(const std::u32string& text, int position, char32_t typed)
{
    const char32_t before = At(text, position - 1);
    // The character now at the position, which the typed one would be put in front of.
    const char32_t after = At(text, position);
    if (Text::IsLetter(typed))
    {
        const bool startsWord = position == 0 || before == U' ';
        // std::toupper and std::tolower are only defined for values an unsigned char can hold, so
        // letters beyond ASCII stay as typed.
        if (typed < 128)
            return startsWord ? static_cast<char32_t>(std::toupper(static_cast<int>(typed)))
                              : static_cast<char32_t>(std::tolower(static_cast<int>(typed)));
        return typed;
    }
    // Refused at the start, next to a space, or when the text already has one: "O'Neil" takes no
    // second apostrophe.
    if (typed == U'\'')
        return text.find(U'\'') == std::u32string::npos && before != U' ' && after != U' ' && position > 0 ? typed : 0;
    // Refused at the start, beside another space and straight after an apostrophe.
    if (typed == U' ')
        return position > 0 && before != U' ' && before != U'\'' && after != U' ' ? typed : 0;
    return 0;
}

char32_t ValidateEmail(const std::u32string& text, int position, char32_t typed)
{
    if (IsAsciiLetter(typed) || IsDigit(typed))
        return typed;
    if (typed == U'@')
        return text.find(U'@') == std::u32string::npos ? typed : 0;
    // The range is checked before the cast, which would otherwise fold larger code points onto
    // ASCII: 0x121 would turn into 0x21, an exclamation mark, and pass.
    if (typed < 128 && emailSpecials.find(static_cast<char>(typed)) != std::string_view::npos)
        return typed;
    // A dot needs something before it and no dot on either side: in "a.b" it is refused at
    // positions 1 and 2 but allowed at 3.
    if (typed == U'.')
        return position > 0 && At(text, position - 1) != U'.' && At(text, position) != U'.' ? typed : 0;
    return 0;
}

Rect LocalRectOf(const UiText& label)
{
    const Ref<RectTransform> rect = label.GetComponent<RectTransform>();
    return rect ? rect->GetRect() : Rect{};
}

/// How far along the room a line of this alignment starts: 0 at the left, 0.5 centred, 1 at the right.
float HorizontalShare(TextAnchor anchor)
{
    switch (anchor)
    {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return 1;
    default: return 0;
    }
}

// The share of the spare height below the text. As y grows upwards, lower anchors give 0 and the
// upper ones, left to the default, give 1.
float VerticalShare(TextAnchor anchor)
{
    switch (anchor)
    {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return 0;
    default: return 1;
    }
}

/// The unwrapped size of other text in the label's font and size.
Vector2 MeasureIn(UiText& label, std::string shown)
{
    // The text is swapped in and out again, so the label has its own text back once the measuring
    // is done.
    std::swap(label.text, shown);
    const Vector2 size = label.NaturalSize();
    std::swap(label.text, shown);
    return size;
}

} // namespace

// Returns the character to insert, which may differ from the typed one, or 0 to refuse it. The
// position counts code points and is brought into range first.
char32_t InputField::Validate(CharacterValidation validation, std::string_view current, int position, char32_t typed)
{
    const std::u32string text = Text::Decode(current);
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    switch (validation)
    {
    case CharacterValidation::None: return typed;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal:
    {
        // Nothing goes before a minus sign.
        if (position == 0 && !text.empty() && text[0] == U'-')
            return 0;
        if (IsDigit(typed))
            return typed;
        if (typed == U'-')
            return position == 0 ? typed : 0;
        // One decimal point is allowed, wherever it stands; integers take none.
        if (typed == U'.' && validation == CharacterValidation::Decimal)
            return text.find(U'.') == std::u32string::npos ? typed : 0;
        return 0;
    }
    case CharacterValidation::Alphanumeric: return IsAsciiLetter(typed) || IsDigit(typed) ? typed : 0;
    case CharacterValidation::Name: return ValidateName(text, position, typed);
    case CharacterValidation::EmailAddress: return ValidateEmail(text, position, typed);
    }
    return 0;
}

void InputField::SetText(std::string_view value)
{
    Set(value, true);
}

void InputField::SetTextWithoutNotify(std::string_view value)
{
    Set(value, false);
}

// Rebuilds the value as if it were typed from the start, checking each character against what was
// kept so far. As a decimal, "1-2.3.4" becomes "12.34": the minus is not at the start and the
// second point is one too many. The count serves both as the position and for the limit, so
// refused characters use up none of it.
std::string InputField::Filtered(std::string_view value) const
{
    std::string result;
    int count = 0;
    std::size_t offset = 0;
    while (offset < value.size() && (characterLimit <= 0 || count < characterLimit))
    {
        char32_t typed = Text::NextCodePoint(value, offset);
        // Dropping carriage returns turns Windows line ends into plain newlines, which then pass
        // without validation where the line type allows them.
        if (typed == U'\r' || (typed == U'\n' && lineType == LineType::SingleLine))
            continue;
        typed = typed == U'\n' ? typed : Validate(characterValidation, result, count, typed);
        if (typed == 0)
            continue;
        Text::AppendCodePoint(result, typed);
        ++count;
    }
    return result;
}

void InputField::Set(std::string_view value, bool sendCallback)
{
    std::string filtered = Filtered(value);
    // Text that comes out the same raises no event. This lets OnUpdateSelected pass in the
    // keyboard's text every frame, and stops a handler that sets the same text again from looping.
    if (filtered == text)
        return;
    text = std::move(filtered);
    // Shorter text may leave the caret past its end, where the byte offsets of later edits would
    // be wrong.
    caret = std::min(caret, Text::Length(text));
    caretMoved = true;
    UpdateLabel();
    if (sendCallback)
        onValueChanged.Invoke(text);
}

void InputField::SetContentType(ContentType value)
{
    contentType = value;
    ApplyContentType();
}

// Overwrites the settings that belong to the content type. Standard and Autocorrected keep the
// line type, the other presets force a single line, and Custom leaves everything as set. OnEnable
// runs this again, so hand-made settings last only under Custom.
void InputField::ApplyContentType()
{
    using Layout = OnScreenKeyboard::Layout;
    const auto apply = [this](CharacterValidation validation, InputType input, Layout keyboard) {
        lineType = LineType::SingleLine;
        characterValidation = validation;
        inputType = input;
        keyboardType = keyboard;
    };
    switch (contentType)
    {
    case ContentType::Standard:
        inputType = InputType::Standard;
        keyboardType = Layout::Default;
        characterValidation = CharacterValidation::None;
        return;
    case ContentType::Autocorrected:
        inputType = InputType::AutoCorrect;
        keyboardType = Layout::Default;
        characterValidation = CharacterValidation::None;
        return;
    case ContentType::IntegerNumber: return apply(CharacterValidation::Integer, InputType::Standard, Layout::NumberPad);
    case ContentType::DecimalNumber:
        return apply(CharacterValidation::Decimal, InputType::Standard, Layout::NumbersAndPunctuation);
    case ContentType::Alphanumeric:
        return apply(CharacterValidation::Alphanumeric, InputType::Standard, Layout::AsciiCapable);
    case ContentType::Name: return apply(CharacterValidation::Name, InputType::Standard, Layout::Default);
    case ContentType::EmailAddress:
        return apply(CharacterValidation::EmailAddress, InputType::Standard, Layout::EmailAddress);
    case ContentType::Password: return apply(CharacterValidation::None, InputType::Password, Layout::Default);
    case ContentType::Pin: return apply(CharacterValidation::Integer, InputType::Password, Layout::NumberPad);
    case ContentType::Custom: return;
    }
}

void InputField::ActivateInputField()
{
    // Selecting, clicking and submitting all lead here. A repeated call must not go on, or it
    // would take half-edited text as the original and open another keyboard.
    if (focused || !textComponent || !IsActiveAndEnabled() || !IsInteractable())
        return;
    focused = true;
    wasCanceled = false;
    originalText = text;
    caret = Text::Length(text);
    caretMoved = true;
    blinkStart = Time::UnscaledTime();
    if (OnScreenKeyboard::IsSupported())
        keyboard =
            OnScreenKeyboard::Open(text, keyboardType, inputType == InputType::AutoCorrect,
                                   lineType != LineType::SingleLine, inputType == InputType::Password, characterLimit);
    UpdateLabel();
}

// Ends the editing and reports the final text once; a field without focus returns at once.
void InputField::DeactivateInputField()
{
    if (!focused)
        return;
    // Cleared before any event is raised, so a handler that calls this method again returns
    // straight away, and so that UpdateLabel hides the caret.
    focused = false;
    if (keyboard)
    {
        keyboard->Close();
        keyboard.reset();
    }
    // Restored before onEndEdit is raised, so its listeners get the original text. Listeners of
    // onValueChanged hear of the return too, if the text had changed.
    if (wasCanceled && restoreOriginalTextOnEscape)
        Set(originalText, true);
    wasCanceled = false;
    UpdateLabel();
    onEndEdit.Invoke(text);
}

// Clamping here lets the arrow keys pass one less or one more without checking for the ends.
// Restarting the blink keeps the caret lit while it moves.
void InputField::SetCaretPosition(int position)
{
    caret = std::clamp(position, 0, Text::Length(text));
    caretMoved = true;
    blinkStart = Time::UnscaledTime();
}

void InputField::OnUpdateSelected(BaseEventData& eventData)
{
    if (!focused)
        return;
    // The on-screen keyboard holds its own copy of the text, which is read every frame and
    // filtered like any other value.
    if (keyboard)
        Set(keyboard->Text(), true);
    // Keys after the one that finishes the edit are not handled.
    for (const KeyEvent& key : Input::KeyEvents())
        if (ProcessKey(key) == Edit::Finish)
        {
            DeactivateInputField();
            break;
        }
    UpdateCaret();
    // Arrows and Return belong to the text while it is being edited, not to navigation.
    eventData.Use();
}

InputField::Edit InputField::ProcessKey(const KeyEvent& key)
{
    switch (key.keyCode)
    {
    case KeyCode::Backspace: DeleteBefore(); return Edit::Continue;
    case KeyCode::Delete: DeleteAfter(); return Edit::Continue;
    case KeyCode::LeftArrow: SetCaretPosition(caret - 1); return Edit::Continue;
    case KeyCode::RightArrow: SetCaretPosition(caret + 1); return Edit::Continue;
    case KeyCode::Home: SetCaretPosition(0); return Edit::Continue;
    case KeyCode::End: SetCaretPosition(Text::Length(text)); return Edit::Continue;
    // Only marks the edit as cancelled; DeactivateInputField decides whether the original text
    // comes back.
    case KeyCode::Escape: wasCanceled = true; return Edit::Finish;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        // Only this line type takes a newline from Return. The others submit, and onSubmit is
        // raised before the onEndEdit that follows from finishing.
        if (lineType == LineType::MultiLineNewline)
        {
            Insert(U'\n');
            return Edit::Continue;
        }
        onSubmit.Invoke(text);
        return Edit::Finish;
    default: break;
    }
    // A control key with a letter is a shortcut, not typing.
    if (key.control || key.character == 0 || key.character < U' ')
        return Edit::Continue;
    Insert(key.character);
    return Edit::Continue;
}

// The limit counts code points, as in Filtered, and newlines skip validation there and here alike.
void InputField::Insert(char32_t typed)
{
    if (readOnly)
        return;
    const int length = Text::Length(text);
    if (characterLimit > 0 && length >= characterLimit)
        return;
    if (typed != U'\n')
        typed = Validate(characterValidation, text, caret, typed);
    if (typed == 0)
        return;
    std::string character;
    Text::AppendCodePoint(character, typed);
    // The caret is turned into bytes: behind one character of two bytes it is 1, while the
    // insertion goes to byte 2.
    text.insert(Text::ByteOffset(text, caret), character);
    ++caret;
    Changed();
}

void InputField::DeleteBefore()
{
    if (readOnly || caret == 0)
        return;
    // Erases all the bytes between two caret positions, since one character can take several.
    const std::size_t from = Text::ByteOffset(text, caret - 1);
    text.erase(from, Text::ByteOffset(text, caret) - from);
    --caret;
    Changed();
}

void InputField::DeleteAfter()
{
    // At the end there is no character after the caret to erase.
    if (readOnly || caret >= Text::Length(text))
        return;
    const std::size_t from = Text::ByteOffset(text, caret);
    text.erase(from, Text::ByteOffset(text, caret + 1) - from);
    Changed();
}

// Closes each edit made by key. Insert has validated its character already, so nothing is filtered
// here. The label is brought up to date before the event, so listeners see both in agreement.
void InputField::Changed()
{
    caretMoved = true;
    blinkStart = Time::UnscaledTime();
    UpdateLabel();
    onValueChanged.Invoke(text);
}

void InputField::UpdateLabel()
{
    if (placeholder)
        placeholder->SetEnabled(text.empty());
    if (!textComponent)
        return;
    // Typed tags are shown as typed.
    textComponent->supportRichText = false;
    // One asterisk for each code point, so that caret positions in the label and in the text stay
    // the same.
    if (inputType == InputType::Password)
        textComponent->text.assign(static_cast<std::size_t>(Text::Length(text)), '*');
    else
        textComponent->text = text;
    // OnUpdateSelected stops updating the caret once focus is gone, so it is hidden here.
    if (!focused && caretGraphic)
        caretGraphic->shown = false;
}

// The caret's object is a child stretched over the label with the same pivot, so both share one
// local space and a bar worked out in the label's coordinates needs no conversion.
Ref<InputCaret> InputField::MakeCaret()
{
    const Ref<GameObject> caretObject = GameObject::Create("Caret", textComponent->GetTransform());
    const Ref<RectTransform> textRect = textComponent->GetComponent<RectTransform>();
    const Ref<RectTransform> rect = caretObject->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    if (textRect)
        rect->pivot = textRect->pivot;
    return caretObject->AddComponent<InputCaret>();
}

void InputField::UpdateCaret()
{
    if (!textComponent)
        return;
    if (!caretGraphic)
        caretGraphic = MakeCaret();
    // Blinks per second become seconds per blink, lit for the first half: a rate of 2 gives 0.5
    // seconds, 0.25 of them lit. A rate of zero or less keeps the caret lit.
    const float period = caretBlinkRate > 0 ? 1 / caretBlinkRate : 0;
    const float lit = Time::UnscaledTime() - blinkStart;
    caretGraphic->shown = focused && (period == 0 || std::fmod(lit, period) < period / 2);
    caretGraphic->color = customCaretColor ? caretColor : textComponent->color;
    // Blink and colour are cheap and set on every call; the measuring below is done only after the
    // text or the caret has changed.
    if (!caretMoved)
        return;
    caretMoved = false;

    UiText& label = *textComponent;
    // Empty text is measured as a single bar, so the caret still gets the height of a line.
    const float height = MeasureIn(label, label.text.empty() ? std::string("|") : label.text).y;
    const Rect room = LocalRectOf(label);
    // Text 20 high in a room of 40 starts 10 above the bottom when centred.
    const float y = room.y + (room.height - height) * VerticalShare(label.alignment);
    caretGraphic->bar = {CaretX(caret), y, static_cast<float>(caretWidth), height};
}

float InputField::CaretX(int count)
{
    // Measured on one line: the caret stands after the characters before it.
    UiText& label = *textComponent;
    // The label's text is measured, not the field's, so passwords are placed by their asterisks.
    // With a room 200 wide starting at 0, a centred line of 80 and 30 before the caret, x is 60 +
    // 30 = 90.
    const float line = MeasureIn(label, label.text).x;
    const float before = MeasureIn(label, std::string(Text::Substring(label.text, 0, count))).x;
    const Rect room = LocalRectOf(label);
    return room.x + (room.width - line) * HorizontalShare(label.alignment) + before;
}

// Tries every caret position and keeps the nearest; of two equally near, the earlier wins. Each
// try measures the label's text twice, so the cost grows with its length. A point that cannot be
// brought into the label's space leaves the caret where it is.
int InputField::CaretPositionAt(Vector2 screenPoint)
{
    const Ref<RectTransform> rect = textComponent->GetComponent<RectTransform>();
    Vector2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(screenPoint, local))
        return caret;
    int nearest = 0;
    float nearestDistance = std::abs(CaretX(0) - local.x);
    for (int count = 1, length = Text::Length(textComponent->text); count <= length; ++count)
    {
        const float distance = std::abs(CaretX(count) - local.x);
        if (distance < nearestDistance)
        {
            nearest = count;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void InputField::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    // Needs focus already, since gaining it puts the caret at the end of the text.
    if (focused && textComponent && eventData.button == PointerEventData::InputButton::Left)
        SetCaretPosition(CaretPositionAt(eventData.position));
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&)
{
    if (!IsActiveAndEnabled() || !IsInteractable() || focused)
        return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

// Editing ends first, so onEndEdit is raised before the base class handles the deselection.
void InputField::OnDeselect(BaseEventData& eventData)
{
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    // The content type sets the validation and line type that Filtered goes by, so it must come
    // first. The text is assigned directly, and so enabling raises no onValueChanged.
    ApplyContentType();
    text = Filtered(text);
    UpdateLabel();
}

void InputField::OnDisable()
{
    DeactivateInputField();
    // DeactivateInputField returns early without focus, so the caret is hidden here in either
    // case.
    if (caretGraphic)
        caretGraphic->shown = false;
    Selectable::OnDisable();
}

// The text is described as a plain member, so a value written through it does not pass through
// Set; OnEnable filters it.
void InputField::Describe(TypeBuilder<InputField>& type)
{
    type.Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType)
        .Field("lineType", &InputField::lineType)
        .Field("inputType", &InputField::inputType)
        .Field("keyboardType", &InputField::keyboardType)
        .Field("characterValidation", &InputField::characterValidation)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("customCaretColor", &InputField::customCaretColor)
        .Field("caretColor", &InputField::caretColor)
        .Field("readOnly", &InputField::readOnly)
        .Field("restoreOriginalTextOnEscape", &InputField::restoreOriginalTextOnEscape)
        .Field("text", &InputField::text)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}
ENGINE_REGISTER(InputField);

} // namespace Engine
