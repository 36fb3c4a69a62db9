#pragma once

#include <string>

namespace Ovix
{

/// What an object offers to translation: its texts by number, each with the line ID that the speech manager keeps it
/// under.
class ITranslatable
{
public:
    virtual ~ITranslatable() = default;

    /// The untranslated text of the object's text number `index`.
    virtual std::string GetTranslatableString(int index) const = 0;
    /// −1 when the text has no line.
    virtual int GetTranslationID(int index) const = 0;
};

} // namespace Ovix
