#include "engine/render/RichText.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

/// Longer than any tag that is known; a stray '<' in long text then costs little.
constexpr std::size_t longestTag = 64;
constexpr int greatestTagSize = 512;

std::string_view Unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

bool RichText::ReadTag(std::string_view text, std::size_t offset, Tag& tag)
{
    const std::size_t close = text.find('>', offset + 1);
    if (close == std::string_view::npos || close - offset > longestTag)
        return false;
    std::string_view inside = text.substr(offset + 1, close - offset - 1);
    if (inside.find_first_of("<\n") != std::string_view::npos)
        return false;
    tag = {.begin = offset, .end = close + 1};
    tag.closing = inside.starts_with('/');
    if (tag.closing)
        inside.remove_prefix(1);
    const std::size_t equals = inside.find('=');
    const std::string_view name = inside.substr(0, std::min(equals, inside.find(' ')));
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view{} : Unquoted(inside.substr(equals + 1));
    const bool bare = name.size() == inside.size();

    if (name == "b" || name == "i")
    {
        tag.kind = name == "b" ? Kind::Bold : Kind::Italic;
        return bare;
    }
    if (name == "color")
    {
        tag.kind = Kind::Color;
        if (tag.closing)
            return bare;
        const std::optional<Color> color = Color::Parse(value);
        tag.color = color.value_or(Color::white);
        return color.has_value();
    }
    if (name == "size")
    {
        tag.kind = Kind::Size;
        if (tag.closing)
            return bare;
        const std::optional<float> size = Text::ParseFloat(value);
        if (!size || !(*size >= 1))
            return false;
        tag.size = int(std::lround(std::min(*size, float(greatestTagSize))));
        return true;
    }
    if (name == "s" || name == "u" || name == "sub" || name == "sup")
    {
        tag.kind = name == "s"     ? Kind::Strikethrough
                   : name == "u"   ? Kind::Underline
                   : name == "sub" ? Kind::Subscript
                                   : Kind::Superscript;
        return bare;
    }
    if (name == "link")
    {
        tag.kind = Kind::Link;
        return tag.closing ? bare : !value.empty();
    }
    if (name == "material")
    {
        tag.kind = Kind::Material;
        return tag.closing ? bare : !value.empty();
    }
    if (name == "quad")
    {
        // It stands alone, and shows nothing here.
        tag.kind = Kind::Quad;
        tag.matched = !tag.closing;
        return !tag.closing;
    }
    return false;
}

void RichText::Match()
{
    open.clear();
    for (std::size_t index = 0; index < tags.size(); ++index)
    {
        Tag& tag = tags[index];
        if (tag.kind == Kind::Quad)
            continue;
        if (!tag.closing)
        {
            open.push_back(index);
            continue;
        }
        // The nearest opening of its kind; one that was never opened stays text.
        const auto opener =
            std::find_if(open.rbegin(), open.rend(), [&](std::size_t each) { return tags[each].kind == tag.kind; });
        if (opener == open.rend())
            continue;
        tags[*opener].matched = true;
        tag.matched = true;
        open.erase(std::next(opener).base());
    }
}

void RichText::Emit(std::size_t begin, std::size_t end)
{
    if (begin >= end)
        return;
    Span span{.begin = begin,
              .end = end,
              .bold = boldDepth > 0,
              .italic = italicDepth > 0,
              .size = sizes.empty() ? 0 : sizes.back(),
              .colored = !colors.empty()};
    if (span.colored)
        span.color = colors.back();
    spans.push_back(span);
}

void RichText::Apply(const Tag& tag)
{
    const int step = tag.closing ? -1 : 1;
    switch (tag.kind)
    {
    case Kind::Bold: boldDepth += step; break;
    case Kind::Italic: italicDepth += step; break;
    case Kind::Color:
        if (tag.closing)
            colors.pop_back();
        else
            colors.push_back(tag.color);
        break;
    case Kind::Size:
        if (tag.closing)
            sizes.pop_back();
        else
            sizes.push_back(tag.size);
        break;
    default: break;
    }
}

void RichText::Read(std::string_view text, bool readTags)
{
    spans.clear();
    tags.clear();
    if (!readTags || text.find('<') == std::string_view::npos)
    {
        Emit(0, text.size());
        return;
    }
    for (std::size_t offset = text.find('<'); offset != std::string_view::npos; offset = text.find('<', offset + 1))
        if (Tag tag; ReadTag(text, offset, tag))
        {
            tags.push_back(tag);
            offset = tag.end - 1;
        }
    Match();

    boldDepth = italicDepth = 0;
    colors.clear();
    sizes.clear();
    std::size_t visible = 0;
    for (const Tag& tag : tags)
    {
        if (!tag.matched)
            continue;
        Emit(visible, tag.begin);
        Apply(tag);
        visible = tag.end;
    }
    Emit(visible, text.size());
}

} // namespace Engine
