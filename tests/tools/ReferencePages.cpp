/*
 * Checks the Markdown pages that ReferenceWriter makes from the described types and from the
 * comments in a source tree. The small types at the top each differ in one respect that a test
 * looks for, such as a changed default or a renamed method. The fixture writes a header into a
 * temporary tree and builds the pages once per test, and the tests compare single sections of
 * them.
 */
#include "tools/reference/ReferenceWriter.h"

#include "engine/core/TypeInfo.h"
#include "engine/scene/Component.h"

#include <gmock/gmock.h>

#include <fstream>
#include <unistd.h>

namespace ReferenceTests
{

using testing::HasSubstr;
using testing::Not;

// Described but not registered here: it is to reach the records page as the type of Bell's fields.
struct Strap
{
    int holes = 3;

    static void Describe(Engine::TypeBuilder<Strap>& type) { type.Field("holes", &Strap::holes); }
};

/// No bell is only a bell: each kind rings its own way.
class Bell : public Engine::Component
{
public:
    float loudness = 0.5f;
    float pitch = 2;
    Strap strap;
    // Five holes against the record's own three, so this default has to be written out, while
    // `strap` can refer to the record.
    Strap tightStrap{5};

    // Makes Bell abstract, so its defaults can only be seen on objects of its subclasses.
    virtual void Ring() = 0;

    static void Describe(Engine::TypeBuilder<Bell>& type)
    {
        type.Field("loudness", &Bell::loudness)
            .Field("pitch", &Bell::pitch)
            .Field("strap", &Bell::strap)
            .Field("tightStrap", &Bell::tightStrap);
    }
};

class HandBell : public Bell
{
public:
    // Sets the inherited field apart from ShipBell, which keeps 0.5, while `pitch` stays 2 in
    // both.
    HandBell() { loudness = 0.8f; }
    void Ring() override {}

    static void Describe(Engine::TypeBuilder<HandBell>& type) { type.Base<Bell>(); }
};
ENGINE_REGISTER(HandBell);

class ShipBell : public Bell
{
public:
    int strokes = 8;
    void Ring() override {}

    static void Describe(Engine::TypeBuilder<ShipBell>& type)
    {
        // The name given here differs from the C++ function, so the page shows which of the two it
        // uses.
        type.Base<Bell>().Field("strokes", &ShipBell::strokes).Method("Strike", &ShipBell::Ring);
    }
};
ENGINE_REGISTER(ShipBell);

class ReferencePages : public testing::Test
{
protected:
    /// A source tree that holds only the header of the hand bell.
    ReferencePages() : root(testing::TempDir() + "reference-" + std::to_string(getpid()))
    {
        std::filesystem::create_directories(root / "engine" / "bells");
        // The template line between comment and class, and the forward declaration of ShipBell,
        // are there for the test on quoted comments. The stream is a temporary that closes at the
        // end of the statement, so the file is complete before the pages are made.
        std::ofstream(root / "engine" / "bells" / "HandBell.h")
            << "#pragma once\n\n/// Rung by hand, at the door;\n/// loud enough for the yard.\ntemplate <class "
               "T>\nclass "
               "HandBell : public Bell\n{\n};\n\nclass ShipBell;\n";
        pages = Reference::ReferenceWriter(root).Pages();
    }
    ~ReferencePages() override { std::filesystem::remove_all(root); }

    /// One type's part of its page.
    std::string Section(const std::string& page, const std::string& name) const
    {
        const std::string& text = pages.at(page);
        // The line breaks on both sides make the match exact, so "Bell" does not find the heading
        // of "HandBell".
        const std::string heading = "\n## " + name + "\n";
        const auto start = text.find(heading);
        if (start == std::string::npos)
            return {};
        // The last section has no heading after it. The search then gives npos, and the length is
        // still large enough for substr to run to the end of the page.
        return text.substr(start, text.find("\n## ", start + heading.size()) - start);
    }

    std::filesystem::path root;
    std::map<std::string, std::string> pages;
};

TEST_F(ReferencePages, GiveAnAbstractTypeTheDefaultsItsSubclassesAgreeOn)
{
    const std::string bell = Section("other-components.md", "Bell");
    ASSERT_FALSE(bell.empty());
    EXPECT_THAT(bell, HasSubstr("abstract"));
    EXPECT_THAT(bell, HasSubstr("based on [Component](engine-components.md#component)"));
    // HandBell starts at 0.8 and ShipBell at 0.5, so there is no single value to show, whereas
    // both agree on the pitch.
    EXPECT_THAT(bell, HasSubstr("| `loudness` | float | differs by subclass |"));
    EXPECT_THAT(bell, HasSubstr("| `pitch` | float | `2` |"));
}

TEST_F(ReferencePages, ListInheritedFieldsOnlyWhereASubclassStartsThemOffOtherwise)
{
    const std::string hand = Section("other-components.md", "HandBell");
    EXPECT_THAT(hand, HasSubstr("| `loudness` (from [Bell](#bell)) | float | `0.8` |"));
    // An empty section would pass this too; the check above it shows that the section is there.
    EXPECT_THAT(hand, Not(HasSubstr("`pitch`")));

    const std::string ship = Section("other-components.md", "ShipBell");
    EXPECT_THAT(ship, HasSubstr("| `strokes` | int | `8` |"));
    EXPECT_THAT(ship, HasSubstr("Methods that messages and designer events call: `Strike`."));
}

TEST_F(ReferencePages, ShowARecordFieldAsItsRecordWhenItKeepsTheRecordsDefaults)
{
    const std::string bell = Section("other-components.md", "Bell");
    EXPECT_THAT(bell,
                HasSubstr("| `strap` | [Strap](other-records.md#strap) | as in [Strap](other-records.md#strap) |"));
    EXPECT_THAT(bell, HasSubstr("| `tightStrap` | [Strap](other-records.md#strap) | `{\"holes\":5}` |"));
    EXPECT_THAT(Section("other-records.md", "Strap"), HasSubstr("| `holes` | int | `3` |"));
}

TEST_F(ReferencePages, QuoteTheClassCommentOfTheHeaderNamedAfterIt)
{
    const std::string hand = Section("other-components.md", "HandBell");
    EXPECT_THAT(hand, HasSubstr("in [engine/bells/HandBell.h](../../engine/bells/HandBell.h)"));
    EXPECT_THAT(hand, HasSubstr("\nRung by hand, at the door;\nloud enough for the yard.\n"));
    EXPECT_THAT(Section("other-components.md", "ShipBell"), Not(HasSubstr(".h)")))
        << "a forward declaration is no class";
}

TEST_F(ReferencePages, ComeOutTheSameEachTime)
{
    // A second writer on the same tree has to match every page in full, so an order that varied
    // between runs of the writer would show up here.
    EXPECT_EQ(Reference::ReferenceWriter(root).Pages(), pages);
    EXPECT_THAT(pages.at("README.md"), HasSubstr("[Enumerations](enumerations.md)"));
}

} // namespace ReferenceTests
