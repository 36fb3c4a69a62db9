#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/core/ITranslatable.h"
#include "porting/translation/EnumTypeName.h"
#include "porting/translation/ITranslatableEnum.h"

namespace Kestrum
{

/// Offers the value names of the enumeration `E` to the framework's text gathering and keeps the translation line of
/// each, for the table that the aggregator writes.
template <class E>
class TranslatableEnum : public Component, public Ovix::ITranslatable, public ITranslatableEnum
{
public:
    /// One element for each named value, in ascending value order.
    std::vector<TranslatableEnumElement> _elements = NewElements();

    std::string GetTranslatableString(int index) const override
    {
        return IsElement(index) ? _elements[index].name : std::string();
    }
    int GetTranslationID(int index) const override { return IsElement(index) ? _elements[index].lineId : -1; }

    std::vector<TranslatableEnumElement> GetElements() const override { return _elements; }
    std::string GetEnumType() const override { return EnumTypeName<E>(); }

    /// Forgets every line, so that the next text gathering gives the values new ones.
    void ClearLineIds()
    {
        _elements = NewElements();
        Engine::Log::Info("Deleted lineIds for <" + EnumTypeName<E>() + ">", this);
    }

protected:
    template <class Derived>
    static void DescribeElements(TypeBuilder<Derived>& type)
    {
        type.Field("_elements", &Derived::_elements);
    }

private:
    static std::vector<TranslatableEnumElement> NewElements()
    {
        std::vector<TranslatableEnumElement> elements;
        for (const Engine::EnumInfo::Entry& entry : Engine::EnumOf<E>().entries)
            elements.push_back({std::string(entry.name), -1});
        return elements;
    }

    bool IsElement(int index) const { return index >= 0 && index < static_cast<int>(_elements.size()); }
};

} // namespace Kestrum
