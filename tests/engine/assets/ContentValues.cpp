/*
 * Checks how values written in content arrive in fields. ValueProbe describes a field for each
 * kind of value; one scene fills them all, and the first test compares them after Start. The
 * helper types show the two ways of nesting: ValueRange is a plain struct read field by field,
 * while ValueStep and ValuePause are registered Objects made by the name in "type". The second
 * test does the same for what belongs to the object itself, such as its pose, tag and layer.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Layers.h"
#include "engine/core/Rect.h"

#include <map>
#include <optional>

namespace Engine
{

// Cross is 3 although it stands second, so a reader that stored the position instead of the value
// would be caught.
enum class ValueMood
{
    Calm = 0,
    Cross = 3,
};

// Isn't registered and needs no "type" in content, since the field that holds it already settles
// which struct to make.
struct ValueRange
{
    float least = 0;
    float most = 1;

    static void Describe(TypeBuilder<ValueRange>& type)
    {
        type.Field("least", &ValueRange::least).Field("most", &ValueRange::most);
    }
};

// The base of what "step" and "steps" may hold. Content names the class to make, so a ValuePause
// can stand where a ValueStep is declared.
class ValueStep : public Object
{
public:
    float delay = 0;

    static void Describe(TypeBuilder<ValueStep>& type) { type.Field("delay", &ValueStep::delay); }
};
ENGINE_REGISTER(ValueStep);

class ValuePause : public ValueStep
{
public:
    int beats = 0;

    // Base brings in the fields of ValueStep; the scene relies on it when it writes "delay" for a
    // ValuePause.
    static void Describe(TypeBuilder<ValuePause>& type) { type.Base<ValueStep>().Field("beats", &ValuePause::beats); }
};
ENGINE_REGISTER(ValuePause);

class ValueProbe : public Component
{
public:
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    ValueMood mood = ValueMood::Calm;
    Vector2 offset{0, 0};
    // The 5 is there to be kept: content gives two numbers for this field, and z must survive.
    Vector3 spot{0, 0, 5};
    Rect area;
    Color tint;
    Color shade;
    Quaternion turn{1, 0, 0, 0};
    AnimationCurve curve;
    LayerMask mask;
    ValueRange range;
    // Starts out null, so the range has to be made before its fields can be filled.
    std::shared_ptr<ValueRange> sharedRange;
    std::shared_ptr<ValueStep> step;
    std::vector<std::shared_ptr<ValueStep>> steps;
    std::vector<int> numbers;
    std::optional<float> maybe;
    // Starts with a value, so that a null in content has something to clear; an empty start would
    // prove nothing.
    std::optional<float> never = 2.f;
    std::map<std::string, int> scores;
    Ref<TextAsset> notes;
    Ref<TextAsset> inPlace;
    Ref<GameObject> prefab;

    static void Describe(TypeBuilder<ValueProbe>& type)
    {
        type.Field("flag", &ValueProbe::flag)
            .Field("count", &ValueProbe::count)
            .Field("big", &ValueProbe::big)
            .Field("speed", &ValueProbe::speed)
            .Field("precise", &ValueProbe::precise)
            .Field("label", &ValueProbe::label)
            .Field("mood", &ValueProbe::mood)
            .Field("offset", &ValueProbe::offset)
            .Field("spot", &ValueProbe::spot)
            .Field("area", &ValueProbe::area)
            .Field("tint", &ValueProbe::tint)
            .Field("shade", &ValueProbe::shade)
            .Field("turn", &ValueProbe::turn)
            .Field("curve", &ValueProbe::curve)
            .Field("mask", &ValueProbe::mask)
            .Field("range", &ValueProbe::range)
            .Field("sharedRange", &ValueProbe::sharedRange)
            .Field("step", &ValueProbe::step)
            .Field("steps", &ValueProbe::steps)
            .Field("numbers", &ValueProbe::numbers)
            .Field("maybe", &ValueProbe::maybe)
            .Field("never", &ValueProbe::never)
            .Field("scores", &ValueProbe::scores)
            .Field("notes", &ValueProbe::notes)
            .Field("inPlace", &ValueProbe::inPlace)
            .Field("prefab", &ValueProbe::prefab);
    }
};
ENGINE_REGISTER(ValueProbe);

} // namespace Engine

namespace
{

using namespace Engine;

using ContentValues = EngineTest;

TEST_F(ContentValues, EveryKindOfFieldIsReadAsTheContentFormatWritesIt)
{
    WriteContent("notes/Harbour.txt", "Gulls and rope.");
    WriteContent("templates/Crate.json", R"({"name": "Crate"})");
    // The layer has to be declared before Start, as the mask in the scene refers to it by name.
    WriteContent("game.json", R"({"productName": "Test", "scenes": ["Main"], "layers": ["NavMesh"]})");
    WriteScene("Main", R"({"name": "Probe", "components": [{"type": "ValueProbe",
        "flag": true, "count": -3, "big": 9007199254740993, "speed": 2.5, "precise": 0.1, "label": "Zoë",
        "mood": "Cross", "offset": [1, 2], "spot": [3, 4], "area": [1, 2, 30, 40],
        "tint": "#ff000080", "shade": [0, 0.5, 1],
        "turn": [0, 0, 90],
        "curve": [[0, 1], [2, 3, 0.5, -0.5]],
        "mask": ["Default", "NavMesh"],
        "range": {"most": 9},
        "sharedRange": {"least": -1},
        "step": {"type": "ValuePause", "delay": 0.5, "beats": 4},
        "steps": [{"type": "ValueStep", "delay": 1}, {"type": "ValuePause", "beats": 2}],
        "numbers": [4, 5, 6],
        "maybe": 1.5, "never": null,
        "scores": {"Ann": 3, "Bo": 1},
        "notes": "notes/Harbour.txt",
        "inPlace": {"text": "Written here."},
        "prefab": "templates/Crate.json"
    }]})");
    Start();
    const Ref<ValueProbe> probe = Find<ValueProbe>("Probe");
    ASSERT_TRUE(probe);

    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, -3);
    // The scene writes 2^53 + 1, the first whole number a double can't hold, and it is rounded to
    // 2^53.
    EXPECT_EQ(probe->big, 9007199254740992); // a double's precision, as JSON numbers have
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_DOUBLE_EQ(probe->precise, 0.1);
    EXPECT_EQ(probe->label, "Zoë");
    EXPECT_EQ(probe->mood, ValueMood::Cross);
    EXPECT_EQ(probe->offset, Vector2(1, 2));
    EXPECT_EQ(probe->spot, Vector3(3, 4, 5)) << "a missing z keeps its default";
    EXPECT_EQ(probe->area, (Rect{1, 2, 30, 40}));
    // The last two digits are the alpha: hexadecimal 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(probe->tint.a, 128 / 255.f, 1e-3);
    EXPECT_EQ(probe->tint.r, 1);
    EXPECT_EQ(probe->shade, (Color{0, 0.5f, 1, 1})) << "three channels are opaque";
    // Three numbers for a rotation are Euler angles in degrees, here a quarter turn about z.
    EXPECT_THAT(Math::EulerAngles(probe->turn), IsNear(Vector3(0, 0, 90)));
    // A key of two numbers is a time and a value, and its slopes become 0; a key of four gives
    // them both.
    EXPECT_EQ(probe->curve.keys, (std::vector<Keyframe>{{0, 1, 0, 0}, {2, 3, 0.5f, -0.5f}}));
    // A list of layer names becomes the union of their bits. The number of NavMesh is looked up,
    // since it is handed out from game.json.
    EXPECT_EQ(probe->mask, LayerMask::Of(0) | LayerMask::Of(Layers::NameToLayer("NavMesh")));
    // Content gives just "most", so the other end keeps its default; sharedRange below leaves out
    // "most" in turn.
    EXPECT_EQ(probe->range.least, 0);
    EXPECT_EQ(probe->range.most, 9);
    ASSERT_TRUE(probe->sharedRange);
    EXPECT_EQ(probe->sharedRange->least, -1);

    // The pointer is declared for ValueStep, so the cast is what proves that the class named in
    // "type" was made and not its base.
    const auto* pause = dynamic_cast<const ValuePause*>(probe->step.get());
    ASSERT_TRUE(pause) << "a shared Object is made by its type's name";
    EXPECT_EQ(pause->delay, 0.5f);
    EXPECT_EQ(pause->beats, 4);
    ASSERT_EQ(probe->steps.size(), 2u);
    EXPECT_EQ(probe->steps[0]->delay, 1);
    // One list can mix classes: its first entry is a ValueStep and its second a ValuePause.
    EXPECT_TRUE(dynamic_cast<const ValuePause*>(probe->steps[1].get()));

    EXPECT_EQ(probe->numbers, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(probe->maybe, 1.5f);
    EXPECT_EQ(probe->never, std::nullopt);
    EXPECT_EQ(probe->scores, (std::map<std::string, int>{{"Ann", 3}, {"Bo", 1}}));

    ASSERT_TRUE(probe->notes);
    EXPECT_EQ(probe->notes->text, "Gulls and rope.");
    EXPECT_EQ(probe->notes->Name(), "Harbour");
    // Compares the references, not the texts: the field and a later load must share one asset.
    EXPECT_EQ(probe->notes, Assets::Load<TextAsset>("notes/Harbour.txt")) << "a file is read once";
    ASSERT_TRUE(probe->inPlace);
    // An object in the place of a path makes a new asset from its fields, with no file involved.
    EXPECT_EQ(probe->inPlace->text, "Written here.");
    ASSERT_TRUE(probe->prefab);
    // The field refers to the template itself, not to a copy of it placed in the scene.
    EXPECT_TRUE(probe->prefab->IsTemplate());
    EXPECT_EQ(probe->prefab->Name(), "Crate");
}

TEST_F(ContentValues, ObjectsTakeTheirNamePoseTagLayerAndActivity)
{
    WriteScene("Main", R"({"name": "Door", "position": [3, 1], "rotation": [0, 0, 90], "scale": [2, 2, 1],
        "tag": "Exit", "layer": "UI", "active": false,
        "components": [{"type": "ValueProbe", "enabled": false}],
        "children": [{"name": "Marker", "position": [0, -1, 2]}, {"position": [1, 1]}]})");
    Start();
    // Found although the scene makes it inactive.
    const Ref<GameObject> door = Find("Door");
    ASSERT_TRUE(door);

    // Two numbers are enough for a position; z stays at its default of 0.
    EXPECT_EQ(door->GetTransform()->LocalPosition(), Vector3(3, 1, 0));
    EXPECT_THAT(door->GetTransform()->LocalEulerAngles(), IsNear(Vector3(0, 0, 90)));
    EXPECT_EQ(door->GetTransform()->LocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(door->Tag(), "Exit");
    EXPECT_EQ(door->Layer(), Layers::ui);
    EXPECT_FALSE(door->ActiveSelf());
    // The component's own switch is read apart from the object's "active", so each is checked by
    // itself.
    EXPECT_FALSE(door->GetComponent<ValueProbe>()->Enabled());
    ASSERT_EQ(door->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(Find("Door/Marker")->GetTransform()->LocalPosition(), Vector3(0, -1, 2));
    // A child without a name is still made, and gets this default one.
    EXPECT_EQ(door->GetTransform()->GetChild(1)->GetGameObject()->Name(), "GameObject");
}

} // namespace
