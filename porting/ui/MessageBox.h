#pragma once

#include "porting/ui/DialogBoxBase.h"

namespace Engine
{
class AudioClip;
class AudioSource;
class Image;
class UiText;
} // namespace Engine

namespace Kestrum
{

/// The game's message box: a title, a text and up to three buttons, shown in the framework menu "MessageBox".
class MessageBox final : public DialogBoxBase
{
public:
    static constexpr std::string_view menuName = "MessageBox";

    enum class MBButtons
    {
        Ok = 0,
        Cancel = 1,
        OkCancel = 2,
        YesNo = 3,
        YesNoCancel = 4,
    };

    enum class MBType
    {
        Information = 0,
        Warning = 1,
        Error = 2,
    };

    /// What a button of the box answers; its caption is the value's text in the current language.
    enum class ButtonId
    {
        Ok = 0,
        Cancel = 1,
        Yes = 2,
        No = 3,
    };

    Ref<Engine::UiText> _title;
    Ref<Engine::UiText> _text;
    /// The box's background, coloured by the message's type.
    Ref<Engine::Image> _base;
    Color _colorInfo{0.5f, 1, 0.5f, 0.8f};
    Color _colorWarning{1, 1, 0.5f, 0.8f};
    Color _colorError{1, 0.33f, 0.33f, 0.8f};
    Ref<Engine::Button> _buttonPositive;
    Ref<Engine::Button> _buttonNegative;
    Ref<Engine::Button> _buttonNeutral;
    Ref<Engine::AudioSource> _audioSource;
    Ref<Engine::AudioClip> _soundInfo;
    Ref<Engine::AudioClip> _soundWarning;
    Ref<Engine::AudioClip> _soundError;

    /// False, showing nothing, without the menu, its box, or a button that the choice needs.
    static bool Show(const std::string& title, const std::string& text, MBButtons mbButtons, MBType mbType,
                     OnClosedCallback onclosed, float minimumAppearTimeSec = -1, float autoHideTimeoutSec = -1);
    /// Dismisses the box that shows.
    static void Hide();

    static void Describe(TypeBuilder<MessageBox>& type);

private:
    static Ref<MessageBox> Find();
    bool Fill(const std::string& title, const std::string& text, MBButtons mbButtons, MBType mbType,
              std::vector<ButtonDef>& buttons);
    void PlayTypeSound(MBType mbType);
};

} // namespace Kestrum
