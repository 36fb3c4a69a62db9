/*
 * Sends characters through a walled yard and checks where the character actions leave them: their
 * position, facing, path, follow target, name and held object. Some tests play a list through
 * RunActions, while others call AssignValues and then Run or Skip on a single action, in that
 * order, to see one step alone. Skipping has to give the same end as playing. StartInTheYard comes
 * first in each test, because it starts the game and finds the player and the marker. Actions that
 * cannot do their work are expected to warn and finish.
 */
#include "tests/framework/characters/NavigationScene.h"

#include "framework/actionlists/Cutscene.h"
#include "framework/actions/character/ActionCharAnim.h"
#include "framework/actions/character/ActionCharFace.h"
#include "framework/actions/character/ActionCharFaceDirection.h"
#include "framework/actions/character/ActionCharFollow.h"
#include "framework/actions/character/ActionCharHold.h"
#include "framework/actions/character/ActionCharMove.h"
#include "framework/actions/character/ActionCharPathFind.h"
#include "framework/actions/character/ActionCharRename.h"
#include "framework/characters/Marker.h"
#include "framework/characters/NPC.h"
#include "framework/characters/Paths.h"
#include "framework/characters/Player.h"
#include "framework/core/VaraZirizev.h"

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;
using testing::Contains;
using testing::HasSubstr;

namespace
{

/// A square yard with a well in its middle; the player stands west of the well, the marker "Quay" lies east of it.
class CharacterActions : public NavigationScene
{
public:
    // The yard is 10 by 10 and the well fills x 4 to 6 and y 2 to 8. The straight way from the
    // hero at (2, 5) to the quay at (8, 5) crosses it, so a walk with path finding has to bend.
    // Extra objects are passed as JSON, without a leading comma.
    void StartInTheYard(std::string_view moreObjects = {})
    {
        PatchManager("SettingsManager", R"({"movementMethod": "None", "cameraPerspective": "TwoD"})");
        std::string objects = R"({"name": "Well", "components": [{"type": "PolygonCollider2D",
                "paths": [[[4, 2], [6, 2], [6, 8], [4, 8]]]}]},
            {"name": "Hero", "position": [2, 5, 0], "components": [{"type": "Player"}]},
            {"name": "Quay", "position": [8, 5, 0], "rotation": [0, 0, 90], "components": [{"type": "Marker"}]})";
        // The comma is added only when something follows, since a trailing one would not be valid
        // JSON.
        if (!moreObjects.empty())
            objects += ", " + std::string(moreObjects);
        StartOn("[[0, 0], [10, 0], [10, 10], [0, 10]]",
                R"("characterEvasion": "None", "polygonColliderHoles": ["Well"])", objects);
        hero = Find<Player>("Hero");
        // Makes the hero the active player, which the refusal to follow another character depends
        // on.
        VaraZirizev::SetPlayer(hero);
        quay = Find<Marker>("Quay");
        // Drops what the start warned of, so that a test sees just the warnings of its own
        // actions.
        TakeWarnings();
    }

    // Starts the list straight away, so whatever the actions depend on has to be set up before the
    // call. Checks that follow it directly see the state before another frame.
    Ref<Cutscene> RunActions(std::vector<std::shared_ptr<Action>> actions)
    {
        const Ref<Cutscene> list = Add<Cutscene>("Script");
        list->actions = std::move(actions);
        list->Interact();
        return list;
    }

    Vector3 HeroAt() const { return hero->GetTransform()->Position(); }

    // A 2D character faces in the x-z plane, up the screen being +z.
    static constexpr Vector3 up{0, 0, 1};
    // Positions lie in the x-y plane but facings in x-z: a walk from (2, 5) to (2, 1) goes down
    // the screen and ends facing this way.
    static constexpr Vector3 down{0, 0, -1};
    static constexpr Vector3 right{1, 0, 0};

    // Both are found anew by StartInTheYard, so after Stop they must not be used until it has run
    // again.
    Ref<Player> hero;
    Ref<Marker> quay;
};

