/*
 * Drives the event hub from both ends: handlers subscribe to EventManager's static events, a call
 * on the hub raises them, and the handlers append to a list or counter that is then compared.
 * Because the list keeps order, it shows who ran, in what sequence and with which argument.
 * Subscriptions live in handles, so ending a handle, clearing the set or destroying the owning
 * component silences a handler. The inventory tests build on the same fixture with one generic
 * recorder for many events, and they run a table of changes through it, emptying the list before
 * each case.
 */
#include "tests/support/EngineTest.h"

#include "framework/core/EventManager.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryEventType.h"
#include "framework/save/FileAccessState.h"

using Ovix::EventManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// A stand-in for a shared record that the hub only passes on: it is never looked into.
template <class Record>
std::shared_ptr<Record> Token()
{
    static int somewhere;
    // The aliasing constructor joins ownership of a throwaway int to the address of a static one.
    // The pointer is therefore non-null although no Record is ever built, and Record may stay an
    // incomplete type. It may be passed on or tested for null, but not dereferenced, since no
    // Record lies behind the address.
    return std::shared_ptr<Record>(std::make_shared<int>(), reinterpret_cast<Record*>(&somewhere));
}

// A component for subscriptions to belong to, so that a test can destroy the owner and see what
// becomes of the handler.
class Listener : public Engine::Component
{
public:
    // Leaves the value out of its answer, so "<a>" can only have come from this bound method and
    // not from one of the lambdas.
    std::string Replace(const std::string& key, const std::string&) { return "<" + key + ">"; }
};

/// The names of the events raised, in order, with what they carried.
class EventHub : public EngineTest
{
protected:
    EventHub()
    {
        Start();
        hub = Add<EventManager>("GameEngine");
    }

    template <class Handle>
    static Handle Stand(Engine::Ref<Engine::GameObject> object)
    {
        // Turns the handle of a bare object into a reference of another type. The result counts as
        // set and can be compared, which is enough for events that pass it along, but the object
        // was never given such a component to look into.
        return Handle::FromHandle(object->Handle());
    }

    std::vector<std::string> raised;
    // Declared after the list and so destroyed before it, since the handlers held here write to
    // that list.
    Engine::Subscriptions subscriptions;
    Engine::Ref<EventManager> hub;
};

TEST_F(EventHub, HandlersRunInSubscriptionOrderAndEachSubscriptionCounts)
{
    auto first = EventManager::OnStartScene.Subscribe([&] { raised.push_back("first"); });
    auto twice = EventManager::OnStartScene.Subscribe([&] { raised.push_back("twice"); });
    auto twiceAgain = EventManager::OnStartScene.Subscribe([&] { raised.push_back("twice"); });
    hub->Call_OnStartScene();
    EXPECT_THAT(raised, ElementsAre("first", "twice", "twice"));

    raised.clear();
    // Ends one of two subscriptions whose handlers do the same. The other stays, so "twice" drops
    // from two entries to one instead of vanishing.
    twiceAgain.End();
    hub->Call_OnStartScene();
    EXPECT_THAT(raised, ElementsAre("first", "twice"));
}

TEST_F(EventHub, AHandlerWhoseOwnerAnEarlierHandlerDestroyedDoesNotRun)
{
    const Engine::Ref<Listener> doomed = Add<Listener>("Doomed");
    // Subscribed first so that it runs first: the owner dies while the event is still being
    // raised. The second handler is tied to that owner and is skipped, yet the raise carries on
    // and the third still receives the language 2.
    subscriptions += EventManager::OnChangeLanguage.Subscribe([&](int) {
        raised.push_back("destroyer");
        Engine::DestroyImmediate(doomed->GetGameObject());
    });
    subscriptions += EventManager::OnChangeLanguage.Subscribe(doomed.Get(), [&](int) { raised.push_back("doomed"); });
    subscriptions += EventManager::OnChangeLanguage.Subscribe(
        [&](int language) { raised.push_back("after " + std::to_string(language)); });

    hub->Call_OnChangeLanguage(2);
    EXPECT_THAT(raised, ElementsAre("destroyer", "after 2"));
}

