/*
 * Lets a director drive a sprite character through 2D animation, position and head-turn tracks,
 * and checks the animator state, the transform and the character's timeline fields. The
 * constructor writes the animator controller, StartWith builds the scene around it and starts the
 * game, and RunTo advances in quarter-second frames. Two tests cover characters whose settings
 * rule a track out: the track must then leave the character alone and warn once, however many
 * frames run.
 */
#include "engine/animation/Animator.h"
#include "engine/timeline/Director.h"
#include "framework/characters/Char.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

/// A sprite hero "Hero" with walk, run and idle states for each direction, a gull "Gull" and a buoy "Buoy" to look
/// at, and a director "Cutscene" that binds its tracks to the hero and names the gull and buoy as references.
/// Frames are a quarter second long.
class CharacterTracks : public GameTest
{
public:
    static constexpr float frame = 0.25f;

    CharacterTracks()
    {
        std::string states;
        // Four names by four directions give sixteen states such as "walk_L", the names that
        // CurrentState returns.
        for (const char* name : {"idle", "walk", "run", "talk"})
            for (const char* direction : {"D", "L", "R", "U"})
                states += fmt::format(R"({{"name": "{}_{}"}}, )", name, direction);
        // Each state was appended with a trailing comma and space; the last pair is cut off
        // because JSON allows no comma before the closing bracket.
        states.resize(states.size() - 2);
        WriteContent("animators/Hero.json", R"({"type": "AnimatorController", "layers": [{"name": "Base",
            "defaultState": "idle_D", "states": [)" +
                                                states + "]}]}");
    }

    // Bindings go by track name, so the tracks in a test's JSON must be called "Act" or "Move" to
    // reach the hero.
    static constexpr std::string_view actBound = R"([{"track": "Act", "object": "Hero"}])";
    static constexpr std::string_view bothBound =
        R"([{"track": "Move", "object": "Hero"}, {"track": "Act", "object": "Hero"}])";

    // The character's fields are placed after a comma inside the component, so charFields must
    // hold at least one field.
    void StartWith(std::string_view charFields, std::string_view tracks, std::string_view bindings = bothBound)
    {
        PatchManager("SettingsManager", R"({"cameraPerspective": "TwoD", "movingTurning": "Engine2D"})");
        WriteContent("timelines/Act.json", fmt::format(R"({{"type": "TimelineAsset", "tracks": [{}]}})", tracks));
        WriteGameScene("Main", fmt::format(R"({{"name": "Hero", "components": [
            {{"type": "Char", "animationEngine": "SpritesStandard", "spriteChild": "./Body", {}}},
            {{"type": "Animator", "controller": "animators/Hero.json"}}], "children": [{{"name": "Body"}}]}},
            {{"name": "Gull", "position": [3, 2, 0]}}, {{"name": "Buoy", "position": [-3, 0, 0]}},
            {{"name": "Cutscene", "components": [{{"type": "Director", "playableAsset": "timelines/Act.json",
              "playOnAwake": false, "references": [{{"name": "gull", "value": "Gull"}}, {{"name": "buoy", "value": "Buoy"}}],
              "bindings": {}}}]}})",
                                           charFields, bindings));
        Start();
        // Emptying the log here lets the tests count just the warnings that their own tracks
        // cause.
        TakeWarnings(); // the scene has no player
        hero = Find<Char>("Hero");
        director = Find<Engine::Director>("Cutscene");
    }

    void RunTo(double time)
    {
        if (director->State() != Engine::PlayState::Playing)
            director->Play();
        // The time margin absorbs rounding, and the graph check ends the loop if the timeline
        // finishes before the time asked for.
        while (director->Time() < time - 1e-6 && director->IsGraphValid())
            RunFrame(frame);
    }

    std::string_view CurrentState() { return Find<Engine::Animator>("Hero")->GetCurrentAnimatorStateInfo(0).name; }

    // A non-empty ease is placed before the asset field and must therefore end with a comma.
    static std::string HeadClip(double start, double duration, std::string_view target, std::string_view offset,
                                std::string_view ease = {})
    {
        return fmt::format(R"({{"start": {}, "duration": {}, {} "asset": {{"type": "HeadTurnShot",
            "headTurnTarget": "{}", "localSpaceOffset": {}}}}})",
                           start, duration, ease, target, offset);
    }

    Ref<Char> hero;
    Ref<Engine::Director> director;
};

} // namespace

