/*
 * Checks how Ref handles follow an object through creation, copying, casting, retirement and
 * destruction. A Ref does not own its object but names it by a table slot and a generation. The
 * tests therefore keep ownership apart, in a unique_ptr or on the stack, and several of them end
 * the object's life while refs to it remain. They then ask the refs whether they still hold and
 * what their keys and handles say.
 */
#include "tests/engine/core/CoreTest.h"

#include "engine/core/TypeInfo.h"

#include <memory>

namespace CoreTests
{
namespace
{

using Engine::Object;
using Engine::Ref;

class Lantern : public Object
{
public:
    int wick = 3;
    static void Describe(Engine::TypeBuilder<Lantern>& type) { type.Field("wick", &Lantern::wick); }
};
ENGINE_REGISTER(Lantern);

// Left out of ENGINE_REGISTER, so that casts and names can be compared with those of the
// registered Lantern.
class Unlisted : public Object
{
};

using ObjectHandles = CoreTest;

TEST_F(ObjectHandles, TurnFalseWhenTheirObjectIsDestroyed)
{
    auto object = std::make_unique<Lantern>();
    const Ref<Lantern> ref = object.get();
    const Ref<Object> plain = ref;
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.Get(), object.get());
    EXPECT_EQ(ref->wick, 3);
    EXPECT_TRUE(plain == ref);

    object.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(plain);
    EXPECT_EQ(ref.Get(), nullptr);
    // Get() answers for a lost object with null, but -> throws before wick is reached, so the
    // increment never happens.
    EXPECT_THROW(ref->wick++, Engine::AbsentRef);
    EXPECT_TRUE(ref == Ref<Object>()) << "all absent handles are equal";
}

TEST_F(ObjectHandles, OfAReusedSlotStayFalseAndKeepTheirKey)
{
    auto first = std::make_unique<Probe>();
    const Ref<Probe> old = first.get();
    const auto oldKey = old.Key();
    first.reset();

    auto second = std::make_unique<Probe>();
    const Ref<Probe> fresh = second.get();
    // The freed slot is handed out again, so the index alone cannot tell the two objects apart.
    // The changed generation is what keeps the old ref false.
    EXPECT_EQ(fresh.Handle().index, old.Handle().index);
    EXPECT_NE(fresh.Handle().generation, old.Handle().generation);
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
    EXPECT_NE(fresh.Key(), oldKey);
    EXPECT_EQ(old.Key(), oldKey);
}

TEST_F(ObjectHandles, TurnFalseOnRetireAheadOfTheDestructorWhichDoesNotFreeTheSlotTwice)
{
    auto retired = std::make_unique<Probe>();
    const Ref<Probe> ref = retired.get();
    retired->Retire();
    EXPECT_FALSE(ref);
    // Retire() ends the object's existence but not its memory, so it can still be asked.
    EXPECT_FALSE(retired->Exists());
    retired.reset();

    // A slot freed twice would be handed to both.
    Probe a, b;
    EXPECT_NE(a.Handle().index, b.Handle().index);
    EXPECT_TRUE(Ref<Probe>(&a));
    EXPECT_TRUE(Ref<Probe>(&b));
}

TEST_F(ObjectHandles, StillResolveAfterTheTableGrows)
{
    std::vector<std::unique_ptr<Probe>> objects;
    std::vector<Ref<Probe>> refs;
    for (int i = 0; i < 5000; ++i)
    {
        objects.push_back(std::make_unique<Probe>());
        refs.emplace_back(objects.back().get());
    }
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(refs[i].Get(), objects[i].get()) << i;

    // The erase moves the remaining pointers to the front, so objects[i] no longer pairs with
    // refs[i] and only the refs are checked below.
    objects.erase(objects.begin(), objects.begin() + 2500);
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(bool(refs[i]), i >= 2500) << i;
}

TEST_F(ObjectHandles, OfACopyLeadToTheCopy)
{
    Lantern original;
    Lantern copy = original;
    // A copy takes a slot of its own. Had it taken over the original's handle, refs to both would
    // lead to one object.
    EXPECT_NE(copy.Handle().index, original.Handle().index);
    EXPECT_EQ(Ref<Lantern>(&copy).Get(), &copy);
    EXPECT_EQ(Ref<Lantern>(&original).Get(), &original);
}

TEST_F(ObjectHandles, CastToAnotherClassOnlyWhenTheObjectIsOne)
{
    Lantern lantern;
    const Ref<Object> plain = &lantern;
    EXPECT_EQ(plain.As<Lantern>().Get(), &lantern);
    EXPECT_FALSE(plain.As<Unlisted>());
}

TEST_F(ObjectHandles, NameTheirObjectByItsRegisteredTypeOrElseItsClass)
{
    Lantern lantern;
    EXPECT_EQ(lantern.Name(), "Lantern");
    EXPECT_EQ(&lantern.Type(), &Engine::TypeOf<Lantern>());

    Unlisted unlisted;
    EXPECT_EQ(unlisted.Name(), "Unlisted");
    EXPECT_TRUE(unlisted.Type().IsA(typeid(Object)));
    // The class has a name and a type all the same, but a lookup by name finds registered types
    // only.
    EXPECT_EQ(Engine::TypeInfo::Find("Unlisted"), nullptr);
}

} // namespace
} // namespace CoreTests
