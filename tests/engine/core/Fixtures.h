/*
 * Supplies the records, enumeration and object classes that the table tests work on. Each
 * described type has a static Describe that hands its members to a TypeBuilder, and a derived
 * class names its base there too. Beat and Chime also record what was called on them, so a test
 * can see order as well as effect.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Types with field tables of every kind, for the tests of the tables and of copying.
namespace CoreTests
{

// The values leave gaps on purpose of testing: 1 has no name, Gone is negative and Last lies far
// from the rest.
enum class Mood
{
    Gone = -1,
    Calm = 0,
    Cross = 2,
    Last = 63,
};

// A plain record with a table but without Object as its base, so it can be made as a record and
// not as an Object.
struct Ingredient
{
    std::string name;
    int amount = 1;

    bool operator==(const Ingredient&) const = default;

    static void Describe(Engine::TypeBuilder<Ingredient>& type)
    {
        type.Field("name", &Ingredient::name).Field("amount", &Ingredient::amount);
    }
};

/// A shared, polymorphic element of a list, like an action.
class Beat : public Engine::Object
{
public:
    float delay = 0;
    Engine::Ref<Beat> target;
    // Names the classes whose Read has run, in order.
    std::vector<std::string> readBy;
    // One entry for each recorded method call, with the argument where there was one.
    std::vector<std::string> calls;

    static void Describe(Engine::TypeBuilder<Beat>& type)
    {
        type.Field("delay", &Beat::delay)
            .Field("target", &Beat::target)
            .AfterRead(&Beat::Read)
            .Method("Skip", [](Beat& beat) { beat.calls.push_back("Skip"); });
    }

private:
    void Read() { readBy.push_back("Beat"); }
};

/// Puts a Beat at an offset from the start of the object.
class Chiming
{
public:
    virtual ~Chiming() = default;
    virtual void Ring() = 0;
    double loudness = 1;
};

// Chiming has to stay the first base. It pushes Beat away from the start of the object, so that an
// offset taken from Beat's table alone would be wrong for a Chime.
class Chime : public Chiming, public Beat
{
public:
    int pitch = 0;

    void Ring() override { calls.push_back("Ring"); }
    void RingTimes(int times) { calls.push_back("Ring " + std::to_string(times)); }

    // Ring is entered twice, and the two entries differ in whether they take an argument. Chiming
    // is not named as a base, so loudness appears in no table.
    static void Describe(Engine::TypeBuilder<Chime>& type)
    {
        type.Base<Beat>()
            .Field("pitch", &Chime::pitch)
            .Method("Ring", &Chime::Ring)
            .Method("Ring", &Chime::RingTimes)
            .Method("Tune", [](Chime& chime, int pitch) { chime.calls.push_back("Tune " + std::to_string(pitch)); })
            .AfterRead(&Chime::Read);
    }

private:
    // Hides Beat::Read and doesn't override it, as neither is virtual. Both run because each class
    // enters its own through AfterRead.
    void Read() { readBy.push_back("Chime"); }
};

class SayLine : public Beat
{
public:
    std::string line;

    static void Describe(Engine::TypeBuilder<SayLine>& type)
    {
        type.Base<Beat>().Field("line", &SayLine::line).Named("Speech");
    }
};

/// A Beat that no table knows.
class Unknown : public Beat
{
};

// Has members for strings, numbers, enumerations, vectors, lists, optionals, maps, shared pointers
// and references. The secret shares a plain struct, whereas steps shares objects that may be of a
// class derived from Beat.
struct Recipe
{
    std::string title;
    int servings = 2;
    Mood mood = Mood::Calm;
    Engine::Vector2 spot{};
    std::vector<Ingredient> ingredients;
    std::optional<Ingredient> garnish;
    std::map<std::string, int> stock;
    std::shared_ptr<Ingredient> secret;
    std::vector<std::shared_ptr<Beat>> steps;
    Engine::Ref<Engine::Object> chef;
    bool vegetarian = false;

    static void Describe(Engine::TypeBuilder<Recipe>& type)
    {
        type.Field("title", &Recipe::title)
            .Field("servings", &Recipe::servings)
            .Field("mood", &Recipe::mood)
            .Field("spot", &Recipe::spot)
            .Field("ingredients", &Recipe::ingredients)
            .Field("garnish", &Recipe::garnish)
            .Field("stock", &Recipe::stock)
            .Field("secret", &Recipe::secret)
            .Field("steps", &Recipe::steps)
            .Field("chef", &Recipe::chef)
            .Field("vegetarian", &Recipe::vegetarian);
    }
};

/// An object that refers to itself and to others, as a scene object does.
class Kitchen : public Engine::Object
{
public:
    Recipe recipe;
    // Can point back at the Kitchen that holds it, which makes a cycle for code that follows
    // references.
    Engine::Ref<Kitchen> self;
    Engine::Ref<Kitchen> neighbour;

    static void Describe(Engine::TypeBuilder<Kitchen>& type)
    {
        type.Field("recipe", &Kitchen::recipe).Field("self", &Kitchen::self).Field("neighbour", &Kitchen::neighbour);
    }
};

} // namespace CoreTests
