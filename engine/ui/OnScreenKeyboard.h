#pragma once

#include <memory>
#include <string>

namespace Engine
{

/// The device's on-screen keyboard, for a text field on a device without a keyboard of its own. The devices that this
/// engine runs on have none, so IsSupported is false and Open gives none: text comes from key events instead.
class OnScreenKeyboard
{
public:
    enum class Layout
    {
        Default = 0,
        AsciiCapable = 1,
        NumbersAndPunctuation = 2,
        Url = 3,
        NumberPad = 4,
        PhonePad = 5,
        NamePhonePad = 6,
        EmailAddress = 7,
    };

    enum class Status
    {
        Visible = 0,
        Done = 1,
        Canceled = 2,
        LostFocus = 3,
    };

    virtual ~OnScreenKeyboard() = default;

    virtual const std::string& Text() const = 0;
    virtual void SetText(std::string text) = 0;
    virtual Status GetStatus() const = 0;
    virtual void Close() = 0;

    static bool IsSupported();
    /// None when the device has no on-screen keyboard. `characterLimit` 0 sets none.
    static std::unique_ptr<OnScreenKeyboard> Open(const std::string& text, Layout layout = Layout::Default,
                                                  bool autocorrection = true, bool multiline = false,
                                                  bool secure = false, int characterLimit = 0);
};

} // namespace Engine
