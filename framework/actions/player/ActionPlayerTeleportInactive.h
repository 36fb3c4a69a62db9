#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ChooseSceneBy.h"

namespace Ovix
{

class PlayerStart;
class _Camera;
enum class TeleportPlayerStartMethod;

/// "Teleport inactive": moves the stored position of a roster player who is not under control, to a player start of
/// this scene or another.
class ActionPlayerTeleportInactive : public Action
{
public:
    int playerID = 0;
    int playerIDParameterID = -1;
    Ref<PlayerStart> newTransform;
    int newTransformConstantID = 0;
    int newTransformParameterID = -1;
    Ref<PlayerStart> runtimePlayerStart;
    bool moveToCurrentScene = true;
    /// SceneDefault (0) by default.
    TeleportPlayerStartMethod teleportPlayerStartMethod{};
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    std::string newSceneName;
    int newSceneIndex = 0;

    ActionPlayerTeleportInactive();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    /// A `newCamera` becomes the player start's camera on arrival.
    static std::shared_ptr<ActionPlayerTeleportInactive> CreateNew(int playerID, Ref<PlayerStart> newPlayerStart,
                                                                   Ref<_Camera> newCamera = {});

    static void Describe(TypeBuilder<ActionPlayerTeleportInactive>& type);

private:
    int runtimePlayerID = 0;
};

} // namespace Ovix
