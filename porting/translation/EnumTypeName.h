#pragma once

#include "engine/core/Enum.h"

#include <string>
#include <string_view>

namespace Kestrum
{

namespace Detail
{

/// "Kestrum::MessageBox::ButtonId" -> "MessageBox.ButtonId": dots between the enclosing types, and no namespace for
/// the porting layer's own.
std::string EnumTypeNameFromSpelling(std::string_view spelledType);

} // namespace Detail

/// The full type name under which the translation table keys an enumeration.
template <class E>
std::string EnumTypeName()
{
    return Detail::EnumTypeNameFromSpelling(Engine::Detail::SpellType<E>());
}

} // namespace Kestrum
