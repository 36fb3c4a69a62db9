#pragma once

#include "engine/core/Color.h"

#include <string_view>
#include <vector>

namespace Engine
{

/// Reads the style tags of UI text: <b>, <i>, <color=#rrggbb> or <color=name>, <size=N>, each closed by its </...>; and
/// <material=N>...</material>, <quad ...>, and the tags that speech keeps well-formed but that are not drawn here (<s>,
/// <u>, <sub>, <sup> and <link=id>, each closed), which are hidden. A tag that is unknown, malformed or never closed is
/// shown as it is written. Its buffers are kept, so that reading again allocates nothing.
class RichText
{
public:
    /// A stretch of visible text and how it looks.
    struct Span
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool bold = false;
        bool italic = false;
        /// In pixels; 0 keeps the text's own size.
        int size = 0;
        bool colored = false;
        Color color;
    };

    /// With `tags` false the whole text is one plain span.
    void Read(std::string_view text, bool tags = true);
    const std::vector<Span>& Spans() const { return spans; }

private:
    enum class Kind
    {
        Bold,
        Italic,
        Color,
        Size,
        Material,
        Quad,
        Strikethrough,
        Underline,
        Subscript,
        Superscript,
        Link,
    };

    struct Tag
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        Kind kind = Kind::Bold;
        bool closing = false;
        bool matched = false;
        Color color;
        int size = 0;
    };

    /// The tag that starts at `offset`, if it is one of those known and well formed.
    static bool ReadTag(std::string_view text, std::size_t offset, Tag& tag);
    void Match();
    void Emit(std::size_t begin, std::size_t end);
    void Apply(const Tag& tag);

    std::vector<Tag> tags;
    std::vector<std::size_t> open;
    std::vector<Span> spans;
    std::vector<Color> colors;
    std::vector<int> sizes;
    int boldDepth = 0;
    int italicDepth = 0;
};

} // namespace Engine
