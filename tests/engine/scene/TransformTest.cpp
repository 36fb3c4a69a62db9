/*
 * Checks how a transform's local values, its parent and its world pose depend on each other. The
 * tests share a small hierarchy whose parent is moved, turned and scaled, so a mistake in the
 * order of these steps gives a different point. Around the arithmetic they cover changes of
 * parent, lookups by path and index, and the version numbers that tell others of a change.
 */
#include "tests/support/EngineTest.h"

#include "engine/scene/Scenes.h"

#include <cmath>

using Engine::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Makes a new "Parent" with "Child" below it for each test. Child is the parent's first child,
// which the tests on order rely on.
class Transforms : public EngineTest
{
protected:
    Transforms()
    {
        Start();
        parent = AddObject("Parent", {1, 2, 0})->GetTransform();
        parent->SetLocalEulerAngles({0, 0, 90});
        parent->SetLocalScale({2, 2, 2});
        child = Engine::GameObject::Create("Child", parent)->GetTransform();
        child->SetLocalPosition({1, 0, 0});
    }

    static bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    Engine::Ref<Engine::Transform> parent;
    Engine::Ref<Engine::Transform> child;
};

TEST_F(Transforms, TheWorldPoseComposesScaleRotationAndPositionUpTheHierarchy)
{
    // Scaled to 2, turned a quarter anticlockwise about z, moved to (1, 2).
    EXPECT_THAT(child->Position(), IsNear(Vector3(1, 4, 0)));
    EXPECT_THAT(child->LossyScale(), IsNear(Vector3(2, 2, 2)));
    EXPECT_THAT(child->Right(), IsNear(Vector3(0, 1, 0)));
    EXPECT_THAT(parent->InverseTransformPoint(Vector3(1, 4, 0)), IsNear(Vector3(1, 0, 0)));
    EXPECT_THAT(parent->TransformPoint(Vector3(1, 0, 0)), IsNear(Vector3(1, 4, 0)));

    parent->SetPosition({0, 0, 0});
    EXPECT_THAT(child->Position(), IsNear(Vector3(0, 2, 0)));
    // Setting a world position works backwards: (-4, 0, 0) turned back by 90 degrees is (0, 4, 0),
    // and halved it is (0, 2, 0).
    child->SetPosition({-4, 0, 0});
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(0, 2, 0)));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrElseTheLocalOne)
{
    const Engine::Ref<Engine::Transform> other = AddObject("Other", {5, 5, 0})->GetTransform();
    // By default the world pose is kept and the local one worked out anew: (1, 4) less (5, 5) is
    // (-4, -1).
    child->SetParent(other);
    EXPECT_THAT(child->Position(), IsNear(Vector3(1, 4, 0)));
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(-4, -1, 0)));
    EXPECT_THAT(child->LossyScale(), IsNear(Vector3(2, 2, 2)));
    EXPECT_THAT(child->EulerAngles(), IsNear(Vector3(0, 0, 90)));
    EXPECT_THAT(parent->Children(), testing::IsEmpty());

    // With false the local numbers stay as they are, so the child moves in the world instead.
    child->SetParent(parent, false);
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(-4, -1, 0)));
    // An empty reference makes the child a root, which must still belong to the active scene.
    child->SetParent({});
    EXPECT_EQ(child->GetGameObject()->GetScene(), Engine::Scenes::Active());
    EXPECT_EQ(child->Root(), child);
}