TEST_F(EventHub, QueriesWithoutSubscribersGiveTheirFixedAnswers)
{
    EXPECT_EQ(hub->Call_OnRequestTextTokenReplacement("key", "value"), "");
    EXPECT_EQ(hub->Call_OnRequestSpeechTokenReplacement(nullptr, "key", "value"), "");
    EXPECT_EQ(hub->Call_OnRequestMenuElementHotspotLabel(nullptr, nullptr, 0, 0), "");
    // Unlike the token and label queries, which fall back to an empty string, this one hands back
    // the message it was given.
    EXPECT_EQ(hub->Call_OnDebugLog("as it was", Ovix::DebugLogType::Warning, {}, true), "as it was");

    const auto door = Stand<Engine::Ref<Ovix::Hotspot>>(AddObject("Door"));
    // With nobody to change it, the second collection comes back as passed. The first is empty
    // here, so the door can only stem from the second.
    const auto hotspots = hub->Call_OnModifyHotspotDetectorCollection({}, {door});
    EXPECT_THAT(hotspots, ElementsAre(door));
}

TEST_F(EventHub, AQueryAnswersWithItsLastLiveHandler)
{
    const Engine::Ref<Listener> late = Add<Listener>("Late");
    subscriptions += EventManager::OnRequestTextTokenReplacement.Subscribe(
        [](const std::string& key, const std::string& value) { return key + "=" + value; });
    subscriptions += EventManager::OnRequestTextTokenReplacement.Subscribe(
        late.Get(), [](const std::string&, const std::string&) { return std::string("late"); });
    EXPECT_EQ(hub->Call_OnRequestTextTokenReplacement("a", "b"), "late");

    // Destroying the owner is enough to retire its handler. The answer falls back to the handler
    // subscribed before it, which joins key and value to "a=b".
    Engine::DestroyImmediate(late->GetGameObject());
    EXPECT_EQ(hub->Call_OnRequestTextTokenReplacement("a", "b"), "a=b");

    const Engine::Ref<Listener> method = Add<Listener>("Method");
    subscriptions += EventManager::OnRequestTextTokenReplacement.Subscribe(method.Get(), &Listener::Replace);
    EXPECT_EQ(hub->Call_OnRequestTextTokenReplacement("a", "b"), "<a>");

    subscriptions.Clear();
    EXPECT_EQ(hub->Call_OnRequestTextTokenReplacement("a", "b"), "");
}

TEST_F(EventHub, NullSubjectsRaiseNothing)
{
    subscriptions += EventManager::OnHotspotSelect.Subscribe([&](auto) { raised.push_back("select"); });
    subscriptions += EventManager::OnHotspotDeselect.Subscribe([&](auto) { raised.push_back("deselect"); });
    subscriptions += EventManager::OnSetPlayer.Subscribe([&](auto) { raised.push_back("player"); });
    subscriptions += EventManager::OnSwitchCamera.Subscribe([&](auto...) { raised.push_back("camera"); });
    subscriptions += EventManager::OnTeleport.Subscribe([&](auto) { raised.push_back("teleport"); });

    hub->Call_OnChangeHotspot({}, true);
    hub->Call_OnChangeHotspot({}, false);
    hub->Call_OnSetPlayer({});
    // The camera switched to decides. From a camera to nothing is silent, while the call further
    // down, from nothing to a camera, is raised.
    hub->Call_OnSwitchCamera(Stand<Engine::Ref<Ovix::_Camera>>(AddObject("From")), {}, 1);
    hub->Call_OnTeleport({});
    EXPECT_THAT(raised, IsEmpty());

    const auto door = Stand<Engine::Ref<Ovix::Hotspot>>(AddObject("Door"));
    hub->Call_OnChangeHotspot(door, true);
    hub->Call_OnChangeHotspot(door, false);
    hub->Call_OnSwitchCamera({}, Stand<Engine::Ref<Ovix::_Camera>>(AddObject("To")), 1);
    EXPECT_THAT(raised, ElementsAre("select", "deselect", "camera"));
}