TEST_F(CharacterActions, AWalkRoundTheWellEndsOnTheMarkerWithItsFacing_PlayedOutOrSkippedHalfway)
{
    for (const bool skipHalfway : {false, true})
    {
        SCOPED_TRACE(skipHalfway ? "skipped halfway" : "played out");
        StartInTheYard();
        // The flags are pathFind, willWait and faceAfter: go round the well, hold the list, and
        // take the marker's facing at the end.
        const Ref<Cutscene> list =
            RunActions({ActionCharPathFind::CreateNew(hero.As<Char>(), quay, PathSpeed::Walk, true, true, true)});
        ASSERT_TRUE(hero->GetPath());
        EXPECT_GT(hero->GetPath()->nodes.size(), 1u) << "the way bends round the well";

        if (skipHalfway)
        {
            // The well's west side is at x 4, so past 4.5 the hero is in the middle of the detour,
            // away from both the start and the marker.
            ASSERT_TRUE(RunUntil([&] { return HeroAt().x > 4.5f; }));
            list->Skip();
        }
        EXPECT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }));
        // A second more gives a hero who was still being moved time to leave the marker.
        RunFor(1);
        // The tolerance is wide because a walk may stop a little short of its marker.
        EXPECT_THAT(HeroAt(), IsNear(quay->Position(), 0.35f));
        EXPECT_FALSE(hero->GetPath()) << "the player stays there";
        EXPECT_THAT(hero->GetTransform()->Forward(), IsNear(quay->ForwardDirection(), 0.05f));
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
        Stop();
    }
}

TEST_F(CharacterActions, ASkipToAOnePointRouteFacesFromWhereTheWalkerStood)
{
    StartInTheYard(R"({"name": "Near", "position": [2, 1, 0], "components": [{"type": "Marker"}]})");
    // With path finding off the route is a single point, 4 units below the hero.
    auto walk = ActionCharPathFind::CreateNew(hero.As<Char>(), Find<Marker>("Near"), PathSpeed::Walk, false);
    // No list runs this action, so the test calls AssignValues itself, which fills the runtime
    // character and marker. Null means that there are no parameters.
    walk->AssignValues(nullptr);
    walk->Skip();
    EXPECT_THAT(HeroAt(), IsNear(Vector3(2, 1, 0)));
    // The facing has to come from the way between the old place, (2, 5), and the new one. Once the
    // hero stands on the marker, the two points are the same and give no direction.
    EXPECT_THAT(hero->TransformForward(), IsNear(down, 0.05f));
}

TEST_F(CharacterActions, ALoopingPathCannotBeWaitedFor_SoTheListGoesOnAtOnce)
{
    StartInTheYard(R"({"name": "Round", "position": [1, 1, 0], "components": [{"type": "Paths", "pathType": "Loop",
        "nodes": [[1, 1, 0], [9, 1, 0], [9, 9, 0]]}]})");
    auto move = ActionCharMove::CreateNew_NewPath(hero.As<Char>(), Find<Paths>("Round"));
    // Asks for the wait that a loop, having no end, could never give back. The action refuses it
    // with a warning and still sends the hero along the path.
    move->willWait = true;
    const Ref<Cutscene> list = RunActions({move});
    EXPECT_FALSE(list->AreActionsRunning());
    EXPECT_EQ(hero->GetPath(), Find<Paths>("Round"));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Cannot pause while character moves along a linear path, as this "
                                                   "will create an indefinite cutscene.")));
}

