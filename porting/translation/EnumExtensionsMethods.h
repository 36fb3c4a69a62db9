#pragma once

#include "porting/translation/EnumXLTN.h"

#include <string>
#include <type_traits>

namespace Kestrum
{

namespace Detail
{

/// The framework's text of a translation line in the current language; empty when it has none.
std::string CurrentLanguageLine(int lineId);

} // namespace Detail

/// An enumeration value as the player reads it: its line in the current language, or else its name.
template <class E>
requires std::is_enum_v<E> std::string GetCurrentLanguageText(E e)
{
    const int id = EnumXLTN::GetLineID(e);
    if (id != -1)
    {
        std::string text = Detail::CurrentLanguageLine(id);
        if (!text.empty())
            return text;
    }
    return EnumXLTN::ValueName(e);
}

/// −1 when the value has no line.
template <class E>
requires std::is_enum_v<E>
int GetTranslationID(E e)
{
    return EnumXLTN::GetLineID(e);
}

} // namespace Kestrum
