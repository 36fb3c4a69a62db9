#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ChooseSceneBy.h"

namespace Ovix
{

class Marker;

/// Changes to another scene by its number or name, or only preloads it, optionally keeping the player's offset from a
/// marker for the next scene's start.
class ActionScene : public Action
{
public:
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int sceneNumber = 0;
    int sceneNumberParameterID = -1;
    std::string sceneName;
    int sceneNameParameterID = -1;
    bool assignScreenOverlay = false;
    bool onlyPreload = false;
    bool relativePosition = false;
    Ref<Marker> relativeMarker;
    Ref<Marker> runtimeRelativeMarker;
    int relativeMarkerID = 0;
    int relativeMarkerParameterID = -1;
    bool forceReload = false;

    ActionScene();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    ActionEnd End(const ActionSteps& actions) override;

    static std::shared_ptr<ActionScene> CreateNew_PreloadOnly(int preloadSceneIndex);
    static std::shared_ptr<ActionScene> CreateNew_PreloadOnly(const std::string& preloadSceneName);
    static std::shared_ptr<ActionScene> CreateNew_Switch(int newSceneIndex, bool forceReload = false,
                                                         bool overlayCurrentScreen = false);
    static std::shared_ptr<ActionScene> CreateNew_Switch(const std::string& newSceneName, bool forceReload = false,
                                                         bool overlayCurrentScreen = false);

    static void Describe(TypeBuilder<ActionScene>& type);

private:
    int SceneIndex() const;

    // The number and name after parameters.
    int runtimeSceneNumber = 0;
    std::string runtimeSceneName;
    /// The list running this action is a copy of an asset that outlives a change of scene.
    bool listSurvivesSceneChange = false;
};

} // namespace Ovix
