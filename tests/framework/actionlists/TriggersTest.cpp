/*
 * Walks a player in and out of a trigger area and reads from a global variable how often the
 * trigger's list has run. The parameterised tests do so once for each detection method, while the
 * rule tests ask the trigger directly, without any walking. In the fixture StartWith has to come
 * first, since it writes the scene, starts the game and finds the player that WalkTo moves.
 */
#include "tests/support/GameTest.h"

#include "framework/actionlists/Ovix_Trigger.h"
#include "framework/characters/Player.h"
#include "framework/core/GVar.h"
#include "framework/core/StateHandler.h"

#include "engine/physics2d/Collider2D.h"

using namespace Ovix;
using testing::Contains;
using testing::HasSubstr;

namespace
{

/// A player with a kinematic body, and a trigger area from x = 4 to 6 whose list counts in global 0.
class Triggers : public GameTest, public testing::WithParamInterface<TriggerDetectionMethod>
{
protected:
    // The text is spliced between two commas of the trigger's JSON, so it must hold at least one
    // field and neither begin nor end with a comma.
    void StartWith(std::string_view triggerFields)
    {
        PatchManager("VariablesManager", R"({"vars": [{"id": 0, "label": "Entries", "type": "Integer", "val": 0}]})");
        WriteGameScene("Main", std::string(R"({"name": "Hero", "components": [{"type": "Player"},
                           {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
                           {"type": "CircleCollider2D", "radius": 0.2}]},
            {"name": "Gate", "position": [5, 0], "components": [
                {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
                {"type": "Ovix_Trigger", )") +
                                   std::string(triggerFields) +
                                   R"(, "actions": [{"type": "ActionVarSet", "variableID": 0,
                                         "setVarMethod": "IncreaseByValue", "intValue": 1}]}]})");
        Start();
        TakeWarnings();
        hero = Find("Hero");
        RunFrames(2);
    }

    /// Steps the player to x, a tenth of a unit each frame.
    void WalkTo(float x)
    {
        // The tolerance is half a step. From 0 to 5 the player takes about 50 steps and stops once
        // he is within 0.05; a much smaller tolerance could leave him hopping back and forth
        // across x.
        while (std::abs(hero->GetTransform()->Position().x - x) > 0.05f)
        {
            const Vector3 at = hero->GetTransform()->Position();
            hero->GetTransform()->SetPosition({at.x + (x > at.x ? 0.1f : -0.1f), at.y, at.z});
            RunFrame();
        }
        // Gives the trigger time to notice the last step before a test reads the count.
        RunFrames(2);
    }

    int Entries() { return Variable(0)->IntegerValue(); }

    // Turns the test's parameter into the JSON field for StartWith; further fields can be appended
    // after a comma.
    std::string MethodField() const
    {
        return GetParam() == TriggerDetectionMethod::TransformPosition ? R"("detectionMethod": "TransformPosition")"
                                                                       : R"("detectionMethod": "RigidbodyCollision")";
    }

    Ref<GameObject> hero;
};

TEST_P(Triggers, AnEnterTriggerCountsEachEntryOnce)
{
    StartWith(MethodField());
    WalkTo(5);
    EXPECT_EQ(Entries(), 1);
    // Standing in the area for many frames must not count as entering again.
    RunFrames(60);
    EXPECT_EQ(Entries(), 1);
    WalkTo(0);
    WalkTo(5);
    EXPECT_EQ(Entries(), 2);
}

TEST_P(Triggers, AnExitTriggerFiresOnLeaving_AndNotForBeingTurnedOffAndOn)
{
    // Type 2 reacts to leaving: walking in leaves the count at 0 and walking out makes it 1.
    StartWith(MethodField() + R"(, "triggerType": 2)");
    WalkTo(5);
    EXPECT_EQ(Entries(), 0);
    const Ref<Ovix_Trigger> trigger = Find<Ovix_Trigger>("Gate");
    // For detection by position, being switched off and on with the player still inside must not
    // be taken for his leaving. This step is run for that method only.
    if (GetParam() == TriggerDetectionMethod::TransformPosition)
    {
        trigger->TurnOff();
        trigger->TurnOn();
        RunFrames(3);
        EXPECT_EQ(Entries(), 0);
    }
    WalkTo(0);
    EXPECT_EQ(Entries(), 1);
}

