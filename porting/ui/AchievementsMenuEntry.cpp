/*
 * Fills one achievements cell from plain values: SetContent hands each part to one of two static
 * helpers, and these return early for a part that is not assigned. The two flags of the image
 * helper choose whether a call touches the sprite, the colour or both. The class keeps no record
 * of earlier content, so a cell can be filled again with new values.
 */
#include "porting/ui/AchievementsMenuEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"

namespace Kestrum
{

void AchievementsMenuEntry::SetContent(const std::string& title, Color titleColor, const std::string& description,
                                       Color descrColor, Color bgColor, Ref<Engine::Sprite> iconSprite, Color iconColor,
                                       Ref<Engine::Sprite> lockSprite)
{
    SetTextComponent(_titleComponent, title, titleColor);
    SetTextComponent(_descriptionComponent, description, descrColor);
    // The empty sprite is ignored here because asignSprite is false: the background keeps its own
    // sprite and enabled state.
    SetImageComponent(_bgImage, {}, bgColor, false, true);
    SetImageComponent(_iconImage, iconSprite, iconColor, true, true);
    // The lock is the reverse: its own colour stays, and a null lockSprite hides it.
    SetImageComponent(_lockImage, lockSprite, {}, true, false);
}

void AchievementsMenuEntry::SetTextComponent(const Ref<Engine::UiText>& label, const std::string& text, Color color)
{
    if (!label)
        return;
    label->text = text;
    label->color = color;
    label->SetEnabled(!text.empty());
}

void AchievementsMenuEntry::SetImageComponent(const Ref<Engine::Image>& image, Ref<Engine::Sprite> sprite, Color color,
                                              bool asignSprite, bool asignColor)
{
    if (!image)
        return;
    if (asignColor)
        image->color = color;
    if (!asignSprite)
        return;
    image->sprite = sprite;
    image->SetEnabled(static_cast<bool>(sprite));
}

void AchievementsMenuEntry::Describe(TypeBuilder<AchievementsMenuEntry>& type)
{
    type.Field("_bgImage", &AchievementsMenuEntry::_bgImage)
        .Field("_iconImage", &AchievementsMenuEntry::_iconImage)
        .Field("_lockImage", &AchievementsMenuEntry::_lockImage)
        .Field("_titleComponent", &AchievementsMenuEntry::_titleComponent)
        .Field("_descriptionComponent", &AchievementsMenuEntry::_descriptionComponent);
}
ENGINE_REGISTER(AchievementsMenuEntry);

} // namespace Kestrum
