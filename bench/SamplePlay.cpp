/*
 * Plays the sample game without a player: it feeds in touches, steps frames and looks up where
 * things stand on the screen. The constructor prepares the game's files and raises a flag, which
 * the phase hooks read when Start brings up the first scene. Waiting is built on RunUntil and
 * every gesture on Touch, so game time passes only as frames are run. The lookups ask the running
 * framework afresh on each call, so their answers hold for the current frame.
 */
#include "bench/SamplePlay.h"

#include "engine/assets/DataNode.h"
#include "engine/assets/Json.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuButton.h"
#include "framework/interface/menus/MenuSlotList.h"
#include "framework/interface/menus/UISlot.h"
#include "porting/core/KSEngine.h"
#include "porting/ui/zoom/ZoomZoneManager.h"

#include "engine/scene/GameObject.h"

namespace
{

/// The porting layer starts round the first scene as the game's does, but only for the sample's figures: the other
/// figures are of the layers below it.
bool sampleRuns = false;

void BeforeFirstScene()
{
    if (!sampleRuns)
        return;
    Kestrum::KSEngine::OnRuntimeMethodLoad();
    Kestrum::ZoomZoneManager::OnRuntimeMethodLoad();
}

void AfterFirstScene()
{
    if (!sampleRuns)
        return;
    Kestrum::KSEngine::OnRuntimeMethodLoadAfterScene();
    Kestrum::ZoomZoneManager::OnRuntimeMethodLoadAfterScene();
}

// Built with the program's other globals, so the hooks are there for whatever else is linked in;
// the flag tested in each function decides whether they do anything.
const Engine::PhaseHook beforeFirstScene(Engine::Phase::BeforeFirstScene, &BeforeFirstScene);
const Engine::PhaseHook afterFirstScene(Engine::Phase::AfterFirstScene, &AfterFirstScene);

// Gives (0, 0) for a null button; a button that exists needs a RectTransform on its object.
Engine::Vector2 CentreOf(const Engine::Ref<Engine::Button>& button)
{
    return button ? button->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center()
                  : Engine::Vector2{};
}

std::shared_ptr<Ovix::Menu> MenuNamed(std::string_view title)
{
    return Ovix::PlayerMenus::GetMenuWithName(title);
}

} // namespace

SamplePlay::SamplePlay() : game({})
{
    game.CopyFolder("sample");
    // The quay first, in the place of the splash, so that the rooms keep their numbers.
    std::string error;
    // When the settings do not parse, the copied game.json stays as it is and the scenes keep
    // their order.
    std::optional<Engine::DataNode> settings = Engine::Json::Parse(game.Read("game.json"), error);
    Engine::DataNode* scenes = nullptr;
    if (settings)
        for (Engine::DataNode& child : settings->children)
            if (child.key == "scenes")
                scenes = &child;
    // Only two names trade places, so the other scenes keep their index: Splash, Lighthouse,
    // Harbour would become Harbour, Lighthouse, Splash. If Harbour is already first, it is swapped
    // with itself and nothing changes.
    if (scenes)
        for (Engine::DataNode& scene : scenes->children)
            if (scene.text == "Harbour" && !scenes->children.empty())
                std::swap(scene.text, scenes->children.front().text);
    if (settings)
        game.Write("game.json", Engine::Json::Write(*settings));
    // Has to be set before Start, because the hooks run round the first scene.
    sampleRuns = true;
}

SamplePlay::~SamplePlay()
{
    // The flag is a plain bool and not a count, so the end of one SamplePlay turns the hooks off
    // for any other still alive.
    sampleRuns = false;
}

bool SamplePlay::Start()
{
    if (!game.Start())
        return false;
    if (!RunUntilPlay())
        return false;
    RunFor(0.5f);
    return true;
}

void SamplePlay::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame();
}

void SamplePlay::RunFor(float seconds)
{
    // Rounds up, so any span above zero runs at least one frame.
    RunFrames(static_cast<int>(std::ceil(seconds / BenchGame::frameTime)));
}

bool SamplePlay::RunUntil(const std::function<bool()>& condition, float limit)
{
    // The condition is tested before each frame, so one that already holds costs no frames. The
    // last test, after the loop, sees the effect of the final frame; even a limit of 0 runs one
    // frame between two tests.
    for (double waited = 0; waited <= limit; waited += BenchGame::frameTime)
    {
        if (condition())
            return true;
        RunFrame();
    }
    return condition();
}

bool SamplePlay::RunUntilPlay(float limit)
{
    return RunUntil(&AtPlay, limit);
}

bool SamplePlay::AtPlay()
{
    // Having no state handler counts as not being at play, so this can be polled while the game is
    // still coming up.
    const Engine::Ref<Ovix::StateHandler> state = Ovix::VaraZirizev::GetStateHandler();
    return state && state->GetGameState() == Ovix::GameState::Normal;
}

std::string SamplePlay::SceneName()
{
    const Engine::Ref<Engine::Scene> scene = Engine::Scenes::Active();
    return scene ? scene->Name() : std::string();
}

int SamplePlay::Carried(int item)
{
    const Engine::Ref<Ovix::RuntimeInventory> inventory = Ovix::VaraZirizev::GetRuntimeInventory();
    return inventory ? inventory->GetCount(item) : 0;
}

