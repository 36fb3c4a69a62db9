/*
 * Checks how action parameters get their IDs, hold and clear values, turn into save text and back,
 * and are copied in bulk. Values go in through SetValue or straight into a field, and the tests
 * then read the fields or the text from GetSaveData, which LoadData must restore in another
 * parameter. Objects of the scene are identified by the number of their ConstantID, so several
 * tests depend on whether an object has that component. Warnings raised at startup are dropped
 * first, so that later checks see only their own.
 */
#include "tests/support/GameTest.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/SetParametersBase.h"
#include "framework/core/ConstantID.h"

#include "engine/assets/Assets.h"

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

class ActionParameters : public GameTest
{
protected:
    void SetUp() override
    {
        // The asset that the round-trip test loads by the name "Lantern". It is written before the
        // game starts.
        WriteContent("resources/Lantern.json", R"({"type": "ActionListAsset"})");
        Start();
        TakeWarnings(); // the game has no player
    }

    // The type decides which value is saved and how a loaded text is read, so it has to be set
    // before either.
    static std::shared_ptr<ActionParameter> Of(ParameterType type)
    {
        auto parameter = ActionParameter::WithID(0);
        parameter->parameterType = type;
        return parameter;
    }

    Engine::Ref<GameObject> WithConstantID(std::string name, int id)
    {
        const Engine::Ref<GameObject> object = AddObject(std::move(name));
        object->AddComponent<ConstantID>()->SetConstantID(id);
        return object;
    }
};

TEST_F(ActionParameters, ANewParameterTakesTheFirstIDThatTheTakenOnesLeave)
{
    const struct
    {
        std::vector<int> taken;
        int id;
    } cases[] = {{{}, 0}, {{0, 1, 2}, 3}, {{1, 0}, 1}, {{0, 2, 1}, 2}, {{5}, 0}};
    for (const auto& c : cases)
    {
        const auto parameter = ActionParameter::New(c.taken);
        EXPECT_EQ(parameter->ID, c.id) << testing::PrintToString(c.taken);
        // Labels count from one while IDs count from zero, so ID 3 is labelled "Parameter 4".
        EXPECT_EQ(parameter->label, "Parameter " + std::to_string(c.id + 1));
    }
}

TEST_F(ActionParameters, ValuesSaveAsTextsThatReadBack)
{
    const struct
    {
        ParameterType type;
        std::function<void(ActionParameter&)> set;
        // The exact text expected: a float in its short form, as 0.1, or with a two-digit
        // exponent, as -2.5E-06, and a colon or pipe inside a string replaced by a token.
        std::string text;
    } cases[] = {
        {ParameterType::Integer, [](ActionParameter& p) { p.SetValue(7); }, "7"},
        {ParameterType::Boolean, [](ActionParameter& p) { p.SetValue(1); }, "1"},
        {ParameterType::InventoryItem, [](ActionParameter& p) { p.SetValue(-1); }, "-1"},
        {ParameterType::Float, [](ActionParameter& p) { p.SetValue(0.1f); }, "0.1"},
        {ParameterType::Float, [](ActionParameter& p) { p.SetValue(-2.5e-6f); }, "-2.5E-06"},
        {ParameterType::String, [](ActionParameter& p) { p.SetValue("a:b|c"); }, "a*COLON*b*PIPE*c"},
        {ParameterType::Vector3, [](ActionParameter& p) { p.SetValue(Vector3(1.5f, 0, -2)); }, "1.5,0,-2"},
        {ParameterType::EngineObject,
         [](ActionParameter& p) { p.SetValue(Engine::Resources::Load<ActionListAsset>("Lantern")); }, "Lantern"},
    };
    for (const auto& c : cases)
    {
        const auto saved = Of(c.type);
        c.set(*saved);
        EXPECT_EQ(saved->GetSaveData(), c.text);

        // A fresh parameter, so that whatever it holds afterwards came from the text. Fields of
        // the other types are compared too, which shows that loading leaves no stray values in
        // them.
        const auto loaded = Of(c.type);
        loaded->LoadData(saved->GetSaveData());
        EXPECT_EQ(loaded->intValue, saved->intValue) << c.text;
        EXPECT_EQ(loaded->floatValue, saved->floatValue) << c.text;
        EXPECT_EQ(loaded->stringValue, saved->stringValue) << c.text;
        EXPECT_EQ(loaded->vector3Value, saved->vector3Value) << c.text;
        EXPECT_EQ(loaded->objectValue, saved->objectValue) << c.text;
    }
}