TEST_F(CharacterTracks, ACharacterSlidLeftUnderA2DClipWalksLeftAndThenStandsFacingLeft)
{
    StartWith(R"("turn2DCharactersIn3DSpace": false)", R"(
        {"type": "CharacterAnimation2DTrack", "name": "Act", "clips": [
          {"start": 0, "duration": 3, "asset": {"type": "CharacterAnimation2DShot", "turnInstantly": true}}]},
        {"type": "PositionTrack", "name": "Move", "clips": [
          {"start": 0, "duration": 2, "asset": {"type": "PositionClip", "to": [-4, 0, 0]}}]})");
    // The position clip takes the hero from 0 to -4 in two seconds, so after one second it is at
    // -2 and still moving left.
    RunTo(1);
    EXPECT_EQ(CurrentState(), "walk_L");
    EXPECT_NEAR(hero->GetTransform()->Position().x, -2, 1e-4f);
    // The position clip ended at 2 while the animation clip runs on to 3. The hero no longer moves
    // but is still driven, so it turns idle and keeps the direction of its last movement.
    RunTo(2.5);
    EXPECT_EQ(CurrentState(), "idle_L");
    EXPECT_NEAR(hero->GetTransform()->Position().x, -4, 1e-4f);
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(CharacterTracks, OneHeadTurnClipKeepsItsOffsetWhileEasingAndTwoBlendTheirOffsets)
{
    StartWith(R"("ikHeadTurning": true)",
              R"({"type": "HeadTurnTrack", "name": "Act", "clips": [)" +
                  HeadClip(0, 2, "gull", "[0, 2, 0]", R"("easeInDuration": 1,)") + ", " +
                  HeadClip(1.5, 2, "buoy", "[0, 0, 4]") + "]}",
              actBound);
    // Halfway through the one-second ease in, only the weight is halved. The offset stays at its
    // full (0, 2, 0) rather than shrinking to (0, 1, 0).
    RunTo(0.5);
    EXPECT_TRUE(hero->timelineHeadTurnOverride);
    EXPECT_EQ(hero->timelineHeadTurnTarget, Find("Gull")->GetTransform());
    EXPECT_EQ(hero->timelineHeadTurnTargetOffset, Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(hero->timelineHeadTurnWeight, 0.5f);
    RunTo(1.75);
    // The overlap from 1.5 to 2 is half a second: here half way.
    EXPECT_EQ(hero->timelineHeadTurnTarget, Find("Buoy")->GetTransform());
    // Both clips weigh one half here, so the offsets mix to 0.5 * (0, 2, 0) + 0.5 * (0, 0, 4) =
    // (0, 1, 2). The target is not mixed: it is the later clip's.
    EXPECT_FLOAT_EQ(hero->timelineHeadTurnWeight, 0.5f);
    EXPECT_EQ(hero->timelineHeadTurnTargetOffset, Vector3(0, 1, 2));
    director->Stop();
    EXPECT_FALSE(hero->timelineHeadTurnOverride);
}

TEST_F(CharacterTracks, AHeadTurnTrackActsOnlyOnCharactersThatTurnTheirHeads)
{
    StartWith(R"("ikHeadTurning": false)",
              R"({"type": "HeadTurnTrack", "name": "Act", "clips": [)" + HeadClip(0, 1, "gull", "[0, 0, 0]") + "]}",
              actBound);
    // Several frames run inside the clip, so a warning given on each of them would break the exact
    // match below.
    RunTo(0.75);
    EXPECT_FALSE(hero->timelineHeadTurnOverride);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("do not have IK head-turning enabled")))
        << "once, not every frame";
}

TEST_F(CharacterTracks, A2DClipOnACharacterThatTurnsItsRootInSpaceWarnsOnceAndDoesNotDriveIt)
{
    StartWith(R"("turn2DCharactersIn3DSpace": true)", R"(
        {"type": "CharacterAnimation2DTrack", "name": "Act", "clips": [
          {"start": 0, "duration": 3, "asset": {"type": "CharacterAnimation2DShot"}}]},
        {"type": "PositionTrack", "name": "Move", "clips": [
          {"start": 0, "duration": 2, "asset": {"type": "PositionClip", "to": [-4, 0, 0]}}]})");
    // The shot never becomes the hero's active one, even though the position track is moving the
    // hero at the same time. As several frames have passed, the exact match on one warning also
    // shows that it is not repeated.
    RunTo(1);
    EXPECT_FALSE(hero->activeCharacterAnimation2DShot);
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr("'Turn root object in 3D?' must be unchecked")));
}
