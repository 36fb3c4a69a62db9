/*
 * Opens the one box of the "MessageBox" menu with new contents for each call. Show finds the menu
 * and its box, lets Fill set the texts, the background colour and a list of button definitions,
 * and hands that list to the base class, which does the actual showing. The sound comes last, once
 * the base has accepted. Hide looks the box up afresh, so no pointer to it is kept between calls.
 */
#include "porting/ui/MessageBox.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/translation/EnumExtensionsMethods.h"

namespace Kestrum
{

Ref<MessageBox> MessageBox::Find()
{
    return GetInstance<MessageBox>(Ovix::PlayerMenus::GetMenuWithName(menuName));
}

bool MessageBox::Show(const std::string& title, const std::string& text, MBButtons mbButtons, MBType mbType,
                      OnClosedCallback onclosed, float minimumAppearTimeSec, float autoHideTimeoutSec)
{
    // Looked up here and not through Find, because the base's Show needs the menu as well as the
    // box.
    const std::shared_ptr<Ovix::Menu> menu = Ovix::PlayerMenus::GetMenuWithName(menuName);
    if (!menu)
        return false;
    const Ref<MessageBox> box = GetInstance<MessageBox>(menu);
    if (!box)
        return false;
    std::vector<ButtonDef> buttons;
    if (!box->Fill(title, text, mbButtons, mbType, buttons))
        return false;
    // The qualified name is needed: inside this class a plain Show would find the static one. The
    // callback is moved, so it must not be used after this line.
    if (!box->DialogBoxBase::Show(menu, buttons, std::move(onclosed), minimumAppearTimeSec, autoHideTimeoutSec))
        return false;
    // Played only after the base has agreed to show, so a refused message stays silent.
    box->PlayTypeSound(mbType);
    return true;
}

void MessageBox::Hide()
{
    if (const Ref<MessageBox> box = Find())
        box->Dismiss();
}

bool MessageBox::Fill(const std::string& title, const std::string& text, MBButtons mbButtons, MBType mbType,
                      std::vector<ButtonDef>& buttons)
{
    if (_title)
        _title->text = title;
    if (_text)
        _text->text = text;
    // The box is reused, so all buttons are hidden first. Otherwise an Ok message after a
    // YesNoCancel one would still show the negative and neutral buttons.
    for (const Ref<Engine::Button>& button : {_buttonPositive, _buttonNegative, _buttonNeutral})
        if (button)
            button->GetGameObject()->SetActive(false);

    // Only records the button; the loop below makes it visible. The caption is read now, so it has
    // the language current at this call.
    const auto add = [&](ButtonId id, const Ref<Engine::Button>& button, ButtonRole role) {
        buttons.push_back({static_cast<int>(id), button, role, GetCurrentLanguageText(id)});
    };
    switch (mbButtons)
    {
    case MBButtons::Ok: add(ButtonId::Ok, _buttonPositive, ButtonRole::Positive); break;
    case MBButtons::Cancel: add(ButtonId::Cancel, _buttonNegative, ButtonRole::Negative); break;
    case MBButtons::OkCancel:
        add(ButtonId::Ok, _buttonPositive, ButtonRole::Positive);
        add(ButtonId::Cancel, _buttonNegative, ButtonRole::Negative);
        break;
    case MBButtons::YesNo:
        add(ButtonId::Yes, _buttonPositive, ButtonRole::Positive);
        add(ButtonId::No, _buttonNegative, ButtonRole::Negative);
        break;
    // A value outside the enum also gets all three buttons.
    case MBButtons::YesNoCancel:
    default:
        add(ButtonId::Yes, _buttonPositive, ButtonRole::Positive);
        add(ButtonId::No, _buttonNegative, ButtonRole::Negative);
        add(ButtonId::Cancel, _buttonNeutral, ButtonRole::Neutral);
        break;
    }
    for (const ButtonDef& def : buttons)
    {
        // A needed button that isn't assigned ends the fill with false, and Show then stops before
        // the base is called.
        if (!def.button)
            return false;
        def.button->GetGameObject()->SetActive(true);
    }
    // Whatever is neither Warning nor Information takes the error colour; PlayTypeSound picks its
    // clip by the same rule.
    if (_base)
        _base->color = mbType == MBType::Warning       ? _colorWarning
                       : mbType == MBType::Information ? _colorInfo
                                                       : _colorError;
    return true;
}

void MessageBox::PlayTypeSound(MBType mbType)
{
    const Ref<Engine::AudioClip> clip = mbType == MBType::Warning       ? _soundWarning
                                        : mbType == MBType::Information ? _soundInfo
                                                                        : _soundError;
    if (_audioSource && clip)
        _audioSource->PlayOneShot(clip, 1);
}

void MessageBox::Describe(TypeBuilder<MessageBox>& type)
{
    type.Base<DialogBoxBase>()
        .Field("_title", &MessageBox::_title)
        .Field("_text", &MessageBox::_text)
        .Field("_base", &MessageBox::_base)
        .Field("_colorInfo", &MessageBox::_colorInfo)
        .Field("_colorWarning", &MessageBox::_colorWarning)
        .Field("_colorError", &MessageBox::_colorError)
        .Field("_buttonPositive", &MessageBox::_buttonPositive)
        .Field("_buttonNegative", &MessageBox::_buttonNegative)
        .Field("_buttonNeutral", &MessageBox::_buttonNeutral)
        .Field("_audioSource", &MessageBox::_audioSource)
        .Field("_soundInfo", &MessageBox::_soundInfo)
        .Field("_soundWarning", &MessageBox::_soundWarning)
        .Field("_soundError", &MessageBox::_soundError);
}
ENGINE_REGISTER(MessageBox);

} // namespace Kestrum