TEST_F(ActionParameters, AnEngineObjectsNameIsEscapedLikeText)
{
    const auto asset = Engine::Assets::Create<ActionListAsset>();
    // The name holds both characters that are replaced in strings, since an asset is saved by its
    // name.
    asset->SetName("Key:Ring|2");
    const auto parameter = Of(ParameterType::EngineObject);
    parameter->SetValue(Engine::Ref<Object>(asset));

    EXPECT_EQ(parameter->GetSaveData(), "Key*COLON*Ring*PIPE*2");
}

TEST_F(ActionParameters, TextsThatDoNotParseRestoreAsNothing)
{
    const auto integer = Of(ParameterType::Integer);
    integer->LoadData("seven");
    EXPECT_EQ(integer->intValue, 0);

    const auto number = Of(ParameterType::Float);
    // A value other than zero first, so that the zero below proves the failed text was written
    // over it.
    number->floatValue = 3;
    // A comma is not a decimal point here. The whole text is refused, instead of giving 1 from its
    // first part.
    number->LoadData("1,5");
    EXPECT_EQ(number->floatValue, 0);

    const auto vector = Of(ParameterType::Vector3);
    vector->vector3Value = Vector3(1, 2, 3);
    // An empty text leaves the vector as it was, whereas a bad part becomes 0 on its own and a
    // text with two parts instead of three clears the whole vector.
    vector->LoadData("");
    EXPECT_EQ(vector->vector3Value, Vector3(1, 2, 3));
    vector->LoadData("1,x,3");
    EXPECT_EQ(vector->vector3Value, Vector3(1, 0, 3));
    vector->LoadData("1,2");
    EXPECT_EQ(vector->vector3Value, Vector3(0, 0, 0));

    const auto object = Of(ParameterType::EngineObject);
    object->LoadData("NoSuchAsset");
    EXPECT_FALSE(object->objectValue);
}

TEST_F(ActionParameters, AGameObjectIsSavedByItsConstantIDAndLoadingPointsTheIDAtTheObjectFound)
{
    const Engine::Ref<GameObject> boat = WithConstantID("Boat", 12);
    const auto saved = Of(ParameterType::GameObject);
    saved->SetValue(boat);
    EXPECT_EQ(saved->GetSaveData(), "12");

    const auto loaded = Of(ParameterType::GameObject);
    // A different ID beforehand shows that loading replaces it with that of the object found.
    loaded->intValue = 5;
    loaded->LoadData("12");
    EXPECT_EQ(loaded->gameObject, boat);
    EXPECT_EQ(loaded->intValue, 12);

    // No object has this ID, so the boat found before must not stay in place.
    loaded->LoadData("99");
    EXPECT_FALSE(loaded->gameObject);
}

TEST_F(ActionParameters, AGameObjectWithoutAConstantIDSavesNothingAndSaysSo)
{
    const auto parameter = Of(ParameterType::GameObject);
    parameter->SetValue(AddObject("Gull"));

    // Asking for the save data is what raises the warning, so this comes before the warnings are
    // taken.
    EXPECT_EQ(parameter->GetSaveData(), "");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Could not save parameter data for 'Gull' as it has no "
                                                      "Constant ID number.")));
}