TEST_F(EventHub, SavingAnnouncesEachStageWithItsOwnArgument)
{
    subscriptions +=
        EventManager::OnBeforeSaving.Subscribe([&](int id) { raised.push_back("before " + std::to_string(id)); });
    subscriptions += EventManager::OnFinishSaving.Subscribe([&](const std::shared_ptr<Ovix::SaveFile>& file) {
        raised.push_back(file ? "finish with file" : "finish without file");
    });
    subscriptions +=
        EventManager::OnFailSaving.Subscribe([&](int id) { raised.push_back("fail " + std::to_string(id)); });

    const auto file = Token<Ovix::SaveFile>();
    struct Case
    {
        // Held as an int so that the table can carry numbers such as 3 and -1, which are cast only
        // when the hub is called.
        int state;
        std::vector<std::string> expected;
    };
    // States 0, 1 and 2 raise one event apiece. The id 4 reaches the first and the last, the file
    // reaches the middle one, and the two remaining states raise nothing.
    const Case cases[] = {
        {0, {"before 4"}}, {1, {"finish with file"}}, {2, {"fail 4"}}, {3, {}}, {-1, {}},
    };
    for (const Case& c : cases)
    {
        raised.clear();
        hub->Call_OnSave(static_cast<Ovix::FileAccessState>(c.state), 4, file);
        EXPECT_EQ(raised, c.expected) << "state " << c.state;
    }
}

TEST_F(EventHub, ANegativeSoundtrackFadeIsRaisedAsZero)
{
    std::vector<float> fades;
    subscriptions += EventManager::OnPlayMusic.Subscribe([&](int, bool, float fade, int) { fades.push_back(fade); });
    subscriptions += EventManager::OnStopAmbience.Subscribe([&](float fade) { fades.push_back(fade); });
    hub->Call_OnPlaySoundtrack(1, true, true, -1, 0);
    hub->Call_OnPlaySoundtrack(1, true, true, 2.5f, 0);
    // With the first flag false the play does not go to OnPlayMusic, so this 2.5 leaves no entry.
    // That is why four calls give three fades: -1 raised to 0, 2.5 as it is, and -3 raised to 0.
    hub->Call_OnPlaySoundtrack(1, false, true, 2.5f, 0);
    hub->Call_OnStopSoundtrack(false, -3);
    EXPECT_THAT(fades, ElementsAre(0.f, 2.5f, 0.f));
}

/// Every inventory event, recorded as its name and amount where it has one.
class InventoryEvents : public EventHub
{
protected:
    InventoryEvents()
    {
        // Makes a handler that fits any parameter list, so one recorder serves events of different
        // shapes. The inner lambda copies the name because it lives on after this constructor has
        // returned.
        auto record = [this](std::string name) {
            return [this, name](const auto&... args) { raised.push_back(name + Amount(args...)); };
        };
        subscriptions += EventManager::OnInventoryAdd.Subscribe(record("InventoryAdd"));
        subscriptions += EventManager::OnContainerAdd.Subscribe(record("ContainerAdd"));
        subscriptions += EventManager::OnInventoryAdd_Alt.Subscribe(record("InventoryAdd_Alt"));
        subscriptions += EventManager::OnInventoryRemove.Subscribe(record("InventoryRemove"));
        subscriptions += EventManager::OnContainerRemove.Subscribe(record("ContainerRemove"));
        subscriptions += EventManager::OnInventoryRemove_Alt.Subscribe(record("InventoryRemove_Alt"));
        subscriptions += EventManager::OnInventorySelect.Subscribe(record("InventorySelect"));
        subscriptions += EventManager::OnInventorySelect_Alt.Subscribe(record("InventorySelect_Alt"));
        subscriptions += EventManager::OnInventoryDeselect.Subscribe(record("InventoryDeselect"));
        // Has a handler of its own so that the log tells whether a collection came along, as this
        // event is raised without one too.
        subscriptions += EventManager::OnInventoryDeselect_Alt.Subscribe(
            [this](const std::shared_ptr<Ovix::InvCollection>& collection, const auto&) {
                raised.push_back(collection ? "InventoryDeselect_Alt" : "InventoryDeselect_Alt without collection");
            });
    }

    template <class... Args>
    static std::string Amount(const Args&... args)
    {
        // The fold appends the text of the arguments from left to right. An instance followed by
        // the int 2 gives " 2", and a list without an int gives an empty text.
        std::string text;
        ((text += AmountOf(args)), ...);
        return text;
    }
    template <class T>
    static std::string AmountOf(const T& value)
    {
        // The type must match exactly, so a bool or an enum adds no text.
        if constexpr (std::is_same_v<T, int>)
            return " " + std::to_string(value);
        else
            return "";
    }

    std::shared_ptr<Ovix::InvItem> item = std::make_shared<Ovix::InvItem>(3);
    // Built from item, so it has to be declared after it. The 5 is the stack's count, which is
    // reported when a change brings no amount of its own.
    std::shared_ptr<Ovix::InvInstance> instance = std::make_shared<Ovix::InvInstance>(item, 5);
    std::shared_ptr<Ovix::InvCollection> collection = std::make_shared<Ovix::InvCollection>();
};