TEST_P(Triggers, ATriggerForGameplayIsStillDuringACutscene_AndAnOffTriggerIsStillAlways)
{
    StartWith(MethodField());
    // The waiting list blocks gameplay, so its wait has to last through both walks, some 50 steps
    // in and 50 out.
    RunList(R"([{"type": "ActionPause", "timeToPause": 5}])");
    WalkTo(5);
    EXPECT_EQ(Entries(), 0);
    WalkTo(0);

    // The list is ended first, so that being switched off is the only thing left that can keep the
    // trigger still.
    Find<ActionList>("List")->Kill();
    Find<Ovix_Trigger>("Gate")->TurnOff();
    EXPECT_FALSE(Find<Ovix_Trigger>("Gate")->IsOn());
    WalkTo(5);
    EXPECT_EQ(Entries(), 0);
}

// Runs every TEST_P above twice and names the runs Physics and Position instead of numbering them.
INSTANTIATE_TEST_SUITE_P(ByEitherMethod, Triggers,
                         testing::Values(TriggerDetectionMethod::RigidbodyCollision,
                                         TriggerDetectionMethod::TransformPosition),
                         [](const auto& info) {
                             return info.param == TriggerDetectionMethod::TransformPosition ? "Position" : "Physics";
                         });

using TriggerRules = GameTest;

TEST_F(TriggerRules, ComponentNamesAndTagsAreSplitBySemicolons_EmptyNamesIgnored)
{
    WriteGameScene("Main", R"({"name": "Gate", "components": [{"type": "BoxCollider2D", "isTrigger": true},
                                {"type": "Ovix_Trigger", "detects": "AnyObjectWithComponent",
                                 "detectComponent": "Marker;;Paths", "triggerReacts": "DuringCutscenesAndGameplay"}]},
                              {"name": "Pin", "components": [{"type": "Marker"}]},
                              {"name": "Route", "components": [{"type": "Paths"}]},
                              {"name": "Crate", "tag": "Heavy"})");
    Start();
    TakeWarnings();
    const Ref<Ovix_Trigger> trigger = Find<Ovix_Trigger>("Gate");
    EXPECT_TRUE(trigger->IsObjectCorrect(Find("Pin")));
    EXPECT_TRUE(trigger->IsObjectCorrect(Find("Route")));
    // Crate has neither component, and the empty name between the two semicolons must not match
    // it.
    EXPECT_FALSE(trigger->IsObjectCorrect(Find("Crate")));

    trigger->detects = TriggerDetects::AnyObjectWithTag;
    // Splits into Light and Heavy with an empty name at either end. Crate matches through Heavy,
    // while Pin, whose scene entry sets no tag, must not match through an empty name.
    trigger->detectComponent = ";Light;Heavy;";
    EXPECT_TRUE(trigger->IsObjectCorrect(Find("Crate")));
    EXPECT_FALSE(trigger->IsObjectCorrect(Find("Pin")));

    // Switching the trigger system off overrides the filters: the same Crate that matched a moment
    // ago is now refused.
    GetStateHandler()->SetTriggerSystem(false);
    EXPECT_FALSE(trigger->IsObjectCorrect(Find("Crate")));
}

TEST_F(TriggerRules, ATriggerWithoutAColliderSaysSo)
{
    WriteGameScene("Main", R"({"name": "Gate", "components": [{"type": "Ovix_Trigger"}]})");
    Start();
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Trigger 'Gate cannot detect collisions because it has no Collider!")));
    Find<Ovix_Trigger>("Gate")->TurnOn();
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Cannot turn Gate on because it has no Collider component.")));
    // A point test on a trigger without a collider answers false instead of failing.
    EXPECT_FALSE(Find<Ovix_Trigger>("Gate")->CheckForPoint({0, 0, 0}));
}

} // namespace