TEST_F(CharacterActions, ASkippedForwardPathEndsOnItsLastNodeFacingAlongTheLastLeg)
{
    StartInTheYard(R"({"name": "Lane", "position": [1, 1, 0], "components": [{"type": "Paths",
        "nodes": [[1, 1, 0], [9, 1, 0], [9, 9, 0]]}]})");
    auto move = ActionCharMove::CreateNew_NewPath(hero.As<Char>(), Find<Paths>("Lane"), true);
    move->willWait = true;
    const Ref<Cutscene> list = RunActions({move});
    EXPECT_TRUE(list->AreActionsRunning());
    // After a few frames the hero is still near the beginning of the lane, with most of it left
    // for the skip to cover.
    RunFrames(5);
    list->Skip();
    RunFrames(2);
    EXPECT_FALSE(list->AreActionsRunning());
    EXPECT_THAT(HeroAt(), IsNear(Vector3(9, 9, 0)));
    EXPECT_FALSE(hero->GetPath());
    // The last leg goes from (9, 1) to (9, 9), up the screen, so the facing is up and not to the
    // right as on the first leg.
    EXPECT_THAT(hero->TransformForward(), IsNear(up, 0.05f));
}

TEST_F(CharacterActions, FacingAndFacingADirectionTurnAtOnceWhenSkipped)
{
    StartInTheYard();
    auto face = ActionCharFace::CreateNew_BodyFace(hero.As<Char>(), quay->GetGameObject(), false, false, true);
    face->AssignValues(nullptr);
    face->Skip();
    EXPECT_FALSE(hero->IsTurning());
    EXPECT_THAT(hero->TransformForward(), IsNear(right, 0.05f));

    // Down is chosen because the hero now faces right: a skip that did nothing would be noticed.
    auto turn =
        ActionCharFaceDirection::CreateNew(hero.As<Char>(), CharDirection::Down, RelativeTo::Camera, false, true);
    turn->AssignValues(nullptr);
    turn->Skip();
    EXPECT_FALSE(hero->IsTurning());
    EXPECT_THAT(hero->TransformForward(), IsNear(down, 0.05f));

    // Played, a blocking turn holds the list until the body faces the object.
    const Ref<Cutscene> list =
        RunActions({ActionCharFace::CreateNew_BodyFace(hero.As<Char>(), quay->GetGameObject(), false, false, true)});
    // The hero still faces down from the turn before, so there is a quarter turn to make. Had he
    // faced the quay already, there would be nothing to wait for.
    EXPECT_TRUE(list->AreActionsRunning());
    EXPECT_TRUE(RunUntil([&] { return !list->AreActionsRunning(); }));
    EXPECT_THAT(hero->TransformForward(), IsNear(right, 0.05f));
}

TEST_F(CharacterActions, AFollowerCannotFollowItselfNorCanTheActivePlayerFollow)
{
    StartInTheYard(R"({"name": "Mate", "position": [1, 1, 0], "components": [{"type": "NPC"}]})");
    const Ref<NPC> mate = Find<NPC>("Mate");

    auto self = ActionCharFollow::CreateNew_Start(mate, mate.As<Char>());
    self->AssignValues(nullptr);
    // 0 means that the action is finished and nothing is waited for, although it was refused.
    EXPECT_EQ(self->Run(), 0);
    EXPECT_FALSE(mate->GetFollowTarget());
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("The character Mate cannot follow themselves!")));

    // The hero is handed over as an NPC, so it is the action that has to notice that he is the
    // active player.
    auto player = ActionCharFollow::CreateNew_Start(hero.As<NPC>(), mate.As<Char>());
    player->AssignValues(nullptr);
    player->Run();
    EXPECT_FALSE(hero->GetFollowTarget());
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("The active Player cannot follow another character.")));

    // The other way round is allowed: a character may follow the player, until the stop action
    // clears the target again.
    auto follow = ActionCharFollow::CreateNew_Start(mate, hero.As<Char>());
    follow->AssignValues(nullptr);
    follow->Run();
    EXPECT_EQ(mate->GetFollowTarget(), hero.As<Char>());
    auto stop = ActionCharFollow::CreateNew_Stop(mate);
    stop->AssignValues(nullptr);
    stop->Run();
    EXPECT_FALSE(mate->GetFollowTarget());
}

