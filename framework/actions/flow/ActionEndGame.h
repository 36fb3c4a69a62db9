#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ChooseSceneBy.h"

namespace Ovix
{

/// Quits the game, loads the autosave, reloads the scene or restarts the game. The list always ends here.
class ActionEndGame : public Action
{
public:
    enum class EndGameType
    {
        QuitGame = 0,
        LoadAutosave = 1,
        ResetScene = 2,
        RestartGame = 3,
    };

    EndGameType endGameType = EndGameType::QuitGame;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int sceneNumber = 0;
    std::string sceneName;
    bool resetMenus = false;

    ActionEndGame();

    float Run() override;
    ActionEnd End(const ActionSteps& actions) override;

    static std::shared_ptr<ActionEndGame> CreateNew_QuitGame();
    static std::shared_ptr<ActionEndGame> CreateNew_LoadAutosave();
    static std::shared_ptr<ActionEndGame> CreateNew_ResetScene();
    static std::shared_ptr<ActionEndGame> CreateNew_RestartGame(int sceneIndex, bool resetMenus = true);
    static std::shared_ptr<ActionEndGame> CreateNew_RestartGame(std::string sceneName, bool resetMenus = true);

    static void Describe(TypeBuilder<ActionEndGame>& type);
};

} // namespace Ovix
