/*
 * Checks what RunButton does for each interaction source a hotspot can have here: a list in the
 * scene, an action list asset, or a message to a script. The fixture starts a game with a door and
 * gives its hotspot one blank button. Most tests fill in that button and call RunButton, while the
 * last one reads its buttons from JSON instead. Results show in the return value, in the
 * parameters that the list received, and in a run counter that the fixture shares with the
 * counting actions.
 */
#include "engine/assets/Assets.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/Interaction.h"
#include "framework/characters/Marker.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "tests/framework/actionlists/TestActions.h"
#include "tests/framework/gameplay/HotspotGame.h"

#include <optional>

using namespace Ovix;
using testing::ElementsAre;

namespace
{

/// Takes the messages that CustomScript buttons send.
class DoorScript : public Engine::Component
{
public:
    // One entry per message received, in order: nullopt for a call without an item, the item's ID
    // for a call with one.
    std::vector<std::optional<int>> calls;

    static void Describe(Engine::TypeBuilder<DoorScript>& type)
    {
        // Both handlers go by the name "Open" and differ in their arguments. The first adds an
        // empty optional, so a message without an item stays distinct from one that carries an ID.
        type.Method("Open", [](DoorScript& self) { self.calls.emplace_back(); })
            .Method("Open", [](DoorScript& self, int item) { self.calls.emplace_back(item); });
    }
};

class HotspotScripts : public HotspotGame
{
protected:
    void SetUp() override
    {
        HotspotGame::SetUp();
        // The content goes in before StartWith, so it is in place by the time the game runs.
        WriteContent("resources/RuntimeActionList.json",
                     R"({"name": "RuntimeActionList", "components": [{"type": "RuntimeActionList"}]})");
        StartWith(door);
        hotspot = Find<Hotspot>("Door");
        button = std::make_shared<Button>();
        // The hotspot holds the same object as the button field, so what a test sets on the button
        // afterwards is what the hotspot has.
        hotspot->useButtons = {button};
    }

    static std::shared_ptr<ActionParameter> Parameter(int id, ParameterType type)
    {
        auto parameter = std::make_shared<ActionParameter>();
        parameter->ID = id;
        // The label matters for ID 0: the asset test expects 'Hotspot' in the text of its warning.
        parameter->label = id == 0 ? "Hotspot" : "Item";
        parameter->parameterType = type;
        return parameter;
    }

    static std::shared_ptr<InvInstance> Carried(int itemID)
    {
        // A stack of one, around an item made on the spot rather than looked up in the inventory's
        // definitions. The tests need nothing of it but the ID.
        return std::make_shared<InvInstance>(std::make_shared<InvItem>(itemID), 1);
    }

    Ref<Hotspot> hotspot;
    std::shared_ptr<Button> button;
    std::shared_ptr<int> runs = std::make_shared<int>(0);
};

} // namespace

ENGINE_REGISTER(DoorScript);

TEST_F(HotspotScripts, AnInSceneButtonRunsItsListWithTheHotspotAndItem)
{
    const Ref<Interaction> list = Add<Interaction>("UseDoor");
    list->actions = {std::make_shared<TestActions::Count>(runs)};
    list->useParameters = true;
    list->parameters = {Parameter(0, ParameterType::GameObject), Parameter(1, ParameterType::InventoryItem)};
    button->interaction = list;
    // Both values are parameter IDs that point into the list above: 0 receives the hotspot's
    // object and 1 the ID of the item used.
    button->parameterID = 0;
    button->invParameterID = 1;

    EXPECT_TRUE(hotspot->RunButton(button, Carried(7)));
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(list->GetParameter(0)->gameObject, hotspot->GetGameObject());
    EXPECT_EQ(list->GetParameter(1)->intValue, 7);

    // The second run has no item, and its -1 must replace the 7 left by the first. Otherwise the
    // list would act on an item from an earlier use.
    EXPECT_TRUE(hotspot->RunButton(button));
    EXPECT_EQ(list->GetParameter(1)->intValue, -1) << "no item is used";
    EXPECT_FALSE(hotspot->RunButton(std::make_shared<Button>())) << "a button without a list has nothing to run";
}

