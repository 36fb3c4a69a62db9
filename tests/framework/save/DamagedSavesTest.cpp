/*
 * Gives cut, nested, altered and falsely sized texts to the save readers, and expects no result, a
 * stated reason and no exception. The DamagedSave tests run in each form and start from the whole
 * slot text that Slot() builds. The binary tests also build bodies by hand with Varint() and
 * BinaryWithBody(), whose matching checksum lets the reader get as far as the body itself. The
 * file format handler is shared through SaveSystem, so the fixture sets it before each test and
 * clears it afterwards.
 */
#include "tests/framework/save/SaveFormsSupport.h"

#include "engine/assets/Base64.h"
#include "engine/assets/BinaryForm.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/Serializer.h"
#include "framework/save/SingleLevelData.h"

#include <gmock/gmock.h>

#include <random>

namespace Ovix
{
namespace
{

using namespace SaveForms;

// Writes seven bits per byte, lowest first, with the top bit set on every byte but the last. 300
// becomes AC 02: its low seven bits are 2C, marked with 80, and 300 >> 7 leaves 2. Zero still
// gives one byte.
std::string Varint(std::uint64_t value)
{
    std::string bytes;
    for (; value >= 0x80; value >>= 7)
        bytes += static_cast<char>((value & 0x7F) | 0x80);
    return bytes + static_cast<char>(value);
}

/// A binary text whose header is whole and whose body is `body`, with a checksum that fits, as a hostile file has.
std::string BinaryWithBody(std::string_view kind, std::string_view body)
{
    // The writer's checksum is over everything before it; rebuild the text with the body swapped in.
    Engine::DataNode empty;
    std::string bytes = Engine::BinaryForm::Write(kind, empty);
    // The Null node takes one byte and the checksum four, so what remains is the header for
    // `kind`.
    bytes.resize(bytes.size() - 5); // the Null node and the checksum
    bytes += body;
    // The usual CRC-32 worked out bit by bit: it starts with all bits set, shifts to the right and
    // is inverted at the end.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
    {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be widened
        // with ones and disturb the upper 24 bits.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xFFFFFFFFu;
    // The lowest byte goes first, so 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((crc >> (8 * i)) & 0xFF);
    return Engine::Base64::Encode(bytes);
}

class DamagedSave : public testing::TestWithParam<const iFileFormatHandler*>
{
protected:
    const iFileFormatHandler& form = *GetParam();

    void SetUp() override { SaveSystem::SetFileFormatHandler(NewForm(form.GetSaveMethod())); }
    void TearDown() override { SaveSystem::SetFileFormatHandler(nullptr); }

    // Joins a filled main record with two scene records, one filled and one with default values,
    // so both full and bare records are read.
    std::string Slot() const
    {
        SaveData save = Filled<SaveData>();
        return SaveSystem::MergeData(Serializer::SerializeObject(save, true),
                                     form.SerializeAllRoomData({Filled<SingleLevelData>(), SingleLevelData{}}));
    }

    /// A damaged text gives no records, says why, and throws nothing.
    void ExpectRefused(const std::string& text, const std::string& what)
    {
        std::string mainError;
        std::string roomsError;
        // Both begin as true, so an exception that skips the assignments cannot pass for a
        // refusal.
        bool main = true;
        bool rooms = true;
        EXPECT_NO_THROW({
            main = SaveSystem::ExtractMainData(text, &mainError).has_value();
            rooms = SaveSystem::ExtractSceneData(text, &roomsError).has_value();
        }) << what;
        // One unreadable half is enough, because a cut at the end of the slot may leave the main
        // record whole. In the same way one of the two error texts has to be filled.
        EXPECT_FALSE(main && rooms) << what;
        EXPECT_FALSE(mainError.empty() && roomsError.empty()) << what;
    }
};

INSTANTIATE_TEST_SUITE_P(Forms, DamagedSave, testing::ValuesIn(all),
                         [](const auto& info) { return info.param->GetSaveMethod(); });

TEST_P(DamagedSave, CutShortOrEmptyIsRefused)
{
    const std::string slot = Slot();
    const std::size_t divider = *SaveSystem::GetDivider(slot);
    ExpectRefused("", "empty");
    ExpectRefused(form.GetSaveMethod(), "the tag alone");
    // The divider is put back after the cut, so the text still splits in two and the refusal must
    // come from the record itself.
    ExpectRefused(slot.substr(0, divider / 2) + "||", "main record cut in half");
    ExpectRefused(slot.substr(0, divider - 1) + "||", "main record short by one");
    ExpectRefused(slot.substr(0, divider), "no divider");
    ExpectRefused(slot.substr(0, slot.size() - 7), "scene records cut short");
}

TEST_P(DamagedSave, DeepNestingIsRefusedWithoutRecursingForEver)
{
    // A reader that calls itself once per level without a limit could use up the stack, which ends
    // the whole test program instead of throwing something that can be caught.
    constexpr int depth = 100000;
    std::string deep;
    // Each form is nested by its own means and closed properly, so depth is what sets the text
    // apart: brackets in Json, elements in XML.
    if (form.GetSaveMethod() == "Json")
        deep = "Json" + std::string(depth, '[') + std::string(depth, ']');
    else if (form.GetSaveMethod() == "XML")
    {
        deep = "XML<?xml version=\"1.0\"?><SaveData>";
        for (int i = 0; i < depth; ++i)
            deep += "<a>";
        for (int i = 0; i < depth; ++i)
            deep += "</a>";
        deep += "</SaveData>";
    }
    else
    {
        // In the binary form a level is a list with one item, two bytes long, and a single zero
        // byte ends the innermost list.
        std::string body;
        for (int i = 0; i < depth; ++i)
            body += std::string(1, '\x06') + Varint(1);
        deep = "Binary" + BinaryWithBody("SaveData", body + '\0');
    }
    ExpectRefused(deep + "||", "nested " + std::to_string(depth) + " deep");
}

TEST(DamagedBinarySave, LengthsBeyondTheBytesLeftAreRefusedBeforeAnyRoomIsMade)
{
    struct Case
    {
        std::string body;
        const char* what;
    };
    // Eight bytes of 0x80 followed by 0x10. The number fits into 64 bits and reads without
    // trouble, so only a comparison with the bytes that are left can refuse it.
    const std::string huge = Varint(std::uint64_t{1} << 60);
    for (const Case& test : {
             // The first byte gives the kind of node and the next ones its length or count. The
             // list one item short announces three items and holds two. The endless length has
             // eleven bytes that each promise another, while a 64-bit value needs ten at most.
             Case{'\x05' + huge + "abc", "a text of 2^60 bytes"},
             Case{'\x06' + huge + '\0', "a list of 2^60 items"},
             Case{'\x07' + huge + '\0', "a record of 2^60 fields"},
             Case{'\x07' + Varint(1) + huge + "k", "a key of 2^60 bytes"},
             Case{'\x06' + Varint(3) + std::string(2, '\0'), "a list one item short"},
             Case{'\x05' + std::string(11, '\xFF'), "a length that never ends"},
             Case{std::string(1, '\x09'), "a kind that does not exist"},
             Case{std::string("\x01\x02", 2), "a flag that is neither"},
         })
    {
        std::string error;
        std::optional<SaveData> read;
        // Making room for 2^60 items would throw, so the absence of an exception shows that the
        // length was checked first.
        EXPECT_NO_THROW(read = binary.DeserializeObject<SaveData>(BinaryWithBody("SaveData", test.body), error))
            << test.what;
        EXPECT_FALSE(read) << test.what;
        EXPECT_FALSE(error.empty()) << test.what;
    }
}

TEST(DamagedBinarySave, ARecordOfAnotherKindOrWithChangedBytesIsRefused)
{
    std::string error;
    // A sound text of the wrong kind: the error has to name the kind that was found.
    const std::string scene = binary.SerializeObject(Filled<SingleLevelData>());
    EXPECT_FALSE(binary.DeserializeObject<SaveData>(scene, error));
    EXPECT_THAT(error, testing::HasSubstr("SingleLevelData"));

    std::string bytes = *Engine::Base64::Decode(scene);
    // Flips one bit in the decoded bytes and encodes them again, so the text is still proper
    // Base64 and the damage lies in its content.
    bytes[bytes.size() / 2] ^= 0x10;
    EXPECT_FALSE(binary.DeserializeObject<SingleLevelData>(Engine::Base64::Encode(bytes), error));
    EXPECT_FALSE(binary.DeserializeObject<SingleLevelData>(scene.substr(1), error)) << "not Base64 any more";
    // The percent sign is not in the Base64 alphabet, so decoding itself has to fail.
    EXPECT_FALSE(binary.DeserializeObject<SingleLevelData>("%%%%", error));
}

/// Seeded and bounded: each round damages a good slot text in one of a few ways and reads it back. Nothing may
/// throw, and a binary text that still reads must read as the record it was, since its checksum guards it.
TEST_P(DamagedSave, MutatedSlotsNeverBreakTheReader)
{
    const std::string slot = Slot();
    const std::string original = Tree(*SaveSystem::ExtractMainData(slot));
    // The fixed seed repeats the same damage on every run, so the round number in a failure
    // message is enough to find it again.
    std::mt19937 random(20261228);
    constexpr int rounds = 1500;
    for (int round = 0; round < rounds; ++round)
    {
        // Each round starts from the good slot, so damage does not add up and `place` always gives
        // a valid index.
        std::string text = slot;
        std::uniform_int_distribution<std::size_t> place(0, text.size() - 1);
        // The rounds take turns: flip one of the lower seven bits, cut off the end, insert a copy
        // of up to nine characters, or remove one to five. Round 8 flips bit 1, as 8 % 7 is 1;
        // round 7 removes three characters, as 1 + 7 % 5 is 3.
        switch (round % 4)
        {
        case 0: text[place(random)] ^= static_cast<char>(1 << (round % 7)); break;
        case 1: text.resize(place(random)); break;
        case 2: text.insert(place(random), text.substr(place(random), 9)); break;
        case 3: text.erase(place(random), 1 + round % 5); break;
        }
        std::optional<SaveData> main;
        ASSERT_NO_THROW(main = SaveSystem::ExtractMainData(text)) << "round " << round;
        ASSERT_NO_THROW((void)SaveSystem::ExtractSceneData(text)) << "round " << round;
        // Only the binary form is held to this. In Json or XML a changed letter inside a value can
        // still give a readable record with another content.
        if (main && form.GetSaveMethod() == "Binary")
        {
            EXPECT_EQ(Tree(*main), original) << "round " << round;
        }
    }
}

} // namespace
} // namespace Ovix
