#include "framework/actions/flow/ActionEndGame.h"

#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

#include "engine/scene/Application.h"

namespace Ovix
{

ActionEndGame::ActionEndGame()
    : Action(ActionCategory::Engine, "End game",
             "Quits the game, loads the autosave, resets the scene or restarts the game.")
{
    numSockets = 0;
}

float ActionEndGame::Run()
{
    switch (endGameType)
    {
    case EndGameType::QuitGame: Engine::Application::Quit(); break;
    case EndGameType::LoadAutosave: SaveSystem::LoadAutoSave(); break;
    case EndGameType::ResetScene:
        if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
            sceneChanger->ResetCurrentScene();
        else
            LogWarning("Cannot reset the scene without a scene changer.");
        break;
    case EndGameType::RestartGame:
    {
        int sceneIndex = sceneNumber;
        if (chooseSceneBy == ChooseSceneBy::Name)
        {
            const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
            sceneIndex = sceneChanger ? sceneChanger->NameToIndex(sceneName) : -1;
        }
        VaraZirizev::RestartGame(resetMenus, sceneIndex);
        break;
    }
    }
    return 0;
}

ActionEnd ActionEndGame::End(const ActionSteps&)
{
    return GenerateStopActionEnd();
}

std::shared_ptr<ActionEndGame> ActionEndGame::CreateNew_QuitGame()
{
    return std::make_shared<ActionEndGame>();
}

std::shared_ptr<ActionEndGame> ActionEndGame::CreateNew_LoadAutosave()
{
    auto action = std::make_shared<ActionEndGame>();
    action->endGameType = EndGameType::LoadAutosave;
    return action;
}

std::shared_ptr<ActionEndGame> ActionEndGame::CreateNew_ResetScene()
{
    auto action = std::make_shared<ActionEndGame>();
    action->endGameType = EndGameType::ResetScene;
    return action;
}

std::shared_ptr<ActionEndGame> ActionEndGame::CreateNew_RestartGame(int sceneIndex, bool resetMenus)
{
    auto action = std::make_shared<ActionEndGame>();
    action->endGameType = EndGameType::RestartGame;
    action->sceneNumber = sceneIndex;
    action->resetMenus = resetMenus;
    return action;
}

std::shared_ptr<ActionEndGame> ActionEndGame::CreateNew_RestartGame(std::string sceneName, bool resetMenus)
{
    auto action = CreateNew_RestartGame(0, resetMenus);
    action->chooseSceneBy = ChooseSceneBy::Name;
    action->sceneName = std::move(sceneName);
    return action;
}

void ActionEndGame::Describe(TypeBuilder<ActionEndGame>& type)
{
    type.Base<Action>()
        .Field("endGameType", &ActionEndGame::endGameType)
        .Field("chooseSceneBy", &ActionEndGame::chooseSceneBy)
        .Field("sceneNumber", &ActionEndGame::sceneNumber)
        .Field("sceneName", &ActionEndGame::sceneName)
        .Field("resetMenus", &ActionEndGame::resetMenus);
}
ENGINE_REGISTER(ActionEndGame);

} // namespace Ovix
