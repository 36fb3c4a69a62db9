#pragma once

#include "framework/interface/CursorIconBase.h"
#include "framework/interface/MenuElement.h"

namespace Engine
{
class Image;
class RawImage;
class Sprite;
} // namespace Engine

namespace Ovix
{

class Char;

/// What a graphic shows.
enum class Ovix_GraphicType
{
    Normal = 0,
    DialoguePortrait = 1,
    DocumentTexture = 2,
    ObjectiveTexture = 3,
};

/// Which engine-UI component a graphic draws into.
enum class UIImageType
{
    Image = 0,
    RawImage = 1,
};

/// A picture: fixed, the speaker's portrait, the active document's or the selected objective's. Bound to an
/// engine-UI image or raw image.
class MenuGraphic final : public MenuElement
{
public:
    Ovix_GraphicType graphicType = Ovix_GraphicType::Normal;
    CursorIconBase graphic;
    UIImageType uiImageType = UIImageType::Image;

    // Run-time state.

    Ref<Engine::Texture> localTexture;
    Ref<Engine::Sprite> sprite;
    std::shared_ptr<Speech> speech;
    bool speechIsAnimating = false;
    /// Shown in place of the speaker's portrait when set.
    Ref<Char> portraitCharacterOverride;
    Ref<Engine::Image> uiImage;
    Ref<Engine::RawImage> uiRawImage;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(std::shared_ptr<Menu> menu, Ref<Engine::Canvas> canvas) override;
    Ref<Engine::RectTransform> GetRectTransform(int slot) override;
    void SetSpeech(std::shared_ptr<Speech> value) override;
    void ClearSpeech() override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    void OnMenuTurnOn(std::shared_ptr<Menu> menu) override;
    /// Forgets the sprite made for the shown texture, as the game ends.
    void ClearCache();
    /// Shows a texture in place of the designer's graphic.
    void SetNormalGraphicTexture(Ref<Engine::Texture> texture);

    static void Describe(TypeBuilder<MenuGraphic>& type);

    /// The part of `localTexture` that shows, in texture coordinates: all of it, or a frame of a sheet.
    Rect ShownFrame() const { return shownFrame; }

private:
    void UpdateGraphic();
    /// The portrait of the override, else of the linked line's speaker; none without either.
    void ShowPortrait(const std::shared_ptr<Speech>& line);
    /// A still icon shows its whole texture; a sheet shows one frame, `frame`, or the next while `animate`.
    void ShowIcon(CursorIconBase& icon, bool animate, int frame = -1);
    void ShowTexture(Ref<Engine::Texture> texture);
    void SetUIGraphic();
    Ref<Engine::Texture> shownTexture;
    Rect shownFrame{0, 0, 1, 1};
};

} // namespace Ovix
