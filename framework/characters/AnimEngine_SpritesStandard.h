#pragma once

#include "framework/characters/AnimEngine.h"

namespace Ovix
{

/// Plays sprite animations by the names of animator states: the character's idle, walk, run and talk names with its
/// direction after them, and a head of its own on another layer when asked.
class AnimEngine_SpritesStandard : public AnimEngine
{
public:
    /// The state that hides the head while a custom animation plays.
    std::string hideHeadClip;
    /// The head's direction suffix, with its "_".
    std::string headDirection;

    void Declare(Char& owner) override;

    void SavePlayerData(PlayerData& playerData, Player& player) override;
    void LoadPlayerData(const PlayerData& playerData, Player& player) override;
    void SaveNPCData(NPCData& npcData, Char& npc) override;
    void LoadNPCData(const NPCData& npcData, Char& npc) override;

    float ActionCharAnimRun(ActionCharAnim& action) override;
    void ActionSpeechRun(ActionSpeech& action) override { PlaySpeechStates(action, 0); }
    float ActionCharRenderRun(ActionCharRender& action) override { return RunRenderAction(action, true); }
    void ActionCharAnimSkip(ActionCharAnim& action) override;
    std::string ActionAnimLabel(ActionAnim& action) override;
    float ActionAnimRun(ActionAnim& action) override;
    void ActionAnimSkip(ActionAnim& action) override;

    void PlayIdle() override;
    void PlayWalk() override;
    void PlayRun() override;
    void PlayTalk() override;
    void TurnHead(Vector2 angles) override;

    static void Describe(TypeBuilder<AnimEngine_SpritesStandard>& type);

private:
    /// Plays a state by name on a layer of the character's animator: cross-fading, with the character's
    /// `crossfadeAnims`, unless the layer plays or fades into it already.
    void Play(const std::string& stateName, int layer);
    /// The name and, when the character has directions, its direction.
    void PlayStandard(const std::string& name);
    void PlaySeparateHead();
    /// Holds the talk state still at the lip-sync frame.
    void PlayLipSyncFrame(int layer);
    bool HasSeparateHead() const;
    /// The first call of the "Animate" action.
    float StartAction(ActionCharAnim& action);
};

} // namespace Ovix
