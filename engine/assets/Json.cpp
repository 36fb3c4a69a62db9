/*
 * Turns JSON text into a DataNode tree and back. Parse runs a Reader, a recursive descent over the
 * caller's text: ReadValue chooses a method by the next character, and records and lists share
 * ReadItems, whose callbacks lead back to ReadValue one level deeper. A fault travels up as false,
 * with its message kept in the reader. Write runs a Writer, which walks the tree recursively and
 * appends to a single string. Both directions use the same test to replace invalid UTF-8.
 */
#include "engine/assets/Json.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

// The reader is written by hand: it builds DataNode directly, in about a third of the time that a general JSON library
// takes to build its own tree, and it can say on which line a file goes wrong and what it expected there.

namespace Engine::Json
{

namespace
{

/// Integers beyond this no longer fit a double exactly.
constexpr std::int64_t largestExactInteger = std::int64_t{1} << 53;

// Holds pointers into text it does not own, so the text must outlive it. The cursor moves forward
// except inside ReadEscape, which may step back. Neither the line nor the error is reset, so each
// document needs a new Reader.
class Reader
{
public:
    explicit Reader(std::string_view text) : at(text.data()), end(text.data() + text.size()) {}

    bool ReadDocument(DataNode& root)
    {
        // Some editors put a byte order mark in front of UTF-8.
        if (end - at >= 3 && std::string_view(at, 3) == "\xEF\xBB\xBF")
            at += 3;
        // The root counts as level 1, so a scalar at the root is accepted as well as a record or a
        // list. After it only blanks and comments may follow.
        if (!SkipBlanks() || !ReadValue(root, 1) || !SkipBlanks())
            return false;
        if (at != end)
            return Expected("the end of the text");
        return true;
    }

    std::string error;

private:
    bool Fail(std::string_view message)
    {
        // The first message wins, because it is closest to the cause. Returning false lets callers
        // fail and return in one statement.
        if (error.empty())
            error = fmt::format("line {}: {}", line, message);
        return false;
    }

    std::string Found() const
    {
        if (at == end)
            return "the end of the text";
        const auto c = static_cast<unsigned char>(*at);
        if (c == '\n' || c == '\r')
            return "the end of the line";
        // Bytes outside printable ASCII are shown in hexadecimal to keep the message readable; a
        // tab gives "byte 0x09".
        if (c < 0x20 || c >= 0x7F)
            return fmt::format("byte 0x{:02X}", c);
        return fmt::format("'{}'", *at);
    }

    bool Expected(std::string_view what) { return Fail(fmt::format("expected {}, found {}", what, Found())); }

    /// Passes spaces, line ends and comments; false on a comment that never closes.
    bool SkipBlanks()
    {
        while (at != end)
        {
            const char c = *at;
            if (c == '\n')
            {
                // Only the line feed counts, so a CR LF pair is one line.
                ++line;
                ++at;
            }
            else if (c == ' ' || c == '\t' || c == '\r')
            {
                ++at;
            }
            else if (c == '/' && end - at >= 2 && at[1] == '/')
            {
                // Stops in front of the line feed, so that the outer loop counts it.
                while (at != end && *at != '\n')
                    ++at;
            }
            else if (c == '/' && end - at >= 2 && at[1] == '*')
            {
                // Kept for the message: by the time the fault is known, the cursor is at the end
                // of the text and the line has moved on.
                const int opened = line;
                at += 2;
                while (at != end && !(*at == '*' && end - at >= 2 && at[1] == '/'))
                {
                    if (*at == '\n')
                        ++line;
                    ++at;
                }
                if (at == end)
                    return Fail(fmt::format("the comment opened on line {} is never closed", opened));
                at += 2;
            }
            else
            {
                break;
            }
        }
        return true;
    }

    // Expects blanks to be passed already and the node to be new, since text and children are
    // appended to it. The depth is the level this value would have as a record or list; other
    // kinds ignore it.
    bool ReadValue(DataNode& node, int depth)
    {
        if (at == end)
            return Expected("a value");
        switch (*at)
        {
        case '{': return ReadRecord(node, depth);
        case '[': return ReadList(node, depth);
        case '"': node.kind = DataNode::Kind::String; return ReadString(node.text);
        case 't': return ReadWord("true", DataNode::Kind::Bool, 1, node);
        case 'f': return ReadWord("false", DataNode::Kind::Bool, 0, node);
        case 'n': return ReadWord("null", DataNode::Kind::Null, 0, node);
        default:
            if (*at == '-' || (*at >= '0' && *at <= '9'))
                return ReadNumber(node);
            return Expected("a value");
        }
    }

