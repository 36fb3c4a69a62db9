/*
 * Checks how Records turns a described C++ value into a DataNode tree and reads it back. Each
 * type's Describe names its fields to a TypeBuilder, and that table settles which fields are
 * written, under which keys and in which order. Filled puts a value into all fields of RecordAll
 * except link, and the first two tests write that object and examine the copy or the tree. The
 * other tests read trees built by hand: one with text in place of typed values, and several that
 * must fail with the path of the field at fault.
 */
#include "engine/assets/Records.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace Engine
{

// The values leave a gap at 1, so the position of a name in the list cannot stand in for its
// value. In the data the side appears by name, as "Right".
enum class RecordSide
{
    Left = 0,
    Right = 2,
};

// Serves as a direct member, behind a shared_ptr and as a list element. It does not derive from
// RecordEntry, so its name is refused as the type of an entry. The defaulted comparison lets the
// tests compare whole values.
struct RecordInner
{
    std::vector<float> values;
    std::string note;

    bool operator==(const RecordInner&) const = default;
    static void Describe(TypeBuilder<RecordInner>& type)
    {
        type.Field("values", &RecordInner::values).Field("note", &RecordInner::note);
    }
};

class RecordEntry : public Object
{
public:
    int weight = 0;

    static void Describe(TypeBuilder<RecordEntry>& type) { type.Field("weight", &RecordEntry::weight); }
};
ENGINE_REGISTER(RecordEntry);

// Stands behind a pointer declared as RecordEntry, so reading has to create the class named in the
// data rather than the declared one.
class RecordHeavyEntry : public RecordEntry
{
public:
    std::string load;

    static void Describe(TypeBuilder<RecordHeavyEntry>& type)
    {
        // Base takes in the fields of RecordEntry; without it weight would be missing from the
        // table and would not come back as 5.
        type.Base<RecordEntry>().Field("load", &RecordHeavyEntry::load);
    }
};
ENGINE_REGISTER(RecordHeavyEntry);

// Written data has one child for each Field call, in the order of the calls. To cover a new
// member, give it a Field call here, a value in Filled and a comparison in the round-trip test.
struct RecordAll
{
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string name;
    RecordSide side = RecordSide::Left;
    Vector3 where{0, 0, 0};
    Rect area;
    Color tint;
    Quaternion turn{1, 0, 0, 0};
    LayerMask mask;
    AnimationCurve curve;
    RecordInner inner;
    std::shared_ptr<RecordInner> shared;
    std::shared_ptr<RecordEntry> entry;
    std::vector<RecordInner> list;
    std::optional<int> maybe;
    std::map<std::string, int> table;
    // Filled leaves this empty, and the written data must still hold a child for it, of kind Null.
    Ref<Object> link;

    static void Describe(TypeBuilder<RecordAll>& type)
    {
        type.Field("flag", &RecordAll::flag)
            .Field("count", &RecordAll::count)
            .Field("big", &RecordAll::big)
            .Field("ratio", &RecordAll::ratio)
            .Field("precise", &RecordAll::precise)
            .Field("name", &RecordAll::name)
            .Field("side", &RecordAll::side)
            .Field("where", &RecordAll::where)
            .Field("area", &RecordAll::area)
            .Field("tint", &RecordAll::tint)
            .Field("turn", &RecordAll::turn)
            .Field("mask", &RecordAll::mask)
            .Field("curve", &RecordAll::curve)
            .Field("inner", &RecordAll::inner)
            .Field("shared", &RecordAll::shared)
            .Field("entry", &RecordAll::entry)
            .Field("list", &RecordAll::list)
            .Field("maybe", &RecordAll::maybe)
            .Field("table", &RecordAll::table)
            .Field("link", &RecordAll::link);
    }
};

} // namespace Engine

