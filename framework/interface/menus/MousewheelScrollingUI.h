#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>

namespace Ovix
{

class MenuElement;

/// Scrolls one element of its canvas's menu by a step for each turn of the mouse wheel.
class MousewheelScrollingUI final : public Component
{
public:
    std::string inputName = "Mouse ScrollWheel";
    /// The title of the element to scroll.
    std::string elementToScroll;
    std::shared_ptr<MenuElement> element;
    /// Set while the wheel rests, so that one turn shifts once however many frames it lasts.
    bool allowScrollWheel = false;
    float inputThreshold = 0.05f;

    void OnEnable() override;
    void Update() override;

    static void Describe(TypeBuilder<MousewheelScrollingUI>& type);
};

} // namespace Ovix
