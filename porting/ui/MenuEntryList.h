#pragma once

#include "engine/ui/RectTransform.h"
#include "porting/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Kestrum
{

/// The rows or cells of a list screen: the entry components among a container's children, made from a template and
/// taken away again. Screens that list things share it, whatever their entry type.
template <class Entry>
class MenuEntryList
{
public:
    using Entries = std::vector<Ref<Entry>>;

    MenuEntryList() = delete;

    /// In child order.
    static Entries Get(const Ref<Engine::RectTransform>& container)
    {
        Entries entries;
        if (!container)
            return entries;
        const Ref<Transform> parent = container->GetTransform();
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (const Ref<Entry> entry = parent->GetChild(i)->template GetComponent<Entry>())
                entries.push_back(entry);
        return entries;
    }

    static void Clear(Entries& entries)
    {
        while (!entries.empty())
            Remove(entries, static_cast<int>(entries.size()) - 1);
    }

    /// The entry leaves its container at once, so that a second refresh in the same frame does not count it.
    static void Remove(Entries& entries, int index)
    {
        if (index < 0 || index >= static_cast<int>(entries.size()))
            return;
        if (const Ref<Entry> entry = entries[static_cast<std::size_t>(index)])
        {
            entry->GetTransform()->SetParent({}, false);
            Engine::Destroy(entry->GetGameObject());
        }
        entries.erase(entries.begin() + index);
    }

    /// A copy of the template under the container, named after it and its place: "Row_0", "Row_1"...
    static void AddNew(Entries& entries, const Ref<Entry>& prefab, const Ref<Engine::RectTransform>& container)
    {
        if (!prefab || !container)
            return;
        const Ref<Entry> entry = Engine::Instantiate(prefab, {.parent = container->GetTransform()});
        if (!entry)
            return;
        entry->GetGameObject()->SetName(prefab->GetGameObject()->Name() + "_" + std::to_string(entries.size()));
        entries.push_back(entry);
    }

    /// Adds from the template or removes from the end until there are `count`; fewer without a template.
    static void Resize(Entries& entries, std::size_t count, const Ref<Entry>& prefab,
                       const Ref<Engine::RectTransform>& container)
    {
        while (entries.size() > count)
            Remove(entries, static_cast<int>(entries.size()) - 1);
        while (entries.size() < count)
        {
            const std::size_t before = entries.size();
            AddNew(entries, prefab, container);
            if (entries.size() == before)
                return;
        }
    }
};

} // namespace Kestrum
