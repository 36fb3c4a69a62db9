/*
 * Checks the names that the engine derives for enumerators and types, and the way back from a name
 * or a number to an enumerator. Mood supplies a negative value, gaps and a high last value, while
 * Wide goes beyond it with a limit of its own. The parameterised tests feed UnqualifiedName with
 * fixed spellings, so they don't depend on how the compiler at hand writes a type.
 */
#include "tests/engine/core/CoreTest.h"

#include "engine/core/Enum.h"
#include "tests/engine/core/Fixtures.h"

#include <gmock/gmock.h>

namespace CoreTests
{
enum class Wide
{
    Low = 1,
    // Equals the enumLimit specialised below. A specialisation has to stand in a namespace that
    // encloses its template, which is why CoreTests is closed and reopened around it, and it must
    // come before the first use that would instantiate the general one.
    High = 90,
};
} // namespace CoreTests

template <>
inline constexpr int Engine::enumLimit<CoreTests::Wide> = 90;

namespace CoreTests
{
namespace
{

using namespace Engine;

using EnumNames = CoreTest;

TEST_F(EnumNames, AreThoseTheCompilerSpells)
{
    const EnumInfo& mood = EnumOf<Mood>();
    EXPECT_EQ(mood.name, "Mood");
    std::vector<std::pair<std::string_view, int>> entries;
    for (const EnumInfo::Entry& entry : mood.entries)
        entries.emplace_back(entry.name, entry.value);
    // Entries come in order of value, the negative one first, and the gaps between the values
    // leave no entry.
    EXPECT_THAT(entries, testing::ElementsAre(testing::Pair("Gone", -1), testing::Pair("Calm", 0),
                                              testing::Pair("Cross", 2), testing::Pair("Last", 63)));
}

TEST_F(EnumNames, TurnIntoValuesAndBack)
{
    EXPECT_EQ(EnumName(Mood::Cross), "Cross");
    EXPECT_EQ(EnumName(Mood::Gone), "Gone");
    EXPECT_EQ(EnumName(static_cast<Mood>(1)), "") << "a value without a name";
    EXPECT_EQ(ParseEnum<Mood>("Calm"), Mood::Calm);
    EXPECT_EQ(ParseEnum<Mood>("calm"), std::nullopt);
    EXPECT_EQ(ParseEnum<Mood>(""), std::nullopt);
    EXPECT_EQ(EnumFromInt<Mood>(2), Mood::Cross);
    EXPECT_EQ(EnumFromInt<Mood>(1), std::nullopt);
    // One past Last, the highest Mood, so this asks beyond the end of the entries and not in a
    // gap, as 1 does.
    EXPECT_EQ(EnumFromInt<Mood>(64), std::nullopt);
}

TEST_F(EnumNames, ReachAsFarAsTheLimitOfTheirEnumeration)
{
    EXPECT_EQ(EnumName(Wide::High), "High");
    EXPECT_EQ(ParseEnum<Wide>("Low"), Wide::Low);
}

struct Spelling
{
    const char* spelled;
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Spelling. Parameters are then shown by their short name.
void PrintTo(const Spelling& spelling, std::ostream* out)
{
    *out << spelling.name;
}

class UnqualifiedNames : public testing::TestWithParam<Spelling>
{
};

TEST_P(UnqualifiedNames, LeaveOutNamespacesAndEnclosingScopes)
{
    // Only the scopes in front of the outermost name go: A::Box<B::C, D::E> becomes Box<B::C,
    // D::E>, with its template arguments untouched.
    EXPECT_EQ(Detail::UnqualifiedName(GetParam().spelled), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    EnumNames, UnqualifiedNames,
    testing::Values(
        Spelling{"const char* Engine::Detail::SpellType() [with T = Ovix::Hotspot]", "Hotspot"},
        Spelling{"const char* Engine::Detail::SpellType() [with T = int]", "int"},
        Spelling{"const char* Engine::Detail::SpellType() [with T = A::Box<B::C, D::E>]", "Box<B::C, D::E>"},
        Spelling{"const char* Engine::Detail::SpellType() [with T = {anonymous}::Hidden]", "Hidden"},
        Spelling{"const char* Engine::Detail::SpellType() [with T = Some_Test::TestBody()::Local]", "Local"},
        Spelling{"const char* Engine::Detail::SpellType() [T = Outer::Inner]", "Inner"},
        Spelling{"Plain::Name", "Name"}));

TEST(TypeNames, AreTheClassesOwnNames)
{
    EXPECT_EQ(TypeName<Chime>(), "Chime");
    EXPECT_EQ(TypeName<Mood>(), "Mood");
    EXPECT_EQ(TypeName<std::vector<int>>(), "vector<int>");
}

} // namespace
} // namespace CoreTests
