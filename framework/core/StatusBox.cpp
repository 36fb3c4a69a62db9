#include "framework/core/StatusBox.h"

#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

#include "engine/core/Enum.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"

namespace Ovix
{

namespace
{

struct WindowState
{
    Rect rect{0, 0, StatusBox::width, 500};
    bool dragging = false;
    std::vector<std::string> lines;
};

RunLocal<WindowState> window;

constexpr float padding = 4;
constexpr Color frameColor{0.1f, 0.1f, 0.12f, 0.85f};
constexpr Color titleColor{0.2f, 0.2f, 0.25f, 0.95f};

} // namespace

Rect StatusBox::WindowRect()
{
    return window->rect;
}

void StatusBox::DrawDebugWindow()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->showActiveActionLists != DebugWindowDisplays::EditorAndBuild)
        return;
    // TODO(MenuManager): draw above the menus at globalDepth + 1 once the GUI orders by depth; until then drawing last
    // puts the window on top.

    WindowState& state = *window;
    state.lines.clear();
    CollectLines(state.lines);
    Drag(state.rect);
    state.rect.height = lineHeight * static_cast<float>(1 + state.lines.size()) + padding;

    // TODO(GuiStyle): the window's skin, the "SceneManagerSkin" resource, once styles load as resources.
    Engine::GuiStyle text;
    text.fontSize = 13;
    Engine::Gui::DrawRect(state.rect, frameColor);
    Engine::Gui::DrawRect({state.rect.x, state.rect.y, state.rect.width, lineHeight}, titleColor);
    Engine::GuiStyle heading = text;
    heading.alignment = Engine::TextAnchor::MiddleCenter;
    Engine::Gui::Label({state.rect.x, state.rect.y, state.rect.width, lineHeight}, title, heading);

    float y = state.rect.y + lineHeight;
    for (const std::string& line : state.lines)
    {
        Engine::Gui::Label({state.rect.x + padding, y, state.rect.width - 2 * padding, lineHeight}, line, text);
        y += lineHeight;
    }
}

void StatusBox::CollectLines(std::vector<std::string>& lines)
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        lines.push_back("Current game state: " + std::string(Engine::EnumName(stateHandler->GetGameState())));
    // TODO(Options): the options' status.
    // TODO(SceneChanger): the scene changer's status.
    if (const Ref<Player> player = VaraZirizev::GetPlayer())
        lines.push_back("Current player: " + player->GetGameObject()->Name());
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        lines.push_back(mainCamera->DrawStatus());
    // TODO(PlayerInput): "Conversation: " and the conversation's object
    // name in a conversation, then the input's status.
    lines.emplace_back();
    const Ref<ActionListManager> listManager = VaraZirizev::GetActionListManager();
    const Ref<ActionListAssetManager> assetManager = VaraZirizev::GetActionListAssetManager();
    for (const std::string& status : {listManager ? listManager->DrawStatus() : std::string(),
                                      assetManager ? assetManager->DrawStatus() : std::string()})
        for (const std::string_view line : Text::Split(status, '\n'))
            if (!line.empty())
                lines.emplace_back(line);
    if (listManager && listManager->IsGameplayBlocked())
    {
        lines.emplace_back();
        lines.emplace_back("Gameplay is blocked");
    }
}

void StatusBox::Drag(Rect& rect)
{
    WindowState& state = *window;
    if (!Engine::Input::GetMouseButton(0))
    {
        state.dragging = false;
        return;
    }
    // The pointer counts from the bottom of the screen, the window from the top.
    const float screenHeight = static_cast<float>(Engine::Application::GetPlatform().ScreenSize().y);
    const Vector2 pointer = Engine::Input::MousePosition();
    const Vector2 guiPointer(pointer.x, screenHeight - pointer.y);
    if (Engine::Input::GetMouseButtonDown(0))
        state.dragging = Rect{rect.x, rect.y, rect.width, lineHeight}.Contains(guiPointer);
    if (!state.dragging)
        return;
    const Vector2 delta = Engine::Input::MouseDelta();
    rect.x += delta.x;
    rect.y -= delta.y;
}

} // namespace Ovix