int SamplePlay::SlotOf(int item)
{
    const Engine::Ref<Ovix::RuntimeInventory> inventory = Ovix::VaraZirizev::GetRuntimeInventory();
    // The index is that of the item's instance in the player's collection; -1 also stands for
    // there being no inventory yet.
    return inventory ? inventory->PlayerInvCollection()->IndexOf(inventory->GetInstance(item)) : -1;
}

Engine::Vector2 SamplePlay::OnScreen(Engine::Vector2 world)
{
    return Engine::Vector2(Engine::Camera::Main()->WorldToScreenPoint(Engine::Vector3(world, 0)));
}

Engine::Vector2 SamplePlay::Button(std::string_view menu, std::string_view button)
{
    const std::shared_ptr<Ovix::Menu> shown = MenuNamed(menu);
    // The cast yields null for an element of another kind, so a wrong name and a wrong type both
    // end as (0, 0).
    const auto element =
        shown ? std::dynamic_pointer_cast<Ovix::MenuButton>(shown->GetElementWithName(button)) : nullptr;
    return element ? CentreOf(element->uiButton) : Engine::Vector2{};
}

Engine::Vector2 SamplePlay::Slot(std::string_view menu, std::string_view list, int slot)
{
    const std::shared_ptr<Ovix::Menu> shown = MenuNamed(menu);
    const auto element =
        shown ? std::dynamic_pointer_cast<Ovix::MenuSlotList>(shown->GetElementWithName(list)) : nullptr;
    if (!element || slot < 0 || slot >= static_cast<int>(element->uiSlots.size()) || !element->uiSlots[slot])
        return {};
    return CentreOf(element->uiSlots[slot]->uiButton);
}

std::optional<Engine::Vector2> SamplePlay::Choice(std::string_view label)
{
    const std::shared_ptr<Ovix::Menu> conversation = MenuNamed("Conversation");
    const auto list = conversation
                          ? std::dynamic_pointer_cast<Ovix::MenuSlotList>(conversation->GetElementWithName("Options"))
                          : nullptr;
    const Engine::Ref<Ovix::StateHandler> state = Ovix::VaraZirizev::GetStateHandler();
    // The list alone is not enough: the game must be waiting for a choice and the menu must be on.
    if (!list || !state || state->GetGameState() != Ovix::GameState::DialogOptions || !conversation->IsOn())
        return std::nullopt;
    // Takes the first slot whose text equals the label exactly. Inactive slots are passed over,
    // even if their text matches.
    for (const std::shared_ptr<Ovix::UISlot>& slot : list->uiSlots)
        if (slot && slot->uiButton && slot->uiText && slot->uiText->text == label &&
            slot->uiButton->GetGameObject()->ActiveInHierarchy())
            return CentreOf(slot->uiButton);
    return std::nullopt;
}

bool SamplePlay::Choose(std::string_view label)
{
    if (!RunUntil([&] { return Choice(label).has_value(); }))
        return false;
    // The place is looked up again after these two frames, so a menu that has moved meanwhile is
    // tapped where it now stands.
    RunFrames(2);
    Tap(*Choice(label));
    return true;
}

void SamplePlay::Touch(Engine::TouchPhase phase, Engine::Vector2 screen)
{
    // The finger number is the same in every event, which ties the phases into one gesture. Each
    // event gets a frame of its own, so a press and its release never fall in the same frame.
    game.Device().Inject({.kind = Engine::DeviceEvent::Kind::Touch, .position = screen, .finger = 1, .phase = phase});
    RunFrame();
}

void SamplePlay::Tap(Engine::Vector2 screen)
{
    Touch(Engine::TouchPhase::Began, screen);
    Touch(Engine::TouchPhase::Ended, screen);
    RunFrames(2);
}

void SamplePlay::Drag(Engine::Vector2 from, Engine::Vector2 to)
{
    constexpr int steps = 8;
    // The finger rests at the start for two more frames before it travels.
    Touch(Engine::TouchPhase::Began, from);
    Touch(Engine::TouchPhase::Moved, from);
    Touch(Engine::TouchPhase::Moved, from);
    // From x 100 to x 180 the moves land on 110, 120 and so on up to 180, so the finger has
    // already reached the target when it is lifted there.
    for (int step = 1; step <= steps; ++step)
        Touch(Engine::TouchPhase::Moved, from + (to - from) * (float(step) / steps));
    Touch(Engine::TouchPhase::Ended, to);
    RunFrames(3);
}

bool SamplePlay::TapAndWait(Engine::Vector2 world, const std::function<bool()>& done, bool backToPlay)
{
    // The pause comes before the world point is turned into a screen point, so any camera movement
    // during it is taken into account.
    RunFor(0.5f);
    Tap(OnScreen(world));
    // Waiting for play alone could succeed at once, since the game may still be in its normal
    // state just after the tap; `done` shows first that the tap took effect.
    if (!RunUntil(done))
        return false;
    // Without the return to play, success means only that `done` came true, which suits a tap that
    // leads to a state other than play.
    if (!backToPlay)
        return true;
    if (!RunUntilPlay())
        return false;
    RunFrames(2);
    return true;
}
