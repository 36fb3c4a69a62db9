/*
 * Checks how bracketed tokens in game text are replaced by values, and how separator characters
 * are escaped for a save. The escape test works on plain strings and needs no running game. The
 * token tests share a fixture that starts a game, answers event tokens, and adds a local variable,
 * a component variable, a custom token and a French line. The expected texts mix that data with
 * what the base fixture provides. Beside the converted text, the tests look at the warnings, infos
 * and event requests a conversion leaves behind.
 */
#include "tests/framework/core/LanguagesGame.h"

#include "framework/actionlists/ActionParameter.h"
#include "framework/core/AdvGame.h"
#include "framework/core/ConstantID.h"
#include "framework/core/GVar.h"
#include "framework/core/Variables.h"

using Ovix::AdvGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(SavedStringEscapes, SeparatorsAreEscapedInOrderAndComeBack)
{
    struct Case
    {
        std::string text;
        std::string saved;
        std::string loaded;
    };
    const Case cases[] = {
        {"a|b:c", "a*PIPE*b*COLON*c", "a|b:c"},
        {"||::", "*PIPE**PIPE**COLON**COLON*", "||::"},
        {"plain", "plain", "plain"},
        {"", "", ""},
        // Kept as it always was: escapes written by hand do not survive, they come back as separators.
        {"*PIPE*", "*PIPE*", "|"},
        {"say *COLON* now", "say *COLON* now", "say : now"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.text);
        // Both directions are checked on their own: loading starts from the saved column, not from
        // the original text, so a row can show a text that does not come back unchanged.
        EXPECT_EQ(AdvGame::PrepareStringForSaving(each.text), each.saved);
        EXPECT_EQ(AdvGame::PrepareStringForLoading(each.saved), each.loaded);
    }
}

namespace
{

class Tokens : public LanguagesGame
{
protected:
    Tokens()
    {
        StartGame();
        Ovix::VaraZirizev::GetRuntimeVariables()->SetTextEventTokenKeys({"", "weather", "mood"});
        // The handler records each request as key=value and answers only for weather. For mood it
        // returns an empty string, which removes the token from the text.
        answers = Ovix::EventManager::OnRequestTextTokenReplacement.Subscribe(
            [this](const std::string& key, const std::string& value) {
                requests.push_back(key + "=" + value);
                return key == "weather" ? "fog at " + value : std::string();
            });

        const auto local = std::make_shared<Ovix::GVar>();
        // The local variable and the chest's variable both use ID 4, so a lookup in the wrong
        // store would show up as the wrong value.
        local->id = 4;
        local->type = Ovix::VariableType::String;
        local->textVal = "the quay";
        locals->localVars = {local};

        const Engine::Ref<Engine::GameObject> chest = AddObject("Chest");
        // This is the first number in [compvar:51:4]; the second is the variable's ID on that
        // object.
        chest->AddComponent<Ovix::ConstantID>()->SetConstantID(51);
        const auto carried = std::make_shared<Ovix::GVar>();
        carried->id = 4;
        carried->type = Ovix::VariableType::Integer;
        carried->val = 9;
        chest->AddComponent<Ovix::Variables>()->vars = {carried};
        RunFrame();

        // The replacement holds a token itself, so the tests can tell whether custom tokens are
        // expanded again.
        Ovix::VaraZirizev::GetRuntimeVariables()->SetCustomToken(2, "[var:3] pieces");
        Import();
    }

    void Import()
    {
        Languages()->ImportRuntimeTranslation("ID|French\n5|Salut", "Greetings", "French", 1, false, false);
        TakeInfos();
    }

    static std::string Convert(const std::string& text) { return AdvGame::ConvertTokens(text); }

    Engine::Subscription answers;
    std::vector<std::string> requests;
};

} // namespace

