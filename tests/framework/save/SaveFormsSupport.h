#pragma once

#include "engine/assets/Json.h"
#include "engine/assets/Records.h"
#include "framework/save/FileFormatHandler_Binary.h"
#include "framework/save/FileFormatHandler_Json.h"
#include "framework/save/FileFormatHandler_Xml.h"

#include <array>
#include <memory>
#include <string>

namespace Ovix::SaveForms
{

inline const FileFormatHandler_Binary binary;
inline const FileFormatHandler_Json json;
inline const FileFormatHandler_Xml xml;

inline const std::array<const iFileFormatHandler*, 3> all{&binary, &json, &xml};

/// A form of its own for the save system to hold.
inline std::shared_ptr<iFileFormatHandler> NewForm(std::string_view method)
{
    if (method == "Json")
        return std::make_shared<FileFormatHandler_Json>();
    if (method == "XML")
        return std::make_shared<FileFormatHandler_Xml>();
    return std::make_shared<FileFormatHandler_Binary>();
}

/// Gives every field a value unlike its default and unlike its neighbours', through the field table, so that a form
/// that drops, swaps or rounds a field shows it.
class Filler
{
public:
    void Fill(const Engine::ValueType& type, void* value)
    {
        using Kind = Engine::ValueType::Kind;
        const int n = ++counter;
        switch (type.kind)
        {
        case Kind::Bool: *static_cast<bool*>(value) = n % 2 == 0; break;
        case Kind::Int: *static_cast<int*>(value) = n % 3 == 0 ? -n : n * 1000; break;
        case Kind::Int64: *static_cast<std::int64_t*>(value) = (std::int64_t{1} << 60) + n; break;
        case Kind::Float: *static_cast<float*>(value) = n % 2 ? 0.1f * n : -1.0f / 3 * n; break;
        case Kind::Double: *static_cast<double*>(value) = 1.0 / 7 * n; break;
        case Kind::String: *static_cast<std::string*>(value) = Text(n); break;
        case Kind::Enum:
            // The second value where there is one, since the first is the default.
            *static_cast<int*>(value) = type.enumeration().NameOf(1).empty() ? 0 : 1;
            break;
        case Kind::Record:
            for (const Engine::TypeInfo::Field& field : type.record().fields)
                Fill(*field.type, field.In(value));
            break;
        case Kind::List:
            type.list.resize(value, 2);
            for (std::size_t i = 0; i < 2; ++i)
                Fill(*type.element, type.list.at(value, i));
            break;
        default: break;
        }
    }

private:
    /// Separators of the saved texts, blanks alone, line ends and text beyond ASCII.
    static std::string Text(int n)
    {
        static const std::array<std::string, 6> texts{
            "a|b:c||d*DOUBLE*", "   ", "\r\n\t", "Straße — 東京 🐟", "<tag attr=\"&amp;\">", "{\"json\": [1, 2]}"};
        return texts[n % texts.size()] + std::to_string(n);
    }

    int counter = 0;
};

template <class T>
T Filled()
{
    T record{};
    Filler().Fill(Engine::ValueTypeOf<T>(), &record);
    return record;
}

/// Two records are the same when their trees write the same.
template <class T>
std::string Tree(const T& record)
{
    return Engine::Json::Write(Engine::Records::ToData(record));
}

} // namespace Ovix::SaveForms
