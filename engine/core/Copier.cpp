/*
 * Copies objects and values by walking their field tables, with CopyValue calling itself for
 * whatever a value contains. Three records build up on the way: which object became which, which
 * shared originals already have a copy, and where each copied reference lies. Finish uses the
 * first and last to redirect references, then empties all three.
 */
#include "engine/core/Copier.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstring>
#include <string>

namespace Engine
{

void Copier::CopyObject(const Object& from, Object& to)
{
    // Compares the actual classes, not the declared ones. On a mismatch `to` is left as it was.
    if (typeid(from) != typeid(to))
    {
        Log::Error(fmt::format("Cannot copy a {} into a {}", from.Type().name, to.Type().name), &to);
        return;
    }
    Map(from, to);
    CopyFields(from.Type(), TypeInfo::InstanceOf(from), TypeInfo::InstanceOf(to));
}

void Copier::Map(const Object& from, const Object& to)
{
    copies[&from] = &to;
}

void Copier::CopyValue(const ValueType& type, const void* from, void* to)
{
    using Kind = ValueType::Kind;
    switch (type.kind)
    {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Int64:
    case Kind::Float:
    case Kind::Double:
    case Kind::Enum:
    case Kind::Floats:
    case Kind::Color:
    case Kind::Rotation:
    case Kind::LayerMask: std::memcpy(to, from, type.size); return;
    case Kind::String: *static_cast<std::string*>(to) = *static_cast<const std::string*>(from); return;
    case Kind::Record: CopyFields(type.record(), from, to); return;
    case Kind::Shared: CopyShared(type, from, to); return;
    case Kind::Reference:
    {
        auto* reference = static_cast<Ref<Object>*>(to);
        *reference = *static_cast<const Ref<Object>*>(from);
        // The reference still leads to the original's target, which may not have been copied yet,
        // so its address is kept for Finish.
        references.push_back(reference);
        return;
    }
    case Kind::List:
    case Kind::Optional:
    {
        // The accessors want a mutable list, but only read this one.
        void* source = const_cast<void*>(from);
        const std::size_t size = type.list.size(from);
        // The full size is set before any element is copied, because growing the list later could
        // move elements whose addresses are already kept.
        type.list.resize(to, size);
        for (std::size_t i = 0; i < size; ++i)
            CopyValue(*type.element, type.list.at(source, i), type.list.at(to, i));
        return;
    }
    case Kind::Map:
    {
        void* source = const_cast<void*>(from);
        // Keys that only the destination had must not remain.
        type.map.clear(to);
        for (const std::string& key : type.map.keys(from))
            CopyValue(*type.element, type.map.at(source, key), type.map.at(to, key));
        return;
    }
    }
}

void Copier::Finish()
{
    for (Ref<Object>* reference : references)
    {
        // A target that was not copied is not found here, and the reference goes on pointing at
        // it.
        const auto copy = copies.find(reference->Get());
        if (copy != copies.end())
            *reference = copy->second;
    }
    references.clear();
    copies.clear();
    sharedCopies.clear();
}

void Copier::CopyFields(const TypeInfo& type, const void* from, void* to)
{
    for (const TypeInfo::Field& field : type.fields)
        CopyValue(*field.type, field.In(from), field.In(to));
    // Records nested in this one have run theirs by now. References still lead to the originals at
    // this point, as Finish has yet to run.
    if (type.afterRead)
        type.afterRead(to);
}

void Copier::CopyShared(const ValueType& type, const void* from, void* to)
{
    void* original = type.shared.get(from);
    if (!original)
    {
        type.shared.reset(to, nullptr);
        return;
    }
    // A pointer of another type to the same original cannot take the same pointer; it gets a copy of its own.
    if (const auto copied = sharedCopies.find(original); copied != sharedCopies.end() && copied->second.type == &type)
    {
        type.shared.share(to, copied->second.holder);
        return;
    }
    // Entered before the fields are copied, so that a record reached again through its own fields
    // finds this entry and shares the copy. If a pointer of another type entered the original
    // first, that entry stays.
    sharedCopies.try_emplace(original, SharedCopy{&type, to});
    if (!type.shared.polymorphic)
    {
        type.shared.reset(to, original);
        CopyFields(type.record(), original, type.shared.get(to));
        return;
    }

    // The copy is of the original's own class, which the field's type may only be a base of.
    const Object& object = *static_cast<const Object*>(original);
    const TypeInfo& actual = object.Type();
    Object* created = actual.create ? actual.create() : nullptr;
    if (!created)
    {
        Log::Error(fmt::format("Cannot copy an object of class {}: no registered type makes one", actual.name));
        type.shared.reset(to, nullptr);
        return;
    }
    // The new object is put in its holder before its fields are copied, since fields leading back
    // to it share from that holder. CopyObject also maps it, so references to the original will
    // follow.
    type.shared.reset(to, created);
    CopyObject(object, *created);
}

} // namespace Engine
