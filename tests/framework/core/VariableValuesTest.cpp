/*
 * Checks a single variable record and its text form: writing, reading back, clamping, change
 * events, display texts, copying between types and backups. Values set on records go through the
 * setters, which announce real changes, while tests that only need a starting state write the
 * fields directly. Text goes out through Create and comes back through Unload, which returns new
 * records and leaves the given ones alone. The fixture collects the ID of each announced change,
 * so tests can check both the values and who was told.
 */
#include "tests/framework/core/VariablesGame.h"

#include "framework/core/VariablesString.h"

#include <cmath>
#include <limits>

using Ovix::GVar;
using Ovix::VariablesString;
using Ovix::VariableType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class VariableValues : public VariablesGame
{
protected:
    VariableValues()
    {
        // The listener is added after the base fixture has started the game, so changes made
        // during that start are not in the list.
        changes = Ovix::EventManager::OnVariableChange.Subscribe(
            [this](std::shared_ptr<GVar> v) { changed.push_back(v->id); });
    }

    std::vector<int> changed;
    Engine::Subscription changes;
};

// One row of the table: the value fields of a record and the text they should be written as. The
// type decides which fields count.
struct ValueForm
{
    VariableType type;
    int val;
    float floatVal;
    std::string textVal;
    int lineID;
    Engine::Vector3 vector;
    std::string written;
};

TEST_F(VariableValues, EachTypeHasItsValueFormInTheVariablesString)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Floats are written with up to seven significant digits, so a third becomes 0.3333333, and
    // very small or large ones use an exponent. Negative zero loses its sign. A string is followed
    // by a colon and its line ID, which is why a colon in the text itself has to be escaped.
    const ValueForm forms[] = {
        {VariableType::Boolean, 1, 0, "", -1, {}, "1"},
        {VariableType::Integer, -3, 0, "", -1, {}, "-3"},
        {VariableType::PopUp, 2, 0, "", -1, {}, "2"},
        {VariableType::Float, 0, 0.75f, "", -1, {}, "0.75"},
        {VariableType::Float, 0, 1.0f / 3, "", -1, {}, "0.3333333"},
        {VariableType::Float, 0, 0.00001f, "", -1, {}, "1E-05"},
        {VariableType::Float, 0, -0.0f, "", -1, {}, "0"},
        {VariableType::Float, 0, nan, "", -1, {}, "NaN"},
        {VariableType::String, 0, 0, "a:b|c", -1, {}, "a*COLON*b*PIPE*c:-1"},
        {VariableType::String, 0, 0, "", 14, {}, ":14"},
        {VariableType::Vector3, 0, 0, "", -1, {1, 2.5f, 0}, "1,2.5,0"},
        {VariableType::Vector3, 0, 0, "", -1, {-0.5f, 1e7f, 3}, "-0.5,1E+07,3"},
    };
    for (const ValueForm& form : forms)
    {
        GVar variable;
        variable.type = form.type;
        variable.val = form.val;
        variable.floatVal = form.floatVal;
        variable.textVal = form.textVal;
        variable.textValLineID = form.lineID;
        variable.vector3Val = form.vector;
        EXPECT_EQ(VariablesString::ValueForm(variable), form.written) << form.written;
    }
}

TEST_F(VariableValues, EveryTypeReadsBackWhatWasWritten)
{
    // The numbers in brackets are positions, not IDs: position 1 holds variable 3, and position 4
    // holds variable 6.
    auto& globals = Runtime()->globalVars;
    globals[1]->SetIntegerValue(-40);
    globals[4]->SetStringValue("Rose: \"the | pipe\"", 30);
    globals[5]->SetIntegerValue(1);
    globals[6]->SetVector3Value({-1.25f, 0.001f, 1e7f});
    const std::string written = VariablesString::Create(globals, false, Ovix::VariableLocation::Global);
    // Variables 4 and 5 are linked to the options, so they are left out of this form.
    EXPECT_EQ(written, "0:0|3:-40|6:Rose*COLON* \"the *PIPE* pipe\":30|7:1|8:-1.25,0.001,1E+07|9:0");

    // Reading starts from the manager's records, which still hold the designer's values, so the
    // changed values below can only have come from the text.
    const auto fresh = VariablesString::Unload(written, Manager()->vars, false);
    ASSERT_EQ(fresh.size(), globals.size());
    EXPECT_EQ(fresh[1]->val, -40);
    EXPECT_EQ(fresh[4]->textVal, "Rose: \"the | pipe\"");
    EXPECT_EQ(fresh[4]->textValLineID, 30);
    EXPECT_EQ(fresh[5]->val, 1);
    EXPECT_THAT(fresh[6]->vector3Val, IsNear(Engine::Vector3(-1.25f, 0.001f, 1e7f)));
    // The options-linked variables are not in the save form, and keep what they had.
    EXPECT_FLOAT_EQ(fresh[3]->floatVal, 0.5f);
}

