#pragma once

#include "porting/ui/OvixMenu.h"
#include "porting/ui/OvixMenuComponentBase.h"

namespace Engine
{
class UiText;
}

namespace Kestrum
{

/// The title screen of the scene "MainMenu": continue the last game, start one through the chapters, and the
/// options, achievements, game-service and more-games screens.
class TitleMenu final : public OvixMenuComponentBase
{
public:
    /// Shows the game's version; may be none.
    Ref<Engine::UiText> _version;

    std::string_view OvixMenuName() const override { return OvixMenu::Title::Name; }

    void Start() override;

    static void Describe(TypeBuilder<TitleMenu>& type);

protected:
    void OnOvixMenuComponentAwake() override;
    bool OnMenuTurnOn(std::shared_ptr<Ovix::Menu> menu, bool instant, bool isMine) override;
    void OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title) override;

private:
    /// Continue can be pressed only when there is a game to continue.
    void UpdateContinueButton(const std::shared_ptr<Ovix::Menu>& menu);
};

} // namespace Kestrum