TEST_F(InventoryEvents, ResolvedChangesRaiseByKindOfCollection)
{
    enum class Owner
    {
        None,
        Player,
        Container,
        // Has a collection that is neither the player's nor a container's, whereas None has no
        // collection at all.
        Unowned,
    };
    struct Case
    {
        Ovix::InventoryEventType type;
        Owner owner;
        std::vector<std::string> expected;
    };
    using Type = Ovix::InventoryEventType;
    // The owner picks between the inventory and container events for adding and removing, while
    // selecting and deselecting pay it no heed. Without a collection an add raises nothing and a
    // select loses its _Alt event, but a deselect still raises both. ContainerAdd and
    // ContainerRemove show no 2 because they pass no plain int.
    const Case cases[] = {
        {Type::Add, Owner::Player, {"InventoryAdd 2", "InventoryAdd_Alt 2"}},
        {Type::Add, Owner::Container, {"ContainerAdd", "InventoryAdd_Alt 2"}},
        {Type::Add, Owner::Unowned, {"InventoryAdd_Alt 2"}},
        {Type::Add, Owner::None, {}},
        {Type::Remove, Owner::Player, {"InventoryRemove 2", "InventoryRemove_Alt 2"}},
        {Type::Remove, Owner::Container, {"ContainerRemove", "InventoryRemove_Alt 2"}},
        {Type::Select, Owner::Container, {"InventorySelect", "InventorySelect_Alt"}},
        {Type::Select, Owner::None, {"InventorySelect"}},
        {Type::Deselect, Owner::Player, {"InventoryDeselect", "InventoryDeselect_Alt"}},
        {Type::Deselect, Owner::None, {"InventoryDeselect", "InventoryDeselect_Alt without collection"}},
        {static_cast<Type>(4), Owner::Player, {}},
    };
    const auto chest = Engine::Ref<Ovix::Container>::FromHandle(AddObject("Chest")->Handle());
    for (const Case& c : cases)
    {
        raised.clear();
        // A new change for each case, so that the chest set for one does not linger in the next.
        EventManager::InventoryChange change;
        change.type = c.type;
        change.instance = instance;
        change.amount = 2;
        change.collection = c.owner == Owner::None ? nullptr : collection;
        change.isPlayerInventory = c.owner == Owner::Player;
        if (c.owner == Owner::Container)
            change.container = chest;
        EventManager::RaiseInventoryChange(change);
        EXPECT_EQ(raised, c.expected) << "type " << static_cast<int>(c.type) << ", owner " << static_cast<int>(c.owner);
    }
}

TEST_F(InventoryEvents, TheAmountIsTheOverrideUnlessNegativeAndANullInstanceRaisesNothing)
{
    // A negative amount means that there is no override, so the count of 5 is reported, while the
    // 0 below is an override in its own right. The collection has no owner here, which leaves just
    // the _Alt event.
    hub->Call_OnChangeInventory(collection, instance, Ovix::InventoryEventType::Add, -1);
    hub->Call_OnChangeInventory(collection, instance, Ovix::InventoryEventType::Add, 0);
    hub->Call_OnChangeInventory(collection, nullptr, Ovix::InventoryEventType::Add, 1);
    EXPECT_THAT(raised, ElementsAre("InventoryAdd_Alt 5", "InventoryAdd_Alt 0"));
}

TEST_F(InventoryEvents, AnEmptiedStackIsStillAnnouncedButNotUsed)
{
    instance->SetCount(0);
    int interactions = 0;
    subscriptions += EventManager::OnInventoryInteract_Alt.Subscribe([&](auto...) { ++interactions; });

    hub->Call_OnChangeInventory(collection, instance, Ovix::InventoryEventType::Remove, 1);
    // Using a stack with a count of 0 raises no interaction. The same call after SetCount(1) does,
    // so the count alone makes the difference.
    hub->Call_OnUseInventory(instance, 0);
    EXPECT_THAT(raised, ElementsAre("InventoryRemove_Alt 1"));
    EXPECT_EQ(interactions, 0);

    instance->SetCount(1);
    hub->Call_OnUseInventory(instance, 0);
    EXPECT_EQ(interactions, 1);
}

} // namespace
