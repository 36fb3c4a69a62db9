/*
 * Feeds the loader content with one fault at a time and checks that the error names the file and
 * the place, and that whatever surrounds the fault still loads. A table of FaultCase rows drives
 * the parameterized BadContent test, in which each faulty object shares a scene with a good one.
 * Separate tests cover a bad field beside a good one, the bound on nested templates, malformed
 * JSON, and a first scene so wrong that the engine doesn't start.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::Contains;

namespace Engine
{

// The names and their order appear in an expected message, "is none of Slow, Fast", so a change
// here must be made there too.
enum class FaultSpeed
{
    Slow = 0,
    Fast = 1,
};

// Offers one field for each kind of value the table gets wrong: a number, an enumeration, a
// reference to an object and one to an asset. The count is what the good object is recognized by.
class FaultProbe : public Component
{
public:
    float speed = 1;
    int count = 0;
    FaultSpeed pace = FaultSpeed::Slow;
    // Content gives an object's name here, or "#" and an id that some part of the same file
    // carries as "$id".
    Ref<GameObject> target;
    Ref<TextAsset> notes;

    static void Describe(TypeBuilder<FaultProbe>& type)
    {
        type.Field("speed", &FaultProbe::speed)
            .Field("count", &FaultProbe::count)
            .Field("pace", &FaultProbe::pace)
            .Field("target", &FaultProbe::target)
            .Field("notes", &FaultProbe::notes);
    }
};
ENGINE_REGISTER(FaultProbe);

} // namespace Engine

namespace
{

using Engine::FaultProbe;

struct FaultCase
{
    // Becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
    // digits and underscores.
    const char* name;
    /// The first object of the scene, which holds the fault; a good one follows it.
    const char* object;
    // The complete message, not a part of it; it must be the one error of the run.
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. Without it a failure would print the row's raw bytes.
void PrintTo(const FaultCase& fault, std::ostream* out)
{
    *out << fault.name;
}

class BadContent : public EngineTest, public testing::WithParamInterface<FaultCase>
{
};

// A place is written as Object/Component.field for a component and Object.field for the object
// itself. An entry that is no object has no name to go by, so its index stands in: objects[0] or
// Door.children[1]. A fault inside a template is reported under the template's file, not the
// scene's.
const FaultCase faults[] = {
    {"UnknownComponentType", R"({"name": "Door", "components": [{"type": "Hotspt"}]})",
     R"(scenes/Main.json: Door: no component type named "Hotspt")"},
    {"UnknownField", R"({"name": "Door", "components": [{"type": "FaultProbe", "speeed": 2}]})",
     "scenes/Main.json: Door/FaultProbe.speeed: no such field"},
    {"UnknownObjectField", R"({"name": "Door", "positon": [1, 2]})", "scenes/Main.json: Door.positon: no such field"},
    {"WrongValue", R"({"name": "Door", "components": [{"type": "FaultProbe", "speed": "fast"}]})",
     R"(scenes/Main.json: Door/FaultProbe.speed: expected a number, not "fast")"},
    {"UnknownEnumerationName", R"({"name": "Door", "components": [{"type": "FaultProbe", "pace": "Fst"}]})",
     R"(scenes/Main.json: Door/FaultProbe.pace: "Fst" is none of Slow, Fast)"},
    {"WrongVectorLength", R"({"name": "Door", "position": [1]})",
     "scenes/Main.json: Door.position: expected a list of 2 to 3 numbers, not [1]"},
    {"MissingObjectReference",
     R"({"name": "Door", "components": [{"type": "FaultProbe", "target": "DoorMarkr"}],
         "children": [{"name": "DoorMarker"}]})",
     R"(scenes/Main.json: Door/FaultProbe.target: no object named "DoorMarkr")"},
    {"MissingId", R"({"name": "Door", "components": [{"type": "FaultProbe", "target": "#again"}]})",
     R"(scenes/Main.json: Door/FaultProbe.target: nothing in this file has "$id": "again")"},
    {"MissingAsset", R"({"name": "Door", "components": [{"type": "FaultProbe", "notes": "notes/gone.txt"}]})",
     "scenes/Main.json: Door/FaultProbe.notes: notes/gone.txt: no such file"},
    {"AssetPathLeavingTheFolder",
     R"({"name": "Door", "components": [{"type": "FaultProbe", "notes": "../secret.txt"}]})",
     "scenes/Main.json: Door/FaultProbe.notes: ../secret.txt: the path leaves the content folder"},
    {"TemplatePathLeavingTheFolder", R"({"name": "Door", "template": "../outside.json"})",
     R"(scenes/Main.json: Door: template path "../outside.json" leaves the content folder)"},
    {"TemplateIncludingItself", R"({"name": "Door", "template": "templates/Loop.json"})",
     R"(templates/Loop.json: Loop/Loop: template "templates/Loop.json" includes itself)"},
    {"TemplatesIncludingEachOther", R"({"name": "Door", "template": "templates/Ping.json"})",
     R"(templates/Pong.json: Pong/Ping: template "templates/Ping.json" includes itself)"},
    {"MissingTemplate", R"({"name": "Door", "template": "templates/Gone.json"})",
     "scenes/Main.json: Door: templates/Gone.json: no such file"},
    {"NoObject", "42", R"(scenes/Main.json: objects[0]: expected an object such as {"name": "Door"})"},
    {"NoChildObject", R"({"name": "Door", "children": [{"name": "Knob"}, "Lock"]})",
     R"(scenes/Main.json: Door.children[1]: expected an object such as {"name": "Door"})"},
};

TEST_P(BadContent, IsReportedWithItsFileAndPlaceAndTheRestLoads)
{
    // These are written for each row, though few rows use them. A template that nothing refers to
    // isn't loaded, so the loops in them add no error to the other rows.
    WriteContent("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "templates/Loop.json"}]})");
    WriteContent("templates/Ping.json", R"({"name": "Ping", "children": [{"template": "templates/Pong.json"}]})");
    // Door asks for Ping, whose child asks for Pong, whose child asks for Ping again. The loop is
    // noticed at that last step, which is why the error names Pong.json.
    WriteContent("templates/Pong.json", R"({"name": "Pong", "children": [{"template": "templates/Ping.json"}]})");
    // The row's text is pasted in front of the comma, so it has to be one whole JSON value; even
    // the bare 42 works.
    WriteScene("Main", std::string(GetParam().object) +
                           R"(, {"name": "After", "components": [{"type": "FaultProbe", "count": 3}]})");
    Start();

    EXPECT_THAT(TakeErrors(), ElementsAre(GetParam().expected));
    // A count of 3 instead of the default 0 shows that loading went on past the fault.
    EXPECT_EQ(Find<FaultProbe>("After")->count, 3);
}

INSTANTIATE_TEST_SUITE_P(Content, BadContent, testing::ValuesIn(faults),
                         [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

using ContentFaults = EngineTest;

TEST_F(ContentFaults, ABadFieldIsSkippedAndTheOtherFieldsOfItsComponentLoad)
{
    // The number isn't made from true, and the count that follows the bad field must still arrive.
    WriteScene("Main", R"({"name": "Door", "components": [{"type": "FaultProbe", "speed": true, "count": 7}]})");
    Start();

    EXPECT_THAT(TakeErrors(), ElementsAre("scenes/Main.json: Door/FaultProbe.speed: expected a number, not true"));
    EXPECT_EQ(Find<FaultProbe>("Door")->speed, 1);
    EXPECT_EQ(Find<FaultProbe>("Door")->count, 7);
}

TEST_F(ContentFaults, TemplatesNestNoDeeperThanTheirBound)
{
    // Each file holds a child made from the next: Level0 asks for Level1, and so on. Level19 asks
    // for a Level20 that isn't written, but the bound stops the chain long before. Doubled braces
    // are how fmt writes a single one.
    for (int level = 0; level < 20; ++level)
        WriteContent(fmt::format("templates/Level{}.json", level),
                     fmt::format(R"({{"name": "Level{}", "children": [{{"template": "templates/Level{}.json"}}]}})",
                                 level, level + 1));
    WriteScene("Main", R"({"template": "templates/Level0.json"})");
    Start();

    // The two literals join into one message. Level0 to Level15 make 16 levels, so the request for
    // Level16 is the first one refused.
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(templates/Level15.json: Level15/Level16: templates nest deeper than 16 )"
                                          R"(at "templates/Level16.json")"));
    Engine::Ref<Engine::Transform> level = Find("Level0")->GetTransform();
    // Counts Level0 itself. The walk ends at Level15, whose refused child must leave no empty
    // object behind, or the depth would be 17.
    int depth = 1;
    while (level->ChildCount() > 0)
    {
        level = level->GetChild(0);
        ++depth;
    }
    EXPECT_EQ(depth, 16);
}

TEST_F(ContentFaults, MalformedJsonNamesItsFileAndLine)
{
    WriteContent("templates/Broken.json", "{\n  \"name\": \"Broken\",\n  \"components\": [,]\n}");
    Start();

    EXPECT_FALSE(Engine::Assets::Load<Engine::GameObject>("templates/Broken.json"));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The parser's own wording is left open; just the file and the line are held fixed.
    EXPECT_THAT(errors[0], StartsWith("templates/Broken.json: "));
    EXPECT_THAT(errors[0], HasSubstr("line 3"));
}

TEST_F(ContentFaults, AFirstSceneThatIsNoJsonObjectRefusesToStart)
{
    // This is valid JSON but a list, so it is the shape of the scene that is refused, not its
    // syntax.
    WriteContent("scenes/Main.json", "[1, 2]");

    EXPECT_FALSE(TryLoad());
    const std::vector<std::string> errors = TakeErrors();
    // Other errors may come with this one, unlike in the tests above that compare the whole list.
    EXPECT_THAT(errors, Contains(StartsWith("scenes/Main.json: expected a JSON object")));
}

} // namespace
