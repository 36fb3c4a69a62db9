#include "porting/ui/map/MapSite.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SceneChanger.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/ui/OvixMenu.h"

#include <fmt/format.h>

namespace Kestrum
{

namespace
{

const SettingsInternals::MapSite& SiteSettings()
{
    return KSEngine::SettingsOrDefaults()->GameMap().MapSiteComponent();
}

bool IsKeyboardOrController()
{
    const Ref<Ovix::SettingsManager> settings = Ovix::VaraZirizev::GetSettingsManager();
    return settings && settings->inputMethod == Ovix::InputMethod::KeyboardOrController;
}

} // namespace

void MapSite::FindParts()
{
    const SettingsInternals::MapSite& settings = SiteSettings();
    _animation = GetComponent<Engine::TweenPlayer>();
    const Ref<Transform> transform = GetTransform();
    _pinRoot = transform->Find(settings.PathPinRoot());
    if (!_pinRoot)
        Engine::Log::Warning(fmt::format("'Map Site' component: object \"{}\" is not found. Check the settings asset's "
                                         "'Game Map' section, field 'Pin's root object'.",
                                         settings.PathPinRoot()),
                             this);
    const Ref<Transform> pin = transform->Find(settings.PathPin());
    _pin = pin ? pin->GetComponent<Engine::Image>() : Ref<Engine::Image>();
    if (!_pin)
        Engine::Log::Warning(fmt::format("'Map Site' component: object \"{}\" is not found. Check the settings asset's "
                                         "'Game Map' section, field 'Pin image'; it must carry an image component.",
                                         settings.PathPin()),
                             this);
    partsLooked = true;
}

void MapSite::OnEnable()
{
    if (!partsLooked)
        FindParts();
    variableChanges = Ovix::EventManager::OnVariableChange.Subscribe(this, &MapSite::OnVariableChange);
    SetPinVisibility();
    const SettingsInternals::MapSite& settings = SiteSettings();
    const bool here = CheckCurrentScene();
    if (settings.OverridePinColor() && _pin)
        _pin->color = here ? settings.PinColorActiveScene() : settings.PinColor();
    PlayAnimations(settings.AnimationIDsShowHide(), false, false);
    if (here)
        PlayAnimations(settings.AnimationIDsShowHideActiveScene(), false, false);
}

void MapSite::OnDisable()
{
    variableChanges = {};
    const SettingsInternals::MapSite& settings = SiteSettings();
    PlayAnimations(settings.AnimationIDsShowHide(), true, true);
    PlayAnimations(settings.AnimationIDsShowHideActiveScene(), true, true);
    PlayAnimations(settings.AnimationIDsPointerEnterExit(), true, true);
}

void MapSite::Start()
{
    const Ref<Engine::EventTrigger> trigger = GetGameObject()->GetOrAddComponent<Engine::EventTrigger>();
    Engine::EventTrigger::Entry entry;
    entry.eventID = Engine::EventTrigger::EventType::PointerEnter;
    entry.callback.AddListener(this, [this](Engine::BaseEventData* data) { OnPointerEnter(data); });
    trigger->triggers.push_back(std::move(entry));
}

bool MapSite::CheckPinVisibility() const
{
    const std::shared_ptr<Ovix::GVar> variable =
        Ovix::GlobalVariables::GetVariable(std::string(VAR_PREFIX) + _sceneName);
    return variable && variable->BooleanValue();
}

void MapSite::SetPinVisibility()
{
    if (_pinRoot)
        _pinRoot->GetGameObject()->SetActive(CheckPinVisibility());
}

bool MapSite::CheckCurrentScene() const
{
    const Ref<Engine::Scene> scene = Engine::Scenes::Active();
    return scene && scene->Name() == _sceneName;
}

void MapSite::PlayAnimations(const std::vector<std::string>& animationIDs, bool backwards, bool instant)
{
    if (animationIDs.empty() || !_animation)
        return;
    // A callback may play animations again within this loop, so the scratch list is out of reach while it runs.
    std::vector<Ref<Engine::Tween>> tweens = std::move(_tweens);
    tweens.clear();
    Engine::Tweens::Collect(Engine::TweenFilter::Of(_animation->GetGameObject()), tweens);
    for (const Ref<Engine::Tween>& tween : tweens)
        for (const std::string& id : animationIDs)
        {
            // A callback of an earlier tween may have killed this one.
            if (!tween || tween->Id() != id)
                continue;
            const bool endless = tween->Loops() < 0;
            if (instant && (backwards || endless))
                tween->Rewind(true);
            else if (instant)
                tween->Complete(true);
            else if (!backwards)
                tween->PlayForward();
            else if (endless)
                tween->SmoothRewind();
            else
                tween->PlayBackwards();
        }
    tweens.clear();
    _tweens = std::move(tweens);
}

void MapSite::OnVariableChange(std::shared_ptr<Ovix::GVar> variable)
{
    if (!_sceneName.empty() && variable && variable->label == std::string(VAR_PREFIX) + _sceneName)
        SetPinVisibility();
}

void MapSite::OnPointerEnter(Engine::BaseEventData*)
{
    if (!CheckPinVisibility() || IsKeyboardOrController())
        return;
    if (const Ref<Ovix::PlayerMenus> playerMenus = Ovix::VaraZirizev::GetPlayerMenus())
        playerMenus->SelectUIElement(GetGameObject());
}

void MapSite::OnSelect(Engine::BaseEventData&)
{
    if (CheckPinVisibility())
        PlayAnimations(SiteSettings().AnimationIDsPointerEnterExit(), false, false);
}

void MapSite::OnDeselect(Engine::BaseEventData&)
{
    if (CheckPinVisibility())
        PlayAnimations(SiteSettings().AnimationIDsPointerEnterExit(), true, false);
}

void MapSite::LoadNewScene()
{
    if (!CheckPinVisibility())
        return;
    const std::shared_ptr<Ovix::Menu> map = Ovix::PlayerMenus::GetMenuWithName(OvixMenu::GameMap::Name);
    if (CheckCurrentScene())
    {
        if (map)
            map->TurnOff(true);
        return;
    }
    if (map)
        map->TurnOff(false);
    const Ref<Ovix::SceneChanger> sceneChanger = Ovix::VaraZirizev::GetSceneChanger();
    if (!sceneChanger)
        return;
    sceneChanger->ChangeScene(sceneChanger->NameToIndex(_sceneName), true, false, false);
}

void MapSite::Describe(TypeBuilder<MapSite>& type)
{
    type.Field("_sceneName", &MapSite::_sceneName).Method("LoadNewScene", &MapSite::LoadNewScene);
}
ENGINE_REGISTER(MapSite);

} // namespace Kestrum
