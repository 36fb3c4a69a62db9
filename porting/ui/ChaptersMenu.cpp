/*
 * Dresses the chapter rows whenever this menu turns on or the language changes, and turns button
 * clicks into a started chapter or a step back. UpdateChapters works out which chapters are open
 * and passes each row its colours and lock through ChaptersMenuEntry::SetContent. A click goes
 * from OnOwnElementClick through ChapterList to StartChapter, which runs the chapter's list or
 * leaves it with OverwriteSaveMenu for the confirmation screen.
 */
#include "porting/ui/ChaptersMenu.h"

#include "engine/render/Sprite.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SaveSystem.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"
#include "porting/core/utils/Game.h"
#include "porting/core/utils/SaveGames.h"
#include "porting/ui/ChaptersMenuEntry.h"
#include "porting/ui/OverwriteSaveMenu.h"
#include "porting/ui/ScreenSwitch.h"
#include "porting/ui/UINavigationScheme.h"

namespace Kestrum
{

using Elements = OvixMenu::Chapters::Elements;

void ChaptersMenu::OnEnable()
{
    languageChange = Ovix::EventManager::OnChangeLanguage.Subscribe(this, [this](int) { UpdateChapters(); });
}

void ChaptersMenu::OnDisable()
{
    languageChange = {};
}

bool ChaptersMenu::OnMenuTurnOn(std::shared_ptr<Ovix::Menu>, bool, bool isMine)
{
    // A refresh gathers the save files again, so a turn-on that is not this menu's own is passed
    // over.
    if (isMine)
        UpdateChapters();
    return true;
}

void ChaptersMenu::UpdateChapters()
{
    // Gathering comes before the DoesSaveExist calls that decide which rows are open. Without a
    // save system it is skipped and the checks still run.
    if (const Ref<Ovix::SaveSystem> saveSystem = Ovix::VaraZirizev::GetSaveSystem())
        saveSystem->GatherSaveFiles();
    const SettingsInternals::Chapters& settings = KSEngine::SettingsOrDefaults()->Chapters();
    // Index 0 is chapter 1, which needs no save. With a save for chapter 2 only, the array is
    // {true, true, false} and the third row is dressed as locked.
    const std::array<bool, chapterCount> open = {true, Ovix::SaveSystem::DoesSaveExist(settings.SaveIDChapter2()),
                                                 Ovix::SaveSystem::DoesSaveExist(settings.SaveIDChapter3())};
    const std::shared_ptr<Ovix::Menu> menu = GetOvixMenu();
    for (std::size_t i = 0; i < _chapters.size(); ++i)
    {
        const Ref<ChaptersMenuEntry> row = _chapters[i];
        if (!row)
            continue;
        // The size test must come first, because _chapters is filled from data and may be longer
        // than open: for a fourth row, i is 3, 3 < 3 fails and the array is not read past its end.
        if (i < open.size() && open[i])
            row->SetContent(menu, _titleColor, _descrColor, _bgColor, _iconColor, {});
        else
            row->SetContent(menu, _titleColorUnachieved, _descrColorUnachieved, _bgColorUnachieved,
                            _iconColorUnachieved, _lockIcon);
    }
    // This follows the loop because SetContent may have changed the interactable state of the
    // menu's elements.
    if (menu)
        menu->Recalculate();
    // Locked rows are skipped by the pad from now on.
    UINavigationScheme::ApplySchemesAbove(GetTransform());
}

void ChaptersMenu::StartChapter(const std::shared_ptr<Ovix::Menu>& menu, Ref<Ovix::ActionListAsset> actionList)
{
    if (Utils::SaveGames::GetLatestSavedGameID() != Utils::SaveGames::NOT_EXISTS)
    {
        // Without a confirmation menu the click does nothing, so an existing game is not replaced
        // unasked.
        if (!Ovix::PlayerMenus::GetMenuWithName(OvixMenu::OverwriteSave::Name))
            return;
        // The list is handed over before the fade starts, so that it is in place when the
        // confirmation screen appears. A null list is handed over as well.
        OverwriteSaveMenu::StartGameActionList() = actionList;
        ScreenSwitch::CrossFade(OvixMenu::OverwriteSave::Name);
        return;
    }
    if (menu)
        menu->TurnOff(false);
    if (actionList)
        actionList->RunFromIndex(0);
    else
        // A chapter without a list would leave the player before an empty screen.
        Utils::Game::StartNewGame();
}

Ref<Ovix::ActionListAsset> ChaptersMenu::ChapterList(std::size_t index) const
{
    // An index past the end gives a null list. With two lists in the data, chapter 3 asks for
    // index 2, gets null, and StartChapter then starts a plain new game if there is no save.
    return index < _actionLists.size() ? _actionLists[index] : Ref<Ovix::ActionListAsset>{};
}

void ChaptersMenu::OnOwnElementClick(const std::shared_ptr<Ovix::Menu>& menu, std::string_view title)
{
    // Button names count from 1 and list indices from 0. The lock is not checked here; it acts
    // through the element state that the row's SetContent sets. A title that matches no branch is
    // ignored.
    if (title == Elements::Chapter_1_Button::Name)
        StartChapter(menu, ChapterList(0));
    else if (title == Elements::Chapter_2_Button::Name)
        StartChapter(menu, ChapterList(1));
    else if (title == Elements::Chapter_3_Button::Name)
        StartChapter(menu, ChapterList(2));
    else if (title == Elements::BackButton::Name)
        ScreenSwitch::Back(*this);
}

void ChaptersMenu::Describe(TypeBuilder<ChaptersMenu>& type)
{
    type.Base<OvixMenuComponentBase>()
        .Field("_actionLists", &ChaptersMenu::_actionLists)
        .Field("_chapters", &ChaptersMenu::_chapters)
        .Field("_bgColor", &ChaptersMenu::_bgColor)
        .Field("_iconColor", &ChaptersMenu::_iconColor)
        .Field("_titleColor", &ChaptersMenu::_titleColor)
        .Field("_descrColor", &ChaptersMenu::_descrColor)
        .Field("_bgColorUnachieved", &ChaptersMenu::_bgColorUnachieved)
        .Field("_iconColorUnachieved", &ChaptersMenu::_iconColorUnachieved)
        .Field("_titleColorUnachieved", &ChaptersMenu::_titleColorUnachieved)
        .Field("_descrColorUnachieved", &ChaptersMenu::_descrColorUnachieved)
        .Field("_lockIcon", &ChaptersMenu::_lockIcon);
}
ENGINE_REGISTER(ChaptersMenu);

} // namespace Kestrum