    bool Nest(int depth)
    {
        // Bounds the recursion, so that deeply nested input ends in a message instead of using up
        // the stack. With a limit of 200, the 201st level is refused.
        if (depth > DataNode::maxDepth)
            return Fail(fmt::format("nested deeper than {} levels", DataNode::maxDepth));
        return true;
    }

    /// Steps over the character when it is next.
    bool Take(char c)
    {
        if (at == end || *at != c)
            return false;
        ++at;
        return true;
    }

    /// The body of a record or a list, from its opening character to `close`; `readItem` reads one member into a new
    /// child of the node, and the blanks around members are passed here.
    template <class ReadItem>
    bool ReadItems(DataNode& node, int depth, DataNode::Kind kind, char close, ReadItem readItem)
    {
        if (!Nest(depth))
            return false;
        node.kind = kind;
        // The caller has already seen the opening character, so it is passed unchecked.
        ++at;
        if (!SkipBlanks())
            return false;
        if (Take(close))
            return true;
        for (;;)
        {
            if (!readItem(node) || !SkipBlanks())
                return false;
            if (Take(','))
            {
                // After a comma another member must follow: "[1,]" goes back to readItem, which
                // reports "expected a value, found ']'".
                if (!SkipBlanks())
                    return false;
                continue;
            }
            if (Take(close))
                return true;
            return Expected(fmt::format("',' or '{}'", close));
        }
    }

    bool ReadRecord(DataNode& node, int depth)
    {
        return ReadItems(node, depth, DataNode::Kind::Record, '}', [&](DataNode& record) {
            if (at == end || *at != '"')
                return Expected("a field name in quotes");
            // The reference stays valid while the value is read, because nested members go into
            // the child's own list and not into this one. Duplicate keys are all kept, in written
            // order.
            DataNode& child = record.children.emplace_back();
            if (!ReadString(child.key) || !SkipBlanks())
                return false;
            if (!Take(':'))
                return Expected(fmt::format("':' after \"{}\"", child.key));
            return SkipBlanks() && ReadValue(child, depth + 1);
        });
    }

    bool ReadList(DataNode& node, int depth)
    {
        return ReadItems(node, depth, DataNode::Kind::List, ']',
                         [&](DataNode& list) { return ReadValue(list.children.emplace_back(), depth + 1); });
    }

    bool ReadWord(std::string_view word, DataNode::Kind kind, double number, DataNode& node)
    {
        // The length is compared first, so that the view does not reach past the end. A longer
        // word such as "trueish" matches here, and the caller then fails on the "i" that remains.
        if (static_cast<std::size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word)
            return Expected("a value");
        at += word.size();
        node.kind = kind;
        node.number = number;
        return true;
    }

    bool ReadDigits()
    {
        // At least one digit is required, which refuses "-", "1." and "1e".
        if (at == end || *at < '0' || *at > '9')
            return Expected("a digit");
        while (at != end && *at >= '0' && *at <= '9')
            ++at;
        return true;
    }

    bool ReadNumber(DataNode& node)
    {
        const char* start = at;
        Take('-');
        // A leading zero stands alone. In "[012]" the number ends after the 0, and the list then
        // reports "expected ',' or ']', found '1'".
        if (!Take('0') && !ReadDigits())
            return false;
        bool whole = true;
        if (Take('.'))
        {
            whole = false;
            if (!ReadDigits())
                return false;
        }
        if (at != end && (*at == 'e' || *at == 'E'))
        {
            ++at;
            whole = false;
            if (at != end && (*at == '+' || *at == '-'))
                ++at;
            if (!ReadDigits())
                return false;
        }
        if (whole)
        {
            // Whole numbers beyond 2^53, or too long for 64 bits, fall through and are read as a
            // Double. 9007199254740993 is 2^53 + 1, so it becomes the nearest double,
            // 9007199254740992.
            std::int64_t integer = 0;
            const auto result = std::from_chars(start, at, integer);
            if (result.ec == std::errc{} && integer <= largestExactInteger && integer >= -largestExactInteger)
            {
                node.kind = DataNode::Kind::Integer;
                node.number = static_cast<double>(integer);
                return true;
            }
        }
        double real = 0;
        const auto result = std::from_chars(start, at, real);
        // from_chars gives the same error for a number too large and one too close to zero. When
        // ParseDouble yields nothing the number counts as too large; otherwise it is read as 0.
        if (result.ec == std::errc::result_out_of_range)
        {
            if (!Text::ParseDouble(std::string_view(start, at - start)))
                return Fail(fmt::format("the number {} is too large", std::string_view(start, at - start)));
            real = 0;
        }
        else if (result.ec != std::errc{})
        {
            return Expected("a number");
        }
        node.kind = DataNode::Kind::Double;
        node.number = real;
        return true;
    }

