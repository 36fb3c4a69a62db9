/*
 * Checks how ConstantIDManager finds components by number, how ConstantID searches the scenes
 * without a registry, and how ID lists turn into text and back. Most tests fill a manager of their
 * own through Registered, then renumber, destroy or unregister components and look them up again.
 * Among equal IDs the order of registration decides, unless the main scene is asked to come first.
 * A second fixture opens a scene beside the main one to test that choice.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

#include "framework/characters/Player.h"
#include "framework/core/ConstantID.h"
#include "framework/core/ConstantIDManager.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

using Ovix::ConstantID;
using Ovix::ConstantIDManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

namespace
{

// Has no behaviour; it is there for the lookups by type to find.
class Marker : public Engine::Component
{
};

// Creates the object in the active scene and sets its ID before registering it, so the manager
// sees the final number from the start.
Engine::Ref<ConstantID> RegisteredIn(ConstantIDManager& manager, const std::string& name, int id)
{
    const Engine::Ref<ConstantID> component = EngineTest::Current().Add<ConstantID>(name);
    component->SetConstantID(id);
    manager.Register(component);
    return component;
}

class ConstantIDs : public EngineTest
{
protected:
    explicit ConstantIDs(bool start = true)
    {
        if (start)
            Start();
    }

    /// A new object in the active scene with a registered ID.
    Engine::Ref<ConstantID> Registered(const std::string& name, int id) { return RegisteredIn(manager, name, id); }

    // Belongs to the test, so it knows just the components registered here.
    ConstantIDManager manager;
};

TEST_F(ConstantIDs, AmongEqualIDsTheEarliestRegisteredIsFoundUntilItIsDestroyed)
{
    const auto first = Registered("First", 5);
    const auto second = Registered("Second", 5);
    Registered("Other", 6);
    // Registering the same component again neither lists it twice nor moves it behind the second.
    manager.Register(first);

    EXPECT_EQ(manager.GetConstantID(5, true), first);
    EXPECT_EQ(manager.GetConstantID(6, false)->Name(), "Other");
    EXPECT_FALSE(manager.GetConstantID(7, true));

    Engine::DestroyImmediate(first->GetGameObject());
    // Destroying the object is enough to take it out of the lookup, without a call to Unregister.
    EXPECT_EQ(manager.GetConstantID(5, true), second);
    EXPECT_THAT(manager.GetComponents<ConstantID>(5), ElementsAre(second));

    manager.Unregister(second);
    EXPECT_FALSE(manager.GetConstantID(5, true));
}

TEST_F(ConstantIDs, RenumberedComponentsAreFoundByTheirNewIDInRegistrationOrder)
{
    const auto early = Registered("Early", 3);
    const auto late = Registered("Late", 8);
    // The manager is not told of the new number by the test, yet has to find the component under
    // it. Early was registered before Late, so it comes first at 8 although it got that ID last.
    early->SetConstantID(8);
    EXPECT_FALSE(manager.GetConstantID(3, true));
    EXPECT_EQ(manager.GetConstantID(8, true), early);

    early->SetConstantID(4);
    // Both have moved to 4, so nothing may be left behind at 8.
    late->SetConstantID(4);
    EXPECT_EQ(manager.GetConstantID(4, true), early);
    EXPECT_THAT(manager.GetComponents<ConstantID>(4), ElementsAre(early, late));
    EXPECT_FALSE(manager.GetConstantID(8, true));
}

TEST_F(ConstantIDs, EveryIDStaysFoundThroughGrowthAndRemovals)
{
    // IDs that crowd into few places of the index, and many of them, so that it grows and closes gaps on removal.
    std::vector<Engine::Ref<ConstantID>> all;
    for (int i = 1; i <= 600; ++i)
        all.push_back(Registered("Object" + std::to_string(i), i % 3 == 0 ? i * 1024 : -i));
    // Takes out the even places of the list by Unregister; the loop below destroys places 1, 5, 9
    // and so on. Places 3, 7, 11 and so on stay, 150 of the 600.
    for (std::size_t i = 0; i < all.size(); i += 2)
        manager.Unregister(all[i]);
    for (std::size_t i = 1; i < all.size(); i += 4)
        Engine::DestroyImmediate(all[i]->GetGameObject());

    int wrong = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        // Works the ID out again from the place, as the object at place i was number i + 1: place
        // 2 held 3 * 1024 = 3072 and place 3 holds -4. The removed ones have to give an empty
        // reference.
        const int id = (i + 1) % 3 == 0 ? static_cast<int>(i + 1) * 1024 : -static_cast<int>(i + 1);
        const bool kept = i % 2 == 1 && i % 4 != 1;
        // Mismatches are counted, so a broken index gives one failure and not hundreds.
        wrong += manager.GetConstantID(id, false) != (kept ? all[i] : Engine::Ref<ConstantID>());
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ConstantIDs, AComponentOutlivesItsRegistry)
{
    const auto component = Add<ConstantID>("Survivor");
    {
        ConstantIDManager passing;
        passing.Register(component);
    }
    // The registry it was entered in is gone by now, so the change of number must not reach for
    // it.
    component->SetConstantID(12);
    EXPECT_EQ(component->GetConstantID(), 12);
}

TEST_F(ConstantIDs, ZeroIsNeverFound)
{
    // An ID of 0 means none was given, so even a registered component cannot be found by it.
    Registered("Unset", 0);
    EXPECT_FALSE(manager.GetConstantID(0, true));
    EXPECT_THAT(manager.GetComponents<ConstantID>(0), IsEmpty());
    EXPECT_FALSE(ConstantID::GetComponent(0));
    EXPECT_FALSE(ConstantID::GetComponent<Marker>(0));
}

TEST_F(ConstantIDs, TypedLookupsMatchOnlyObjectsWithTheTypeAndGiveEachComponentOnce)
{
    Registered("Plain", 5);
    const auto marked = Registered("Marked", 5);
    const Engine::Ref<Marker> marker = marked->GetGameObject()->AddComponent<Marker>();
    // The object now has two components with ID 5, and a search that went by them alone would give
    // its marker twice. Plain has the ID but no marker and is passed over.
    const Engine::Ref<ConstantID> twin = marked->GetGameObject()->AddComponent<ConstantID>();
    twin->SetConstantID(5);
    manager.Register(twin);

    EXPECT_EQ(manager.GetComponent<Marker>(5, true), marker);
    EXPECT_THAT(manager.GetComponents<Marker>(5), ElementsAre(marker));
    EXPECT_THAT(manager.GetComponents<Marker>(Engine::Scenes::Active()), ElementsAre(marker));
}

TEST_F(ConstantIDs, WithoutARegistryTheScenesAreSearched)
{
    // Added but not registered anywhere, so the static lookups can find it only by going through
    // the scenes.
    const auto placed = Add<ConstantID>("Placed");
    placed->SetConstantID(21);
    const Engine::Ref<Marker> marker = placed->GetGameObject()->AddComponent<Marker>();

    EXPECT_EQ(ConstantID::GetComponent(21), placed);
    EXPECT_EQ(ConstantID::GetComponent<Marker>(21), marker);
    EXPECT_FALSE(ConstantID::GetComponent(22));
}

TEST_F(ConstantIDs, PersistentComponentsLeaveOutPlayersAndWhatTheyCarry)
{
    const auto kept = Registered("Kept", 1);
    const auto player = Registered("Player", 2);
    const auto carried = Registered("Lantern", 3);
    Registered("Local", 4)->GetGameObject()->AddComponent<Marker>();
    const Engine::Ref<Marker> keptMarker = kept->GetGameObject()->AddComponent<Marker>();
    player->GetGameObject()->AddComponent<Ovix::Player>();
    player->GetGameObject()->AddComponent<Marker>();
    carried->GetGameObject()->AddComponent<Marker>();
    // Parented before the player is kept, so the lantern is carried across with it. It is left out
    // because of its parent and not because of a component of its own.
    carried->GetTransform()->SetParent(player->GetTransform());
    Engine::KeepAcrossScenes(kept->GetGameObject());
    Engine::KeepAcrossScenes(player->GetGameObject());

    // Local has a marker but stays with its scene, so only the one on Kept is left.
    EXPECT_THAT(manager.GetPersistentButNotPlayerComponents<Marker>(), ElementsAre(keptMarker));
}

/// A scene opened beside the main one, with the framework up, so that it is a sub-scene.
class SubScenes : public GameTest
{
protected:
    SubScenes()
    {
        // The scene has to be written before Start, so that it has an index in the build to be
        // loaded by.
        WriteGameScene("Sub", R"({"name": "Below", "components": [{"type": "ConstantID", "constantID": 5}]})");
        Start();
        EXPECT_TRUE(Engine::Scenes::Load(Engine::Scenes::IndexInBuild("Sub"), Engine::LoadSceneMode::Additive));
        // Gives the added scene a frame to come up before its object is looked for.
        RunFrame();
        below = Find<ConstantID>("Below");
        // Registered before anything a test adds, so without priority for the main scene it wins
        // among equal IDs.
        manager.Register(below);
        sub = below->GetGameObject()->GetScene();
    }

    Engine::Ref<ConstantID> Registered(const std::string& name, int id) { return RegisteredIn(manager, name, id); }

    ConstantIDManager manager;
    Engine::Ref<ConstantID> below;
    Engine::Ref<Engine::Scene> sub;
};

TEST_F(SubScenes, TheMainSceneComesFirstWhenPrioritised)
{
    // Goes into the main scene, which is still the active one, and is registered after the object
    // below.
    const auto main = Registered("Main object", 5);
    ASSERT_TRUE(ConstantIDManager::SubScenesAreOpen());

    EXPECT_EQ(manager.GetConstantID(5, true), main);
    EXPECT_EQ(manager.GetConstantID(5, false), below);

    // The priority is a preference: with no match left in the main scene, the sub-scene's object
    // is found.
    manager.Unregister(main);
    EXPECT_EQ(manager.GetConstantID(5, true), below);
}

TEST_F(SubScenes, ASceneLookupFallsBackOnlyWhenTheSceneJustPrioritises)
{
    const auto main = Registered("Main object", 6);
    // The ID exists, but in the main scene; with false the lookup keeps strictly to the scene
    // given.
    EXPECT_FALSE(manager.GetConstantID(6, sub, false));
    EXPECT_EQ(manager.GetConstantID(6, sub, true), main);
    EXPECT_EQ(manager.GetConstantID(5, sub, false), below);
    EXPECT_THAT(manager.GetComponents<ConstantID>(5, Engine::Scenes::Active()), IsEmpty());
}

TEST(ConstantIDText, ArraysJoinWithPipesAndEscapeTheirParts)
{
    EXPECT_EQ(ConstantID::ArrayToString(std::vector<int>{1, 2, 3}), "1|2|3");
    // The pipe parts the entries and the colon is escaped along with it, so text holding either
    // one comes back whole.
    EXPECT_EQ(ConstantID::ArrayToString(std::vector<std::string>{"a|b", "c:d"}), "a*PIPE*b|c*COLON*d");
    EXPECT_EQ(ConstantID::ArrayToString(std::vector<bool>{true, false}), "True|False");
    EXPECT_EQ(ConstantID::ArrayToString(std::vector<float>{0.5f, -2}), "0.5|-2");
    EXPECT_EQ(ConstantID::ArrayToString(std::vector<int>{}), "");

    EXPECT_THAT(ConstantID::StringToStringArray("a*PIPE*b|c*COLON*d"), Optional(ElementsAre("a|b", "c:d")));
    // The x reads as true: here a part need not be True to count as such.
    EXPECT_THAT(ConstantID::StringToBoolArray("True|False|x"), Optional(ElementsAre(true, false, true)));
    EXPECT_THAT(ConstantID::StringToBoolArray(ConstantID::ArrayToString(std::vector<bool>{false, true})),
                Optional(ElementsAre(false, true)));
}

TEST(ConstantIDText, ANumberListWithABadPartGivesNothing)
{
    // A space before a number is accepted.
    EXPECT_THAT(ConstantID::StringToIntArray("4|-2| 7"), Optional(ElementsAre(4, -2, 7)));
    EXPECT_THAT(ConstantID::StringToFloatArray("0.5|1E-05"), Optional(ElementsAre(0.5f, 1e-5f)));
    // One bad part spoils the whole list, so a caller does not get a list with shifted or missing
    // entries. The cases are a word, an empty part in the middle and at the end, a fraction and a
    // number too large for an int.
    for (const char* bad : {"1|x|3", "1||3", "1|", "2.5", "1|99999999999"})
        EXPECT_EQ(ConstantID::StringToIntArray(bad), std::nullopt) << bad;
    EXPECT_EQ(ConstantID::StringToFloatArray("1|,5"), std::nullopt);
    EXPECT_EQ(ConstantID::StringToIntArray(""), std::nullopt);
    EXPECT_EQ(ConstantID::StringToStringArray(""), std::nullopt);
    // An empty part is valid text, unlike an empty number, so a lone pipe gives two empty strings.
    EXPECT_THAT(ConstantID::StringToStringArray("|"), Optional(ElementsAre("", "")));
}

} // namespace
