#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/save/ScriptData.h"

#include <string>
#include <vector>

namespace Ovix
{

class Player;
class PlayerStart;

/// How a pending player start in another scene is chosen.
enum class TeleportPlayerStartMethod
{
    SceneDefault = 0,
    BasedOnPrevious = 1,
    EnteredHere = 2,
};

/// The saved state of one player: where it is, how it moves and looks, what it carries, and its camera.
struct PlayerData
{
    /// The player this record belongs to; scene numbers are build indices, -1 = none.
    int playerID = 0;
    int currentScene = -1;
    std::string currentSceneName;
    int previousScene = -1;
    std::string previousSceneName;
    /// Build indices of the open sub-scenes, joined by "|".
    std::string openSubScenes;
    float playerLocX = 0;
    float playerLocY = 0;
    float playerLocZ = 0;
    /// Facing about the up axis, degrees.
    float playerRotY = 0;
    float playerWalkSpeed = 0;
    float playerRunSpeed = 0;
    std::string playerIdleAnim;
    std::string playerWalkAnim;
    std::string playerTalkAnim;
    std::string playerRunAnim;
    /// Asset keys.
    std::string playerWalkSound;
    std::string playerRunSound;
    std::string playerPortraitGraphic;
    std::string playerSpeechLabel;
    int playerDisplayLineID = 0;
    int playerTargetNode = 0;
    int playerPrevNode = 0;
    /// The nodes of a path of its own, as a path-data string.
    std::string playerPathData;
    bool playerIsRunning = false;
    bool playerLockedPath = false;
    /// Constant IDs here and below; 0 = none.
    int playerActivePath = 0;
    bool playerPathAffectY = false;
    int lastPlayerTargetNode = 0;
    int lastPlayerPrevNode = 0;
    int lastPlayerActivePath = 0;
    bool playerUpLock = false;
    bool playerDownLock = false;
    bool playerLeftlock = false;
    bool playerRightLock = false;
    int playerRunLock = 0;
    bool playerFreeAimLock = false;
    bool playerIgnoreGravity = false;
    bool playerLockDirection = false;
    std::string playerSpriteDirection;
    bool playerLockScale = false;
    float playerSpriteScale = 0;
    bool playerLockSorting = false;
    int playerSortingOrder = 0;
    std::string playerSortingLayer;
    std::string inventoryData;
    bool inCustomCharState = false;
    bool playerLockHotspotHeadTurning = false;
    bool isHeadTurning = false;
    int headTargetID = 0;
    float headTargetX = 0;
    float headTargetY = 0;
    float headTargetZ = 0;
    int gameCamera = 0;
    int lastNavCamera = 0;
    int lastNavCamera2 = 0;
    float mainCameraLocX = 0;
    float mainCameraLocY = 0;
    float mainCameraLocZ = 0;
    float mainCameraRotX = 0;
    float mainCameraRotY = 0;
    float mainCameraRotZ = 0;
    bool isSplitScreen = false;
    bool isTopLeftSplit = false;
    bool splitIsVertical = false;
    int splitCameraID = 0;
    float splitAmountMain = 0;
    float splitAmountOther = 0;
    float shakeIntensity = 0;
    float shakeDuration = 0;
    int shakeEffect = 0;
    float overlayRectX = 0;
    float overlayRectY = 0;
    float overlayRectWidth = 0;
    float overlayRectHeight = 0;
    bool followSortingMap = false;
    int customSortingMapID = 0;
    /// -1 = none.
    int activeDocumentID = -1;
    std::string collectedDocumentData;
    std::string lastOpenDocumentPagesData;
    std::string playerObjectivesData;
    int followTargetID = 0;
    bool followTargetIsPlayer = false;
    float followFrequency = 0;
    float followDistance = 0;
    float followDistanceMax = 0;
    bool followFaceWhenIdle = false;
    bool followRandomDirection = false;
    bool followAcrossScenes = false;
    std::string leftHandIKState;
    std::string rightHandIKState;
    std::string spriteDirectionData;
    /// The state texts of the state components in the player's object.
    std::vector<ScriptData> playerScriptData;
    /// A pending player start for another scene: 0 none, -1 pending without a constant ID, else its ID.
    int tempPlayerStart = 0;
    TeleportPlayerStartMethod tempTeleportPlayerStartMethod = TeleportPlayerStartMethod::SceneDefault;

    Vector3 PlayerPosition() const { return {playerLocX, playerLocY, playerLocZ}; }
    /// About the up axis.
    Quaternion PlayerRotation() const;

    /// A new scene moves the old one into `previousScene`.
    void UpdateCurrentAndShiftPrevious(int newSceneIndex);
    void CopyPosition(const PlayerData& other);
    void ClearPathData();
    /// Takes the start's place, facing and camera; nothing without a start.
    void UpdatePositionFromPlayerStart(Ref<PlayerStart> playerStart);
    /// In the open scene the start is found at once; for another scene the choice waits in the record.
    void UpdatePosition(int newSceneIndex, TeleportPlayerStartMethod method, int playerStartID);
    /// Into the open scene, at the given start for EnteredHere.
    void UpdatePosition(TeleportPlayerStartMethod method, Ref<PlayerStart> playerStart);
    /// Resolves a waiting start in the scene that the player instance is in.
    void UpdateFromTempPosition(Ref<Player> sceneInstance);
    /// Spawns the player into the scene, or a sub-scene, it is recorded in, or takes it out of the open one.
    void UpdatePresenceInScene();
    /// A player that follows the active one across scenes comes along into the open scene.
    void SpawnIfFollowingActive();

    static void Describe(TypeBuilder<PlayerData>& type);
};

} // namespace Ovix
