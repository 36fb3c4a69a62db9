/*
 * Stores a tree of DataNodes as compact bytes and reads it back. The layout is a magic text, a
 * version byte, the record's kind name, the nested nodes, each led by a tag byte, and a CRC-32 of
 * all that precedes it. Writer and Reader mirror each other method by method, so a change to the
 * layout must be made in both. Reader's steps return false on bad input and leave the reason in an
 * error string that the caller owns.
 */
#include "engine/assets/BinaryForm.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Engine::BinaryForm
{

namespace
{

using Kind = DataNode::Kind;

constexpr std::string_view magic = "OVXB";
// Header refuses any other value, so raising this makes files already stored unreadable unless
// Header learns to take both.
constexpr std::uint8_t version = 1;
constexpr std::size_t checksumSize = 4;
/// No kind's name is longer; it also keeps a damaged header from reading on.
constexpr std::size_t maxKindName = 256;

/// CRC-32 tables for eight bytes at a time: table k gives the effect of a byte followed by k zero bytes.
constexpr std::array<std::array<std::uint32_t, 256>, 8> MakeCrcTables()
{
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t i = 0; i < 256; ++i)
    {
        // Eight single-bit steps of the reflected CRC-32, lowest bit first.
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][i] = c;
    }
    // Each table carries the one before it through one more zero byte, so they must be built in
    // order.
    for (std::size_t k = 1; k < 8; ++k)
        for (std::uint32_t i = 0; i < 256; ++i)
            tables[k][i] = tables[0][tables[k - 1][i] & 0xFF] ^ (tables[k - 1][i] >> 8);
    return tables;
}

constexpr std::array<std::array<std::uint32_t, 256>, 8> crcTables = MakeCrcTables();

/// The byte that stands for each kind of value in stored files, whatever order the kinds are declared in.
constexpr std::array<Kind, 8> kindOfTag{Kind::Null,   Kind::Bool,   Kind::Integer, Kind::Float,
                                        Kind::Double, Kind::String, Kind::List,    Kind::Record};

// The tag is the kind's index in kindOfTag. Reordering that table would change the meaning of
// stored files; a kind missing from it would get 0, the tag of Null.
char TagOf(Kind kind)
{
    for (std::size_t tag = 0; tag < kindOfTag.size(); ++tag)
        if (kindOfTag[tag] == kind)
            return static_cast<char>(tag);
    return 0;
}

