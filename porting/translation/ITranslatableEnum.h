#pragma once

#include "porting/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Kestrum
{

/// One value of a translatable enumeration and the translation line that shows it.
struct TranslatableEnumElement
{
    std::string name;
    /// −1: none.
    int lineId = -1;

    static void Describe(TypeBuilder<TranslatableEnumElement>& type);
};

/// An enumeration whose values have lines in the framework's translation table.
class ITranslatableEnum
{
public:
    virtual ~ITranslatableEnum() = default;

    virtual std::vector<TranslatableEnumElement> GetElements() const = 0;
    /// The enumeration's full type name, as the translation table keys it.
    virtual std::string GetEnumType() const = 0;
};

} // namespace Kestrum
