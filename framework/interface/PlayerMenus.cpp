#include "framework/interface/PlayerMenus.h"

#include "engine/ui/OnScreenKeyboard.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/save/MainData.h"

namespace Ovix
{

PlayerMenus::PlayerMenus() = default;
PlayerMenus::~PlayerMenus() = default;

void PlayerMenus::OnInitPersistentEngine() {}
void PlayerMenus::RebuildMenus(const MenuManager*) {}
void PlayerMenus::CheckForInput() {}
void PlayerMenus::UpdateAllMenus() {}
void PlayerMenus::UpdateLoadingMenus() {}
void PlayerMenus::DrawMenus() {}
void PlayerMenus::DrawLoadingMenus() {}
void PlayerMenus::UpdateMenu(const std::shared_ptr<Menu>&, int, bool, bool) {}
void PlayerMenus::UpdateElements(const std::shared_ptr<Menu>&, int, bool) {}
void PlayerMenus::UpdateMenuPosition(const std::shared_ptr<Menu>&, Vector2, bool) {}
void PlayerMenus::CheckClick(const std::shared_ptr<Menu>&, const std::shared_ptr<MenuElement>&, int, MouseState) {}
bool PlayerMenus::CheckContinuousClick(const std::shared_ptr<Menu>&, const std::shared_ptr<MenuElement>&, MouseState)
{
    return false;
}
void PlayerMenus::CrossFade(const std::shared_ptr<Menu>&) {}
void PlayerMenus::CheckCrossfade(const Menu&) {}
void PlayerMenus::OnTurnOffMenu(const Menu&) {}
bool PlayerMenus::ArePauseMenusOn(const Menu*) const
{
    return areAnyPauseMenusOn;
}
void PlayerMenus::UpdatePauseMenusRecord() {}
bool PlayerMenus::IsPausingInteractionMenuOn() const
{
    return interactionMenuIsOn && interactionMenuPauses;
}
bool PlayerMenus::IsCyclingInteractionMenu() const
{
    return false;
}
bool PlayerMenus::AreInteractionMenusOn() const
{
    return false;
}
void PlayerMenus::SetInteractionMenus(bool, Ref<Hotspot>, std::shared_ptr<InvInstance>) {}
void PlayerMenus::EnableInteractionMenus(Ref<Hotspot>) {}
void PlayerMenus::EnableInteractionMenus(std::shared_ptr<InvInstance>) {}
void PlayerMenus::EnableInteractionMenus(std::shared_ptr<InvItem>) {}
void PlayerMenus::CloseInteractionMenus() {}
void PlayerMenus::DisableHotspotMenus() {}
bool PlayerMenus::IsEventSystemSelectingObject(Ref<GameObject>) const
{
    return false;
}
bool PlayerMenus::IsEventSystemSelectingObject() const
{
    return false;
}
void PlayerMenus::AssignSpeechToMenu(const std::shared_ptr<Speech>&) {}
void PlayerMenus::RemoveSpeechFromMenu(const std::shared_ptr<Speech>&) {}
std::vector<std::shared_ptr<Menu>> PlayerMenus::GetMenusAssignedToSpeech(const std::shared_ptr<Speech>&) const
{
    return {};
}
void PlayerMenus::ForceOffSubtitles(SpeechMenuLimit) {}
void PlayerMenus::RegisterCustomMenu(const std::shared_ptr<Menu>&, bool) {}
void PlayerMenus::UnregisterCustomMenu(const std::shared_ptr<Menu>&, bool) {}
void PlayerMenus::DestroyCustomMenus() {}
void PlayerMenus::SelectInputBox(const std::shared_ptr<MenuInput>&) {}
void PlayerMenus::DeselectInputBox() {}
void PlayerMenus::DeselectInputBox(const MenuElement&) {}
void PlayerMenus::FindFirstSelectedElement(const Menu*) {}
void PlayerMenus::SelectUIElement(Ref<GameObject>) {}
bool PlayerMenus::DeselectEventSystemMenu(const Menu&)
{
    return false;
}
void PlayerMenus::RecalculateAll() {}
void PlayerMenus::MakeUIInteractive() {}
void PlayerMenus::MakeUINonInteractive() {}
void PlayerMenus::ClearParents() {}
void PlayerMenus::UpdatePauseBackground(bool) {}
void PlayerMenus::SetStyles(const MenuElement&) {}
void PlayerMenus::RefreshDialogueOptions() {}
MainData& PlayerMenus::SaveMainData(MainData& mainData) const
{
    return mainData;
}
void PlayerMenus::LoadMainData(const MainData&) {}
void PlayerMenus::PreScreenshotBackup() {}
void PlayerMenus::PostScreenshotBackup() {}
std::vector<std::shared_ptr<Menu>> PlayerMenus::GetMenus(bool)
{
    return {};
}
std::shared_ptr<Menu> PlayerMenus::GetMenuWithName(std::string_view)
{
    return nullptr;
}
std::shared_ptr<MenuElement> PlayerMenus::GetElementWithName(std::string_view, std::string_view)
{
    return nullptr;
}
std::shared_ptr<Menu> PlayerMenus::GetMenuWithCanvas(Ref<Engine::Canvas>)
{
    return nullptr;
}
std::shared_ptr<Menu> PlayerMenus::GetMenuWithElement(const MenuElement&)
{
    return nullptr;
}
bool PlayerMenus::IsSavingLocked(const Action*, bool)
{
    return false;
}
void PlayerMenus::SimulateClick(std::string_view, std::string_view, int) {}
void PlayerMenus::SimulateClick(std::string_view, const std::shared_ptr<MenuElement>&, int) {}
void PlayerMenus::ForceOffAllMenus(bool) {}
void PlayerMenus::ResetInventoryBoxes() {}
void PlayerMenus::CreateRecipe() {}
void PlayerMenus::OnEnable() {}
void PlayerMenus::OnDisable() {}
void PlayerMenus::OnDestroy() {}
void PlayerMenus::OnApplicationQuit() {}

void PlayerMenus::Describe(TypeBuilder<PlayerMenus>&) {}
ENGINE_REGISTER(PlayerMenus);

} // namespace Ovix
