/*
 * Covers logging, the reports about absent references and the values that last for one run.
 * Messages go to the subscribers of Log::OnMessage, or to the error stream when there are none.
 * Sailor gives the messages a named context. ResetRunLocals ends a run, which also forgets the
 * warnings already given.
 */
#include "tests/engine/core/CoreTest.h"

#include "engine/core/Guarded.h"
#include "engine/core/TypeInfo.h"

#include <gmock/gmock.h>

namespace CoreTests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;

class Sailor : public Probe
{
public:
    const std::string& Name() const override { return name; }
    std::string name = "Anne";
    static void Describe(TypeBuilder<Sailor>&) {}
};
ENGINE_REGISTER(Sailor);

TEST(Logging, GoesToTheErrorStreamWhenNobodyListens)
{
    Sailor sailor;
    testing::internal::CaptureStderr();
    Log::Warning("the tide is out", &sailor);
    Log::Info("plain");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: the tide is out (Anne)\ninfo: plain\n");
}

TEST(Logging, TellsListenersTheLevelTextAndContext)
{
    Sailor sailor;
    std::vector<std::string> heard;
    Subscription listening = Log::OnMessage.Subscribe([&](Log::Level level, std::string_view text,
                                                          Ref<Object> context) {
        // Levels print as numbers, here 2 for an error and 0 for information. A message without
        // context arrives with an empty Ref, hence the test before Name().
        heard.push_back(std::to_string(int(level)) + " " + std::string(text) + " " + (context ? context->Name() : "-"));
    });
    Log::Error("aground", &sailor);
    Log::Info("calm");
    EXPECT_THAT(heard, ElementsAre("2 aground Anne", "0 calm -"));
}

TEST(Logging, SendsMessagesOfAListenerThatKeepsFailingToTheErrorStream)
{
    Sailor sailor;
    int heard = 0;
    Subscription failing = Log::OnMessage.Subscribe(&sailor, [&] {
        ++heard;
        Ref<Sailor>()->name.clear();
    });
    testing::internal::CaptureStderr();
    Log::Info("ahoy");
    const std::string written = testing::internal::GetCapturedStderr();
    // One message causes four calls. The handler fails by using an empty Ref, that failure is
    // logged in turn and so reaches the same handler again, until the report goes to the error
    // stream instead.
    EXPECT_EQ(heard, 4);
    EXPECT_THAT(written, testing::HasSubstr("used an absent or destroyed object"));
}

using RunState = CoreTest;

TEST_F(RunState, WarnsOnceForEachTextInARun)
{
    for (int i = 0; i < 3; ++i)
    {
        Log::WarningOnce("no wind");
        // Built anew each time round, so the repeat must be recognised by its text and not by its
        // address.
        Log::WarningOnce(std::string("no ") + "map");
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre("no wind", "no map"));

    ResetRunLocals();
    Log::WarningOnce("no wind");
    EXPECT_THAT(TakeWarnings(), ElementsAre("no wind"));
}

TEST_F(RunState, NamesTheCulpritOfAnAbsentRef)
{
    Sailor sailor;
    Guarded(&sailor, [] { Ref<Sailor>()->name = "Bo"; });
    auto ghost = std::make_unique<Sailor>();
    const Ref<Object> gone = ghost.get();
    ghost.reset();
    // The Ref outlives the Sailor. Its name can't be read any more, so the report speaks of a
    // destroyed object.
    ReportAbsentRef(gone);

    EXPECT_THAT(TakeErrors(), ElementsAre("Anne (Sailor): used an absent or destroyed object",
                                          "A destroyed object used an absent or destroyed object"));
}

/// Notes its end, so that the order of destruction shows.
struct Noted
{
    ~Noted()
    {
        if (ended)
            ended->push_back(name);
    }
    std::string name;
    // Null unless a test sets it. The Noted made by the last line of the test below stays silent
    // at its end, when that test's vector no longer exists.
    std::vector<std::string>* ended = nullptr;
};

RunLocal<Noted> first;
RunLocal<Noted> second;
RunLocal<Noted> third;

TEST_F(RunState, LastsForOneRunAndGoesLastMadeFirst)
{
    std::vector<std::string> ended;
    // IfCreated looks without creating, whereas -> makes the value on first use.
    EXPECT_EQ(first.IfCreated(), nullptr);
    // Creation follows this order, second, first, third, and not the order of declaration. The
    // reset undoes it backwards: third, first, second.
    for (auto* local : {&second, &first, &third})
        (*local)->ended = &ended;
    first->name = "first";
    second->name = "second";
    third->name = "third";
    EXPECT_NE(first.IfCreated(), nullptr);

    ResetRunLocals();

    EXPECT_THAT(ended, ElementsAre("third", "first", "second"));
    EXPECT_EQ(second.IfCreated(), nullptr);
    EXPECT_EQ(second->name, "") << "made anew in the next run";
}

} // namespace
} // namespace CoreTests
