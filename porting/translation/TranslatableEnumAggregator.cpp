/*
 * Turns the enumeration components on one object into the source of a translation table.
 * CollectTranslatables must run first, since GenerateScript writes nothing while the list is
 * unset; it then resolves the collected references, has ScriptText build the whole text, writes it
 * and counts the rows that lack a line. The generated source registers itself under the names that
 * EnumXLTN looks up, which links it to the lookup at run time.
 */
#include "porting/translation/TranslatableEnumAggregator.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "porting/translation/EnumXLTN.h"
#include "porting/translation/ITranslatableEnum.h"

#include <algorithm>
#include <fmt/format.h>

namespace Kestrum
{

namespace
{

// The interface is not derived from Component, so a dynamic cast crosses over to it; null for an
// empty reference or another kind of component.
const ITranslatableEnum* AsEnum(const Ref<Component>& component)
{
    return component ? dynamic_cast<const ITranslatableEnum*>(component.Get()) : nullptr;
}

/// A C++ string literal of `text`.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        // A quote or backslash gets a backslash before it: a"b becomes "a\"b".
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

void TranslatableEnumAggregator::CollectTranslatables()
{
    // Starts a fresh list, so collecting twice does not double the entries, and a search that
    // finds nothing leaves an empty list rather than none.
    _enums.emplace();
    for (const Ref<Component>& component : GetComponents<Component>())
        if (AsEnum(component))
            _enums->push_back(component);
    Engine::Log::Info(fmt::format("{} components found.", _enums->size()), this);
}

void TranslatableEnumAggregator::GenerateScript()
{
    if (_generatedFile.empty())
    {
        Engine::Log::Warning("\"Generated File\" is not specified. Nothing generated.", this);
        return;
    }
    if (!_enums)
    {
        Engine::Log::Warning("\"Enums\" array is null. Nothing generated.", this);
        return;
    }
    // An empty list only warns: the write goes ahead and yields a table with no rows, which
    // EnumXLTN treats as a failed load.
    if (_enums->empty())
        Engine::Log::Warning("\"Enums\" array is empty(forgot to pres \"Collect Enums\" first?). Generated "
                             "TranslationDB script will be empty.",
                             this);

    std::vector<const ITranslatableEnum*> enums;
    // References are resolved again here, and those that no longer give an enumeration are
    // dropped.
    for (const Ref<Component>& component : *_enums)
        if (const ITranslatableEnum* translatable = AsEnum(component))
            enums.push_back(translatable);
    if (const std::optional<std::string> failure = Engine::Files::WriteSafely(_generatedFile, ScriptText(enums)))
    {
        Engine::Log::Error(
            fmt::format("{}: the TranslationDB script could not be written: {}", _generatedFile, *failure), this);
        return;
    }
    Engine::Log::Info(fmt::format("TranslationDB script generated: \"{}\"", _generatedFile), this);

    std::size_t rows = 0;
    std::size_t invalid = 0;
    for (const ITranslatableEnum* translatable : enums)
        for (const TranslatableEnumElement& element : translatable->GetElements())
        {
            ++rows;
            invalid += element.lineId == -1 ? 1 : 0;
        }
    const std::string summary = fmt::format(
        "TranslationDB script contains translation bindings for {} types; {} lineIDs total", _enums->size(), rows);
    if (invalid == 0)
        Engine::Log::Info(summary + ".", this);
    else
        Engine::Log::Warning(fmt::format("{}, {} of which are invalid.", summary, invalid), this);
}

std::string TranslatableEnumAggregator::ScriptText(const std::vector<const ITranslatableEnum*>& enums)
{
    std::string rows;
    for (const ITranslatableEnum* translatable : enums)
    {
        const std::vector<TranslatableEnumElement> elements = translatable->GetElements();
        if (elements.empty())
            continue;
        std::string typeName = translatable->GetEnumType();
        std::replace(typeName.begin(), typeName.end(), '+', '.');
        std::string values;
        // Doubled braces are literal, so Ok with 1904 and Cancel with 1905 give {"Ok", 1904},
        // {"Cancel", 1905}.
        for (const TranslatableEnumElement& element : elements)
            values += fmt::format("{}{{{}, {}}}", values.empty() ? "" : ", ", Quoted(element.name), element.lineId);
        rows += fmt::format("            {{{}, {{{}}}}},\n", Quoted(typeName), values);
    }
    // Each row ends in its own newline, so the table's closing braces follow the rows' placeholder
    // directly. The two names come from EnumXLTN's constants, which keeps registration and lookup
    // in step.
    return fmt::format(
        R"(// Written by TranslatableEnumAggregator.GenerateScript; collect again and generate to change it.
#include "porting/translation/TranslationDBRegistry.h"

namespace Kestrum::Translation::Generated
{{

/// The translation lines of the translatable enumerations.
class TranslationDB
{{
public:
    static const TranslationTable* GetData()
    {{
        static const TranslationTable data{{
{}        }};
        return &data;
    }}
}};

[[maybe_unused]] const bool registered =
    TranslationDBRegistry::Register({}, {}, &TranslationDB::GetData);

}} // namespace Kestrum::Translation::Generated
)",
        rows, Quoted(EnumXLTN::_translationDBTypeName), Quoted(EnumXLTN::_translationDBMethodName));
}

void TranslatableEnumAggregator::Describe(TypeBuilder<TranslatableEnumAggregator>& type)
{
    type.Field("_generatedFile", &TranslatableEnumAggregator::_generatedFile);
}
ENGINE_REGISTER(TranslatableEnumAggregator);

} // namespace Kestrum