    bool ReadHex4(char32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i)
        {
            // The end of the text counts as a wrong digit, so a cut-off escape gets the same
            // message. "0041" builds up as 0, 0, 4 and 4 * 16 + 1 = 65, the letter A.
            const int digit = at == end ? -1 : Text::HexDigitValue(*at);
            if (digit < 0)
                return Expected("four hexadecimal digits after \\u");
            value = value * 16 + static_cast<char32_t>(digit);
            ++at;
        }
        return true;
    }

    bool ReadEscape(std::string& text)
    {
        // Entered with the cursor on the backslash.
        ++at;
        if (at == end)
            return Expected("an escaped character");
        const char c = *at++;
        switch (c)
        {
        case '"': text += '"'; return true;
        case '\\': text += '\\'; return true;
        case '/': text += '/'; return true;
        case 'b': text += '\b'; return true;
        case 'f': text += '\f'; return true;
        case 'n': text += '\n'; return true;
        case 'r': text += '\r'; return true;
        case 't': text += '\t'; return true;
        case 'u': break;
        // Steps back so that the message names the character that was refused and not the one
        // after it.
        default: --at; return Expected("an escape such as \\n, \\\" or \\u0041");
        }
        char32_t codePoint = 0;
        if (!ReadHex4(codePoint))
            return false;
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF && end - at >= 6 && at[0] == '\\' && at[1] == 'u')
        {
            // Kept because a second escape that is no low half is a character of its own: the
            // cursor returns to it, and ReadString reads it as the next escape.
            const char* pair = at;
            at += 2;
            char32_t low = 0;
            if (!ReadHex4(low))
                return false;
            if (low >= 0xDC00 && low <= 0xDFFF)
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
            else
                at = pair;
        }
        // A lone half of a surrogate pair is no character: AppendCodePoint turns it into U+FFFD.
        Text::AppendCodePoint(text, codePoint);
        return true;
    }

    // Appends to the text, for keys as well as values. The cursor must be on the opening quote.
    bool ReadString(std::string& text)
    {
        ++at;
        const int opened = line;
        for (;;)
        {
            // Plain ASCII is copied in runs; only quotes, backslashes, control characters and
            // bytes beyond ASCII leave this loop.
            const char* run = at;
            while (at != end && static_cast<unsigned char>(*at) >= 0x20 && static_cast<unsigned char>(*at) < 0x80 &&
                   *at != '"' && *at != '\\')
                ++at;
            text.append(run, at);
            if (at == end)
                return Fail(fmt::format("the text opened on line {} has no closing quote", opened));
            const auto c = static_cast<unsigned char>(*at);
            if (c == '"')
            {
                ++at;
                return true;
            }
            if (c == '\\')
            {
                if (!ReadEscape(text))
                    return false;
                continue;
            }
            // Control characters must be escaped. A raw line break therefore ends in "expected a
            // closing quote, found the end of the line", and the line number cannot change within
            // a string.
            if (c < 0x20)
                return Expected("a closing quote");
            // Beyond ASCII: keep what is valid UTF-8, and put U+FFFD for each byte that is not.
            std::string_view rest(at, static_cast<std::size_t>(end - at));
            std::size_t offset = 0;
            const char32_t codePoint = Text::NextCodePoint(rest, offset);
            // A real U+FFFD in the text takes three bytes, so this result after a single byte
            // means that the byte was invalid.
            if (codePoint == 0xFFFD && offset == 1)
                Text::AppendCodePoint(text, codePoint);
            else
                text.append(at, offset);
            at += offset;
        }
    }

