#pragma once

#include "porting/core/Vocabulary.h"

#include <string>

namespace Engine
{
class Image;
class Sprite;
class UiText;
} // namespace Engine

namespace Kestrum
{

/// One cell of the achievements screen: background, icon, lock, title and description. Absent parts are skipped.
class AchievementsMenuEntry final : public Component
{
public:
    Ref<Engine::Image> _bgImage;
    Ref<Engine::Image> _iconImage;
    Ref<Engine::Image> _lockImage;
    Ref<Engine::UiText> _titleComponent;
    Ref<Engine::UiText> _descriptionComponent;

    void SetContent(const std::string& title, Color titleColor, const std::string& description, Color descrColor,
                    Color bgColor, Ref<Engine::Sprite> iconSprite, Color iconColor, Ref<Engine::Sprite> lockSprite);

    static void Describe(TypeBuilder<AchievementsMenuEntry>& type);

private:
    /// The label shows only with a text.
    static void SetTextComponent(const Ref<Engine::UiText>& label, const std::string& text, Color color);
    static void SetImageComponent(const Ref<Engine::Image>& image, Ref<Engine::Sprite> sprite, Color color,
                                  bool asignSprite, bool asignColor);
};

} // namespace Kestrum
