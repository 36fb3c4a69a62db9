/*
 * Checks how values and objects are copied: deeply, but with the sharing and the references among
 * the copied things rebuilt in the copy. Clone does this in one call, while a Copier copies first
 * and redirects references in Finish. Until then a reference in the copy still leads to the
 * original, so it does not matter which of two objects is copied first. The tests compare
 * identities as well as contents, since a copy with equal contents could still point into the
 * original.
 */
#include "tests/engine/core/CoreTest.h"

#include "engine/core/Copier.h"
#include "tests/engine/core/Fixtures.h"

#include <gmock/gmock.h>

namespace CoreTests
{
namespace
{

using namespace Engine;
using testing::ElementsAre;

using Copying = CoreTest;

// Fills the lists, the optional and the shared record, so that a test can tell copied from left
// empty. It does not set steps or chef; the tests that need them do so themselves.
Recipe FullRecipe()
{
    Recipe recipe;
    recipe.title = "Stew";
    recipe.servings = 4;
    recipe.mood = Mood::Cross;
    recipe.spot = {1.5f, -2};
    recipe.ingredients = {{"leek", 2}, {"salt", 1}};
    recipe.garnish = Ingredient{"parsley", 3};
    recipe.stock = {{"leek", 5}, {"salt", 9}};
    recipe.secret = std::make_shared<Ingredient>(Ingredient{"nutmeg", 1});
    recipe.vegetarian = true;
    return recipe;
}

TEST_F(Copying, CopiesEveryKindOfFieldDeeply)
{
    const Recipe original = FullRecipe();
    const Recipe copy = Clone(original);

    EXPECT_EQ(copy.title, "Stew");
    EXPECT_EQ(copy.servings, 4);
    EXPECT_EQ(copy.mood, Mood::Cross);
    EXPECT_EQ(copy.spot, Vector2(1.5f, -2));
    EXPECT_EQ(copy.ingredients, original.ingredients);
    EXPECT_EQ(copy.garnish, original.garnish);
    EXPECT_EQ(copy.stock, original.stock);
    EXPECT_TRUE(copy.vegetarian);
    ASSERT_NE(copy.secret, nullptr);
    EXPECT_NE(copy.secret, original.secret) << "a shared record is copied, not shared";
    EXPECT_EQ(*copy.secret, *original.secret);
}

TEST_F(Copying, KeepsWhatTheOriginalSharesSharedInTheCopy)
{
    Recipe original;
    auto chime = std::make_shared<Chime>();
    original.steps = {chime, chime};
    original.secret = std::make_shared<Ingredient>(Ingredient{"mace", 1});
    // Both recipes in the book point to one Ingredient. The copier has to remember what it has
    // copied across the whole vector, or each recipe would get an Ingredient of its own.
    std::vector<Recipe> book = {original, original};

    const std::vector<Recipe> copy = Clone(book);

    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].steps[0], copy[0].steps[1]);
    EXPECT_NE(copy[0].steps[0], chime);
    EXPECT_EQ(copy[0].secret, copy[1].secret);
    EXPECT_NE(copy[0].secret, original.secret);
    EXPECT_EQ(copy[1].secret->name, "mace");
}

TEST_F(Copying, EmptiesWhatIsEmptyInTheOriginal)
{
    // The target starts out full, so a copy that merely skipped empty fields would leave the old
    // leek and nutmeg in place.
    Recipe target = FullRecipe();
    const Recipe empty;
    Copier copier;
    copier.CopyValue(ValueTypeOf<Recipe>(), &empty, &target);
    copier.Finish();

    EXPECT_TRUE(target.ingredients.empty());
    EXPECT_FALSE(target.garnish);
    EXPECT_TRUE(target.stock.empty());
    EXPECT_EQ(target.secret, nullptr);
}

TEST_F(Copying, CopiesSharedObjectsAsTheirOwnClassAndPointsReferencesBetweenThemAtTheCopies)
{
    Recipe original;
    auto chime = std::make_shared<Chime>();
    chime->pitch = 5;
    chime->delay = 0.5f;
    auto line = std::make_shared<SayLine>();
    line->line = "Dinner!";
    line->target = chime.get();
    Beat outside;
    chime->target = &outside;
    // The line comes before the chime it refers to, so the chime's copy does not exist yet when
    // the line is copied. The chime in turn refers to a Beat that is not part of the recipe.
    original.steps = {line, chime, nullptr};

    const Recipe copy = Clone(original);

    ASSERT_EQ(copy.steps.size(), 3u);
    // The casts succeed only if each copy was made as the class of its original and not as the
    // type the list is declared with.
    auto* copiedLine = dynamic_cast<SayLine*>(copy.steps[0].get());
    auto* copiedChime = dynamic_cast<Chime*>(copy.steps[1].get());
    ASSERT_NE(copiedLine, nullptr);
    ASSERT_NE(copiedChime, nullptr);
    EXPECT_NE(copiedChime, chime.get());
    EXPECT_EQ(copiedLine->line, "Dinner!");
    EXPECT_EQ(copiedChime->pitch, 5);
    EXPECT_EQ(copiedChime->delay, 0.5f);
    EXPECT_EQ(copy.steps[2], nullptr);

    EXPECT_TRUE(copiedLine->target == copiedChime) << "led to the copy, though it was copied after the reference";
    EXPECT_TRUE(copiedChime->target == &outside) << "what was not copied is still referred to";
    EXPECT_THAT(copiedChime->readBy, ElementsAre("Beat", "Chime"));
}

TEST_F(Copying, LeadsReferencesToMappedObjectsToTheirCounterparts)
{
    Kitchen original;
    Kitchen neighbour;
    Kitchen neighbourCopy;
    original.self = &original;
    original.neighbour = &neighbour;
    original.recipe.chef = &neighbour;

    Kitchen copy;
    Copier copier;
    // The neighbour is only referred to and not copied, so the copier has to be told its
    // counterpart. Without this the copy would go on pointing at the original neighbour.
    copier.Map(neighbour, neighbourCopy);
    copier.CopyObject(original, copy);
    EXPECT_TRUE(copy.self == &original) << "until Finish";
    copier.Finish();

    EXPECT_TRUE(copy.self == &copy);
    EXPECT_TRUE(copy.neighbour == &neighbourCopy);
    // References inside a nested record are redirected too, not just those of the object itself.
    EXPECT_TRUE(copy.recipe.chef == &neighbourCopy);
    EXPECT_TRUE(original.self == &original);
}

TEST_F(Copying, RefusesObjectsItCannotMake)
{
    Recipe original;
    original.steps = {std::make_shared<Unknown>()};

    const Recipe copy = Clone(original);

    ASSERT_EQ(copy.steps.size(), 1u);
    // The object that could not be made leaves a null in its place, so the list keeps its length.
    EXPECT_EQ(copy.steps[0], nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Unknown")));

    Kitchen kitchen;
    Chime chime;
    Copier copier;
    // CopyObject wants both objects to be of one class, so copying a Kitchen into a Chime is
    // reported as an error.
    copier.CopyObject(kitchen, chime);
    EXPECT_EQ(TakeErrors().size(), 1u) << "objects of two classes";
}

} // namespace
} // namespace CoreTests
