#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionComparison.h"
#include "framework/core/ChooseSceneBy.h"

namespace Ovix
{

/// Which scene a scene check reads.
enum class SceneToCheck
{
    Current = 0,
    Previous = 1,
};

/// How a scene check names the scene of a chosen roster player.
enum class ChooseSceneByPlayerSwitching
{
    Number = 0,
    Name = 1,
    CurrentMain = 2,
};

/// "Check": whether the current or previous scene, of the game or of a roster player, is a given scene.
class ActionSceneCheck : public ActionCheck
{
public:
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    SceneToCheck sceneToCheck = SceneToCheck::Current;
    ChooseSceneByPlayerSwitching chooseSceneByPlayerSwitching = ChooseSceneByPlayerSwitching::Number;
    int sceneNumberParameterID = -1;
    int sceneNumber = 0;
    int sceneNameParameterID = -1;
    std::string sceneName;
    int playerID = -1;
    int playerParameterID = -1;
    int runtimePlayerID = -1;
    /// Only EqualTo and NotEqualTo.
    BoolCondition intCondition = BoolCondition::EqualTo;

    ActionSceneCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionSceneCheck> CreateNew(const std::string& sceneName,
                                                       SceneToCheck sceneToCheck = SceneToCheck::Current);
    static std::shared_ptr<ActionSceneCheck> CreateNew(int sceneNumber,
                                                       SceneToCheck sceneToCheck = SceneToCheck::Current);

    static void Describe(TypeBuilder<ActionSceneCheck>& type);

private:
    int runtimeSceneNumber = 0;
    std::string runtimeSceneName;
};

} // namespace Ovix
