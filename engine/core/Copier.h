#pragma once

#include "engine/core/TypeInfo.h"

#include <unordered_map>

namespace Engine
{

/// Copies through the field tables. Shared records are copied too, once each, so that what shared one in the original
/// shares its copy; and once Finish has run, references to anything that was copied point at the copy. Each copied
/// record and object runs its afterRead once its fields are copied. What was copied into must stay where it is until
/// Finish, which sets the references in place.
class Copier
{
public:
    /// `to` is of the same class as `from`.
    void CopyObject(const Object& from, Object& to);
    void CopyValue(const ValueType& type, const void* from, void* to);
    /// References to `from` are to lead to `to`.
    void Map(const Object& from, const Object& to);
    void Finish();

private:
    void CopyFields(const TypeInfo& type, const void* from, void* to);
    void CopyShared(const ValueType& type, const void* from, void* to);

    std::unordered_map<const Object*, Ref<Object>> copies;
    struct SharedCopy
    {
        const ValueType* type;
        /// The pointer in the copy that holds it.
        const void* holder;
    };
    std::unordered_map<const void*, SharedCopy> sharedCopies;
    std::vector<Ref<Object>*> references;
};

/// A deep copy of what the field tables list of a record, a shared Object (of any subclass) or a list of them.
template <class T>
T Clone(const T& original)
{
    T copy{};
    Copier copier;
    copier.CopyValue(ValueTypeOf<T>(), &original, &copy);
    copier.Finish();
    return copy;
}

} // namespace Engine
