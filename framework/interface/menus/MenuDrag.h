#pragma once

#include "framework/core/AdvGame.h"
#include "framework/core/ITranslatable.h"
#include "framework/interface/MenuElement.h"

#include <memory>
#include <string>

namespace Ovix
{

/// What a drag handle moves.
enum class DragElementType
{
    EntireMenu = 0,
    SingleElement = 1,
};

/// A handle by which the player drags its whole menu, or one element of it, within a boundary.
class MenuDrag final : public MenuElement, public ITranslatable
{
public:
    std::string label = "Element";
    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter;
    TextEffects textEffects = TextEffects::None;
    /// Where the dragged thing may go: percent of the playable screen, or pixels for an AbsolutePixels element.
    Rect dragRect{0, 0, 100, 100};
    DragElementType dragType = DragElementType::EntireMenu;
    /// The element dragged by a SingleElement handle.
    std::string elementName;

    // Run time.

    Vector2 dragStartPosition{};
    std::string fullText;

    void Declare() override;
    std::shared_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    bool ProcessClick(std::shared_ptr<Menu> menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive) override;
    void AutoSize() override;
    using MenuElement::AutoSize;

    void StartDrag(std::shared_ptr<Menu> _menu);
    /// Moves the dragged thing by the drag vector from where it started; false ends the drag.
    bool DoDrag(Vector2 _dragVector);
    /// Whether the drag ends because the pointer has left this handle.
    bool CheckStop(Vector2 mousePosition);
    /// The boundary in GUI pixels.
    Rect GetDragRectRelative() const;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static void Describe(TypeBuilder<MenuDrag>& type);

private:
    std::weak_ptr<Menu> menuToDrag;
    std::weak_ptr<MenuElement> elementToDrag;
};

} // namespace Ovix
