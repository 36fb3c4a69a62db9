/*
 * Drives a character's animation engines and checks what reaches the Animator, the Animation
 * component or the character's own fields. The fixture's constructor writes one shared set of
 * content files; each test then starts a scene through StartWithHero, which fills the hero,
 * animator and engine members the rest of the test works on. A typical check sets fields on the
 * hero, calls a play method or runs an action on the engine, lets a frame pass and reads the state
 * that shows. Tests that start a scene more than once end each round with Stop, and the members
 * then belong to the latest start.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actions/character/ActionCharAnim.h"
#include "framework/actions/character/ActionCharRender.h"
#include "framework/actions/dialogue/ActionSpeech.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/AnimEngine_SpritesStandard.h"
#include "framework/characters/Char.h"
#include "framework/characters/CharacterAnimation2DBehaviour.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/remember/NPCData.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

#include <numbers>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

/// A hero with an animator of sprite states named by animation and direction ("walk_L"), each a second long, on
/// the body's layer and on a head layer, a one-second "wave", and the parameters that the parameter-driven engines set;
/// and legacy clips for the clip engine.
class AnimEngines : public GameTest
{
public:
    // The content has to be on disk before the scene that names it starts, so it is written here,
    // ahead of any StartWithHero.
    AnimEngines()
    {
        // Holds sixteen state objects, four names by four directions, each followed by a comma.
        // The list therefore can't close a JSON array by itself: each layer adds one last state
        // after it, "wave" on Base and "hidden" on Head. Without that last state the array would
        // end in a comma.
        std::string states;
        for (const char* name : {"idle", "walk", "run", "talk"})
            for (const char* direction : {"D", "L", "R", "U"})
                states += fmt::format(R"({{"name": "{}_{}"}}, )", name, direction);
        // "wave" is on the base layer only and has no direction suffix, so seeing it on layer 0
        // proves that a name was used exactly as given.
        WriteContent("animators/Hero.json",
                     R"({"type": "AnimatorController",
                         "parameters": [{"name": "Speed"}, {"name": "IsTalking", "type": "Bool"},
                                        {"name": "Direction", "type": "Int"}, {"name": "Angle"},
                                        {"name": "Mood", "type": "Int"}],
                         "layers": [{"name": "Base", "defaultState": "idle_D", "states": [)" +
                         states + R"({"name": "wave"}]},
                         {"name": "Head", "states": [)" +
                         states + R"({"name": "hidden"}]}]})");
        // Both keys of the curve are 0, so playing the clip takes a second but moves nothing.
        WriteContent("animations/Wave.json", R"({"type": "AnimationClip", "length": 1,
            "curves": [{"field": "position.y", "keys": [[0, 0], [1, 0]]}]})");
        // The clips loop, so one that was started is still playing however long a test runs. Their
        // names are capitalised, unlike the sprite states, and match legacyClip in the poses.
        for (const char* clip : {"Idle", "Walk", "Run", "Talk"})
            WriteContent(fmt::format("animations/{}.json", clip),
                         R"({"type": "AnimationClip", "wrapMode": "Loop", "length": 1,
                             "curves": [{"field": "position.y", "keys": [[0, 0], [1, 0]]}]})");
    }

    /// Starts on a scene with the hero, whose Char has these fields, and any other objects given, and sets aside the
    /// warnings of the start.
    void StartWithHero(std::string_view charFields, std::string_view otherObjects = "")
    {
        // charFields is pasted in after "type" as bare JSON members, without braces around them,
        // while otherObjects must be one or more whole objects. The Animation component doesn't
        // start by itself, so a clip that plays was started by the engine.
        WriteGameScene("Main", fmt::format(R"({{"name": "Hero", "components": [
            {{"type": "Char", {}}},
            {{"type": "Animator", "controller": "animators/Hero.json"}},
            {{"type": "Animation", "playAutomatically": false}}]}}{}{})",
                                           charFields, otherObjects.empty() ? "" : ", ", otherObjects));
        Start();
        TakeWarnings(); // the scene has no player
        hero = Find<Char>("Hero");
        // A character plays its engine each frame by its state; in Custom it leaves the engine to the test.
        hero->charState = CharState::Custom;
        // The members are read only after Start, as the objects don't exist before it.
        animator = Find<Engine::Animator>("Hero");
        engine = hero->GetAnimEngine();
    }

    // Looks at layer 0, the body. Tests of the head ask the animator for layer 1 themselves.
    std::string_view CurrentState() { return animator->GetCurrentAnimatorStateInfo(0).name; }

    Ref<Char> hero;
    Ref<Engine::Animator> animator;
    // Read once at the start. A test that changes the kind with SetAnimEngine has to call
    // GetAnimEngine again before it plays anything.
    AnimEngine* engine = nullptr;
};

/// What the character is doing, and what each engine must then show.
struct Pose
{
    // A pointer to the play method, so that one table can drive every engine through the
    // AnimEngine interface.
    void (AnimEngine::*play)();
    float moveSpeed;
    bool talking;
    // The suffix letter itself, as the hero's spriteDirection holds it: "L" with the name "walk"
    // gives the state "walk_L".
    const char* direction;
    const char* spriteState;
    const char* legacyClip;
};

// The last row goes back to idle after talking, so that talking is also seen to switch off.
// LegacyClipsFollowTheCharactersState relies on this order too: it plays idle once more after the
// loop and expects the same clip to carry on.
constexpr Pose poses[] = {
    {&AnimEngine::PlayIdle, 0, false, "L", "idle_L", "Idle"}, {&AnimEngine::PlayWalk, 1, false, "L", "walk_L", "Walk"},
    {&AnimEngine::PlayRun, 3, false, "R", "run_R", "Run"},    {&AnimEngine::PlayTalk, 0, true, "U", "talk_U", "Talk"},
    {&AnimEngine::PlayIdle, 0, false, "D", "idle_D", "Idle"},
};

// Only sets the fields that the engines read. It must come before the play call, because the
// parameter-driven engines pass the values on during that call.
void Pose_Apply(const Pose& pose, Char& hero)
{
    hero.moveSpeed = pose.moveSpeed;
    hero.isTalking = pose.talking;
    hero.spriteDirection = pose.direction;
}

} // namespace

TEST_F(AnimEngines, EachKindIsMadeByItsClassNameAndDeclaredForItsCharacter)
{
    // The scene asks for mirrored frames on purpose: the None expected below can then only come
    // from the engine's own declaration, not from the field's starting value.
    StartWithHero(R"("animationEngine": "SpritesComplex", "frameFlipping": "LeftMirrorsRight")");
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->Type().name, "AnimEngine_SpritesComplex");
    EXPECT_TRUE(engine->isSpriteBased);
    EXPECT_EQ(engine->turningStyle, TurningStyle::Linear);
    EXPECT_EQ(hero->frameFlipping, Ovix_2DFrameFlipping::None) << "complex sprites flip no frames";
    EXPECT_EQ(hero->GetAnimEngine(), engine) << "an engine of the chosen kind is kept";

    // The custom name counts for the Custom kind. With an empty name that kind gives the plain
    // AnimEngine, and with a class name it gives that class along with its turning style and
    // sprite flag.
    const struct
    {
        AnimationEngine kind;
        const char* custom;
        const char* className;
        TurningStyle turning;
        bool sprites;
    } kinds[] = {
        {AnimationEngine::Legacy, "", "AnimEngine_Legacy", TurningStyle::Script, false},
        {AnimationEngine::Animator, "", "AnimEngine_Animator", TurningStyle::RootMotion, false},
        {AnimationEngine::SpritesStandard, "", "AnimEngine_SpritesStandard", TurningStyle::Linear, true},
        {AnimationEngine::SpriteSheetKit, "", "AnimEngine_SpriteSheetKit", TurningStyle::Linear, true},
        {AnimationEngine::Custom, "", "AnimEngine", TurningStyle::Script, false},
        {AnimationEngine::Custom, "AnimEngine_SpritesStandard", "AnimEngine_SpritesStandard", TurningStyle::Linear,
         true},
    };
    // All kinds are set in turn on the same running hero, so each round also checks the change
    // from the kind before it.
    for (const auto& kind : kinds)
    {
        hero->SetAnimEngine(kind.kind, kind.custom);
        AnimEngine* made = hero->GetAnimEngine();
        ASSERT_NE(made, nullptr) << kind.className;
        EXPECT_EQ(made->Type().name, kind.className);
        EXPECT_EQ(made->turningStyle, kind.turning) << kind.className;
        EXPECT_EQ(made->isSpriteBased, kind.sprites) << kind.className;
        // Dereferencing both handles compares the addresses of the characters themselves, so the
        // engine must point to this very hero and not to an equal one.
        EXPECT_EQ(&*made->character, &*hero) << kind.className;
    }
    EXPECT_TRUE(TakeWarnings().empty());
}

TEST_F(AnimEngines, AClassThatIsNoEngineLeavesTheCharacterWithoutOne)
{
    StartWithHero(R"("animationEngine": "SpritesStandard")");
    // The first name belongs to no class. The second is a real class but not an engine, so finding
    // the class is not enough.
    for (const char* name : {"AnimEngine_Missing", "Char"})
    {
        hero->SetAnimEngine(AnimationEngine::Custom, name);
        EXPECT_EQ(hero->GetAnimEngine(), nullptr) << name;
        // TakeWarnings also empties the list. The second call further down therefore sees only
        // what the repeated GetAnimEngine added, which must be nothing.
        const std::vector<std::string> warnings = TakeWarnings();
        ASSERT_FALSE(warnings.empty()) << name;
        EXPECT_THAT(warnings.back(), testing::HasSubstr(name));
        EXPECT_EQ(hero->GetAnimEngine(), nullptr);
        EXPECT_TRUE(TakeWarnings().empty()) << name << ": the next frames ask again in silence";
    }
    // Starts from a character without an engine, which shows that a failed choice doesn't block a
    // later one.
    hero->SetAnimEngine(AnimationEngine::Animator);
    ASSERT_NE(hero->GetAnimEngine(), nullptr) << "another kind is made afresh";
}

TEST_F(AnimEngines, SpriteStatesFollowTheCharactersStateAndDirection)
{
    StartWithHero(R"("animationEngine": "SpritesStandard")");
    for (const Pose& pose : poses)
    {
        Pose_Apply(pose, *hero);
        (engine->*pose.play)();
        // The animator takes up the requested state as the frame runs, so the name is read after
        // it.
        RunFrame();
        EXPECT_EQ(CurrentState(), pose.spriteState);
    }

    // With directions in use the engine would add a suffix, as in "idle_D", and the controller has
    // no suffixed "wave" to show.
    hero->GetSpriteDirectionData() = SpriteDirectionData(false, false);
    hero->idleAnimSprite = "wave";
    engine->PlayIdle();
    RunFrame();
    EXPECT_EQ(CurrentState(), "wave") << "without directions the name stands alone";

    // Directions are switched back on first, so the fallback to walking is checked together with
    // its suffix: an empty run name facing "R" must give "walk_R".
    hero->GetSpriteDirectionData() = SpriteDirectionData(true, false);
    hero->runAnimSprite.clear();
    hero->spriteDirection = "R";
    engine->PlayRun();
    RunFrame();
    EXPECT_EQ(CurrentState(), "walk_R") << "without a run animation the character walks";
}

TEST_F(AnimEngines, AnimatorParametersFollowTheCharactersStateAndDirection)
{
    for (const char* kind : {"SpritesComplex", "Animator"})
    {
        StartWithHero(fmt::format(R"("animationEngine": "{}")", kind));
        const bool sprites = std::string_view(kind) == "SpritesComplex";
        // Halves the speed for the Animator kind alone: the run pose's 3 arrives as 1.5 there and
        // as 3 with SpritesComplex.
        hero->nonFacingFactor = 0.5f;
        for (const Pose& pose : poses)
        {
            Pose_Apply(pose, *hero);
            hero->spriteAngle = 90;
            (engine->*pose.play)();
            // No frame is run between the play call and these checks, as the parameters are set
            // within the call.
            EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), sprites ? pose.moveSpeed : pose.moveSpeed * 0.5f)
                << kind << " " << pose.spriteState << ": only the 3D animator slows a character not facing its way";
            EXPECT_EQ(animator->GetBool("IsTalking"), pose.talking) << kind << " " << pose.spriteState;
            // The Animator kind never writes Direction or Angle, so both still read 0 although the
            // hero has a direction and an angle of 90.
            EXPECT_EQ(animator->GetInteger("Direction"), sprites ? hero->GetSpriteDirectionInt() : 0)
                << kind << " " << pose.spriteState;
            EXPECT_FLOAT_EQ(animator->GetFloat("Angle"), sprites ? 90.0f : 0.0f) << kind;
        }
        EXPECT_TRUE(TakeWarnings().empty()) << kind << ": the unused parameters are left alone";
        Stop();
    }
}

TEST_F(AnimEngines, LegacyClipsFollowTheCharactersState)
{
    StartWithHero(R"("animationEngine": "Legacy", "idleAnim": "animations/Idle.json",
                     "walkAnim": "animations/Walk.json", "runAnim": "animations/Run.json",
                     "talkAnim": "animations/Talk.json")");
    const Ref<Engine::Animation> animation = Find<Engine::Animation>("Hero");
    for (const Pose& pose : poses)
    {
        Pose_Apply(pose, *hero);
        (engine->*pose.play)();
        RunFor(0.5f);
        // An assertion rather than an expectation, since the next line dereferences the playing
        // clip.
        ASSERT_TRUE(animation->Playing()) << pose.legacyClip;
        EXPECT_EQ(animation->Playing()->Name(), pose.legacyClip);
    }
    // The loop ended on the idle pose and ran it for half a second. If PlayIdle started the clip
    // again, the time would fall back to about one frame and be below this value.
    const float before = animation->Time();
    engine->PlayIdle();
    RunFrame();
    EXPECT_GT(animation->Time(), before) << "the clip that plays goes on";
}

TEST_F(AnimEngines, TheOutsideToolkitsEngineSaysItIsMissingAndShowsNothing)
{
    StartWithHero(R"("animationEngine": "SpriteSheetKit")");
    // A fresh engine, since each warns once and the start has already asked this one to play.
    hero->SetAnimEngine(AnimationEngine::Legacy);
    // The detour through Legacy is what makes the engine new: choosing the kind that is already
    // there would keep the engine that has already warned.
    hero->SetAnimEngine(AnimationEngine::SpriteSheetKit);
    engine = hero->GetAnimEngine();
    hero->spriteDirection = "L";
    engine->PlayWalk();
    RunFrame();
    // "idle_D" is the base layer's default state. Had the engine played anything, "walk_L" would
    // show.
    EXPECT_EQ(CurrentState(), "idle_D");
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("sprite-sheet toolkit"));
}

TEST_F(AnimEngines, PlayingTheAlreadyCurrentAnimatorStateWithoutATimeMustNotRestartIt)
{
    // Both ways of changing state have to recognise the current one: a direct play would set its
    // time back to the start, and a crossfade would blend the state with itself.
    for (const bool crossfade : {false, true})
    {
        StartWithHero(fmt::format(R"("animationEngine": "SpritesStandard", "crossfadeAnims": {})", crossfade));
        hero->spriteDirection = "L";
        engine->PlayWalk();
        RunFor(0.5f);
        // The states last a second, so half a second of walking gives about 0.5. The bound of 0.3
        // leaves room for the time taken to get into the state.
        const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        EXPECT_GT(before, 0.3f);
        // Asks for the same state before every frame, as a character does in play. A restart on
        // each call would keep the time near 0, well below the value taken before.
        for (int frame = 0; frame < 5; ++frame)
        {
            engine->PlayWalk();
            RunFrame();
        }
        EXPECT_EQ(CurrentState(), "walk_L");
        EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before) << "crossfade " << crossfade;
        EXPECT_FALSE(animator->IsInTransition(0)) << "crossfade " << crossfade;
        Stop();
    }
}

TEST_F(AnimEngines, ACustomAnimationIsWaitedForOnTheStateItFadesInto)
{
    for (const char* kind : {"SpritesStandard", "SpritesComplex", "Animator"})
    {
        StartWithHero(fmt::format(R"("animationEngine": "{}")", kind));
        engine->PlayIdle();
        RunFor(2.5f); // the state it leaves is well past the end of its first round

        ActionCharAnim action;
        action.runtimeAnimChar = hero;
        // Both method fields are set so that one action can serve all three kinds of engine.
        action.method = AnimMethodChar::PlayCustom;
        action.methodAnimator = AnimMethodCharAnimator::PlayCustom;
        action.clip2D = "wave";
        action.fadeTime = 0.5f;
        action.willWait = true;
        // A result other than 0 together with isRunning means that the caller should wait and run
        // the same action again.
        EXPECT_NE(engine->ActionCharAnimRun(action), 0) << kind;
        EXPECT_TRUE(action.isRunning) << kind;
        const bool standard = std::string_view(kind) == "SpritesStandard";
        if (standard)
        {
            EXPECT_EQ(hero->charState, CharState::Custom);
        }

        // Plays the part of an action list: a frame passes, then the action is run again until it
        // clears isRunning. The limit of 5 seconds ends the loop if it never does.
        float waited = 0;
        while (action.isRunning && waited < 5)
        {
            RunFrame();
            waited += frameTime;
            const float wait = engine->ActionCharAnimRun(action);
            // Fading in takes 0.5 seconds, and until then the animator may still report idle,
            // whose normalized time is already past 1. An engine that measured that state would
            // call the wave finished at once, so up to 0.3 seconds the answer must still be to
            // wait.
            if (waited < 0.3f)
            {
                EXPECT_NE(wait, 0) << kind << ": still fading in at " << waited;
            }
        }
        EXPECT_FALSE(action.isRunning) << kind;
        // The wave lasts one second and its fade runs within that second, not before it. Adding
        // the fade of 0.5 would give 1.5 and break the upper bound.
        EXPECT_GT(waited, 0.8f) << kind << ": the wave plays for about its second";
        EXPECT_LT(waited, 1.1f) << kind;
        EXPECT_EQ(CurrentState(), "wave") << kind;
        if (standard)
        {
            EXPECT_EQ(hero->charState, CharState::Idle) << "idle after";
        }
        Stop();
    }
}

TEST_F(AnimEngines, SettingAStandardRenamesItAndResetToIdleEndsTheCustomState)
{
    StartWithHero(R"("animationEngine": "SpritesStandard")");
    ActionCharAnim rename;
    rename.method = AnimMethodChar::SetStandard;
    rename.standard = AnimStandard::Walk;
    rename.clip2D = "stroll";
    // Only the walk is given a speed, but the run scale moves with it: 3 for walking comes with 6
    // for running.
    rename.changeSpeed = true;
    rename.newSpeed = 3;
    EXPECT_EQ(engine->ActionCharAnimRun(rename), 0);
    EXPECT_EQ(hero->walkAnimSprite, "stroll");
    EXPECT_EQ(hero->walkSpeedScale, 3);
    EXPECT_EQ(hero->runSpeedScale, 6);

    // Puts the hero in the custom state by hand, so the reset has something to end.
    hero->charState = CharState::Custom;
    ActionCharAnim reset;
    reset.method = AnimMethodChar::ResetToIdle;
    EXPECT_EQ(engine->ActionCharAnimRun(reset), 0);
    EXPECT_EQ(hero->charState, CharState::Idle);
    EXPECT_EQ(hero->walkAnimSprite, "stroll") << "the names that were set stay";
}

TEST_F(AnimEngines, TheFirstFrameOfA2DTrackCountsAsNoMovement)
{
    // Manager settings are patched before the scene starts, so that it starts with them.
    PatchManager("SettingsManager", R"({"cameraPerspective": "TwoD", "movingTurning": "Engine2D"})");
    StartWithHero(R"("animationEngine": "SpritesStandard", "turn2DCharactersIn3DSpace": false)");
    hero->spriteDirection = "R";
    // Placed away from the origin on purpose: if the first frame compared this position with zero,
    // it would see a large step and play the run.
    hero->GetTransform()->SetPosition({3, 2, 0});
    const Ref<GameObject> shot = AddObject("Shot");

    // The behaviour is driven by hand here. Init comes first, then one ProcessFrame for each new
    // position, followed by a frame so that the animator catches up.
    CharacterAnimation2DBehaviour behaviour;
    behaviour.Init(shot, CharDirection::Down, false, PathSpeed::Run, true);
    behaviour.ProcessFrame(hero->GetGameObject());
    RunFrame();
    EXPECT_EQ(CurrentState(), "idle_R") << "it stands, though it is far from the origin";
    EXPECT_FALSE(hero->activeCharacterAnimation2DShot);

    // One unit up from (3, 2) to (3, 3) is a step of (0, 1, 0). It is the difference from the
    // position of the last ProcessFrame that counts as movement.
    hero->GetTransform()->SetPosition({3, 3, 0});
    behaviour.ProcessFrame(hero->GetGameObject());
    RunFrame();
    EXPECT_EQ(CurrentState(), "run_R");
    EXPECT_EQ(hero->activeCharacterAnimation2DShot, Ref<Object>(shot)) << "the shot moves the character";
    EXPECT_EQ(hero->lookDirection, Vector3(0, 0, 1)) << "a 2D step up the screen looks along +z";

    // The position is the same as in the last call, so the step is zero: the character idles and
    // the shot is cleared from it.
    behaviour.ProcessFrame(hero->GetGameObject());
    RunFrame();
    EXPECT_EQ(CurrentState(), "idle_R");
    EXPECT_FALSE(hero->activeCharacterAnimation2DShot) << "resting, it lets go";

    behaviour.ProcessFrame(hero->GetGameObject());
    behaviour.OnBehaviourPause();
    // Jumps 7 units to the left while paused. Without the pause forgetting the last position, the
    // next frame would take the jump for a run.
    hero->GetTransform()->SetPosition({-4, 3, 0});
    behaviour.ProcessFrame(hero->GetGameObject());
    RunFrame();
    EXPECT_EQ(CurrentState(), "idle_R") << "after a pause the first frame is again no movement";
}

TEST_F(AnimEngines, The2DTrackNeedsASpriteEngineAndAFlatRoot)
{
    // The root is already flat here, so that the engine is the only thing wrong. ElementsAre also
    // demands that no second warning comes with the first.
    StartWithHero(R"("animationEngine": "Animator", "turn2DCharactersIn3DSpace": false)");
    CharacterAnimation2DBehaviour behaviour;
    behaviour.ProcessFrame(hero->GetGameObject());
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr(
                    "The 2D character animation track requires that Hero's animation is sprite-based.")));

    // Now the other way round: the engine is sprite-based and only the root setting stands in the
    // way.
    hero->SetAnimEngine(AnimationEngine::SpritesStandard);
    hero->turn2DCharactersIn3DSpace = true;
    behaviour.ProcessFrame(hero->GetGameObject());
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr("For the 2D character animation track to work, Hero's 'Turn "
                                                        "root object in 3D?' must be unchecked.")));
}

TEST_F(AnimEngines, ChangingTheRenderingLocksScaleAndDirection)
{
    for (const char* kind : {"SpritesStandard", "Animator"})
    {
        StartWithHero(fmt::format(R"("animationEngine": "{}")", kind));
        const bool sprites = std::string_view(kind) == "SpritesStandard";
        ActionCharRender action;
        action.renderLock_scale = RenderLock::Set;
        // The scale is a percentage: 50 becomes 0.5. Sprite engines put it in spriteScale and
        // leave the object at 1, the 3D kind does the reverse.
        action.scale = 50;
        action.renderLock_direction = RenderLock::Set;
        action.direction = CharDirection::Left;
        EXPECT_EQ(engine->ActionCharRenderRun(action), 0);
        EXPECT_TRUE(hero->lockScale);
        EXPECT_FLOAT_EQ(hero->spriteScale, sprites ? 0.5f : 1.0f) << kind;
        EXPECT_FLOAT_EQ(hero->GetTransform()->LocalScale().x, sprites ? 1.0f : 0.5f)
            << kind << ": a 3D character scales its object";
        EXPECT_TRUE(hero->lockDirection);
        EXPECT_EQ(hero->spriteDirection, "L");

        // The same action is run again with its values unchanged. Releasing takes away the locks;
        // the scale and direction themselves are not checked after it.
        action.renderLock_scale = RenderLock::Release;
        action.renderLock_direction = RenderLock::Release;
        engine->ActionCharRenderRun(action);
        EXPECT_FALSE(hero->lockScale);
        EXPECT_FALSE(hero->lockDirection);
        Stop();
    }
}

TEST_F(AnimEngines, ASpeechPlaysItsHeadStateWhenAsked)
{
    for (const char* kind : {"SpritesStandard", "Animator"})
    {
        StartWithHero(fmt::format(R"("animationEngine": "{}")", kind));
        ActionSpeech speech;
        // The name is set but play2DHeadAnim is not, and the first run must leave the default
        // state alone.
        speech.headClip2D = "wave";
        engine->ActionSpeechRun(speech);
        RunFrame();
        EXPECT_EQ(CurrentState(), "idle_D") << kind << ": not without its flag";

        speech.play2DHeadAnim = true;
        speech.play2DMouthAnim = true; // with no name, nothing
        engine->ActionSpeechRun(speech);
        RunFrame();
        // One frame after the request the Animator kind is still blending into the wave, while the
        // sprite kind has cut straight to it.
        const bool fades = std::string_view(kind) == "Animator";
        EXPECT_EQ(animator->IsInTransition(0), fades) << kind;
        // Long enough for the blend to end, so from here on both kinds must show the same state.
        RunFor(0.2f);
        EXPECT_EQ(CurrentState(), "wave") << kind;
        EXPECT_TRUE(TakeWarnings().empty()) << kind;
        Stop();
    }
}

TEST_F(AnimEngines, ASeparateHeadTalksOnItsOwnLayerInTheWayItLooks)
{
    // Layer 1 is "Head", which has its own copy of the sixteen states, so body and head can show
    // different ones.
    StartWithHero(R"("animationEngine": "SpritesStandard", "separateTalkingLayer": true, "headLayer": 1)");
    hero->spriteDirection = "L";
    hero->spriteAngle = 90;
    hero->isTalking = true;
    // No turn of the head relative to the body: the head looks the same way as the sprite, hence
    // "talk_L".
    engine->TurnHead({0, 0});
    engine->PlayTalk();
    RunFrame();
    EXPECT_EQ(CurrentState(), "idle_L") << "the body stands";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "talk_L");

    // A quarter turn further, away from the camera: the character turns its head every frame, so it holds it there.
    hero->headTurnSpeed = 0;
    // Head angles are in radians but spriteAngle is in degrees: pi / 2 adds 90 to the 90 already
    // there. Target and actual angle are set alike, so there is no turn left to make.
    hero->targetHeadAngles = hero->actualHeadAngles = {std::numbers::pi_v<float> / 2, 0};
    engine->TurnHead(hero->actualHeadAngles);
    engine->PlayTalk();
    RunFrame();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "talk_U");

    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    speechManager->lipSyncOutput = LipSyncOutput::PortraitAndGameObject;
    // Three phoneme entries, of which the shape below picks the one at index 1, the middle one. It
    // must show as the halfway point of the talking state.
    speechManager->phonemes = {"", "AEI", "OU"};
    LipSyncShape open;
    open.frame = 1;
    hero->StartLipSync({open});
    engine->PlayTalk();
    RunFrame();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "talk_U");
    // The tolerance is much smaller than the step of one frame, so the state has to be held at
    // that point and not merely started from it.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f, 1e-4f) << "the lip-sync frame";
    // The animator's speed applies to the whole animator, so stopping it to hold the mouth would
    // freeze the body as well.
    EXPECT_EQ(animator->speed, 1);

    // The end of talking changes the name but not the direction: the head stays turned and goes
    // from "talk_U" to "idle_U".
    hero->isTalking = false;
    engine->PlayIdle();
    RunFrame();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "idle_U");
}

TEST_F(AnimEngines, ALegacyCustomClipIsWaitedForAndTheCharacterThenStands)
{
    StartWithHero(R"("animationEngine": "Legacy", "idleAnim": "animations/Idle.json")");
    const Ref<Engine::Animation> animation = Find<Engine::Animation>("Hero");
    engine->PlayIdle();
    RunFrame();

    ActionCharAnim action;
    action.clip = Engine::Assets::Load<Engine::AnimationClip>("animations/Wave.json");
    ASSERT_TRUE(action.clip);
    action.willWait = true;
    // The result asks to be run again after the default pause and isn't the length of the clip, so
    // the end is found by polling.
    EXPECT_EQ(engine->ActionCharAnimRun(action), Action::defaultPauseTime);
    EXPECT_EQ(hero->charState, CharState::Custom);
    float waited = 0;
    // Runs the action once a frame until it finishes, with 3 seconds as the limit for the
    // one-second clip.
    while (action.isRunning && waited < 3)
    {
        RunFrame();
        waited += frameTime;
        engine->ActionCharAnimRun(action);
    }
    EXPECT_NEAR(waited, 1, 0.05f);
    EXPECT_EQ(hero->charState, CharState::Idle);
    EXPECT_FALSE(animation->IsPlaying("Idle")) << "until the character's update plays idle again";
}

TEST_F(AnimEngines, SavedGamesKeepTheNamesThatEachEngineGoesBy)
{
    // Both families save to the same three NPCData fields. Sprite engines put animation names
    // there and parameter-driven ones the names of parameters, with the turn parameter in the
    // place of the run.
    const struct
    {
        const char* kind;
        const char* walk;
        const char* talk;
        const char* run;
    } kinds[] = {
        {"SpritesStandard", "stroll", "chat", "dash"},
        {"SpriteSheetKit", "stroll", "chat", "dash"},
        {"SpritesComplex", "Pace", "Chatting", "Turning"},
        {"Animator", "Pace", "Chatting", "Turning"},
    };
    for (const auto& kind : kinds)
    {
        StartWithHero(fmt::format(R"("animationEngine": "{}", "walkAnimSprite": "stroll", "talkAnimSprite": "chat",
                                     "runAnimSprite": "dash", "moveSpeedParameter": "Pace",
                                     "talkParameter": "Chatting", "turnParameter": "Turning")",
                                  kind.kind));
        NPCData saved;
        engine->SaveNPCData(saved, *hero);
        EXPECT_EQ(saved.walkAnim, kind.walk) << kind.kind;
        EXPECT_EQ(saved.talkAnim, kind.talk) << kind.kind;
        EXPECT_EQ(saved.runAnim, kind.run) << kind.kind;

        // Changing one value between saving and loading proves that loading writes to the
        // character; otherwise the old name would pass unnoticed.
        saved.walkAnim = "other";
        engine->LoadNPCData(saved, *hero);
        // The expected walk name tells the families apart: "stroll" means that walkAnimSprite was
        // saved, so the loaded name must return there, and otherwise to moveSpeedParameter.
        EXPECT_EQ(std::string_view(kind.walk) == "stroll" ? hero->walkAnimSprite : hero->moveSpeedParameter, "other")
            << kind.kind;
        Stop();
    }
}

TEST_F(AnimEngines, TheAnimatorIsToldTheCurrentExpressionWhenExpressionsAreOn)
{
    for (const bool useExpressions : {false, true})
    {
        StartWithHero(fmt::format(R"("animationEngine": "Animator", "expressionParameter": "Mood",
            "useExpressions": {}, "expressions": [{{"ID": 3, "label": "Glad"}}])",
                                  useExpressions));
        // The expression is chosen by its ID, and that same 3 is what the animator gets when
        // expressions are on. When they are off, the choice must not reach the parameter.
        hero->SetExpression(3);
        engine->PlayIdle();
        EXPECT_EQ(animator->GetInteger("Mood"), useExpressions ? 3 : 0) << useExpressions;
        // Clearing has to reach the animator as 0 on the next play call, or the old mood would
        // stay on show.
        hero->ClearExpression();
        engine->PlayIdle();
        EXPECT_EQ(animator->GetInteger("Mood"), 0);
        Stop();
    }
}

TEST_F(AnimEngines, ASetOfDirectionsWrittenInAListGivesTheCharacterExactlyThoseDirections)
{
    struct Case
    {
        const char* set;
        std::vector<std::string> suffixes;
    };
    // The Custom case names only the directions it switches off, so those left out of the JSON
    // count as on: without left and right, D and U remain. The order of the suffixes is checked
    // too.
    for (const Case& c : {Case{R"({"directions": "Custom", "left": false, "right": false})", {"D", "U"}},
                          Case{R"({"directions": "Eight"})", {"D", "DL", "L", "UL", "U", "UR", "R", "DR"}},
                          Case{R"({"directions": "None"})", {}}})
    {
        // The set goes through the scene's JSON inside a cutscene's action, so reading the nested
        // data is tested along with applying it.
        StartWithHero(R"("animationEngine": "SpritesStandard")",
                      fmt::format(R"({{"name": "Turn", "components": [{{"type": "Cutscene", "actions": [
                                      {{"type": "ActionCharRender", "_char": "Hero", "setNewDirections": true,
                                        "spriteDirectionData": {}}}]}}]}})",
                                  c.set));
        // Interact starts the cutscene, whose action then replaces the hero's directions.
        Find<Cutscene>("Turn")->Interact();
        RunFrame();
        std::vector<std::string> suffixes;
        for (const SpriteDirectionData::SpriteDirection& direction : hero->GetSpriteDirectionData().SpriteDirections())
            suffixes.push_back(direction.suffix);
        EXPECT_EQ(suffixes, c.suffixes) << c.set;
        Stop();
    }
}

TEST_F(AnimEngines, ACharacterWrittenWithItsOwnSetOfDirectionsFacesOnlyThose)
{
    // A side-view character with animations for left and right only.
    StartWithHero(R"("animationEngine": "SpritesStandard", "_spriteDirectionData": {"directions": "Custom",
                     "down": false, "up": false, "isUpgraded": true})");
    // No action is run here: the set comes from the character's own fields in the scene, and with
    // down and up off only L and R may remain.
    std::vector<std::string> suffixes;
    for (const SpriteDirectionData::SpriteDirection& direction : hero->GetSpriteDirectionData().SpriteDirections())
        suffixes.push_back(direction.suffix);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma between "L" and "R".
    EXPECT_EQ(suffixes, (std::vector<std::string>{"L", "R"}));
}