namespace
{

using namespace Engine;
using Kind = DataNode::Kind;

DataNode Str(std::string_view key, std::string text)
{
    return {.kind = Kind::String, .key = std::string(key), .text = std::move(text)};
}

// The result has no key of its own, as befits the root of a tree; nested records in the tests are
// spelled out with their keys.
DataNode Record(std::vector<DataNode> children)
{
    return {.kind = Kind::Record, .children = std::move(children)};
}

RecordAll Filled()
{
    RecordAll all;
    all.flag = true;
    all.count = -7;
    // Near 2^62 neighbouring doubles lie 1024 apart, so the + 1 would be lost if the value passed
    // through a double on its way.
    all.big = (1ll << 62) + 1;
    // Neither 0.1 nor the third below has an exact binary form, so any rounding on the way fails
    // the exact comparisons.
    all.ratio = 0.1f;
    all.precise = 1.0 / 3;
    all.name = "Zoë";
    all.side = RecordSide::Right;
    all.where = {1, 2, 3};
    all.area = {1, 2, 3, 4};
    all.tint = {0.25f, 0.5f, 0.75f, 1};
    all.turn = Math::Euler({0, 0, 45});
    all.mask = LayerMask::Of(3) | LayerMask::Of(31);
    all.curve.keys = {{0, 1, 0, 0}, {1, 2, 3, 4}};
    all.inner = {{1.5f, 2.5f}, "in"};
    all.shared = std::make_shared<RecordInner>(RecordInner{{9}, "shared"});
    // Assigned to a pointer to the base class: load can only return if the data records the real
    // class.
    auto heavy = std::make_shared<RecordHeavyEntry>();
    heavy->weight = 5;
    heavy->load = "crates";
    all.entry = heavy;
    all.list = {{{}, "a"}, {{3}, "b"}};
    all.maybe = 4;
    all.table = {{"x", 1}, {"y", 2}};
    return all;
}

TEST(Records, EveryKindOfValueSurvivesARoundTrip)
{
    const RecordAll original = Filled();
    const DataNode data = Records::ToData(original);

    // Starts from the defaults, so a field that was lost on the way differs from what Filled set.
    RecordAll copy;
    std::string error;
    ASSERT_TRUE(Records::FromData(copy, data, error)) << error;

    EXPECT_EQ(copy.flag, original.flag);
    EXPECT_EQ(copy.count, original.count);
    EXPECT_EQ(copy.big, original.big);
    EXPECT_EQ(copy.ratio, original.ratio);
    EXPECT_EQ(copy.precise, original.precise);
    EXPECT_EQ(copy.name, original.name);
    EXPECT_EQ(copy.side, original.side);
    EXPECT_EQ(copy.where, original.where);
    EXPECT_EQ(copy.area, original.area);
    EXPECT_EQ(copy.tint, original.tint);
    EXPECT_EQ(copy.turn, original.turn);
    EXPECT_EQ(copy.mask, original.mask);
    EXPECT_EQ(copy.curve, original.curve);
    EXPECT_EQ(copy.inner, original.inner);
    ASSERT_TRUE(copy.shared);
    EXPECT_NE(copy.shared, original.shared) << "a shared record is read into one of its own";
    EXPECT_EQ(*copy.shared, *original.shared);
    const auto* heavy = dynamic_cast<const RecordHeavyEntry*>(copy.entry.get());
    ASSERT_TRUE(heavy) << "a shared Object keeps its class";
    EXPECT_EQ(heavy->weight, 5);
    EXPECT_EQ(heavy->load, "crates");
    EXPECT_EQ(copy.list, original.list);
    EXPECT_EQ(copy.maybe, original.maybe);
    EXPECT_EQ(copy.table, original.table);
}

TEST(Records, FieldsAreWrittenInTableOrderWithEnumerationsByNameAndReferencesAsNull)
{
    const DataNode data = Records::ToData(Filled());

    ASSERT_EQ(data.kind, Kind::Record);
    ASSERT_EQ(data.children.size(), TypeOf<RecordAll>().fields.size());
    EXPECT_EQ(data.children.front().key, "flag");
    EXPECT_EQ(data.Find("side")->text, "Right");
    EXPECT_EQ(data.Find("entry")->Find("type")->text, "RecordHeavyEntry");
    EXPECT_EQ(data.Find("link")->kind, Kind::Null);
    // An optional that holds a value is written as a list, although reading also accepts the bare
    // value, as the next test shows.
    EXPECT_EQ(data.Find("maybe")->kind, Kind::List);
}

TEST(Records, AFormWithoutTypesIsReadLeniently)
{
    // Numbers and flags as text, and an empty text for an empty list or record, as a form without types has them.
    const DataNode data = Record({Str("flag", "True"), Str("count", " 12 "), Str("big", "9007199254740993"),
                                  Str("ratio", "0.5"), Str("side", "Right"), Str("precise", "NaN"), Str("curve", ""),
                                  Str("table", ""), Str("maybe", "8"), Str("unknown", "passed over")});
    // Reading starts from a filled object, not a default one: the empty texts must clear the curve
    // and the table that are already there, while name, which the data lacks, must stay. The
    // spaces around 12 are dropped, and the key that matches no field causes no error.
    RecordAll read = Filled();
    std::string error;

    ASSERT_TRUE(Records::FromData(read, data, error)) << error;
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.count, 12);
    // This is 2^53 + 1; read by way of a double it would end in 2.
    EXPECT_EQ(read.big, 9007199254740993) << "64-bit text keeps every digit";
    EXPECT_EQ(read.ratio, 0.5f);
    EXPECT_EQ(read.side, RecordSide::Right);
    EXPECT_TRUE(std::isnan(read.precise));
    EXPECT_TRUE(read.curve.keys.empty());
    EXPECT_TRUE(read.table.empty());
    EXPECT_EQ(read.maybe, 8) << "an optional may be its bare value";
    EXPECT_EQ(read.name, "Zoë") << "what the data lacks keeps its value";
}

TEST(Records, AValueThatDoesNotFitNamesItsField)
{
    struct Case
    {
        DataNode data;
        const char* error;
    };
    // The path in a message joins the keys on the way down with dots and gives list positions in
    // brackets, counted from 0. The second element of values inside inner is therefore
    // inner.values[1]. For a class name that does not fit, the path ends in type.
    const Case cases[] = {
        {Record({Str("count", "many")}), R"(count: expected a whole number, not "many")"},
        {Record({Str("side", "Up")}), R"(side: expected a RecordSide, not "Up")"},
        {Record(
             {{.kind = Kind::Record,
               .key = "inner",
               .children = {{.kind = Kind::List,
                             .key = "values",
                             .children = {{.kind = Kind::Float, .number = 1}, {.kind = Kind::String, .text = "x"}}}}}}),
         R"(inner.values[1]: expected a number, not "x")"},
        {Record({{.kind = Kind::Record, .key = "entry", .children = {Str("type", "RecordInner")}}}),
         R"(entry.type: expected a RecordEntry, not "RecordInner")"},
    };
    for (const Case& each : cases)
    {
        // A new target for each case, so nothing read in one can affect the next.
        RecordAll read;
        std::string error;
        EXPECT_FALSE(Records::FromData(read, each.data, error));
        EXPECT_EQ(error, each.error);
    }
}

} // namespace
