/*
 * Makes one character follow another or stop doing so, by handing the settings to the follower.
 * AssignValues resolves both characters and rejects impossible pairings by emptying
 * runtimeNpcToMove, which Run takes as a sign to do nothing. Run therefore relies on AssignValues
 * having been called first. The action never waits: following goes on in the NPC after Run has
 * returned 0.
 */
#include "framework/actions/character/ActionCharFollow.h"

#include "framework/characters/NPC.h"
#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

namespace
{

// Missing settings count as switching not being allowed.
bool PlayerSwitchingAllowed()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->playerSwitching == PlayerSwitching::Allow;
}

} // namespace

ActionCharFollow::ActionCharFollow()
    : Action(ActionCategory::Character, "NPC follow", "Makes a character follow another, or stop following.")
{}

void ActionCharFollow::AssignValues(const ParameterList* parameters)
{
    // movePlayer counts only while player switching is allowed; otherwise npcToMove is used even
    // if the flag is set. The player is looked up without a parameter list, then viewed as an NPC,
    // the type that can follow.
    if (movePlayer && PlayerSwitchingAllowed())
        runtimeNpcToMove = AssignPlayer(movePlayerID, nullptr, -1).As<NPC>();
    else
        runtimeNpcToMove = AssignFile<NPC>(parameters, npcToMoveParameterID, npcToMoveID, npcToMove);

    // Emptied on each assignment, so an action set to stop does not hold on to the leader of an
    // earlier run.
    runtimeCharToFollow = {};
    if (followType == FollowType::StartFollowing)
    {
        if (followPlayer)
            runtimeCharToFollow = AssignPlayer(followPlayerID, parameters, -1).As<Char>();
        else
            runtimeCharToFollow = AssignFile<Char>(parameters, charToFollowParameterID, charToFollowID, charToFollow);
    }

    // The checks below read the follower's name and type, so they need one to exist.
    if (!runtimeNpcToMove)
        return;
    // Both sides are compared as Char, since the follower is held as an NPC. The leader is tested
    // first, because a stop action has none and must not be rejected here.
    if (runtimeCharToFollow && runtimeCharToFollow == runtimeNpcToMove.As<Char>())
    {
        LogWarning("The character " + runtimeNpcToMove->GetName() + " cannot follow themselves!", runtimeNpcToMove);
        runtimeNpcToMove = {};
    }
    else if (const Ref<Player> player = runtimeNpcToMove.As<Player>(); player && player->IsActivePlayer())
    {
        LogWarning("The active Player cannot follow another character.", runtimeNpcToMove);
        runtimeNpcToMove = {};
    }
}

float ActionCharFollow::Run()
{
    if (!runtimeNpcToMove)
        return 0;
    // Handled before the leader is checked, because AssignValues leaves the leader empty when
    // stopping.
    if (followType == FollowType::StopFollowing)
    {
        runtimeNpcToMove->StopFollowing();
        return 0;
    }
    if (!runtimeCharToFollow)
        return 0;
    const Ref<Player> leader = runtimeCharToFollow.As<Player>();
    // Worked out when the action runs, so it reflects who is active at that moment. The follower
    // gets the answer along with the leader itself.
    const bool leaderIsActivePlayer = leader && leader->IsActivePlayer();
    runtimeNpcToMove->FollowAssign(runtimeCharToFollow, leaderIsActivePlayer, updateFrequency, followDistance,
                                   followDistanceMax, faceWhenIdle, randomDirection, followAcrossScenes);
    return 0;
}

// The minimum and maximum distances land in followDistance and followDistanceMax. followPlayer and
// followAcrossScenes keep their default of false, so a caller wanting either sets it on the
// returned action.
std::shared_ptr<ActionCharFollow> ActionCharFollow::CreateNew_Start(Ref<NPC> npcToMove, Ref<Char> characterToFollow,
                                                                    float minimumDistance, float maximumDistance,
                                                                    float updateFrequency, bool randomisePosition,
                                                                    bool faceCharacterWhenIdle)
{
    auto action = std::make_shared<ActionCharFollow>();
    action->followType = FollowType::StartFollowing;
    action->npcToMove = npcToMove;
    action->charToFollow = characterToFollow;
    action->followDistance = minimumDistance;
    action->followDistanceMax = maximumDistance;
    action->updateFrequency = updateFrequency;
    action->randomDirection = randomisePosition;
    action->faceWhenIdle = faceCharacterWhenIdle;
    return action;
}

// Needs no leader, as stopping concerns the follower alone.
std::shared_ptr<ActionCharFollow> ActionCharFollow::CreateNew_Stop(Ref<NPC> npcToMove)
{
    auto action = std::make_shared<ActionCharFollow>();
    action->followType = FollowType::StopFollowing;
    action->npcToMove = npcToMove;
    return action;
}

void ActionCharFollow::Describe(TypeBuilder<ActionCharFollow>& type)
{
    type.Base<Action>()
        .Field("npcToMoveParameterID", &ActionCharFollow::npcToMoveParameterID)
        .Field("charToFollowParameterID", &ActionCharFollow::charToFollowParameterID)
        .Field("npcToMoveID", &ActionCharFollow::npcToMoveID)
        .Field("charToFollowID", &ActionCharFollow::charToFollowID)
        .Field("npcToMove", &ActionCharFollow::npcToMove)
        .Field("runtimeNpcToMove", &ActionCharFollow::runtimeNpcToMove)
        .Field("charToFollow", &ActionCharFollow::charToFollow)
        .Field("runtimeCharToFollow", &ActionCharFollow::runtimeCharToFollow)
        .Field("followPlayer", &ActionCharFollow::followPlayer)
        .Field("followPlayerID", &ActionCharFollow::followPlayerID)
        .Field("movePlayer", &ActionCharFollow::movePlayer)
        .Field("movePlayerID", &ActionCharFollow::movePlayerID)
        .Field("faceWhenIdle", &ActionCharFollow::faceWhenIdle)
        .Field("updateFrequency", &ActionCharFollow::updateFrequency)
        .Field("followDistance", &ActionCharFollow::followDistance)
        .Field("followDistanceMax", &ActionCharFollow::followDistanceMax)
        .Field("followType", &ActionCharFollow::followType)
        .Field("randomDirection", &ActionCharFollow::randomDirection)
        .Field("followAcrossScenes", &ActionCharFollow::followAcrossScenes);
}
ENGINE_REGISTER(ActionCharFollow);

} // namespace Ovix
