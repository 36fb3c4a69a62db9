/*
 * Checks that a Registry keeps its members in order while they are added, removed or destroyed,
 * even from inside a walk over it. The fixture owns the members and the registry only refers to
 * them, so a test can end a member without telling the registry. Walked() records the ids it meets
 * and calls back at each one, which is where tests make their changes. A removed member leaves a
 * hole that walks skip until it is closed.
 */
#include "tests/engine/core/CoreTest.h"

#include "engine/core/Registry.h"

#include <gmock/gmock.h>

#include <memory>

namespace CoreTests
{
namespace
{

using Engine::Ref;
using Engine::Registry;
using testing::ElementsAre;

class Member : public Probe
{
public:
    explicit Member(int id) : id(id) {}
    int id;
};

class Registries : public CoreTest
{
protected:
    Registries()
    {
        for (int id = 0; id < 8; ++id)
            members.push_back(std::make_unique<Member>(id));
    }

    // Takes the id as a position in members, which fits the ids 0 to 7 that the constructor makes.
    Ref<Member> At(int id) { return members[id].get(); }

    std::vector<int> Walked(const std::function<void(Ref<Member>)>& visit = {})
    {
        std::vector<int> ids;
        for (Ref<Member> member : registry)
        {
            // The id is read before the visit, because visit may retire the member and -> would
            // then throw.
            ids.push_back(member->id);
            if (visit)
                visit(member);
        }
        return ids;
    }

    std::vector<std::unique_ptr<Member>> members;
    Registry<Member> registry;
};

TEST_F(Registries, KeepInsertionOrderAndEachMemberOnce)
{
    EXPECT_TRUE(registry.IsEmpty());
    for (int id : {3, 1, 2})
        EXPECT_TRUE(registry.Add(At(id)));
    EXPECT_FALSE(registry.Add(At(1)));
    EXPECT_FALSE(registry.Add({}));

    EXPECT_THAT(Walked(), ElementsAre(3, 1, 2));
    EXPECT_EQ(registry.Count(), 3);
    EXPECT_TRUE(registry.Contains(At(2)));
    EXPECT_FALSE(registry.Contains(At(0)));
}

TEST_F(Registries, SkipMembersRemovedOrDestroyedDuringAWalk)
{
    for (int id = 0; id < 5; ++id)
        registry.Add(At(id));

    const auto walked = Walked([&](Ref<Member> member) {
        if (member->id == 1)
        {
            // Both 2 and 3 still lie ahead of the walk. One is taken out of the registry, the
            // other retired behind its back, and Count() must leave out both.
            EXPECT_TRUE(registry.Remove(At(2)));
            members[3]->Retire();
        }
    });

    EXPECT_THAT(walked, ElementsAre(0, 1, 4));
    EXPECT_THAT(Walked(), ElementsAre(0, 1, 4));
    EXPECT_EQ(registry.Count(), 3);
    EXPECT_FALSE(registry.Remove(At(2)));
    EXPECT_FALSE(registry.Contains(At(3)));
}

TEST_F(Registries, ReachMembersAddedDuringAWalkFromTheNextWalkOn)
{
    registry.Add(At(0));
    registry.Add(At(1));

    const auto walked = Walked([&](Ref<Member> member) {
        if (member->id == 0)
        {
            // Taking 0 out and adding it again puts it at the end, behind 5. This walk must stop
            // at the members it began with, or it would meet 5 and then 0 a second time.
            registry.Remove(At(0));
            registry.Add(At(5));
            registry.Add(At(0));
        }
    });

    EXPECT_THAT(walked, ElementsAre(0, 1));
    EXPECT_THAT(Walked(), ElementsAre(1, 5, 0));
}

TEST_F(Registries, BearWalksWithinWalks)
{
    for (int id = 0; id < 3; ++id)
        registry.Add(At(id));
    std::vector<int> inner;
    Walked([&](Ref<Member> member) {
        if (member->id == 1)
        {
            registry.Remove(At(2));
            // This walk ends while the outer one is still under way, so its end must not close the
            // hole that 2 left.
            inner = Walked();
        }
    });
    EXPECT_THAT(inner, ElementsAre(0, 1));
}

TEST_F(Registries, CloseTheirHolesAndKeepOrderThroughManyChanges)
{
    // Remove and add back members many times, so that holes are closed between walks.
    for (int id = 0; id < 8; ++id)
        registry.Add(At(id));
    for (int round = 0; round < 50; ++round)
    {
        // Each round moves one member to the end. Rounds 42 to 49 move 2, 3, 4, 5, 6, 7, 0 and 1,
        // which gives the order expected below.
        const int id = round % 8;
        registry.Remove(At(id));
        registry.Add(At(id));
    }
    EXPECT_THAT(Walked(), ElementsAre(2, 3, 4, 5, 6, 7, 0, 1));

    members[4].reset();
    for (int round = 0; round < 40; ++round)
        registry.Add(members.emplace_back(std::make_unique<Member>(100 + round)).get());
    // Eight members less the destroyed 4, plus 40 new ones, make 47.
    EXPECT_EQ(registry.Count(), 47);
    EXPECT_EQ(Walked().front(), 2);

    registry.Clear();
    EXPECT_TRUE(registry.IsEmpty());
    EXPECT_TRUE(Walked().empty());
}

/// Shows how many places a registry takes, holes and all.
class Inspected : public Registry<Member>
{
public:
    std::size_t Places() const { return members.size(); }
};

TEST_F(Registries, CloseHolesOnlyWhileNobodyWalks)
{
    for (int id = 8; id < 40; ++id)
        members.push_back(std::make_unique<Member>(id));
    Inspected inspected;
    for (const auto& member : members)
        inspected.Add(member.get());
    const std::size_t full = inspected.Places();

    for (Ref<Member> member : inspected)
        if (member->id % 4 != 0)
            inspected.Remove(member);
    EXPECT_EQ(inspected.Places(), full) << "a walk never sees its members move";

    // The first removal outside a walk closes the holes. Of 40 members the walk left the ten whose
    // id divides by 4, and without 0 nine places remain.
    inspected.Remove(At(0));
    EXPECT_EQ(inspected.Places(), 9u);
    std::vector<int> ids;
    for (Ref<Member> member : inspected)
        ids.push_back(member->id);
    EXPECT_THAT(ids, ElementsAre(4, 8, 12, 16, 20, 24, 28, 32, 36));
}

TEST_F(Registries, FindTheFirstMemberThatMatches)
{
    for (int id : {4, 5, 6})
        registry.Add(At(id));
    EXPECT_EQ(registry.FindIf([](Ref<Member> member) { return member->id % 2 == 1; }), At(5));
    EXPECT_FALSE(registry.FindIf([](Ref<Member> member) { return member->id > 10; }));
}

} // namespace
} // namespace CoreTests
