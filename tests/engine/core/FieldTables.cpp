/*
 * Checks the tables that the Describe functions of the fixtures fill: fields, bases, steps after
 * reading, creation and methods called by name. TypeOf yields the one TypeInfo of a class, which
 * is why the tests compare addresses. Field access goes through an untyped instance pointer taken
 * from TypeInfo::InstanceOf, and the caller casts the result to the real type of the field. Chime
 * is the main subject because its Beat part doesn't begin where the object does.
 */
#include "tests/engine/core/CoreTest.h"

#include "tests/engine/core/Fixtures.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace CoreTests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;

using FieldTables = CoreTest;

TEST_F(FieldTables, ListTheFieldsOfTheBasesFirstAtTheirPlaceInTheDerivedClass)
{
    const TypeInfo& type = TypeOf<Chime>();
    std::vector<std::string_view> names;
    for (const TypeInfo::Field& field : type.fields)
        names.push_back(field.name);
    EXPECT_THAT(names, ElementsAre("delay", "target", "pitch"));
    EXPECT_EQ(type.base, &TypeOf<Beat>());

    // Chime's Beat sits behind another base, so its fields are not where Beat's own table puts them.
    Chime chime;
    // The cast below must name the exact type of the field, since In hands back an untyped
    // address. Writing through the table and reading the members directly shows that the offsets
    // are right.
    void* instance = TypeInfo::InstanceOf(chime);
    *static_cast<float*>(type.FindField("delay")->In(instance)) = 2.5f;
    *static_cast<int*>(type.FindField("pitch")->In(instance)) = 7;
    EXPECT_EQ(chime.delay, 2.5f);
    EXPECT_EQ(chime.pitch, 7);
    EXPECT_EQ(type.FindField("missing"), nullptr);
}

TEST_F(FieldTables, DescribeEachKindOfField)
{
    const TypeInfo& type = TypeOf<Recipe>();
    using Kind = ValueType::Kind;
    const std::pair<const char*, Kind> expected[] = {
        {"title", Kind::String},     {"servings", Kind::Int},     {"mood", Kind::Enum},       {"spot", Kind::Floats},
        {"ingredients", Kind::List}, {"garnish", Kind::Optional}, {"stock", Kind::Map},       {"secret", Kind::Shared},
        {"steps", Kind::List},       {"chef", Kind::Reference},   {"vegetarian", Kind::Bool},
    };
    for (const auto& [name, kind] : expected)
    {
        const TypeInfo::Field* field = type.FindField(name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->type->kind, kind) << name;
    }
    const ValueType& steps = *type.FindField("steps")->type;
    // The list element is a shared Beat, which is an Object and may be of a derived class. The
    // secret is a shared Ingredient, a plain struct, so it has no other type to tell apart.
    EXPECT_TRUE(steps.element->shared.polymorphic);
    EXPECT_FALSE(type.FindField("secret")->type->shared.polymorphic);
    EXPECT_EQ(&type.FindField("mood")->type->enumeration(), &EnumOf<Mood>());
}

TEST_F(FieldTables, RunTheAfterReadStepsOfTheBasesFirst)
{
    Chime chime;
    TypeOf<Chime>().afterRead(TypeInfo::InstanceOf(chime));
    // One call on the table of Chime runs the steps of both classes, so a derived step can count
    // on its base being finished.
    EXPECT_THAT(chime.readBy, ElementsAre("Beat", "Chime"));
}

TEST_F(FieldTables, FindTypesByNameInOrder)
{
    EXPECT_EQ(TypeInfo::Find("Chime"), &TypeOf<Chime>());
    EXPECT_EQ(TypeInfo::Find("Chimes"), nullptr);
    // Named("Speech") in SayLine::Describe replaces the class name as the key for lookup.
    EXPECT_EQ(TypeInfo::Find("Speech"), &TypeOf<SayLine>()) << "a type may take another name";

    const auto all = TypeInfo::All();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](auto a, auto b) { return a->name < b->name; }));
    EXPECT_NE(std::find(all.begin(), all.end(), &TypeOf<Beat>()), all.end());
}

TEST_F(FieldTables, TellWhatATypeIs)
{
    const TypeInfo& chime = TypeOf<Chime>();
    EXPECT_TRUE(chime.IsA(typeid(Chime)));
    EXPECT_TRUE(chime.IsA(typeid(Beat)));
    EXPECT_TRUE(chime.IsA(typeid(Object)));
    EXPECT_TRUE(chime.IsA("Beat"));
    EXPECT_TRUE(chime.IsA("Object"));
    EXPECT_FALSE(TypeOf<Beat>().IsA(typeid(Chime)));
    EXPECT_FALSE(TypeOf<Beat>().IsA("Chime"));
    EXPECT_FALSE(TypeOf<Ingredient>().IsA(typeid(Object)));
}

TEST_F(FieldTables, CreateObjectsByNameOnlyOfTheClassAsked)
{
    const std::unique_ptr<Beat> step = CreateByName<Beat>("Chime");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(&step->Type(), &TypeOf<Chime>());
    // A Beat exists under that name but is no Chime, so the result is null and not a wrongly cast
    // object.
    EXPECT_EQ(CreateByName<Chime>("Beat"), nullptr);
    EXPECT_EQ(CreateByName<Object>("Nothing"), nullptr);
    EXPECT_EQ(TypeOf<Ingredient>().Create(), nullptr) << "a plain record is no Object";
    EXPECT_NE(TypeOf<Ingredient>().createRecord, nullptr);
}

TEST_F(FieldTables, CallMethodsByNamePreferringTheOverloadThatFitsTheArgument)
{
    Chime chime;
    EXPECT_TRUE(CallMethod(chime, "Ring"));
    EXPECT_TRUE(CallMethod(chime, "Ring", 4));
    EXPECT_TRUE(CallMethod(chime, "Tune"));
    EXPECT_TRUE(CallMethod(chime, "Skip", 9)) << "inherited, and takes no argument";
    EXPECT_FALSE(CallMethod(chime, "Sing"));

    // Ring with 4 picks the overload that takes an int, and without an argument the plain one.
    // Tune called without its argument receives 0, and Skip drops the 9 it has no use for.
    EXPECT_THAT(chime.calls, ElementsAre("Ring", "Ring 4", "Tune 0", "Skip"));
}

} // namespace
} // namespace CoreTests
