#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>

namespace Engine
{
class TextMesh;
}

namespace Ovix
{

class Menu;
class MenuElement;

/// Ties a scene object to a menu element: its 3D text mirrors the element's label, and scripts can click the
/// element through it.
class MenuLink final : public Component
{
public:
    std::string menuName;
    std::string elementName;
    int slot = 0;
    bool setTextLabels = false;

    std::shared_ptr<Menu> menu;
    std::shared_ptr<MenuElement> element;
    Ref<Engine::TextMesh> textMesh;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    std::string GetLabel(int languageNumber) const;
    bool IsVisible() const;
    void Interact();

    static void Describe(TypeBuilder<MenuLink>& type);
};

} // namespace Ovix
