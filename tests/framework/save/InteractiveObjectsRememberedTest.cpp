/*
 * Checks that hotspots, conversations and characters take up their saved state again. Small pieces
 * of scene text are joined into a scene, the live objects are changed, and the game then leaves
 * and returns, or is saved, quit and loaded in each save form. Other tests call the button text
 * functions of RememberHotspot directly, or hand a record to LoadData(), to pin down what short,
 * prevented or foreign records do. After a return or a load the objects are looked up again before
 * they are compared.
 */
#include "tests/framework/save/RememberGame.h"

#include "framework/characters/NPC.h"
#include "framework/characters/Paths.h"
#include "framework/core/SettingsManager.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/interface/Conversation.h"
#include "framework/save/remember/ConversationData.h"
#include "framework/save/remember/HotspotData.h"
#include "framework/save/remember/RememberConversation.h"
#include "framework/save/remember/RememberHotspot.h"
#include "framework/save/remember/RememberNPC.h"

#include <gmock/gmock.h>

using namespace Ovix;
using Engine::Ref;
using Engine::Vector3;

namespace
{

// Two use buttons allow one to be switched off while the other serves as the control.
constexpr std::string_view door = R"({"name": "Door", "components": [{"type": "BoxCollider2D"},
    {"type": "Hotspot", "hotspotName": "Oak door", "provideUseInteraction": true,
     "useButtons": [{"iconID": 0}, {"iconID": 1}], "provideLookInteraction": true, "provideInvInteraction": true,
     "invButtons": [{"invID": 3}]},
    {"type": "RememberHotspot", "constantID": 20}]})";

constexpr std::string_view chat = R"({"name": "Chat", "components": [
    {"type": "Conversation", "options": [{"label": "Hello"}, {"label": "Bye"}]},
    {"type": "RememberConversation", "constantID": 21}]})";

// The route is straight and 6 long, so a save at x = 3 catches the walker halfway, clearly apart
// from both ends. The route has a Constant ID of its own, like the other objects that are
// remembered here.
constexpr std::string_view walker = R"({"name": "Walker", "components": [{"type": "NPC"},
    {"type": "RememberNPC", "constantID": 22}]},
    {"name": "Route", "components": [{"type": "Paths", "nodes": [[0, 0, 0], [6, 0, 0]]},
                                     {"type": "ConstantID", "constantID": 23}]})";

class InteractiveObjectsRemembered : public RememberGame
{
public:
    // `settings` holds further fields without braces or a leading comma: the text is left open,
    // extended if there is anything to add, and closed when it is patched in.
    void StartIn2D(std::string_view objects, std::string_view settings = {})
    {
        std::string fields = R"({"cameraPerspective": "TwoD", "movingTurning": "Engine2D")";
        if (!settings.empty())
            fields += ", " + std::string(settings);
        PatchManager("SettingsManager", fields + "}");
        StartWith(objects);
    }

    // The separator goes in front of every object except the first, so a single object comes back
    // unchanged and an empty list gives an empty text.
    static std::string Joined(std::initializer_list<std::string_view> objects)
    {
        std::string joined;
        for (const std::string_view object : objects)
            joined += (joined.empty() ? "" : ", ") + std::string(object);
        return joined;
    }
};

/// The same game saved and loaded in each of the three save forms.
class InteractiveObjectsSaved : public InteractiveObjectsRemembered, public testing::WithParamInterface<const char*>
{
public:
    // Chosen in the constructor, so the form is settled before a test starts its game.
    InteractiveObjectsSaved() { form = GetParam(); }
};