TEST_F(ActionParameters, SettingOneKindOfValueClearsTheOthers)
{
    const auto parameter = Of(ParameterType::Integer);
    parameter->SetValue(Engine::Ref<GameObject>(AddObject("Rope")), 4);
    // Written straight to the field, so that no setter runs between storing the object and storing
    // the vector.
    parameter->floatValue = 2;
    parameter->SetValue(Vector3(1, 1, 1));
    // A cleared integer is -1, not 0, so the 4 stored with the object is gone.
    EXPECT_EQ(parameter->intValue, -1);
    EXPECT_FALSE(parameter->gameObject);
    EXPECT_EQ(parameter->floatValue, 2) << "a vector keeps the float";

    // An integer clears more than a vector does: the float goes back to 0 as well.
    parameter->SetValue(3);
    EXPECT_EQ(parameter->floatValue, 0);
    EXPECT_EQ(parameter->vector3Value, Vector3(0, 0, 0));
    EXPECT_EQ(parameter->intValue, 3);
}

TEST_F(ActionParameters, BulkAssignmentFillsAsManyTargetsAsThereAreValues)
{
    // Uses one number as both ID and value, so a target left alone can be told by its value.
    const auto target = [](ParameterType type, int value) {
        auto parameter = ActionParameter::WithID(value);
        parameter->parameterType = type;
        parameter->intValue = value;
        return parameter;
    };
    // Pairing goes by position, not by ID: the first target has ID 1 but takes 10 from the source
    // with ID 0. There are two sources for three targets, so the last keeps its 3.
    const ParameterList targets = {target(ParameterType::Integer, 1), target(ParameterType::Boolean, 0),
                                   target(ParameterType::Integer, 3)};
    auto first = ActionParameter::WithID(0);
    first->intValue = 10;
    auto second = ActionParameter::WithID(1);
    second->intValue = 1;

    SetParametersBase::BulkAssignParameterValues(targets, {first, second}, false, false);

    EXPECT_EQ(targets[0]->intValue, 10);
    EXPECT_EQ(targets[1]->intValue, 1);
    EXPECT_EQ(targets[2]->intValue, 3);
}

TEST_F(ActionParameters, AGameObjectPassedIntoAnAssetCarriesItsConstantIDWhereTheReferenceNeedsOne)
{
    const Engine::Ref<GameObject> boat = WithConstantID("Boat", 12);
    const Engine::Ref<GameObject> gull = AddObject("Gull");
    const auto source = [](Engine::Ref<GameObject> object, GameObjectParameterReferences references) {
        auto parameter = ActionParameter::WithID(0);
        parameter->SetValue(object);
        parameter->gameObjectParameterReferences = references;
        return ParameterList{parameter};
    };
    // Makes a new target for each call, so that no result carries over from the case before.
    const auto assign = [](const ParameterList& from, bool sendingToAsset, bool isAssetFile) {
        const ParameterList targets = {ActionParameter::WithID(0)};
        SetParametersBase::BulkAssignParameterValues(targets, from, sendingToAsset, isAssetFile);
        return targets[0];
    };
    using enum GameObjectParameterReferences;

    // The ID stays at -1 when the value is not sent to an asset, and also when a prefab reference
    // goes to an asset file. A scene instance sent to an asset file gets 12, as does a prefab
    // reference sent to an asset that is not a file.
    EXPECT_EQ(assign(source(boat, ReferenceSceneInstance), false, false)->intValue, -1);
    EXPECT_EQ(assign(source(boat, ReferencePrefab), true, true)->intValue, -1);
    const auto instance = assign(source(boat, ReferenceSceneInstance), true, true);
    EXPECT_EQ(instance->gameObject, boat);
    EXPECT_EQ(instance->intValue, 12);
    EXPECT_EQ(instance->gameObjectParameterReferences, ReferenceSceneInstance);
    EXPECT_EQ(assign(source(boat, ReferencePrefab), true, false)->intValue, 12);

    // An ID is needed here but the gull has none, so the value becomes 0 and a warning names the
    // object.
    EXPECT_EQ(assign(source(gull, ReferencePrefab), true, false)->intValue, 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Gull requires a ConstantID script component!")));
}

} // namespace
