/*
 * Applies colours, a lock sprite and a pressable state to one row, skipping the parts that are not
 * assigned. The lock sprite doubles as the locked flag, so one argument decides both the look and
 * the state.
 */
#include "porting/ui/ChaptersMenuEntry.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "porting/core/utils/OvixMenu.h"

namespace Kestrum
{

void ChaptersMenuEntry::SetContent(const std::shared_ptr<Ovix::Menu>& menu, Color titleColor, Color descrColor,
                                   Color bgColor, Color iconColor, Ref<Engine::Sprite> lockSprite)
{
    if (_title)
        _title->color = titleColor;
    if (_description)
        _description->color = descrColor;
    if (_bgImage)
        _bgImage->color = bgColor;
    if (_iconImage)
        _iconImage->color = iconColor;
    const bool locked = static_cast<bool>(lockSprite);
    if (_lockImage)
    {
        // An open row passes null, which clears the lock left by an earlier refresh when the
        // chapter was still closed.
        _lockImage->sprite = lockSprite;
        _lockImage->SetEnabled(locked);
    }
    // The look is complete by now; without a menu or button only the pressable state is left
    // alone.
    if (!menu || !_button)
        return;
    Utils::OvixMenu::SetElementInteractableState(
        menu, Utils::OvixMenu::FindLinkedElement(menu, _button->GetGameObject()), !locked);
}

void ChaptersMenuEntry::Describe(TypeBuilder<ChaptersMenuEntry>& type)
{
    type.Field("_button", &ChaptersMenuEntry::_button)
        .Field("_bgImage", &ChaptersMenuEntry::_bgImage)
        .Field("_iconImage", &ChaptersMenuEntry::_iconImage)
        .Field("_lockImage", &ChaptersMenuEntry::_lockImage)
        .Field("_title", &ChaptersMenuEntry::_title)
        .Field("_description", &ChaptersMenuEntry::_description);
}
ENGINE_REGISTER(ChaptersMenuEntry);

} // namespace Kestrum
