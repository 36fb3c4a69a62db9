#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/interface/MenuEnums.h"

namespace Engine
{
class Button;
class Canvas;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Texture;
class UiText;
} // namespace Engine

namespace Ovix
{

class Menu;
class MenuElement;

/// One slot of a list element bound to an engine-UI button, with the text and picture under it. The designer links
/// the button by its constant ID; the components are found again whenever the element binds to its canvas.
class UISlot
{
public:
    Ref<Engine::Button> uiButton;
    /// The constant ID of the button's object.
    int uiButtonID = 0;
    /// The sprite that `uiImage` shows now.
    Ref<Engine::Sprite> sprite;
    Ref<Engine::UiText> uiText;
    Ref<Engine::Image> uiImage;
    /// Used in place of `uiImage` when there is one.
    Ref<Engine::RawImage> uiRawImage;
    Color originalColour = Color::white;

    UISlot() = default;
    /// Keeps the button, its ID and the sprite; the components are found again when linked.
    UISlot(const UISlot& other);
    UISlot& operator=(const UISlot& other);

    void LinkUIElements(Ref<Engine::Canvas> canvas, LinkUIGraphic linkUIGraphic,
                        Ref<Engine::Texture> emptySlotTexture = {});
    void SetText(const std::string& text);
    void SetImage(Ref<Engine::Texture> texture);
    void SetImageAsSprite(Ref<Engine::Sprite> value);
    /// The sprite of an empty slot: made from the empty-slot texture, else the framework's "EmptySlot".
    Ref<Engine::Sprite> EmptySprite();
    void ShowUIElement(UIHideStyle style);
    void ShowUIElement(UISelectableHideStyle style);
    void HideUIElement(UIHideStyle style);
    void HideUIElement(UISelectableHideStyle style);
    void SetColour(Color colour);
    void RestoreColour();
    Ref<Engine::RectTransform> GetRectTransform() const;
    /// Only an interactable button lets its element override the hotspot label.
    bool CanOverrideHotspotLabel() const;
    /// Puts a right-click handler on the button in place of a plain one.
    void AddClickHandler(std::shared_ptr<Menu> menu, std::shared_ptr<MenuElement> element, int slot);
    void ClearSpriteCache() { cacheTexture = {}; }

    static void Describe(TypeBuilder<UISlot>& type);

private:
    void LinkImage(LinkUIGraphic linkUIGraphic);

    Ref<Engine::Sprite> emptySprite;
    Ref<Engine::Texture> cacheTexture;
};

} // namespace Ovix
