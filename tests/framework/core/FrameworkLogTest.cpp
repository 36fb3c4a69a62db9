/*
 * Follows a framework message from OvixDebug through the hub to the engine's log. The settings
 * decide whether it may be shown, the hub's handlers are offered the text along with that
 * decision, and the text they return is written with a suffix if showing is allowed. The fixture
 * registers the game engine and the settings itself, and its handler notes what it is offered and
 * returns it unchanged. Tests compare those notes with the lines that reached the engine.
 */
#include "tests/support/EngineTest.h"

#include "framework/actionlists/Action.h"
#include "framework/actionlists/ActionList.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include "engine/assets/Assets.h"

using Ovix::DebugLogType;
using Ovix::EventManager;
using Ovix::OvixDebug;
using Ovix::ShowDebugLogs;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// A game engine with the event hub, and settings whose log level the test chooses.
class FrameworkLog : public EngineTest
{
protected:
    FrameworkLog()
    {
        Start();
        const Engine::Ref<Engine::GameObject> gameEngine = AddObject("GameEngine");
        gameEngine->AddComponent<EventManager>();
        Ovix::VaraZirizev::SetGameEngine(gameEngine);
        settings = Engine::Assets::Create<Ovix::SettingsManager>();
        Ovix::VaraZirizev::SetSettingsManager(settings);

        subscriptions += EventManager::OnDebugLog.Subscribe(
            [this](const std::string& message, DebugLogType type, Engine::Ref<Engine::Object>, bool isDisplayed) {
                offered.push_back(message + " " + std::to_string(static_cast<int>(type)) +
                                  (isDisplayed ? " shown" : " hidden"));
                return message;
            });
    }

    /// Everything written to the engine's log since the last call, by level.
    std::vector<std::string> Logged()
    {
        // Infos come first, then warnings, then errors, so the order in which lines of different
        // levels were written is lost.
        std::vector<std::string> all;
        for (const std::string& line : TakeInfos())
            all.push_back("info: " + line);
        for (const std::string& line : TakeWarnings())
            all.push_back("warning: " + line);
        for (const std::string& line : TakeErrors())
            all.push_back("error: " + line);
        return all;
    }

    // The engine's lines end in OvixDebug::hr but the text offered to the hub does not, so only
    // expected log lines pass through here.
    static std::string Suffixed(const std::string& text) { return text + std::string(OvixDebug::hr); }

    Engine::Ref<Ovix::SettingsManager> settings;
    Engine::Subscriptions subscriptions;
    std::vector<std::string> offered;
};

TEST_F(FrameworkLog, EachLevelIsOfferedToTheHubAndWrittenOnlyWhenTheSettingsAllow)
{
    struct Case
    {
        ShowDebugLogs mode;
        std::vector<std::string> logged;
        std::vector<std::string> offered;
    };
    // The hub is offered the three messages in every mode. The mode changes the flag that goes
    // with them and whether they are written. The digits 0, 1 and 2 are the numeric values of the
    // levels.
    const Case cases[] = {
        {ShowDebugLogs::Always,
         {"info: " + Suffixed("i"), "warning: " + Suffixed("w"), "error: " + Suffixed("e")},
         {"i 0 shown", "w 1 shown", "e 2 shown"}},
        {ShowDebugLogs::OnlyWarningsOrErrors,
         {"warning: " + Suffixed("w"), "error: " + Suffixed("e")},
         {"i 0 hidden", "w 1 shown", "e 2 shown"}},
        {ShowDebugLogs::Never, {}, {"i 0 hidden", "w 1 hidden", "e 2 hidden"}},
    };
    for (const Case& c : cases)
    {
        settings->showDebugLogs = c.mode;
        offered.clear();
        OvixDebug::Log("i");
        OvixDebug::LogWarning("w");
        OvixDebug::LogError("e");
        EXPECT_EQ(Logged(), c.logged) << "mode " << static_cast<int>(c.mode);
        EXPECT_EQ(offered, c.offered) << "mode " << static_cast<int>(c.mode);
    }
}

TEST_F(FrameworkLog, WithoutSettingsEverythingIsShown)
{
    Ovix::VaraZirizev::SetSettingsManager({});
    EXPECT_TRUE(OvixDebug::CanDisplay(DebugLogType::Info));
    OvixDebug::Log("plain");
    EXPECT_THAT(Logged(), ElementsAre("info: " + Suffixed("plain")));
}

TEST_F(FrameworkLog, AHandlerMayRewriteTheMessageAndWhatItLogsGoesStraightToTheEngine)
{
    int calls = 0;
    // Subscribed after the fixture's handler, so its answer is the one that is logged. The warning
    // it logs itself is not offered to the hub again, or calls would pass 1 and offered would hold
    // a second entry.
    subscriptions += EventManager::OnDebugLog.Subscribe(
        [&](const std::string& message, DebugLogType, Engine::Ref<Engine::Object>, bool) {
            ++calls;
            OvixDebug::LogWarning("seen: " + message);
            return "rewritten " + message;
        });

    OvixDebug::Log("original");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(offered, ElementsAre("original 0 shown"));
    // The info is listed first although the warning was logged earlier, while the handler was
    // still running, because Logged groups lines by level.
    EXPECT_THAT(Logged(),
                ElementsAre("info: " + Suffixed("rewritten original"), "warning: " + Suffixed("seen: original")));
}

TEST_F(FrameworkLog, AMessageAboutAnActionNamesItBeforeTheSuffix)
{
    Ovix::Action action(Ovix::ActionCategory::Variable, "Set", "Sets a variable.");
    EXPECT_EQ(OvixDebug::GetActionListSuffix(nullptr, nullptr), "");
    EXPECT_EQ(OvixDebug::GetActionListSuffix(nullptr, &action), "\n(From Action 'Variable: Set')");

    // The action's text goes between the message and the closing suffix, so it is part of what
    // Suffixed wraps.
    OvixDebug::LogWarning("No variable", nullptr, &action);
    EXPECT_THAT(Logged(), ElementsAre("warning: " + Suffixed("No variable\n(From Action 'Variable: Set')")));

    const Engine::Ref<Ovix::ActionList> intro = Add<Ovix::ActionList>("Intro");
    for (int i = 0; i < 3; ++i)
        intro->actions.push_back(std::make_shared<Ovix::Action>(Ovix::ActionCategory::ActionList, "Pause", ""));
    // An action found in the list is named by its position, counted from zero: the last of three
    // is #2. Its own label does not appear.
    EXPECT_EQ(OvixDebug::GetActionListSuffix(intro.Get(), intro->actions[2].get()),
              "\n(From Action #2 in ActionList 'Intro')");
    // An action from elsewhere is named by its label.
    EXPECT_EQ(OvixDebug::GetActionListSuffix(intro.Get(), &action), "\n(From Action 'Variable: Set')");
}

} // namespace