TEST_F(VariableValues, ReadingMakesNewRecordsAndAnnouncesEachChange)
{
    const auto existing = Runtime()->globalVars;
    const auto fresh = VariablesString::Unload("3:5|0:0|7:9", existing, false);
    for (std::size_t i = 0; i < fresh.size(); ++i)
        EXPECT_NE(fresh[i], existing[i]);
    // 0 did not change; the PopUp clamps 9 to its last label.
    EXPECT_THAT(changed, ElementsAre(3, 7));
    EXPECT_EQ(fresh[5]->val, 2);
    // The record passed in still holds 2 although its new counterpart holds 5, so a caller has to
    // use the returned list to see the loaded values.
    EXPECT_EQ(existing[1]->val, 2);
}

// A faulty text and the reason it is faulty, printed when an expectation fails.
struct BadRecord
{
    std::string data;
    std::string what;
};

TEST_F(VariableValues, BadRecordsAreDroppedAndBadValuesReadAsZero)
{
    const BadRecord dropped[] = {
        {"x:1", "an ID that is no number would overwrite variable 0"},
        {" :1", "a blank ID"},
        {"0", "no value"},
        {"42:1", "no such variable"},
        {"0:1:2|", "the empty record after the bar"},
    };
    for (const BadRecord& bad : dropped)
    {
        const auto fresh = VariablesString::Unload(bad.data, Runtime()->globalVars, false);
        // In the last row the first record is valid: variable 0 becomes 1, the extra field is
        // ignored, and only the empty record after the bar is dropped. In the other rows variable
        // 0 keeps its 0.
        EXPECT_EQ(fresh[0]->val, bad.data == "0:1:2|" ? 1 : 0) << bad.what;
        EXPECT_EQ(fresh[1]->val, 2) << bad.what;
    }

    // These IDs exist, so the records are used, but their values do not parse as a whole. 2.5.1
    // gives 0 rather than 2.5, and two of three vector parts give a zero vector. The -4 does parse
    // and is clamped to the first label.
    const auto fresh = VariablesString::Unload("3:lots|5:2.5.1|8:1,2|7:-4", Runtime()->globalVars, false);
    EXPECT_EQ(fresh[1]->val, 0);
    EXPECT_FLOAT_EQ(fresh[3]->floatVal, 0);
    EXPECT_EQ(fresh[6]->vector3Val, Engine::Vector3(0, 0, 0));
    EXPECT_EQ(fresh[5]->val, 0);
}

TEST_F(VariableValues, AStringRecordRestoresItsLineIdEvenWhenItIsNone)
{
    auto& name = Runtime()->globalVars[4];
    ASSERT_EQ(name->textValLineID, 12);

    auto fresh = VariablesString::Unload("6:Bob:-1", Runtime()->globalVars, false);
    EXPECT_EQ(fresh[4]->textVal, "Bob");
    // Here -1 is a real value meaning no line, so it replaces the 12 the variable started with.
    EXPECT_EQ(fresh[4]->textValLineID, -1);

    fresh = VariablesString::Unload("6:Bob", Runtime()->globalVars, false);
    EXPECT_EQ(fresh[4]->textValLineID, 12) << "without a third field the line ID stays";

    fresh = VariablesString::Unload("6:Bob:x", Runtime()->globalVars, false);
    EXPECT_EQ(fresh[4]->textValLineID, 12) << "a third field that does not parse changes nothing";
}

TEST_F(VariableValues, TheOptionsFormHoldsAndChangesOnlyTheOptionsLinked)
{
    auto& globals = Runtime()->globalVars;
    globals[2]->SetBooleanValue(true);
    EXPECT_EQ(VariablesString::Create(globals, true, Ovix::VariableLocation::Global), "4:1|5:0.5");
    // The filter for options-linked variables applies to globals only. For the local location, the
    // unlinked variables 0 and 3 are written even though the flag is set; the first eight
    // characters are enough to show it.
    EXPECT_EQ(VariablesString::Create(globals, true, Ovix::VariableLocation::Local).substr(0, 8), "0:0|3:2|");

    // Variable 3 is not linked to the options, so its 9 is ignored and it keeps 2, while 4 and 5
    // take their new values.
    const auto fresh = VariablesString::Unload("3:9|4:0|5:0.25", globals, true);
    EXPECT_EQ(fresh[1]->val, 2);
    EXPECT_EQ(fresh[2]->val, 0);
    EXPECT_FLOAT_EQ(fresh[3]->floatVal, 0.25f);
}