std::uint32_t Checksum(std::string_view bytes)
{
    // Eight bytes a step: a save's scenes run to megabytes, and the sum is taken on every write and read.
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    std::uint32_t crc = 0xFFFFFFFFu;
    const auto& t = crcTables;
    for (; left >= 8; left -= 8, at += 8)
    {
        // The running sum is folded into the first four bytes. Shifts put them together lowest
        // first, so the result does not depend on the machine's byte order.
        const std::uint32_t low = crc ^ (std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
                                         std::uint32_t(at[3]) << 24);
        // Each byte uses the table for the number of bytes after it in this step: at[0] has seven
        // behind it and takes t[7], at[7] has none and takes t[0].
        crc = t[7][low & 0xFF] ^ t[6][low >> 8 & 0xFF] ^ t[5][low >> 16 & 0xFF] ^ t[4][low >> 24] ^ t[3][at[4]] ^
              t[2][at[5]] ^ t[1][at[6]] ^ t[0][at[7]];
    }
    // The last bytes, seven at most, go singly and give the same sum as the wide step would.
    for (; left > 0; --left, ++at)
        crc = t[0][(crc ^ *at) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

class Writer
{
public:
    std::string out;

    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02, and anything below 128 takes one byte.
    void Unsigned(std::uint64_t value)
    {
        while (value >= 0x80)
        {
            out += static_cast<char>((value & 0x7F) | 0x80);
            value >>= 7;
        }
        out += static_cast<char>(value);
    }

    void Text(std::string_view text)
    {
        Unsigned(text.size());
        out += text;
    }

    // Lowest byte first on every machine. T must be four or eight bytes wide, or the bit_cast does
    // not compile.
    template <class T>
    void Fixed(T value)
    {
        using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
        const Bits bits = std::bit_cast<Bits>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            out += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }

    void Node(const DataNode& node)
    {
        // The bound keeps the cast to int64 below defined, and NaN and the infinities fail it too.
        // Such a node reads back with kind Double, not Integer.
        if (node.kind == Kind::Integer && !(std::fabs(node.number) < 0x1p63 && node.number == std::trunc(node.number)))
        {
            // Not a whole number that fits: it goes as the double it is.
            out += TagOf(Kind::Double);
            Fixed(node.number);
            return;
        }
        out += TagOf(node.kind);
        switch (node.kind)
        {
        case Kind::Null: break;
        case Kind::Bool: out += static_cast<char>(node.number != 0); break;
        case Kind::Integer:
        {
            // Zigzag, so that small negative numbers stay short.
            const auto whole = static_cast<std::int64_t>(node.number);
            // The shift by 63 gives all ones for a negative number and zero otherwise: 0, -1, 1,
            // -3 become 0, 1, 2, 5.
            Unsigned((static_cast<std::uint64_t>(whole) << 1) ^ static_cast<std::uint64_t>(whole >> 63));
            break;
        }
        case Kind::Float: Fixed(static_cast<float>(node.number)); break;
        case Kind::Double: Fixed(node.number); break;
        case Kind::String: Text(node.text); break;
        case Kind::List:
            // The count goes first because there is no end mark. Keys that a list's children may
            // carry are not written.
            Unsigned(node.children.size());
            for (const DataNode& child : node.children)
                Node(child);
            break;
        case Kind::Record:
            Unsigned(node.children.size());
            for (const DataNode& child : node.children)
            {
                Text(child.key);
                Node(child);
            }
            break;
        }
    }
};

// A cursor over bytes it does not own: the bytes and the error string must outlive it. Each read
// checks what is left before it touches the data and then moves the cursor on.
class Reader
{
public:
    Reader(std::string_view bytes, std::string& error) : bytes(bytes), error(error) {}

    std::size_t Left() const { return bytes.size() - at; }
    bool AtEnd() const { return at == bytes.size(); }

    bool Fail(std::string_view what)
    {
        // The first reason stays, since it is the one closest to the fault.
        if (error.empty())
            error = fmt::format("byte {}: {}", at, what);
        return false;
    }

    bool Byte(std::uint8_t& value)
    {
        if (Left() < 1)
            return Fail("the data ends early");
        value = static_cast<std::uint8_t>(bytes[at++]);
        return true;
    }

    bool Unsigned(std::uint64_t& value)
    {
        value = 0;
        // Ten bytes at most, the last at shift 63; a further one would shift by more than the type
        // is wide.
        for (int shift = 0; shift < 64; shift += 7)
        {
            std::uint8_t byte = 0;
            if (!Byte(byte))
                return false;
            value |= std::uint64_t(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return true;
        }
        return Fail("a number runs on too long");
    }

    /// A length or count, checked against what is left: each of its items takes at least `leastBytes`.
    bool Count(std::size_t& count, std::size_t leastBytes)
    {
        std::uint64_t value = 0;
        if (!Unsigned(value))
            return false;
        // Divided rather than multiplied, so a huge value cannot overflow. With 10 bytes left and
        // 2 for each item, a count of 6 is refused before anything is allocated for it.
        if (value > Left() / leastBytes)
            return Fail(fmt::format("a length of {} is more than the {} bytes left", value, Left()));
        count = static_cast<std::size_t>(value);
        return true;
    }

    bool Text(std::string& text, std::size_t longest = SIZE_MAX)
    {
        std::size_t length = 0;
        if (!Count(length, 1))
            return false;
        if (length > longest)
            return Fail("a name is too long");
        text.assign(bytes.substr(at, length));
        at += length;
        return true;
    }

    template <class T>
    bool Fixed(T& value)
    {
        using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
        if (Left() < sizeof(T))
            return Fail("the data ends early");
        Bits bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= Bits(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
        at += sizeof(T);
        value = std::bit_cast<T>(bits);
        return true;
    }

    bool Node(DataNode& node, int depth)
    {
        // Each level is a recursive call, so the limit bounds the stack that nested data can use.
        // Read starts at depth 1.
        if (depth > DataNode::maxDepth)
            return Fail("the data is nested too deeply");
        std::uint8_t kind = 0;
        if (!Byte(kind))
            return false;
        if (kind >= kindOfTag.size())
            return Fail(fmt::format("no value is of kind {}", kind));
        node.kind = kindOfTag[kind];
        switch (node.kind)
        {
        case Kind::Null: return true;
        case Kind::Bool:
        {
            std::uint8_t flag = 0;
            if (!Byte(flag))
                return false;
            if (flag > 1)
                return Fail("a flag is neither 0 nor 1");
            node.number = flag;
            return true;
        }
        case Kind::Integer:
        {
            std::uint64_t zigzag = 0;
            if (!Unsigned(zigzag))
                return false;
            // Undoes the zigzag: 5 halves to 2, its low bit turns the mask into all ones, and 2
            // with every bit flipped is -3.
            node.number = static_cast<double>(static_cast<std::int64_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1)));
            return true;
        }
        case Kind::Float:
        {
            float number = 0;
            if (!Fixed(number))
                return false;
            node.number = number;
            return true;
        }
        case Kind::Double: return Fixed(node.number);
        case Kind::String: return Text(node.text);
        case Kind::List:
        case Kind::Record:
        {
            const bool record = node.kind == Kind::Record;
            std::size_t count = 0;
            // An element takes at least its kind's byte; a field its key's length too.
            if (!Count(count, record ? 2 : 1))
                return false;
            // Count has held this to the bytes left, so a few damaged bytes cannot ask for a vast
            // allocation.
            node.children.resize(count);
            // The key comes before its value, as Node in Writer puts them. A failure leaves the
            // tree half filled, and Read then gives nothing back.
            for (DataNode& child : node.children)
                if ((record && !Text(child.key)) || !Node(child, depth + 1))
                    return false;
            return true;
        }
        }
        return Fail("no value is of that kind");
    }

    bool Header(std::string& kind)
    {
        if (Left() < magic.size() || bytes.substr(0, magic.size()) != magic)
            return Fail("this is not a saved record");
        at = magic.size();
        std::uint8_t readVersion = 0;
        if (!Byte(readVersion))
            return false;
        if (readVersion != version)
            return Fail(fmt::format("version {} is not known", readVersion));
        return Text(kind, maxKindName);
    }

private:
    std::string_view bytes;
    std::size_t at = 0;
    std::string& error;
};

} // namespace

std::string Write(std::string_view kind, const DataNode& node)
{
    Writer writer;
    writer.out += magic;
    writer.out += static_cast<char>(version);
    writer.Text(kind);
    writer.Node(node);
    // The sum is taken before Fixed appends to the same text, so it covers everything from the
    // magic to the last node, but not itself.
    writer.Fixed(Checksum(writer.out));
    // A member is not moved from on return by itself; without the move the whole text would be
    // copied.
    return std::move(writer.out);
}

// Looks at the header alone and skips the checksum, so a kind can come back for data that Read
// would refuse.
std::optional<std::string> KindOf(std::string_view bytes)
{
    std::string error;
    std::string kind;
    if (!Reader(bytes, error).Header(kind))
        return std::nullopt;
    return kind;
}

std::optional<DataNode> Read(std::string_view bytes, std::string_view kind, std::string& error)
{
    // Fail keeps a text that is already there, so an old message from the caller would hide the
    // new one.
    error.clear();
    // Without this check the subtraction below would wrap around.
    if (bytes.size() < checksumSize)
    {
        error = "the data ends early";
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - checksumSize);
    std::string readKind;
    Reader header(body, error);
    // Header and kind are judged before the checksum, so a foreign file or another version is
    // reported as that and not as changed data.
    if (!header.Header(readKind))
        return std::nullopt;
    if (readKind != kind)
    {
        error = fmt::format("it holds a {}, not a {}", readKind, kind);
        return std::nullopt;
    }
    std::uint32_t stored = 0;
    Reader tail(bytes.substr(body.size()), error);
    if (!tail.Fixed(stored) || stored != Checksum(body))
    {
        error = "the data was changed or cut short";
        return std::nullopt;
    }
    DataNode node;
    // The same reader goes on where the header ended. Its view stops before the checksum, so
    // reaching its end means that the nodes used up the whole body.
    if (!header.Node(node, 1))
        return std::nullopt;
    if (!header.AtEnd())
    {
        error = "more data follows the record";
        return std::nullopt;
    }
    return node;
}

} // namespace Engine::BinaryForm