TEST_P(InteractiveObjectsSaved, AHotspotsButtonAndNameAnOptionsLockAndAWalkHoldThroughASave)
{
    StartIn2D(Joined({door, chat, walker}));
    // Only the second button is switched off and only the first option is locked. The untouched
    // neighbours show that each state returns to its own place.
    Find<Hotspot>("Door")->SetButtonState(Find<Hotspot>("Door")->useButtons[1], false);
    Find<Hotspot>("Door")->SetName("Open door", -1);
    Find<Conversation>("Chat")->options[0]->isLocked = true;
    Find<NPC>("Walker")->SetPath(Find<Paths>("Route"), PathSpeed::Walk, 1, 0);
    // Waits until the walker is under way, so the save has to hold a walk in progress and not just
    // a position.
    ASSERT_TRUE(RunUntil([&] { return Find("Walker")->GetTransform()->Position().x >= 3; }, 10));

    SaveQuitAndLoad();

    const Ref<Hotspot> hotspot = Find<Hotspot>("Door");
    EXPECT_FALSE(hotspot->useButtons[0]->isDisabled);
    EXPECT_TRUE(hotspot->useButtons[1]->isDisabled);
    EXPECT_EQ(hotspot->GetName(0), "Open door");
    const Ref<Conversation> conversation = Find<Conversation>("Chat");
    EXPECT_TRUE(conversation->options[0]->isLocked);
    EXPECT_FALSE(conversation->options[1]->isLocked);

    const Ref<NPC> npc = Find<NPC>("Walker");
    // A walker put back at the start would stand at 0, and one moved to the end at 6.
    EXPECT_NEAR(npc->GetTransform()->Position().x, 3, 0.1f) << "where it was saved";
    EXPECT_EQ(npc->GetPath(), Find<Paths>("Route"));
    // Nobody sends the walker off again after the load, so reaching the end shows that the walk
    // itself was restored.
    ASSERT_TRUE(RunUntil([&] { return !npc->GetPath() && npc->charState == CharState::Idle; }, 10));
    // The tolerance is wider than before, as a character need not stop exactly on the last node.
    EXPECT_NEAR(npc->GetTransform()->Position().x, 6, 0.8f);
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Forms, InteractiveObjectsSaved, testing::Values("Binary", "Json", "XML"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(InteractiveObjectsRemembered, AHotspotSavedOffComesBackOffOnTheDeactivatedLayer)
{
    StartIn2D(door);
    Find<Hotspot>("Door")->TurnOff();
    LeaveAndReturn();
    EXPECT_FALSE(Find<Hotspot>("Door")->IsOn()) << "although its component woke with start state On";
    // Being off also means lying on the layer that the settings name for this, so the layer has to
    // be restored along with the state.
    EXPECT_EQ(Find("Door")->Layer(), Engine::Layers::NameToLayer(GetSettings()->deactivatedLayer));
}

TEST_F(InteractiveObjectsRemembered, TheButtonStringHasALookAUseAndAnInventorySection)
{
    struct Case
    {
        std::string_view interactionMethod;
        std::string_view hotspot;
        std::string_view written;
    };
    // The sections are separated by bars and the buttons within one by commas, with 1 for enabled.
    // In the first case the second use button is disabled, which gives "1,0". A look button under
    // the other interaction method is written as 0, and so is a section that has no buttons.
    const Case cases[] = {
        {"ContextSensitive", R"("provideLookInteraction": true, "provideUseInteraction": true,
                                "useButtons": [{}, {"isDisabled": true}], "provideInvInteraction": true,
                                "invButtons": [{}])",
         "1|1,0|1"},
        {"ChooseHotspotThenInteraction", R"("provideLookInteraction": true)", "0|0|0"},
        {"ContextSensitive", R"("provideUseInteraction": true, "provideInvInteraction": true)", "0|0|0"},
    };
    for (const Case& c : cases)
    {
        PatchManager("SettingsManager", R"({"interactionMethod": ")" + std::string(c.interactionMethod) + R"("})");
        StartWith(R"({"name": "Door", "components": [{"type": "Hotspot", )" + std::string(c.hotspot) + "}]}");
        EXPECT_EQ(RememberHotspot::ButtonStatesToString(*Find<Hotspot>("Door")), c.written) << c.hotspot;
        // Each case has its own settings and its own scene, so the game is ended before the next
        // one begins.
        Stop();
    }
}

TEST_F(InteractiveObjectsRemembered, ButtonStatesAreReadAsFarAsTheTextAndTheHotspotReach)
{
    StartWith(R"({"name": "Door", "components": [{"type": "Hotspot", "provideLookInteraction": true,
                  "provideUseInteraction": true, "useButtons": [{}, {}, {}], "provideInvInteraction": true,
                  "invButtons": [{}]}]})");
    Hotspot& hotspot = *Find<Hotspot>("Door");
    // Read by position: look off, first use button off, second on. The third use button and the
    // inventory button have no value and keep the state they had.
    RememberHotspot::StringToButtonStates(hotspot, "0|0,1");
    EXPECT_TRUE(hotspot.lookButton->isDisabled);
    EXPECT_TRUE(hotspot.useButtons[0]->isDisabled);
    EXPECT_FALSE(hotspot.useButtons[1]->isDisabled);
    EXPECT_FALSE(hotspot.useButtons[2]->isDisabled) << "beyond the text";
    EXPECT_FALSE(hotspot.invButtons[0]->isDisabled) << "no inventory section";

    // Starts from the states left by the text above. The use section now turns the first button on
    // again and covers the third, its fourth value is passed over, and the "2" disables the
    // inventory button just as "x" disables the look button.
    RememberHotspot::StringToButtonStates(hotspot, "x|1,1,1,0|2");
    EXPECT_TRUE(hotspot.lookButton->isDisabled) << "only \"1\" enables";
    EXPECT_FALSE(hotspot.useButtons[2]->isDisabled) << "the fourth value has no button";
    EXPECT_TRUE(hotspot.invButtons[0]->isDisabled);
}