    // Must not be read when it equals the end: the text is a view and need not have a terminator.
    const char* at;
    const char* end;
    int line = 1;
};

// Output is only ever appended, so one Writer serves one tree. Write, WriteList and WriteRecord
// call one another, and the brackets nest as the nodes do.
class Writer
{
public:
    void Write(const DataNode& node)
    {
        switch (node.kind)
        {
        case DataNode::Kind::Null: out += "null"; break;
        case DataNode::Kind::Bool: out += node.number != 0 ? "true" : "false"; break;
        case DataNode::Kind::Integer: WriteInteger(node.number); break;
        // Narrowed first, so that the shortest text is sought for a float: 0.1f gives "0.1", where
        // its value as a double would give "0.10000000149011612".
        case DataNode::Kind::Float: WriteFloat(static_cast<float>(node.number)); break;
        case DataNode::Kind::Double: WriteDouble(node.number); break;
        case DataNode::Kind::String: WriteString(node.text); break;
        case DataNode::Kind::List: WriteList(node); break;
        case DataNode::Kind::Record: WriteRecord(node); break;
        }
    }

    std::string out;

private:
    template <class Number>
    void Append(Number number)
    {
        // Large enough for the number types used here: a 64-bit integer takes at most 20
        // characters, and the shortest form of a double at most 24.
        char buffer[32];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
    }

    /// JSON has no words for these; the readers of numbers take them back from text.
    bool WriteUnusual(double number)
    {
        if (std::isnan(number))
            out += "\"NaN\"";
        else if (std::isinf(number))
            out += number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        else
            return false;
        return true;
    }

    void WriteInteger(double number)
    {
        // Converting a double outside the range of the integer type is undefined, hence the limit
        // just below 2^63. As an integer, 1e15 is written out in digits; as a double it would be
        // "1e+15", which ReadNumber reads back as a Double. NaN, infinities and fractions go to
        // WriteDouble.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.2e18)
            Append(static_cast<std::int64_t>(number));
        else
            WriteDouble(number);
    }

    void WriteFloat(float number)
    {
        if (!WriteUnusual(number))
            Append(number);
    }

    void WriteDouble(double number)
    {
        if (!WriteUnusual(number))
            Append(number);
    }

    void WriteString(std::string_view text)
    {
        constexpr char hex[] = "0123456789abcdef";
        out += '"';
        std::size_t offset = 0;
        while (offset < text.size())
        {
            const auto c = static_cast<unsigned char>(text[offset]);
            if (c >= 0x80)
            {
                const std::size_t start = offset;
                const char32_t codePoint = Text::NextCodePoint(text, offset);
                // The same test as in ReadString: one byte consumed with U+FFFD means an invalid
                // byte, and other sequences are copied unescaped.
                if (codePoint == 0xFFFD && offset - start == 1)
                    Text::AppendCodePoint(out, codePoint);
                else
                    out.append(text, start, offset - start);
                continue;
            }
            ++offset;
            switch (c)
            {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20)
                {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                }
                else
                {
                    out += static_cast<char>(c);
                }
            }
        }
        out += '"';
    }

    void WriteList(const DataNode& node)
    {
        out += '[';
        for (std::size_t i = 0; i < node.children.size(); ++i)
        {
            if (i > 0)
                out += ',';
            Write(node.children[i]);
        }
        out += ']';
    }

    void WriteRecord(const DataNode& node)
    {
        out += '{';
        for (std::size_t i = 0; i < node.children.size(); ++i)
        {
            if (i > 0)
                out += ',';
            // Keys are escaped like any text. Members follow the order of the children, and
            // duplicates are written too.
            WriteString(node.children[i].key);
            out += ':';
            Write(node.children[i]);
        }
        out += '}';
    }
};

} // namespace

std::optional<DataNode> Parse(std::string_view text, std::string& error)
{
    Reader reader(text);
    DataNode root;
    if (!reader.ReadDocument(root))
    {
        // The partly built tree is dropped, and only the message leaves the reader.
        error = std::move(reader.error);
        return std::nullopt;
    }
    // Clears what an earlier call may have left, so that an empty error goes with success.
    error.clear();
    return root;
}

std::string Write(const DataNode& node)
{
    Writer writer;
    writer.Write(node);
    // A member is not moved implicitly on return; without the move the whole text would be copied.
    return std::move(writer.out);
}

} // namespace Engine::Json