TEST_F(VariableValues, APopUpClampsToItsLabels)
{
    auto own = Variable(VariableType::PopUp);
    own->popUps = {"Red", "Green", "Blue"};
    auto shared = Variable(VariableType::PopUp);
    // This variable has no labels of its own and takes Low and High from the manager's shared list
    // with ID 1. ID 5, used below, matches no list.
    shared->popUpID = 1;
    auto missing = Variable(VariableType::PopUp);
    missing->popUpID = 5;
    auto none = Variable(VariableType::PopUp);

    // Each row gives the variable, the value set and the value stored. With three labels 7 becomes
    // 2 and -1 becomes 0; with the two shared labels 7 becomes 1. Without any labels the result is
    // 0.
    const std::tuple<std::shared_ptr<GVar>, int, int> cases[] = {
        {own, 7, 2}, {own, -1, 0}, {own, 1, 1}, {shared, 7, 1}, {missing, 3, 0}, {none, 3, 0},
    };
    for (const auto& [variable, set, stored] : cases)
    {
        variable->SetIntegerValue(set);
        EXPECT_EQ(variable->val, stored) << set;
    }
    EXPECT_EQ(shared->GetValue(0), "High");
    // The labels are joined with a closing bracket, the same form the translations of a PopUp use.
    EXPECT_EQ(shared->GetPopUpsString(), "Low]High");
    EXPECT_EQ(own->GetPopUpForIndex(5, 0), "");
    EXPECT_EQ(missing->GetValue(0), "");
}

TEST_F(VariableValues, OnlyARealChangeIsAnnounced)
{
    auto number = Variable(VariableType::Float, 1);
    number->SetFloatValue(0.1f);
    // This literal rounds to the same float as 0.1f, so the three calls make one change.
    number->SetFloatValue(0.1000000001f);
    number->SetFloatValue(0.1f);
    auto text = Variable(VariableType::String, 2);
    text->SetTextValue("a");
    text->SetTextValue("a");
    auto vector = Variable(VariableType::Vector3, 3);
    // A step of a millionth counts as no change for a vector, so only the next call is announced.
    vector->SetVector3Value({0, 0, 1e-6f});
    vector->SetVector3Value({0, 0, 1});
    auto flag = Variable(VariableType::Boolean, 4);
    flag->SetBooleanValue(false);
    flag->SetBooleanValue(true);
    EXPECT_THAT(changed, ElementsAre(1, 2, 3, 4));

    // A record that is not shared has no one to tell.
    GVar loose;
    loose.SetIntegerValue(5);
    EXPECT_EQ(changed.size(), 4u);
}

TEST_F(VariableValues, DisplayTextsFollowTheType)
{
    auto vector = Variable(VariableType::Vector3);
    vector->vector3Val = {1, 2.5f, 0};
    auto flag = Variable(VariableType::Boolean);
    flag->val = 1;
    auto number = Variable(VariableType::Float);
    number->floatVal = 0.00001f;
    auto text = Variable(VariableType::String);
    text->textVal = "plain";
    text->canTranslate = false;
    text->runtimeTranslations = {"French", "German"};
    auto translated = Variable(VariableType::String);
    translated->textVal = "plain";
    translated->runtimeTranslations = {"French", "German"};

    // The display form has brackets and spaces, unlike the saved form of the same vector, 1,2.5,0.
    EXPECT_EQ(vector->GetValue(0), "(1, 2.5, 0)");
    EXPECT_EQ(flag->GetValue(0), "True");
    EXPECT_EQ(number->GetValue(0), "1E-05");
    EXPECT_EQ(text->GetValue(2), "plain");
    // Language 0 is the original text, so language 2 reads the second translation. Language 3 has
    // none and falls back to the original.
    EXPECT_EQ(translated->GetValue(2), "German");
    EXPECT_EQ(translated->GetValue(3), "plain");
}

// One copy to test: the source's type and values, the target's type, and what the target's two
// number fields should hold afterwards.
struct Conversion
{
    VariableType from;
    std::string text;
    float floatVal;
    int val;
    VariableType to;
    int expectedInt;
    float expectedFloat;
};

