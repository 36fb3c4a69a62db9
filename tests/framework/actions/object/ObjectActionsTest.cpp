/*
 * Covers a group of small object actions in one scene: tag, presence and platform checks, time
 * scale, parenting, visibility and state machine events. Checks are evaluated through
 * ActionCalls::Check, which yields a bool, and the others through ActionCalls::Run, which yields
 * the time to wait. Their effects are then read from the scene objects or the player input.
 */
#include "framework/actions/object/ActionFsmEvent.h"
#include "framework/actions/object/ActionObjectCheck.h"
#include "framework/actions/object/ActionParent.h"
#include "framework/actions/object/ActionPlatformCheck.h"
#include "framework/actions/object/ActionTagCheck.h"
#include "framework/actions/object/ActionTimescale.h"
#include "framework/actions/object/ActionVisible.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include "engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

class ObjectActions : public GameTest
{
public:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteGameScene("Main", R"({"name": "Shutter", "tag": "Window", "position": [1, 0, 0]},
                                  {"name": "Shelf", "position": [5, 0, 0]},
                                  {"name": "Crate", "active": false},
                                  {"name": "Lamp", "components": [{"type": "SpriteRenderer"}],
                                   "children": [{"name": "Glow", "components": [{"type": "SpriteRenderer"}]}]})");
        Start();
        Warnings();
    }
};

TEST_F(ObjectActions, ATagMatchesOnlyAWholeEntryOfTheList)
{
    struct Case
    {
        std::string tags;
        std::string tag;
        bool matches;
    };
    // The list is split at semicolons and compared entry by entry. "Win" is part of "Window" but
    // equals no entry, stray semicolons around an entry do no harm, and an empty list matches
    // nothing.
    const Case cases[] = {{"Door;Window", "Window", true},
                          {"Door;Window", "Win", false},
                          {";Window;", "Window", true},
                          {"Window", "Door", false},
                          {"", "Window", false}};
    const Ref<Engine::GameObject> shutter = Find("Shutter");
    for (const Case& entry : cases)
    {
        shutter->SetTag(entry.tag);
        EXPECT_EQ(ActionCalls::Check(ActionTagCheck::CreateNew(shutter, entry.tags)), entry.matches)
            << entry.tags << " / " << entry.tag;
    }
    // Without an object there is no tag to compare, so the check fails.
    EXPECT_FALSE(ActionCalls::Check(ActionTagCheck::CreateNew(Ref<Engine::GameObject>(), "Window")));
}

TEST_F(ObjectActions, PresenceNeedsAnActiveObjectAndOnlyTouchDevicesPassThePlatformCheck)
{
    EXPECT_TRUE(ActionCalls::Check(ActionObjectCheck::CreateNew(Find("Shutter"))));
    // Find returns the crate although it is inactive; the check fails because of its state, just
    // as it does for an empty reference.
    EXPECT_FALSE(ActionCalls::Check(ActionObjectCheck::CreateNew(Find("Crate"))));
    EXPECT_FALSE(ActionCalls::Check(ActionObjectCheck::CreateNew({})));

    using Platform = ActionPlatformCheck::PlatformType;
    // The test environment answers as an Android device with a touch screen, so iOS fails here
    // along with the desktop platforms.
    for (Platform platform : {Platform::Desktop, Platform::Linux, Platform::iOS, Platform::WebPlayer})
        EXPECT_FALSE(ActionCalls::Check(ActionPlatformCheck::CreateNew(platform)));
    for (Platform platform : {Platform::TouchScreen, Platform::Android})
        EXPECT_TRUE(ActionCalls::Check(ActionPlatformCheck::CreateNew(platform)));
}

