#pragma once

#include "porting/core/Vocabulary.h"

#include <memory>

namespace Engine
{
class Button;
class Image;
class Sprite;
class UiText;
} // namespace Engine

namespace Ovix
{
class Menu;
}

namespace Kestrum
{

/// Dresses one row of the chapters screen as open or locked: its colours, its lock sprite and whether its button can
/// be pressed.
class ChaptersMenuEntry final : public Component
{
public:
    Ref<Engine::Button> _button;
    Ref<Engine::Image> _bgImage;
    Ref<Engine::Image> _iconImage;
    Ref<Engine::Image> _lockImage;
    Ref<Engine::UiText> _title;
    Ref<Engine::UiText> _description;

    /// A row with a lock sprite is locked: the sprite shows and the button's menu element cannot be pressed.
    void SetContent(const std::shared_ptr<Ovix::Menu>& menu, Color titleColor, Color descrColor, Color bgColor,
                    Color iconColor, Ref<Engine::Sprite> lockSprite);

    static void Describe(TypeBuilder<ChaptersMenuEntry>& type);
};

} // namespace Kestrum
