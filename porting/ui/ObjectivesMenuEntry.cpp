/*
 * Writes one row's icon, title and strike-through into whichever of its components are assigned,
 * skipping the rest. Rows can be filled again, so each call sets every assigned part anew.
 */
#include "porting/ui/ObjectivesMenuEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"

namespace Kestrum
{

void ObjectivesMenuEntry::SetContent(const std::string& text, Color textColor, Ref<Engine::Sprite> stateIcon,
                                     Ref<Engine::Sprite> strikeImage)
{
    if (_stateImage)
        _stateImage->sprite = stateIcon;
    if (_objectiveTextComponent)
    {
        _objectiveTextComponent->text = text;
        _objectiveTextComponent->color = textColor;
    }
    if (!_strikeImage)
        return;
    _strikeImage->sprite = strikeImage;
    // Set both ways, so a row that was hidden before shows its strike-through again once it gets a
    // picture.
    _strikeImage->SetEnabled(static_cast<bool>(strikeImage));
}

void ObjectivesMenuEntry::Describe(TypeBuilder<ObjectivesMenuEntry>& type)
{
    type.Field("_stateImage", &ObjectivesMenuEntry::_stateImage)
        .Field("_strikeImage", &ObjectivesMenuEntry::_strikeImage)
        .Field("_objectiveTextComponent", &ObjectivesMenuEntry::_objectiveTextComponent);
}
ENGINE_REGISTER(ObjectivesMenuEntry);

} // namespace Kestrum