// Under this method the writer puts 0 for the look button whatever its state. If the reader
// applied that 0, a save and a load would switch off a button that had been on.
TEST_F(InteractiveObjectsRemembered, UnderAnotherInteractionMethodTheLookButtonIsLeftAlone)
{
    PatchManager("SettingsManager", R"({"interactionMethod": "ChooseHotspotThenInteraction"})");
    StartWith(R"({"name": "Door", "components": [{"type": "Hotspot", "provideLookInteraction": true}]})");
    RememberHotspot::StringToButtonStates(*Find<Hotspot>("Door"), "0|0|0");
    EXPECT_FALSE(Find<Hotspot>("Door")->lookButton->isDisabled);
}

TEST_F(InteractiveObjectsRemembered, AnOptionLabelWithABarAndAColonComesBackUnchanged)
{
    StartWith(chat);
    const Ref<Conversation> conversation = Find<Conversation>("Chat");
    // Holds the bar that separates list entries, as well as a colon. An unprotected label would
    // spill over into the next entry or be cut short.
    conversation->options[1]->label = "Left|right: which?";
    // The remaining changes all differ from what the scene text sets up, so a conversation merely
    // built anew would not pass.
    conversation->options[1]->hasBeenChosen = true;
    conversation->options[0]->isOn = false;
    conversation->lastOption = 1;
    LeaveAndReturn();

    const Ref<Conversation> restored = Find<Conversation>("Chat");
    EXPECT_EQ(restored->options[1]->label, "Left|right: which?");
    EXPECT_TRUE(restored->options[1]->hasBeenChosen);
    EXPECT_FALSE(restored->options[0]->isOn);
    EXPECT_EQ(restored->lastOption, 1);
}

TEST_F(InteractiveObjectsRemembered, ShorterListsLeaveTheRemainingOptionsAsTheyAre)
{
    StartWith(chat);
    ConversationData data;
    data.objectID = 21;
    // One entry for two options, in both lists: the first option takes the lock and the label, and
    // the second keeps those of the scene. The list of on and off states is not filled at all,
    // which must not turn the options off.
    data._optionLocks = "True";
    data._optionLabels = "Hi";
    data.lastOption = -1;
    Find<RememberConversation>("Chat")->LoadData(Serializer::SaveScriptData(data));
    const Ref<Conversation> conversation = Find<Conversation>("Chat");
    EXPECT_TRUE(conversation->options[0]->isLocked);
    EXPECT_EQ(conversation->options[0]->label, "Hi");
    EXPECT_FALSE(conversation->options[1]->isLocked);
    EXPECT_EQ(conversation->options[1]->label, "Bye");
    EXPECT_TRUE(conversation->options[1]->isOn) << "no state list at all";
}

TEST_F(InteractiveObjectsRemembered, WithBothComponentsTheHotspotComponentAloneDecidesTheHotspot)
{
    // Both remember components sit on one object and share the ID 30. The character's start state
    // Off would switch the hotspot off if it were applied, so the hotspot being on shows which
    // component decides.
    StartIn2D(R"({"name": "Guard", "components": [{"type": "BoxCollider2D"}, {"type": "Hotspot"}, {"type": "NPC"},
                  {"type": "RememberHotspot", "constantID": 30}, {"type": "RememberNPC", "constantID": 30,
                                                                 "startState": "Off"}]})");
    EXPECT_TRUE(Find<Hotspot>("Guard")->IsOn()) << "the character component's start state is not applied";
    // Now the saved state is the opposite of the one at the start, so it must be the record that
    // switches the hotspot off after the return.
    Find<Hotspot>("Guard")->TurnOff();
    LeaveAndReturn();
    EXPECT_FALSE(Find<Hotspot>("Guard")->IsOn());
}

TEST_F(InteractiveObjectsRemembered, APreventedRecordChangesNothingAndATextOfAnotherKindIsIgnored)
{
    StartWith(door);
    HotspotData off;
    off.objectID = 20;
    // The flag itself is taken over by the component, although the rest of the record is not
    // applied.
    off.savePrevented = true;
    const Ref<RememberHotspot> remember = Find<RememberHotspot>("Door");
    remember->LoadData(Serializer::SaveScriptData(off));
    EXPECT_TRUE(Find<Hotspot>("Door")->IsOn());
    EXPECT_TRUE(remember->SavePrevented());

    // The flag left from the record before serves as a marker: had this text been accepted, its
    // own flag, which is not set, would have replaced it.
    remember->LoadData(Serializer::SaveScriptData(ConversationData()));
    EXPECT_TRUE(remember->SavePrevented()) << "a record of another kind is not this component's";
    EXPECT_TRUE(Find<Hotspot>("Door")->IsOn());
}

} // namespace
