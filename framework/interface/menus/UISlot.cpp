/*
 * Binds one slot to an engine-UI button and drives its text, picture, visibility and colour.
 * LinkUIElements has to run first, because it finds the components that the other methods write
 * to; without them those methods do nothing. A picture goes straight to the raw image if there is
 * one, and otherwise is wrapped in a sprite for uiImage. The setters compare before they write, so
 * calling them again with the same content leaves the components untouched.
 */
#include "framework/interface/menus/UISlot.h"

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/Resource.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/menus/UISlotClick.h"
#include "framework/interface/menus/UISlotClickRight.h"

namespace Ovix
{

namespace
{

// The texture must not be null, since its size is read here. A 64 by 32 texture gives the
// rectangle 0, 0, 64, 32.
Ref<Engine::Sprite> WholeSprite(Ref<Engine::Texture> texture)
{
    return Engine::Sprite::Create(
        texture, Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, {0.5f, 0.5f},
        100);
}

} // namespace

// Text, images, original colour, empty sprite and cached texture start at their defaults, so a
// copy shows nothing until it is linked.
UISlot::UISlot(const UISlot& other) : uiButton(other.uiButton), uiButtonID(other.uiButtonID), sprite(other.sprite) {}

UISlot& UISlot::operator=(const UISlot& other)
{
    if (this != &other)
        *this = UISlot(other);
    return *this;
}

void UISlot::LinkUIElements(Ref<Engine::Canvas> canvas, LinkUIGraphic linkUIGraphic,
                            Ref<Engine::Texture> emptySlotTexture)
{
    // Cleared first, so that a failed lookup leaves the slot unbound and not tied to components of
    // the canvas it was linked to before.
    uiButton = {};
    uiText = {};
    uiImage = {};
    uiRawImage = {};
    if (canvas)
        if (const Ref<GameObject> object = MenuElement::FindUIObject(canvas, uiButtonID))
            uiButton = object->GetComponent<Engine::Button>();
    if (uiButton)
    {
        uiText = uiButton->GetComponentInChildren<Engine::UiText>(true);
        uiRawImage = uiButton->GetComponentInChildren<Engine::RawImage>(true);
        LinkImage(linkUIGraphic);
        // Link before tinting: whatever colour the button has now is the one RestoreColour returns
        // to.
        originalColour = uiButton->colors.normalColor;
    }
    if (emptySlotTexture)
        emptySprite = WholeSprite(emptySlotTexture);
}

// Relies on the caller having checked uiButton. If the target graphic is missing or is no Image,
// uiImage stays null and SetImage has no sprite target.
void UISlot::LinkImage(LinkUIGraphic linkUIGraphic)
{
    if (linkUIGraphic == LinkUIGraphic::ImageComponent)
    {
        uiImage = uiButton->GetComponentInChildren<Engine::Image>(true);
        return;
    }
    const std::string& name = uiButton->GetGameObject()->Name();
    const Ref<Engine::Graphic> target = uiButton->targetGraphic;
    if (!target)
    {
        OvixDebug::LogWarning("Cannot assign UI Image for " + name + "'s target graphic because it has none.",
                              uiButton);
        return;
    }
    if (Engine::Image* image = dynamic_cast<Engine::Image*>(target.Get()))
    {
        uiImage = Ref<Engine::Image>(image);
        return;
    }
    OvixDebug::LogWarning("Cannot assign UI Image for " + name + "'s target graphic as " +
                              target->GetGameObject()->Name() + " (" + target->Type().name +
                              ") is not an Image component.",
                          uiButton);
}

void UISlot::SetText(const std::string& text)
{
    if (uiText && uiText->text != text)
        uiText->text = text;
}

void UISlot::SetImage(Ref<Engine::Texture> texture)
{
    // A raw image takes the texture as it is, null included, so the empty sprite plays no part
    // here.
    if (uiRawImage)
    {
        if (uiRawImage->texture != texture)
            uiRawImage->texture = texture;
        return;
    }
    if (!uiImage)
        return;
    // A sprite is reused while its texture stays the same. The empty-sprite test matters because
    // cacheTexture survives a null: for the calls A, null, A the texture still matches at the
    // third call, yet the slot must leave the empty sprite, so A is wrapped again.
    if (!texture)
        sprite = EmptySprite();
    else if (!sprite || sprite == emptySprite || texture != cacheTexture)
        sprite = WholeSprite(texture);
    if (texture)
        cacheTexture = texture;
    if (uiImage->sprite != sprite)
        uiImage->sprite = sprite;
}

void UISlot::SetImageAsSprite(Ref<Engine::Sprite> value)
{
    if (!uiImage)
        return;
    sprite = value ? value : EmptySprite();
    if (uiImage->sprite != sprite)
        uiImage->sprite = sprite;
}

// Found on first need and then kept. If neither a sprite nor a texture loads, the result is null
// and the next call tries again.
Ref<Engine::Sprite> UISlot::EmptySprite()
{
    if (emptySprite)
        return emptySprite;
    emptySprite = Engine::Resources::Load<Engine::Sprite>(Resource::emptySlot);
    if (!emptySprite)
        if (const Ref<Engine::Texture> texture = Engine::Resources::Load<Engine::Texture>(Resource::emptySlot))
            emptySprite = WholeSprite(texture);
    return emptySprite;
}

void UISlot::ShowUIElement(UIHideStyle style)
{
    // The other style leaves the button active when hiding, so there is nothing to switch back on;
    // new text and a new picture refill it.
    if (!uiButton || style != UIHideStyle::DisableObject)
        return;
    const Ref<GameObject> object = uiButton->GetGameObject();
    if (!object->ActiveSelf())
        object->SetActive(true);
}

void UISlot::ShowUIElement(UISelectableHideStyle style)
{
    if (!uiButton)
        return;
    if (style == UISelectableHideStyle::DisableInteractability)
    {
        uiButton->SetInteractable(true);
        return;
    }
    const Ref<GameObject> object = uiButton->GetGameObject();
    if (!object->ActiveSelf())
        object->SetActive(true);
}

void UISlot::HideUIElement(UIHideStyle style)
{
    if (!uiButton || !uiButton->GetGameObject()->ActiveSelf())
        return;
    if (style == UIHideStyle::ClearContent)
    {
        // The button stays active and clickable; only what it shows is emptied.
        SetImage({});
        SetText("");
        return;
    }
    uiButton->GetGameObject()->SetActive(false);
}

void UISlot::HideUIElement(UISelectableHideStyle style)
{
    if (!uiButton || !uiButton->GetGameObject()->ActiveSelf())
        return;
    if (style == UISelectableHideStyle::DisableObject)
    {
        uiButton->GetGameObject()->SetActive(false);
        return;
    }
    uiButton->SetInteractable(false);
    const Ref<Engine::EventSystem> eventSystem = Engine::EventSystem::Current();
    // Drops the selection too, or keyboard and pad focus would stay on a button that no longer
    // responds.
    if (eventSystem && eventSystem->CurrentSelectedGameObject() == uiButton->GetGameObject())
        eventSystem->SetSelectedGameObject({});
}

void UISlot::SetColour(Color colour)
{
    if (uiButton)
        uiButton->colors.normalColor = colour;
}

void UISlot::RestoreColour()
{
    if (uiButton)
        uiButton->colors.normalColor = originalColour;
}

Ref<Engine::RectTransform> UISlot::GetRectTransform() const
{
    return uiButton ? uiButton->GetGameObject()->GetComponent<Engine::RectTransform>() : Ref<Engine::RectTransform>();
}

bool UISlot::CanOverrideHotspotLabel() const
{
    // A slot with no button has nothing to block it and answers true.
    return !uiButton || uiButton->Interactable();
}

void UISlot::AddClickHandler(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element, int slot)
{
    if (!uiButton)
        return;
    const Ref<GameObject> object = uiButton->GetGameObject();
    // This test comes before the one for the plain handler because the right-click handler derives
    // from it. A handler already present keeps the menu, element and slot it was first given.
    if (object->GetComponent<UISlotClickRight>())
        return;
    // Removed before the new one is added, so that one selection is not answered twice.
    if (const Ref<UISlotClick> plain = object->GetComponent<UISlotClick>())
        Engine::DestroyImmediate(plain);
    object->AddComponent<UISlotClickRight>()->Setup(std::move(menu), std::move(element), slot);
}

void UISlot::Describe(TypeBuilder<UISlot>& type)
{
    type.Field("uiButtonID", &UISlot::uiButtonID);
}

} // namespace Ovix
