#pragma once

#include "framework/characters/AnimEngine.h"

namespace Ovix
{

/// The engine for characters made with an outside sprite-sheet toolkit, which this build does not have: each play
/// says so and shows nothing. Saved games keep the sprite names as the standard sprite engine does.
class AnimEngine_SpriteSheetKit : public AnimEngine
{
public:
    void Declare(Char& owner) override;

    void SavePlayerData(PlayerData& playerData, Player& player) override;
    void LoadPlayerData(const PlayerData& playerData, Player& player) override;
    void SaveNPCData(NPCData& npcData, Char& npc) override;
    void LoadNPCData(const NPCData& npcData, Char& npc) override;

    void PlayIdle() override { WarnMissing(); }
    void PlayWalk() override { WarnMissing(); }
    void PlayRun() override { WarnMissing(); }
    void PlayTalk() override { WarnMissing(); }
    void PlayVertical() override { WarnMissing(); }
    void PlayJump() override { WarnMissing(); }
    void PlayTurnLeft() override { WarnMissing(); }
    void PlayTurnRight() override { WarnMissing(); }
    float ActionAnimRun(ActionAnim&) override
    {
        WarnMissing();
        return 0;
    }
    void ActionAnimSkip(ActionAnim&) override { WarnMissing(); }

    static void Describe(TypeBuilder<AnimEngine_SpriteSheetKit>& type);

private:
    /// Once for each engine: the character asks it to play every frame.
    void WarnMissing();

    bool warned = false;
};

} // namespace Ovix
