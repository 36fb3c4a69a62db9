#include "tests/framework/actions/skip/SkipOrPlay.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/ObjectiveState.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/ButtonDialog.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"

namespace
{

using Ovix::VaraZirizev;

const std::pair<std::string, std::string> items{"InventoryManager", R"({"items": [
    {"label": "Key", "id": 4},
    {"label": "Coin", "id": 5, "canCarryMultiple": true, "maxCount": 10, "itemStackingMode": "Stack"}],
    "documents": [{"ID": 1, "title": "Letter"}],
    "objectives": [{"ID": 3, "title": "Cross the bay"}]})"};

const std::pair<std::string, std::string> menus{"MenuManager", R"({"hasUpgraded": true, "menus": [
    {"type": "Menu", "id": 0, "title": "Pause", "appearType": "Manual", "fadeSpeed": 0.4, "transitionType": "Fade",
     "elements": [{"type": "MenuButton", "ID": 0, "title": "Resume", "label": "Resume"}]},
    {"type": "Menu", "id": 1, "title": "Map", "appearType": "Manual", "enabledOnStart": true, "fadeSpeed": 0.4,
     "transitionType": "Fade"}]})"};

constexpr std::string_view chest = R"({"name": "Chest", "components": [{"type": "Container"}]})";
constexpr std::string_view ferryman = R"({"name": "Ferryman", "components": [{"type": "Conversation", "options": [
    {"label": "Where to?", "ID": 1}, {"label": "Goodbye", "ID": 2}]}]})";

/// What the player carries, what the chest holds, the objective's state and whether the letter is collected.
std::string Belongings(GameTest& game)
{
    const auto inventory = VaraZirizev::GetRuntimeInventory();
    const auto objectives = VaraZirizev::GetRuntimeObjectives();
    const auto state = objectives->GetObjectiveState(3);
    return "coins " + std::to_string(inventory->GetCount(5)) + ", keys " + std::to_string(inventory->GetCount(4)) +
           ", chest " + std::to_string(game.Find<Ovix::Container>("Chest")->Count()) + ", objective " +
           (state ? std::to_string(state->ID) : "none") + ", letter " +
           std::to_string(VaraZirizev::GetRuntimeDocuments()->DocumentIsInCollection(1));
}

std::string MenuStates(GameTest&)
{
    std::string text;
    for (const std::string_view title : {"Pause", "Map"})
    {
        const auto menu = Ovix::PlayerMenus::GetMenuWithName(title);
        text += std::string(title) + (menu->IsOn() ? " on" : " off") + (menu->isLocked ? " locked; " : "; ");
    }
    const auto resume = Ovix::PlayerMenus::GetMenuWithName("Pause")->GetElementWithName("Resume");
    return text + "Resume " + (resume->IsVisible() ? "shown" : "hidden");
}

std::string Options(GameTest& game)
{
    std::string text;
    for (const auto& option : game.Find<Ovix::Conversation>("Ferryman")->options)
        text += option->label + (option->isOn ? " on" : " off") + (option->isLocked ? " locked; " : "; ");
    return text;
}

const SkipOrPlayCase itemCases[] = {
    {"ItemsMoveBetweenTheChestAndThePlayerOnce",
     "",
     std::string(chest) + "," + SkipOrPlay::Cutscene(R"([
        {"type": "ActionContainerSet", "container": "Chest", "invID": 5, "setAmount": true, "amount": 3},
        {"type": "ActionPause", "timeToPause": 0.3},
        {"type": "ActionContainerSet", "container": "Chest", "containerAction": "Remove",
         "containerTransfer": "TransferToPlayer", "invID": 5, "setAmount": true, "amount": 2},
        {"type": "ActionInventorySet", "invID": 4},
        {"type": "ActionPause", "timeToPause": 0.3},
        {"type": "ActionInventorySet", "invAction": "Remove", "invID": 5, "setAmount": true, "amount": 1},
        {"type": "ActionObjectiveSet", "objectiveID": 3, "newStateID": 1},
        {"type": "ActionDocumentCollection", "documentID": 1},
        {"type": "ActionPause", "timeToPause": 0.3},
        {"type": "ActionContainerCheck", "container": "Chest", "invID": 5},
        {"type": "ActionContainerSet", "container": "Chest", "invID": 4}])"),
     Belongings,
     "",
     {items}},
    {"ADocumentOpenedWithoutWaitStaysOpen",
     "",
     std::string(chest) + "," + SkipOrPlay::Cutscene(R"([
        {"type": "ActionPause", "timeToPause": 0.2},
        {"type": "ActionDocumentOpen", "documentID": 1, "addToCollection": true},
        {"type": "ActionPause", "timeToPause": 0.2}])"),
     [](GameTest& game) {
         const auto open = VaraZirizev::GetRuntimeDocuments()->ActiveDocument();
         return Belongings(game) + (open ? ", open" : ", closed");
     },
     "",
     {items}},
    {"TheItemIsSelectedOnce",
     "",
     std::string(chest) + "," + SkipOrPlay::Cutscene(R"([
        {"type": "ActionInventorySelect", "invID": 4, "carryCondition": "AddIfNotCarrying"},
        {"type": "ActionPause", "timeToPause": 0.3}])"),
     [](GameTest& game) {
         const auto selected = VaraZirizev::GetRuntimeInventory()->SelectedItem();
         return Belongings(game) + ", selected " + (selected ? selected->label : "none");
     },
     "",
     {items}},
    {"MenusEndAsChangedWithOrWithoutTheirFades",
     "",
     SkipOrPlay::Cutscene(R"([
        {"type": "ActionMenuState", "menuToChange": "Pause", "doFade": true, "willWait": true},
        {"type": "ActionMenuState", "changeType": "HideMenuElement", "menuToChange": "Pause",
         "elementToChange": "Resume"},
        {"type": "ActionPause", "timeToPause": 0.3},
        {"type": "ActionMenuState", "changeType": "LockMenu", "menuToChange": "Map", "doFade": true,
         "willWait": true},
        {"type": "ActionMenuState", "changeType": "TurnOffMenu", "menuToChange": "Pause", "doFade": true}])"),
     MenuStates,
     "",
     {menus}},
    {"OptionsAreToggledAndRenamedOnce", "", std::string(ferryman) + "," + SkipOrPlay::Cutscene(R"([
        {"type": "ActionDialogOption", "linkedConversation": "Ferryman", "optionNumber": 2,
         "switchType": "OffForever"},
        {"type": "ActionPause", "timeToPause": 0.3},
        {"type": "ActionDialogOptionRename", "linkedConversation": "Ferryman", "optionID": 1,
         "newLabel": "Take me across"},
        {"type": "ActionDialogOption", "linkedConversation": "Ferryman", "optionNumber": 2, "switchType": "On"}])"),
     Options},
};

INSTANTIATE_TEST_SUITE_P(Items, SkipOrPlay, testing::ValuesIn(itemCases), SkipOrPlay::Name);

} // namespace
