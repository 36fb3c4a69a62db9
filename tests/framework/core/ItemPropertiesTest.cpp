/*
 * Checks item properties and variable presets through their public fields, without a scene or
 * manager data. Properties are loaded from text, shown for a stack, merged and copied; presets are
 * built from variables and then matched to a changed set.
 */
#include "tests/support/EngineTest.h"

#include "framework/core/InvVar.h"
#include "framework/core/VarPreset.h"

using Ovix::InvVar;
using Ovix::VariableType;
using testing::ElementsAre;

namespace
{

class ItemProperties : public EngineTest
{
protected:
    ItemProperties() { Start(); }
};

struct Loaded
{
    VariableType type;
    std::string text;
    std::string shown;
};

TEST_F(ItemProperties, ASavedTextSetsTheValueOnlyWhenItReads)
{
    // Text that can't be read leaves the earlier value: "seven" keeps 3 and "2.5x" keeps 0.5. A
    // vector needs three numbers, or it stays at zero.
    const Loaded cases[] = {
        {VariableType::Integer, "7", "7"},           {VariableType::Integer, "seven", "3"},
        {VariableType::Float, "2.5", "2.5"},         {VariableType::Float, "2.5x", "0.5"},
        {VariableType::Boolean, "1", "True"},        {VariableType::Vector3, "1,2,3", "(1, 2, 3)"},
        {VariableType::Vector3, "1,2", "(0, 0, 0)"}, {VariableType::Vector3, "1,b,3", "(0, 0, 0)"},
        {VariableType::String, "new", "old"},
    };
    for (const Loaded& c : cases)
    {
        InvVar property(1, c.type);
        property.val = 3;
        property.floatVal = 0.5f;
        property.textVal = "old";
        property.LoadData(c.text);
        EXPECT_EQ(property.GetDisplayValue(0, 1), c.shown) << c.text;
    }
}

TEST_F(ItemProperties, AStackShowsItsNumbersTimesItsCount)
{
    InvVar weight(1, VariableType::Float);
    weight.floatVal = 1.5f;
    InvVar count(2, VariableType::Integer);
    count.val = 4;
    EXPECT_EQ(weight.GetDisplayValue(0, 3), "4.5");
    EXPECT_EQ(count.GetDisplayValue(0, 3), "12");

    InvVar more(2, VariableType::Integer);
    more.val = 6;
    more.textVal = "moved";
    // With true the numbers are added, 4 + 6 = 10; with false they are replaced, giving 6, and the
    // text moves too.
    count.TransferValues(more, true);
    EXPECT_EQ(count.val, 10);
    count.TransferValues(more, false);
    EXPECT_EQ(count.val, 6);
    EXPECT_EQ(count.textVal, "moved");
}

TEST_F(ItemProperties, ACopyKeepsTheCategoriesAndNewPropertiesTakeAFreeId)
{
    // IDs 0 and 1 are taken, so the new one is 2; its label counts from one, hence Property 3.
    InvVar designed(std::vector<int>{0, 1});
    EXPECT_EQ(designed.id, 2);
    EXPECT_EQ(designed.label, "Property 3");
    designed.categoryIDs = {4, 5};
    designed.limitToCategories = true;
    designed.canTranslate = false;

    const InvVar copy(designed);
    EXPECT_THAT(copy.categoryIDs, ElementsAre(4, 5));
    EXPECT_TRUE(copy.limitToCategories);
    // The copy doesn't take over canTranslate: the source holds false and the copy true.
    EXPECT_TRUE(copy.canTranslate);
}

TEST_F(ItemProperties, PresetsFollowTheVariablesTheyCover)
{
    auto a = std::make_shared<Ovix::GVar>();
    a->id = 1;
    a->val = 5;
    auto b = std::make_shared<Ovix::GVar>();
    b->id = 2;
    Ovix::VarPreset preset({a, b}, {0, 1});
    EXPECT_EQ(preset.ID, 2);
    EXPECT_EQ(preset.label, "New preset");
    EXPECT_EQ(preset.GetPresetValue(1)->val, 5);

    auto c = std::make_shared<Ovix::GVar>();
    c->id = 3;
    // The new set lacks b, so its value goes, while c gains one.
    preset.UpdateCollection({a, c});
    EXPECT_EQ(preset.GetPresetValue(2), nullptr);
    EXPECT_NE(preset.GetPresetValue(3), nullptr);
}

} // namespace
