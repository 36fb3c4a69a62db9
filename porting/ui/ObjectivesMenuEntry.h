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

/// One row of the objectives screen: its state icon, its title and a strike-through for a finished objective.
class ObjectivesMenuEntry final : public Component
{
public:
    Ref<Engine::Image> _stateImage;
    Ref<Engine::Image> _strikeImage;
    Ref<Engine::UiText> _objectiveTextComponent;

    /// Without a strike picture the strike-through is cleared and hidden.
    void SetContent(const std::string& text, Color textColor, Ref<Engine::Sprite> stateIcon,
                    Ref<Engine::Sprite> strikeImage);

    static void Describe(TypeBuilder<ObjectivesMenuEntry>& type);
};

} // namespace Kestrum