TEST_F(Tokens, EveryFormIsReplacedWithItsValue)
{
    struct Case
    {
        std::string text;
        std::string expected;
    };
    // [var:03] finds variable 3, but the token is replaced as it was typed, zero included.
    // Repeated tokens are replaced together, as both [weather:noon] show.
    const Case cases[] = {
        {"You have [var:3] coins", "You have 7 coins"},
        {"[Var:3] and [var:3]", "7 and 7"},
        {"[var:03] is written as typed", "7 is written as typed"},
        {"[line:5]", "Hello"},
        {"at [localvar:4]", "at the quay"},
        {"[compvar:51:4] inside", "9 inside"},
        {"[token:2]", "[var:3] pieces"},
        {"A [weather:noon] day, [weather:noon]!", "A fog at noon day, fog at noon!"},
        // A token whose value holds another is expanded in the next round.
        {"[var:1]", "5"},
        // Custom tokens are expanded once, after the rounds, so their own tokens stay.
        {"[token:2] [var:2]", "[var:3] pieces 5"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(Convert(each.text), each.expected);
    }
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Tokens, TokensThatDoNotResolveStayAsWrittenAndSayNothing)
{
    // The fourth text fails in four ways: a variable the chest lacks, an object that does not
    // exist, an empty object ID and an empty variable ID.
    const std::string cases[] = {
        "[var:99] [var:3]",      // the first of a form hides later ones when it does not resolve
        "[var:] [var:x] [var:3", // no number, or no end
        "[compvar:0:4]",         // constant ID 0 means none
        "[compvar:51:99] [compvar:52:4] [compvar::4] [compvar:51:]",
        "[localvar:8]",
        "[param:1] [paramval:1] [paramlabel:1]", // no parameters given
        "[weather:]",
        "no brackets at all",
        "[",
        "",
    };
    for (const std::string& text : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(Convert(text), text);
    }
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_THAT(TakeInfos(), IsEmpty());
}

TEST_F(Tokens, EventTokensAskOnceForTheFirstValueOfEachKey)
{
    // Only the first value of a key is asked for, so dusk stays as written. Both mood tokens are
    // equal and become empty, which leaves the two spaces that stood before them at the end.
    EXPECT_EQ(Convert("[weather:dawn] [weather:dusk] [mood:calm] [mood:calm]"), "fog at dawn [weather:dusk]  ");
    EXPECT_THAT(requests, ElementsAre("weather=dawn", "mood=calm"));

    // Assigning an empty subscription ends the old one. With nobody answering, the token is still
    // removed rather than left in the text.
    answers = {};
    EXPECT_EQ(Convert("[weather:dawn]!"), "!");
}

TEST_F(Tokens, LinesFollowTheCurrentLanguageAndVariablesTheGivenOne)
{
    Ovix::VaraZirizev::GetOptions()->optionsData->language = 1;
    EXPECT_EQ(Convert("[line:5]"), "Salut");
    // The language argument is 0, yet the line is still French: line tokens follow the language in
    // the options.
    EXPECT_EQ(AdvGame::ConvertTokens("[line:5] [var:3]", 0, {}, nullptr), "Salut 7");
}

TEST_F(Tokens, ATextThatHoldsItsOwnTokenEndsWithOneWarning)
{
    const std::string itself = Convert("[var:10]");
    EXPECT_EQ(itself, "[var:10]");
    const std::string twice = Convert("[var:11]");
    EXPECT_NE(twice.find("[var:11]"), std::string::npos);
    // The exact length is left open. The text must still hold its token and stay below 1,048,576
    // characters, so expansion has to stop even when each round makes the text longer.
    EXPECT_LT(twice.size(), 1u << 20);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("'[var:10]' kept expanding"), HasSubstr("'[var:11]' kept expanding")));

    // A label drawn every frame does not warn every frame.
    Convert("[var:10]");
    // The first warnings were taken above, so a repeated one for the same text would appear here.
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Tokens, ParametersReplaceTheirTokensOnlyWhenGiven)
{
    const auto number = Ovix::ActionParameter::WithID(1);
    number->parameterType = Ovix::ParameterType::Integer;
    number->SetValue(4);
    const auto variable = Ovix::ActionParameter::WithID(2);
    variable->parameterType = Ovix::ParameterType::GlobalVariable;
    variable->intValue = 3;
    // The null entry in front means the search for a parameter has to step over empty slots.
    const std::vector<std::shared_ptr<Ovix::ActionParameter>> parameters = {nullptr, number, variable};

    // Parameter 1 gives its own number, 4. Parameter 2 names global variable 3, so its value token
    // gives that variable's value, 7. No parameter has ID 3, so the last token stays.
    EXPECT_EQ(AdvGame::ConvertTokens("[param:1] of [paramval:2], [param:3]", 0, {}, &parameters), "4 of 7, [param:3]");
    EXPECT_EQ(AdvGame::ConvertTokens("[paramval:1]", 0, {}, &parameters), "4");
}

TEST_F(Tokens, CombiningTextsFollowsTheLanguagesDirection)
{
    // The list is indexed by language: 0 reads left to right, 1 right to left, which swaps the two
    // parts.
    Languages()->languageIsRightToLeft = {0, 1};
    EXPECT_EQ(AdvGame::CombineLanguageString("Open", "door", 0, true), "Open door");
    EXPECT_EQ(AdvGame::CombineLanguageString("Open", "door", 1, true), "door Open");
    EXPECT_EQ(AdvGame::CombineLanguageString("Open", "door", 0, false), "Opendoor");
    // With one part empty the other comes back alone, without the separating space.
    EXPECT_EQ(AdvGame::CombineLanguageString("", "door", 1, true), "door");
    EXPECT_EQ(AdvGame::CombineLanguageString("Open", "", 1, true), "Open");
}