TEST_F(Transforms, AZeroScaleGivesNoNaN)
{
    parent->SetLocalScale({0, 1, 1});
    EXPECT_TRUE(IsFinite(child->Position()));
    EXPECT_TRUE(IsFinite(parent->InverseTransformPoint({3, 3, 3})));
    EXPECT_TRUE(IsFinite(parent->InverseTransformVector({3, 3, 3})));

    // With a parent scale of 0 in x, no local x can give the world x asked for. The old 7 is
    // therefore kept, while z, scaled by 1, becomes 5.
    child->SetLocalPosition({7, 0, 0});
    child->SetPosition({1, 2, 5});
    EXPECT_FLOAT_EQ(child->LocalPosition().x, 7);
    EXPECT_FLOAT_EQ(child->LocalPosition().z, 5);

    // Made as a root first, so that keeping its world pose under the flattened parent has to
    // invert the zero scale.
    const Engine::Ref<Engine::Transform> grandchild = Engine::GameObject::Create("Grandchild")->GetTransform();
    grandchild->SetParent(child);
    EXPECT_TRUE(IsFinite(grandchild->LocalPosition()));
    EXPECT_TRUE(IsFinite(grandchild->LocalScale()));
}

TEST_F(Transforms, ADescendantIsRefusedAsParent)
{
    // Accepting this would close a loop in the hierarchy. The call warns and leaves both parents
    // as they were.
    parent->SetParent(child);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("below it")));
    EXPECT_FALSE(parent->Parent());
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_TRUE(child->IsChildOf(parent));
    EXPECT_FALSE(parent->IsChildOf(child));
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndAreFoundByPath)
{
    const Engine::Ref<Engine::GameObject> arm = Engine::GameObject::Create("Arm", parent);
    const Engine::Ref<Engine::GameObject> hand = Engine::GameObject::Create("Hand", arm->GetTransform());
    // An inactive object is still found by a path from its ancestor.
    hand->SetActive(false);
    EXPECT_EQ(parent->Find("Arm/Hand"), hand->GetTransform());
    EXPECT_FALSE(parent->Find("Arm/Foot"));
    EXPECT_EQ(hand->Path(), "Parent/Arm/Hand");

    EXPECT_EQ(arm->GetTransform()->SiblingIndex(), 1);
    arm->GetTransform()->SetSiblingIndex(0);
    EXPECT_THAT(parent->Children(), ElementsAre(arm->GetTransform(), child));
    // An index past the end puts the object last, while reading a child out of range gives an
    // empty reference.
    arm->GetTransform()->SetSiblingIndex(99);
    EXPECT_EQ(parent->GetChild(1), arm->GetTransform());
    EXPECT_FALSE(parent->GetChild(2));
    EXPECT_FALSE(parent->GetChild(-1));

    EXPECT_EQ(Engine::GameObject::Find("Parent/Arm"), arm);
    // Arm is below Parent and not a root, so the leading slash finds nothing.
    EXPECT_EQ(Engine::GameObject::Find("/Arm"), Engine::Ref<Engine::GameObject>());
    EXPECT_FALSE(Engine::GameObject::Find("Arm/Hand"));
}

TEST_F(Transforms, PoseVersionChangesWhenTheWorldPoseMayHave)
{
    // Reading the version must not change it, and it is never 0 here, even at the first read.
    const std::uint32_t first = child->PoseVersion();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(child->PoseVersion(), first);
    parent->SetLocalPosition({3, 3, 3});
    const std::uint32_t second = child->PoseVersion();
    EXPECT_NE(second, first);
    // Two changes with no read between them must still give a version other than the last one
    // read.
    parent->SetLocalPosition({4, 4, 4});
    parent->SetLocalPosition({5, 5, 5});
    EXPECT_NE(child->PoseVersion(), second);
}

TEST_F(Transforms, ReparentingTellsTheComponentsAndChangesTheHierarchyVersion)
{
    struct Watcher : Engine::Component
    {
        int told = 0;
        void OnParentChanged() override { ++told; }
    };
    // The watcher sits one object below the one that is moved, so this checks that the news
    // reaches descendants, and just once.
    const Engine::Ref<Watcher> watcher = Engine::GameObject::Create("Below", child)->AddComponent<Watcher>();
    const std::uint64_t version = Engine::Scenes::HierarchyVersion();
    child->SetParent({});
    EXPECT_EQ(watcher->told, 1);
    EXPECT_NE(Engine::Scenes::HierarchyVersion(), version);
}

} // namespace
