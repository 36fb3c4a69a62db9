/*
 * Checks how scene files become objects when they build on templates and when their fields refer
 * to other objects by text. Each test writes its JSON files first, then calls Start, which loads
 * them, and looks objects up by path with Find. The Link classes supply reference fields of
 * different types, because the type of the field decides what a name resolves to: an object, its
 * transform, or one of its components. Where a reference must fail, the test compares the complete
 * error text taken from TakeErrors.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Assets.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

using testing::ElementsAre;

namespace Engine
{

// An Object that is no component, held in a list, with a reference to its own kind so that two
// steps can point at each other.
class LinkStep : public Object
{
public:
    Ref<LinkStep> next;

    static void Describe(TypeBuilder<LinkStep>& type) { type.Field("next", &LinkStep::next); }
};
ENGINE_REGISTER(LinkStep);

// speed and label show which values an override replaced and which it kept, and label also tells
// several probes apart. The references differ only in the type that a name has to resolve to.
class LinkProbe : public Component
{
public:
    float speed = 1;
    std::string label;
    Ref<GameObject> target;
    Ref<Transform> place;
    Ref<LinkProbe> peer;
    // Any component fits this type, the transform of every object included, so this is the field
    // for which a name can be ambiguous.
    Ref<Component> part;
    std::vector<std::shared_ptr<LinkStep>> steps;

    static void Describe(TypeBuilder<LinkProbe>& type)
    {
        type.Field("speed", &LinkProbe::speed)
            .Field("label", &LinkProbe::label)
            .Field("target", &LinkProbe::target)
            .Field("place", &LinkProbe::place)
            .Field("peer", &LinkProbe::peer)
            .Field("part", &LinkProbe::part)
            .Field("steps", &LinkProbe::steps);
    }
};
ENGINE_REGISTER(LinkProbe);

// A second component type: it shows an instance adding a component instead of overriding one, and
// gives part another type to choose from.
class LinkExtra : public Component
{
public:
    int count = 0;

    static void Describe(TypeBuilder<LinkExtra>& type) { type.Field("count", &LinkExtra::count); }
};
ENGINE_REGISTER(LinkExtra);

} // namespace Engine

namespace
{

using namespace Engine;

using Templates = EngineTest;

// The probe refers to the template's own child Marker, so each copy has to end up with its own
// Marker. Knob is itself an instance of another template, whose root is called Handle; the name
// given here wins.
constexpr std::string_view door = R"({"name": "Door", "position": [1, 2, 3], "tag": "Exit",
    "components": [{"type": "LinkProbe", "speed": 2, "label": "door", "target": "Marker"}],
    "children": [
        {"name": "Marker", "position": [0, -1], "components": [{"type": "LinkProbe", "label": "marker"}]},
        {"name": "Knob", "template": "templates/Knob.json"}
    ]})";

TEST_F(Templates, AnInstanceOverridesComponentsByTypeAndChildrenByNameAndAddsTheRest)
{
    WriteContent("templates/Door.json", door);
    WriteContent("templates/Knob.json", R"({"name": "Handle", "components": [{"type": "LinkExtra", "count": 1}]})");
    // The first object changes parts of the template. The second gives nothing but the template,
    // so it shows the unchanged values and takes the template's name, Door.
    WriteScene("Main", R"({"name": "FrontDoor", "template": "templates/Door.json", "position": [5, 0],
        "components": [{"type": "LinkProbe", "speed": 4}, {"type": "LinkExtra", "count": 2}],
        "children": [{"name": "Marker", "position": [0, -2]}, {"name": "Step"}]},
        {"template": "templates/Door.json"})");
    Start();

    const Ref<GameObject> front = Find("FrontDoor");
    const Ref<LinkProbe> probe = front->GetComponent<LinkProbe>();
    // The instance gives only two numbers, [5, 0], over the template's [1, 2, 3]: x and y are
    // replaced and z stays 3.
    EXPECT_EQ(front->GetTransform()->LocalPosition(), Vector3(5, 0, 3)) << "z is kept from the template";
    EXPECT_EQ(front->Tag(), "Exit");
    // The instance sets speed to 4 over the template's 2 but does not mention label, which
    // therefore stays "door".
    EXPECT_EQ(probe->speed, 4);
    EXPECT_EQ(probe->label, "door");
    EXPECT_EQ(front->GetComponent<LinkExtra>()->count, 2);
    EXPECT_EQ(front->GetComponents<LinkProbe>().size(), 1u) << "a component of the template's type overrides it";

    EXPECT_EQ(Find("FrontDoor/Marker")->GetTransform()->LocalPosition(), Vector3(0, -2, 0));
    EXPECT_EQ(Find<LinkProbe>("FrontDoor/Marker")->label, "marker");
    EXPECT_EQ(Find<LinkExtra>("FrontDoor/Knob")->count, 1) << "a template within a template";
    EXPECT_TRUE(Find("FrontDoor/Step"));
    // Marker is merged with the template's child of that name, Knob comes from the template and
    // Step is added: three children, not four.
    EXPECT_EQ(front->GetTransform()->ChildCount(), 3);
    EXPECT_EQ(probe->target, Find("FrontDoor/Marker")) << "references inside the template lead into the copy";

    const Ref<GameObject> plain = Find("Door");
    EXPECT_EQ(plain->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(plain->GetComponent<LinkProbe>()->speed, 2) << "the template itself is untouched";
    EXPECT_EQ(plain->GetComponent<LinkProbe>()->target, Find("Door/Marker"));
    EXPECT_EQ(plain->GetTransform()->ChildCount(), 2);

    // Loading the path as an asset gives the template object itself, which is marked as a template
    // and is not active, unlike the copies in the scene.
    const Ref<GameObject> original = Assets::Load<GameObject>("templates/Door.json");
    ASSERT_TRUE(original);
    EXPECT_TRUE(original->IsTemplate());
    EXPECT_FALSE(original->ActiveInHierarchy());
    EXPECT_EQ(Assets::Load<LinkProbe>("templates/Door.json"), original->GetComponent<LinkProbe>())
        << "a template may be asked for as the component on its root";
}

using References = EngineTest;

TEST_F(References, AnObjectNameFindsTheNearestOfThatName)
{
    // Three objects are called Marker: one at the top and first in the file, one beside Door, and
    // one in Room2. From Door the plain name must give its sibling, not the first in the file.
    // Window exists only in Room2, so the search has to go beyond Room1.
    WriteScene("Main", R"({"name": "Marker", "components": [{"type": "LinkExtra", "count": 0}]},
        {"name": "Room1", "children": [
            {"name": "Door", "components": [{"type": "LinkProbe", "target": "Marker", "place": "Room2/Marker",
                                              "peer": "Window"}]},
            {"name": "Marker"}]},
        {"name": "Room2", "children": [{"name": "Marker"}, {"name": "Window", "components": [{"type": "LinkProbe"}]}]})");
    Start();

    const Ref<LinkProbe> probe = Find<LinkProbe>("Room1/Door");
    EXPECT_EQ(probe->target, Find("Room1/Marker"));
    EXPECT_EQ(probe->place, Find("Room2/Marker")->GetTransform()) << "the end of a path, and a component of it";
    EXPECT_EQ(probe->peer, Find<LinkProbe>("Room2/Window")) << "an object defined later in the file";
}

TEST_F(References, RelativePathsCountFromTheObjectItself)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {".", "Room/Door"}, {"..", "Room"}, {"./Knob", "Room/Door/Knob"}, {"../Window", "Room/Window"}};
    std::string children;
    // Each pass adds one more Door to the same room. In the format string doubled braces stand for
    // single ones, and {0} puts the same text into label and target, so a probe can be matched to
    // its case afterwards.
    for (const Case& each : cases)
        Text::AppendPart(children, ", ",
                         fmt::format(R"({{"name": "Door", "components": [{{"type": "LinkProbe", "label": "{0}",
                             "target": "{0}"}}], "children": [{{"name": "Knob"}}]}})",
                                     each.text));
    WriteScene("Main", R"({"name": "Room", "children": [)" + children + R"(, {"name": "Window"}]})");
    Start();

    const Ref<GameObject> room = Find("Room");
    // The doors are reached by index because they share a name. They were added in the order of
    // the cases with Window after them, so child i belongs to cases[i]; the check of the label
    // confirms it.
    for (int i = 0; i < Count(cases); ++i)
    {
        const Ref<LinkProbe> probe = room->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<LinkProbe>();
        ASSERT_EQ(probe->label, cases[i].text);
        const Ref<GameObject> target = probe->target;
        ASSERT_TRUE(target) << cases[i].text;
        const std::string expected = cases[i].expected;
        // The four doors share a name, so compare with the object itself where the path is ambiguous.
        if (expected == "Room/Door")
            EXPECT_EQ(target, probe->GetGameObject()) << cases[i].text;
        else if (expected == "Room/Door/Knob")
            EXPECT_EQ(target->GetTransform()->Parent(), probe->GetTransform()) << cases[i].text;
        else
            EXPECT_EQ(target->Path(), expected) << cases[i].text;
    }
}

TEST_F(References, AHashNamesTheTargetWithThatId)
{
    // peer names an id that appears only later in the file, and the two steps name each other, so
    // whichever is read first refers to one that has not been read yet.
    WriteScene("Main", R"({"name": "Door", "components": [
        {"type": "LinkProbe", "label": "first", "peer": "#second",
         "steps": [{"type": "LinkStep", "$id": "again", "next": "#end"}, {"type": "LinkStep", "$id": "end", "next": "#again"}]},
        {"type": "LinkProbe", "$id": "second", "label": "second"}]})");
    Start();

    const std::vector<Ref<LinkProbe>> probes = Find("Door")->GetComponents<LinkProbe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->peer, probes[1]);
    ASSERT_EQ(probes[0]->steps.size(), 2u);
    EXPECT_EQ(probes[0]->steps[0]->next, probes[0]->steps[1].get());
    EXPECT_EQ(probes[0]->steps[1]->next, probes[0]->steps[0].get());
}

TEST_F(References, AnObjectWithoutTheComponentAskedForIsReported)
{
    WriteScene("Main", R"({"name": "Door", "components": [{"type": "LinkProbe", "peer": "Wall"}]}, {"name": "Wall"})");
    Start();

    // The message gives the file, the object's path, the component type with the field, and the
    // name as written. A single entry in ElementsAre also means that nothing else was reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(scenes/Main.json: Door/LinkProbe.peer: "Wall" has no LinkProbe)"));
}

TEST_F(References, AFieldOfAnyComponentGetsTheObjectsOwnComponentRatherThanItsTransform)
{
    // Lamp has a component besides its transform, Bare has only the transform, and Pair has two
    // components of the same type. That last case counts as clear, not ambiguous.
    WriteScene("Main", R"({"name": "Door", "components": [{"type": "LinkProbe", "part": "Lamp"}]},
        {"name": "Stair", "components": [{"type": "LinkProbe", "part": "Bare", "peer": "Pair"}]},
        {"name": "Lamp", "components": [{"type": "LinkExtra", "count": 4}]},
        {"name": "Bare"},
        {"name": "Pair", "components": [{"type": "LinkProbe", "label": "first"}, {"type": "LinkProbe"}]})");
    Start();

    EXPECT_EQ(Find<LinkProbe>("Door")->part, Find<LinkExtra>("Lamp")) << "not the transform that every object has";
    EXPECT_EQ(Find<LinkProbe>("Stair")->part, Find("Bare")->GetTransform()) << "the transform when nothing else fits";
    EXPECT_EQ(Find<LinkProbe>("Stair")->peer->label, "first") << "of several of one type, the first";
}

TEST_F(References, AnObjectWithComponentsOfDifferentTypesThatFitIsReportedAndNamesThem)
{
    // Both components of Lamp fit and their types differ, so neither is preferred: part stays
    // empty and the error lists the two types. Two of one type, like Pair above, would give the
    // first.
    WriteScene("Main", R"({"name": "Door", "components": [{"type": "LinkProbe", "part": "Lamp"}]},
        {"name": "Lamp", "components": [{"type": "LinkExtra"}, {"type": "LinkProbe"}]})");
    Start();

    EXPECT_FALSE(Find<LinkProbe>("Door")->part);
    // The adjacent literals join into one string, so this is one expected error and not three.
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(scenes/Main.json: Door/LinkProbe.part: "Lamp" has more than one )"
                                          R"(Component (LinkExtra, LinkProbe): give the one meant an "$id" and name )"
                                          R"(it "#id")"));
}

} // namespace
