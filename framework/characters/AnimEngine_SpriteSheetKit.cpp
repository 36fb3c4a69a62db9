/*
 * Stands in for an engine whose toolkit is absent: its play and object animation calls go to
 * WarnMissing, which logs a single warning and shows nothing. Saving and loading still work,
 * passing the sprite names to and from the player and NPC records.
 */
#include "framework/characters/AnimEngine_SpriteSheetKit.h"

#include "framework/characters/Char.h"
#include "framework/core/OvixDebug.h"
#include "framework/save/PlayerData.h"
#include "framework/save/remember/NPCData.h"

namespace Ovix
{

void AnimEngine_SpriteSheetKit::Declare(Char& owner)
{
    AnimEngine::Declare(owner);
    turningStyle = TurningStyle::Linear;
    isSpriteBased = true;
    updateHeadAlways = false;
}

void AnimEngine_SpriteSheetKit::WarnMissing()
{
    // The flag belongs to this engine object, so each character's engine logs its own warning,
    // once.
    if (warned)
        return;
    warned = true;
    OvixDebug::LogWarning("The 'SpriteSheetKit' animation engine needs the sprite-sheet toolkit, which this build was "
                          "made without, so the character is not animated.",
                          character);
}

void AnimEngine_SpriteSheetKit::SavePlayerData(PlayerData& playerData, Player&)
{
    // The order is idle, walk, run, talk, and loading has to match it.
    SaveSpriteNames(playerData.playerIdleAnim, playerData.playerWalkAnim, playerData.playerRunAnim,
                    playerData.playerTalkAnim);
}

void AnimEngine_SpriteSheetKit::LoadPlayerData(const PlayerData& playerData, Player&)
{
    LoadSpriteNames(playerData.playerIdleAnim, playerData.playerWalkAnim, playerData.playerRunAnim,
                    playerData.playerTalkAnim);
}

void AnimEngine_SpriteSheetKit::SaveNPCData(NPCData& npcData, Char&)
{
    SaveSpriteNames(npcData.idleAnim, npcData.walkAnim, npcData.runAnim, npcData.talkAnim);
}

void AnimEngine_SpriteSheetKit::LoadNPCData(const NPCData& npcData, Char&)
{
    LoadSpriteNames(npcData.idleAnim, npcData.walkAnim, npcData.runAnim, npcData.talkAnim);
}

void AnimEngine_SpriteSheetKit::Describe(TypeBuilder<AnimEngine_SpriteSheetKit>& type)
{
    // The warned flag is not described here; it starts false with each new engine object.
    type.Base<AnimEngine>();
}
ENGINE_REGISTER(AnimEngine_SpriteSheetKit);

} // namespace Ovix
