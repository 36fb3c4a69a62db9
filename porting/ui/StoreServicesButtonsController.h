#pragma once

#include "porting/core/Vocabulary.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
class RectTransform;
}

namespace Ovix
{
class Menu;
}

namespace Kestrum
{

/// Keeps a menu's game-service buttons shown or hidden, and usable or not, as the sign-in state changes.
class StoreServicesButtonsController final : public Component
{
public:
    Ref<Engine::RectTransform> _gpgSigninButton;
    Ref<Engine::RectTransform> _gpgSignoutButton;
    Ref<Engine::RectTransform> _gpgAchievementsButton;
    Ref<Engine::RectTransform> _gcAchievementsButton;

    /// None when no menu owns the buttons.
    std::shared_ptr<Ovix::Menu> GetOvixMenu() const;
    void UpdateElementsState(const std::shared_ptr<Ovix::Menu>& menu);
    /// Whether anything changed.
    bool SetElementState(std::shared_ptr<Ovix::Menu> menu, const Ref<Engine::RectTransform>& rt, bool visible,
                         bool interactable);
    void UpdateElementsState_GooglePlayGames(const std::shared_ptr<Ovix::Menu>& menu);
    void UpdateElementsState_GameCenter(const std::shared_ptr<Ovix::Menu>& menu);
    void UpdateElementsState_Default(const std::shared_ptr<Ovix::Menu>& menu);

    const std::string& OwningMenuName() const { return _OvixMenuName; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<StoreServicesButtonsController>& type);

private:
    void OnMenuTurnOn(const std::shared_ptr<Ovix::Menu>& menu, bool instant);

    std::string _OvixMenuName;
    /// Each button and the title of its element.
    std::vector<std::pair<Ref<Engine::RectTransform>, std::string>> _OvixMenuElements;

    const std::string* ElementTitle(const Ref<Engine::RectTransform>& rt) const;
    bool _authenticating = true;
    bool _authenticated = true;
    Subscription menuTurnOn;
};

} // namespace Kestrum