TEST_F(VariableValues, CopyingConvertsBetweenTypes)
{
    // Fractions are cut towards zero, so -7.8 gives -7. A float too large for an int gives the
    // largest int, and NaN gives 0; a plain C++ cast would be undefined for both.
    const Conversion conversions[] = {
        {VariableType::String, "3.9", 0, 0, VariableType::Integer, 3, 0},
        {VariableType::String, "-3.9", 0, 0, VariableType::Integer, -3, 0},
        {VariableType::String, "abc", 0, 0, VariableType::Integer, 0, 0},
        {VariableType::String, "2.5", 0, 0, VariableType::Float, 0, 2.5f},
        {VariableType::Float, "", -7.8f, 0, VariableType::Integer, -7, 0},
        {VariableType::Float, "", 1e20f, 0, VariableType::Integer, std::numeric_limits<int>::max(), 0},
        {VariableType::Float, "", std::numeric_limits<float>::quiet_NaN(), 0, VariableType::Integer, 0, 0},
        {VariableType::Integer, "", 0, 4, VariableType::Float, 0, 4},
        {VariableType::Integer, "", 0, 4, VariableType::PopUp, 2, 0},
    };
    for (const Conversion& c : conversions)
    {
        auto from = Variable(c.from, 1);
        from->textVal = c.text;
        from->floatVal = c.floatVal;
        from->val = c.val;
        auto to = Variable(c.to, 2);
        // Every target gets three labels, but they only matter for the PopUp, where they clamp 4
        // to 2.
        to->popUps = {"a", "b", "c"};
        to->CopyFromVariable(from, Ovix::VariableLocation::Local);
        EXPECT_EQ(to->val, c.expectedInt) << c.text << c.floatVal;
        EXPECT_FLOAT_EQ(to->floatVal, c.expectedFloat) << c.text << c.floatVal;
    }

    auto number = Variable(VariableType::Integer);
    number->val = 12;
    auto text = Variable(VariableType::String, 2);
    text->CopyFromVariable(number, Ovix::VariableLocation::Local);
    EXPECT_EQ(text->textVal, "12");
}

TEST_F(VariableValues, CopyingBetweenPopUpAndStringKeepsTheRightTranslations)
{
    auto colour = Variable(VariableType::PopUp, 1);
    colour->popUps = {"Red", "Green"};
    colour->val = 1;
    // Each entry holds one language, with all labels in the order of popUps.
    colour->runtimeTranslations = {"Rouge]Vert", "Rot]Gruen"};

    auto text = Variable(VariableType::String, 2);
    text->CopyFromVariable(colour, Ovix::VariableLocation::Local);
    EXPECT_EQ(text->textVal, "Green");
    // The text takes only the chosen label, index 1, from each language, not the whole joined
    // list.
    EXPECT_THAT(text->runtimeTranslations, ElementsAre("Vert", "Gruen"));
    EXPECT_EQ(text->GetValue(2), "Gruen");

    auto word = Variable(VariableType::String, 3);
    word->textVal = "1";
    word->runtimeTranslations = {"un", "eins"};
    // The word's text parses as index 1. The PopUp keeps its own translations, since single words
    // could not be split into one label per index.
    colour->CopyFromVariable(word, Ovix::VariableLocation::Local);
    EXPECT_EQ(colour->val, 1);
    EXPECT_THAT(colour->runtimeTranslations, ElementsAre("Rouge]Vert", "Rot]Gruen"));
    EXPECT_EQ(colour->GetValue(1), "Vert");

    auto flag = Variable(VariableType::Boolean, 4);
    flag->CopyFromVariable(word, Ovix::VariableLocation::Local);
    EXPECT_THAT(flag->runtimeTranslations, IsEmpty());
}

TEST_F(VariableValues, NewRecordsTakeTheFirstFreeId)
{
    const GVar variable(std::vector<int>{0, 1, 2, 5});
    // The IDs 0, 1 and 2 are taken, so the gap at 3 is used before the 5. The label counts from
    // one, which gives 4.
    EXPECT_EQ(variable.id, 3);
    EXPECT_EQ(variable.label, "Variable 4");

    // Copying the record sets its backup to the current value and keeps the line ID.
    const GVar original = *Manager()->vars[4];
    EXPECT_EQ(original.backupVal, original.val);
    EXPECT_EQ(original.textValLineID, 12);
}

TEST_F(VariableValues, BackupCoversTheNumbersOnly)
{
    auto variable = Variable(VariableType::Integer);
    variable->val = 3;
    variable->floatVal = 1.5f;
    variable->textVal = "kept";
    variable->BackupValue();
    variable->val = 9;
    variable->floatVal = 0;
    variable->textVal = "changed";
    variable->RestoreBackupValue();
    EXPECT_EQ(variable->val, 3);
    EXPECT_FLOAT_EQ(variable->floatVal, 1.5f);
    EXPECT_EQ(variable->textVal, "changed");
    // The fields were written directly, and restoring the backup does not announce a change
    // either.
    EXPECT_THAT(changed, IsEmpty());
}

} // namespace
