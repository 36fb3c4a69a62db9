#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Engine
{

class TypeInfo;
template <class T>
class TypeBuilder;

/// The base of everything that a Ref can point at.
class Object
{
public:
    Object();
    /// A copy is a new object: no handle to the original leads to it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// What messages call this object; its type's name unless it has a better one.
    virtual const std::string& Name() const;

    /// The field table of the most derived class; for a class with none, an empty one under the class's own name.
    const TypeInfo& Type() const;

    /// False from the moment of destruction, although the memory may live to the end of the frame.
    bool Exists() const { return handle.Resolve() != nullptr; }

    Detail::ObjectHandle Handle() const { return handle; }

    static void Describe(TypeBuilder<Object>&) {}

protected:
    /// Turns every handle false ahead of the destructor.
    void Retire();

private:
    Detail::ObjectHandle handle;
};

} // namespace Engine