TEST_F(ObjectActions, ATimeScaleOfZeroOrBelowIsRefusedAndACurveIsWaitedFor)
{
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    ActionCalls::Run(ActionTimescale::CreateNew(0.5f));
    EXPECT_FLOAT_EQ(input->timeScale, 0.5f);
    for (float refused : {0.f, -2.f})
    {
        ActionCalls::Run(ActionTimescale::CreateNew(refused));
        // Expecting exactly one warning in both passes works because Warnings() empties the list
        // when read.
        EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("Cannot set timescale to zero!")));
        // A refused value leaves the earlier 0.5 in force.
        EXPECT_FLOAT_EQ(input->timeScale, 0.5f);
    }

    Engine::AnimationCurve curve;
    // Keys are time and value pairs: the scale goes from 0.2 to 1 over 3 seconds, and the last
    // key's time becomes the wait returned below.
    curve.keys = {{0, 0.2f}, {3, 1}};
    const auto action = ActionTimescale::CreateNew(curve, true);
    EXPECT_FLOAT_EQ(ActionCalls::Run(action), 3);
    // The second call ends the wait.
    EXPECT_EQ(action->Run(), 0);
}

TEST_F(ObjectActions, ParentingPlacesAtTheLocalPoseAndClearingKeepsTheWorldPlace)
{
    const Ref<Engine::GameObject> shutter = Find("Shutter");
    const auto set = ActionParent::CreateNew_SetParent(shutter, Find("Shelf")->GetTransform());
    // The new position is local to the shelf: (0, 1, 0) under a parent at (5, 0, 0) ends up at (5,
    // 1, 0) in the world. Without this flag newPosition would not be asked for.
    set->setPosition = true;
    set->newPosition = Vector3(0, 1, 0);
    ActionCalls::Run(set);
    EXPECT_EQ(shutter->GetTransform()->Parent(), Find("Shelf")->GetTransform());
    EXPECT_THAT(shutter->GetTransform()->Position(), IsNear(Vector3(5, 1, 0)));

    ActionCalls::Run(ActionParent::CreateNew_ClearParent(shutter));
    EXPECT_FALSE(shutter->GetTransform()->Parent());
    // The local position must be recalculated on unparenting; carrying over (0, 1, 0) would make
    // the shutter jump.
    EXPECT_THAT(shutter->GetTransform()->Position(), IsNear(Vector3(5, 1, 0)));
}

TEST_F(ObjectActions, HidingAnObjectHidesItsRendererAndWithChildrenThoseBelow)
{
    const Ref<Engine::SpriteRenderer> lamp = Find<Engine::SpriteRenderer>("Lamp");
    const Ref<Engine::SpriteRenderer> glow = Find<Engine::SpriteRenderer>("Lamp/Glow");
    // Without the last argument the change stops at the lamp itself, leaving its child visible.
    ActionCalls::Run(ActionVisible::CreateNew(Find("Lamp"), ActionVisible::VisState::Invisible));
    EXPECT_FALSE(lamp->Enabled());
    EXPECT_TRUE(glow->Enabled());
    // The lamp is already hidden, so the change to look for is in the child.
    ActionCalls::Run(ActionVisible::CreateNew(Find("Lamp"), ActionVisible::VisState::Invisible, true));
    EXPECT_FALSE(glow->Enabled());
    ActionCalls::Run(ActionVisible::CreateNew(Find("Lamp"), ActionVisible::VisState::Visible, true));
    EXPECT_TRUE(lamp->Enabled());
    EXPECT_TRUE(glow->Enabled());
}

TEST_F(ObjectActions, AStateMachineEventForAMissingPlayerIsWarnedOf)
{
    auto action = std::make_shared<ActionFsmEvent>();
    // Asking for the player in a scene that has none ends in a warning and a wait of 0, so a list
    // would not be held up.
    action->isPlayer = true;
    EXPECT_EQ(ActionCalls::Run(action), 0);
    EXPECT_THAT(Warnings(),
                testing::ElementsAre(testing::HasSubstr("Cannot use Player's FSM since no Player was found!")));
}

} // namespace
