/*
 * Draws a status window through the GUI when the settings show it in builds, rebuilding its text
 * on every draw. A draw gathers the lines from whichever managers exist, applies any drag, and
 * sizes the window to the lines before painting it. Position, drag flag and skin persist between
 * draws in one window state, which the drag step and the rectangle query also use.
 */
#include "framework/core/StatusBox.h"

#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/MenuManager.h"
#include "framework/interface/PlayerInput.h"
#include "framework/save/Options.h"
#include "framework/save/SceneChanger.h"

#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiSkin.h"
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
    /// Read from the resources on first draw, and kept.
    Ref<Engine::GuiSkin> skin;
    // Set after the first attempt even when that gave no skin, so a missing resource is not looked
    // up again on each draw.
    bool skinLoaded = false;
};

RunLocal<WindowState> window;

constexpr float padding = 4;

} // namespace

Rect StatusBox::WindowRect()
{
    // The height is that of the last draw, or 500 before the first one.
    return window->rect;
}

void StatusBox::DrawDebugWindow()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->showActiveActionLists != DebugWindowDisplays::EditorAndBuild)
        return;
    if (const Ref<MenuManager> menuManager = VaraZirizev::GetMenuManager())
        Engine::Gui::SetDepth(menuManager->globalDepth + 1);

    WindowState& state = *window;
    // The vector outlives the draw, so lines would pile up without this.
    state.lines.clear();
    CollectLines(state.lines);
    Drag(state.rect);
    // One row for the title and one per line, plus the padding: five lines give 21 * 6 + 4 = 130.
    state.rect.height = lineHeight * static_cast<float>(1 + state.lines.size()) + padding;

    if (!state.skinLoaded)
    {
        state.skin = Engine::Resources::Load<Engine::GuiSkin>(skinResource);
        state.skinLoaded = true;
    }
    static const Engine::GuiSkin standard;
    const Engine::GuiSkin& skin = state.skin ? *state.skin : standard;
    Engine::Gui::Box(state.rect, {}, skin.window);
    Engine::Gui::Box({state.rect.x, state.rect.y, state.rect.width, lineHeight}, title, skin.title);

    float y = state.rect.y + lineHeight;
    for (const std::string& line : state.lines)
    {
        Engine::Gui::Label({state.rect.x + padding, y, state.rect.width - 2 * padding, lineHeight}, line, skin.label);
        y += lineHeight;
    }
}

void StatusBox::CollectLines(std::vector<std::string>& lines)
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        lines.push_back("Current game state: " + std::string(Engine::EnumName(stateHandler->GetGameState())));
    if (const Ref<Options> options = VaraZirizev::GetOptions())
        if (std::string status = options->DrawStatus(); !status.empty())
            lines.push_back(std::move(status));
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        sceneChanger->DrawStatus(lines);
    if (const Ref<Player> player = VaraZirizev::GetPlayer())
        lines.push_back("Current player: " + player->GetGameObject()->Name());
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        lines.push_back(mainCamera->DrawStatus());
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->DrawStatus(lines);
    // A blank row sets the action lists apart; it is added even when none follow.
    lines.emplace_back();
    const Ref<ActionListManager> listManager = VaraZirizev::GetActionListManager();
    const Ref<ActionListAssetManager> assetManager = VaraZirizev::GetActionListAssetManager();
    // Each manager reports in one string that may span several rows. Empty pieces are dropped, so
    // a missing manager adds nothing.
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
    // Only a press on the title row starts a drag; the flag then holds while the button stays
    // down, even if the pointer leaves the title. On a screen 1080 high, a pointer at 1000 becomes
    // 80 from the top, which hits a title spanning 70 to 91.
    if (Engine::Input::GetMouseButtonDown(0))
        state.dragging = Rect{rect.x, rect.y, rect.width, lineHeight}.Contains(guiPointer);
    if (!state.dragging)
        return;
    const Vector2 delta = Engine::Input::MouseDelta();
    rect.x += delta.x;
    // Subtracted because the pointer's y grows upwards: moving up by 5 takes 5 off the window's y.
    rect.y -= delta.y;
}

} // namespace Ovix