TEST_F(CharacterActions, ARenameTakesTheNameAndItsLine_ButAnEmptyNameChangesNothing)
{
    StartInTheYard();
    // Remembered instead of written out, so that the check holds whatever name the hero starts
    // with.
    const std::string before = hero->GetName();
    auto empty = ActionCharRename::CreateNew(hero.As<Char>(), "");
    empty->AssignValues(nullptr);
    empty->Run();
    EXPECT_EQ(hero->GetName(), before);

    auto rename = ActionCharRename::CreateNew(hero.As<Char>(), "Old Tom", 12);
    rename->AssignValues(nullptr);
    rename->Run();
    EXPECT_EQ(hero->GetName(), "Old Tom");
    // The number is the translation ID of the new name and is kept in the action beside it.
    EXPECT_EQ(rename->GetTranslationID(0), 12);
}

TEST_F(CharacterActions, AHeldObjectSitsInTheHandAtTheGivenAngles_AndAHandlessCharacterSaysSo)
{
    StartInTheYard(R"({"name": "Lamp", "position": [3, 3, 0]},
        {"name": "Mate", "position": [1, 1, 0], "components": [{"type": "NPC", "rightHandBone": "Mate/Hand"}],
         "children": [{"name": "Hand", "position": [0.3, 0.5, 0]}]})");
    const Ref<NPC> mate = Find<NPC>("Mate");
    const Ref<Engine::GameObject> lamp = Find("Lamp");

    auto hold = ActionCharHold::CreateNew(mate.As<Char>(), lamp, Hand::Right, {0, 0, 30});
    hold->AssignValues(nullptr);
    hold->Run();
    EXPECT_EQ(lamp->GetTransform()->Parent(), mate->rightHandBone);
    // Mate stands at (1, 1) and his hand is offset by (0.3, 0.5), so the lamp moves from (3, 3) to
    // (1.3, 1.5).
    EXPECT_THAT(lamp->GetTransform()->Position(), IsNear(Vector3(1.3f, 1.5f, 0)));
    EXPECT_NEAR(lamp->GetTransform()->LocalEulerAngles().z, 30, 0.01f);
    EXPECT_EQ(mate->rightHandHeldObject, lamp);

    // The hero was given no hand bone. The refusal comes before the lamp is touched, so it stays
    // in Mate's hand.
    auto handless = ActionCharHold::CreateNew(hero.As<Char>(), lamp, Hand::Left);
    handless->AssignValues(nullptr);
    handless->Run();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("cannot hold object Lamp - no hand bone found.")));
    EXPECT_EQ(lamp->GetTransform()->Parent(), mate->rightHandBone);
}

TEST_F(CharacterActions, AnActionWithoutItsSubjectWarnsAndFinishes)
{
    // Mate carries both an NPC and a Paths component, which makes the path one attached to a
    // character.
    StartInTheYard(R"({"name": "Mate", "position": [1, 1, 0], "components": [{"type": "NPC"}, {"type": "Paths"}]})");
    struct Case
    {
        std::string_view name;
        std::function<std::shared_ptr<Action>()> make;
        std::string_view warning;
    };
    // The first two actions are made without a character. The third has one, but its path belongs
    // to Mate.
    const Case cases[] = {
        {"animate", [] { return std::make_shared<ActionCharAnim>(); }, "Could not create animation engine!"},
        {"hold", [] { return ActionCharHold::CreateNew({}, {}, Hand::Left); }, "No character assigned!"},
        {"follow a character's own path",
         [this] { return ActionCharMove::CreateNew_NewPath(hero.As<Char>(), Find<Paths>("Mate")); },
         "Can't follow a Path attached to a Character!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Action> action = c.make();
        action->AssignValues(nullptr);
        EXPECT_EQ(action->Run(), 0);
        EXPECT_FALSE(action->isRunning);
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(std::string(c.warning))));
    }
    // The refused path was not given to the hero either.
    EXPECT_FALSE(hero->GetPath());
}

} // namespace
