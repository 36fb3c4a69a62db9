#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Char;
class NPC;

/// Whether a follower starts or stops following.
enum class FollowType
{
    StartFollowing = 0,
    StopFollowing = 1,
};

/// "NPC follow": makes a non-player character follow another character, or the player, or stop.
class ActionCharFollow : public Action
{
public:
    int npcToMoveParameterID = -1;
    int charToFollowParameterID = -1;
    int npcToMoveID = 0;
    int charToFollowID = 0;
    Ref<NPC> npcToMove;
    Ref<NPC> runtimeNpcToMove;
    Ref<Char> charToFollow;
    Ref<Char> runtimeCharToFollow;
    bool followPlayer = false;
    int followPlayerID = -1;
    /// With player switching, the follower is the roster player movePlayerID.
    bool movePlayer = false;
    int movePlayerID = 0;
    bool faceWhenIdle = false;
    /// Seconds between the follower's checks.
    float updateFrequency = 2;
    float followDistance = 1;
    float followDistanceMax = 15;
    FollowType followType = FollowType::StartFollowing;
    bool randomDirection = false;
    bool followAcrossScenes = false;

    ActionCharFollow();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionCharFollow> CreateNew_Start(Ref<NPC> npcToMove, Ref<Char> characterToFollow,
                                                             float minimumDistance = 1, float maximumDistance = 15,
                                                             float updateFrequency = 2, bool randomisePosition = false,
                                                             bool faceCharacterWhenIdle = false);
    static std::shared_ptr<ActionCharFollow> CreateNew_Stop(Ref<NPC> npcToMove);

    static void Describe(TypeBuilder<ActionCharFollow>& type);
};

} // namespace Ovix