TEST_F(HotspotScripts, AnAssetButtonRunsItsAsset_AndWarnsWhenTheHotspotHasNoConstantID)
{
    hotspot->interactionSource = InteractionSource::AssetFile;
    const auto asset = Engine::Assets::Create<ActionListAsset>();
    asset->SetName("UseDoor");
    asset->actions = {std::make_shared<TestActions::Count>(runs)};
    asset->useParameters = true;
    asset->parameters = {Parameter(0, ParameterType::GameObject)};
    button->assetFile = asset;
    button->parameterID = 0;

    EXPECT_TRUE(hotspot->RunButton(button));
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(asset->GetParameter(0)->gameObject, hotspot->GetGameObject());
    // The missing Constant ID does not stop anything: the list has run and its parameter holds the
    // door, with the warning on top.
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr(
                                    "Cannot set the value of parameter 0 ('Hotspot') as Door has no Constant ID")));

    // Swaps the two sources: a valid scene list and no asset. With the source still AssetFile the
    // result is false, so there is no falling back to the other field.
    button->interaction = Add<Interaction>("SceneList");
    button->assetFile = {};
    EXPECT_FALSE(hotspot->RunButton(button)) << "an asset hotspot ignores a scene list";
}

TEST_F(HotspotScripts, ACustomScriptButtonSendsItsMessage_WithTheItemWhenOneIsUsed)
{
    hotspot->interactionSource = InteractionSource::CustomScript;
    const Ref<DoorScript> script = Add<DoorScript>("Script");
    button->customScriptObject = script->GetGameObject();
    button->customScriptFunction = "Open";

    EXPECT_TRUE(hotspot->RunButton(button));
    EXPECT_TRUE(hotspot->RunButton(button, Carried(7)));
    // Tells the two overloads apart: the run without an item arrives as nullopt and the run with
    // item 7 as 7.
    EXPECT_THAT(script->calls, ElementsAre(std::nullopt, std::optional<int>(7)));

    // Without a function name there is no message to send, so RunButton answers false and the two
    // earlier calls remain the last.
    button->customScriptFunction.clear();
    EXPECT_FALSE(hotspot->RunButton(button));
    EXPECT_EQ(script->calls.size(), 2u);
}

TEST_F(HotspotScripts, ButtonsWrittenInContentReachTheirListsAndMarker)
{
    // The content refers to the marker and the lists by bare name, and they are children of the
    // very object that refers to them. The checks below find the same objects by their path under
    // "Gate".
    const Ref<GameObject> gate = AddJson(R"({"name": "Gate", "components": [
        {"type": "Hotspot", "hotspotName": "Iron gate", "walkToMarker": "GateMarker",
         "useButtons": [{"interaction": "OpenGate", "playerAction": "WalkToMarker", "isBlocking": true}],
         "lookButton": {"interaction": "LookAtGate"}}],
        "children": [{"name": "GateMarker", "position": [0, -1], "components": [{"type": "Marker"}]},
                     {"name": "OpenGate", "components": [{"type": "Interaction"}]},
                     {"name": "LookAtGate", "components": [{"type": "Interaction"}]}]})");
    const Ref<Hotspot> gateHotspot = gate->GetComponent<Hotspot>();
    ASSERT_EQ(gateHotspot->useButtons.size(), 1u);
    const std::shared_ptr<Button> open = gateHotspot->useButtons[0];
    EXPECT_EQ(open->interaction, Find<Interaction>("Gate/OpenGate"));
    EXPECT_EQ(open->playerAction, PlayerAction::WalkToMarker);
    EXPECT_TRUE(open->IsButtonModified());
    EXPECT_FALSE(Button().IsButtonModified());
    EXPECT_EQ(gateHotspot->lookButton->interaction, Find<Interaction>("Gate/LookAtGate"));
    EXPECT_EQ(gateHotspot->walkToMarker->GetGameObject(), Find("Gate/GateMarker"));

    // The list comes from the content without actions, so the counter is added here, through the
    // button's own reference. A run then proves that the button leads to the list in the scene.
    open->interaction->actions = {std::make_shared<TestActions::Count>(runs)};
    EXPECT_TRUE(gateHotspot->RunButton(open));
    EXPECT_EQ(*runs, 1);
}
