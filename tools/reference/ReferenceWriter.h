#pragma once

#include "tools/reference/HeaderComments.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class EnumInfo;
class TypeInfo;
struct ValueType;
} // namespace Engine

namespace Reference
{

/// Writes the reference of every type that content can name: a Markdown page for each layer and kind (components,
/// actions, assets, other objects, records), each type with its base, its fields in table order, their types and the
/// defaults that a new instance has, and one page of the enumerations that fields take.
class ReferenceWriter
{
public:
    explicit ReferenceWriter(const std::filesystem::path& sourceRoot);

    /// The pages by file name, with their text.
    std::map<std::string, std::string> Pages() const;

private:
    struct Entry
    {
        const Engine::TypeInfo* type = nullptr;
        std::string qualifiedName;
        std::string displayName;
        std::string page;
        std::string layer;
        std::string kind;
        bool concrete = false;
        /// Each field's default in the JSON form, by its place in the table; empty where the type has no instance.
        std::vector<std::string> defaults;
        /// All of them as one JSON record.
        std::string wholeDefault;
        const HeaderComments::Entry* header = nullptr;
    };

    struct EnumEntry
    {
        const Engine::EnumInfo* info = nullptr;
        std::string displayName;
    };

    void Gather(const Engine::TypeInfo& type);
    void GatherValue(const Engine::ValueType& value, const Engine::TypeInfo& user);
    void Describe(Entry& entry) const;
    void TakeDefaults(Entry& entry) const;

    /// The default of a field as its page gives it: the instance's, or for an abstract type the one that all of its
    /// made descendants agree on; nothing when they differ, and an empty text when none can be made.
    std::optional<std::string> DefaultOf(const Entry& entry, std::string_view field) const;
    const Entry* DeclaringEntry(const Entry& entry, std::string_view field) const;

    std::string DefaultCell(const Engine::ValueType& value, const std::optional<std::string>& text,
                            const std::string& fromPage) const;
    std::string TypeText(const Engine::ValueType& value, const std::string& fromPage) const;
    std::string LinkTo(const Engine::TypeInfo& type, const std::string& fromPage) const;
    std::string WritePage(const std::string& page, const std::vector<const Entry*>& entries) const;
    void WriteEntry(std::string& out, const Entry& entry) const;
    std::string WriteEnumerations() const;
    std::string WriteIndex(const std::map<std::string, std::vector<const Entry*>>& pages) const;

    HeaderComments comments;
    std::map<const Engine::TypeInfo*, Entry> entries;
    std::map<const Engine::EnumInfo*, EnumEntry> enumerations;
    std::map<const Engine::EnumInfo*, std::string> firstUserOfEnumeration;
};

} // namespace Reference
