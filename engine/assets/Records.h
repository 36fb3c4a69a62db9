#pragma once

#include "engine/assets/DataNode.h"
#include "engine/core/TypeInfo.h"

/// Plain records to and from data trees, by their field tables: the common ground of every saved form.
namespace Engine::Records
{

/// Every field, in table order; enumerations by name. References are written as null.
DataNode ToData(const ValueType& type, const void* value);

/// Fields that the data lacks keep their values, and unknown keys are passed over. A string may stand for a number or a
/// flag, any node with children for a list or a record, and an empty string for an empty one, so that a form without
/// types can be read. On a value that does not fit, `error` names the field and the result is false.
bool FromData(const ValueType& type, void* value, const DataNode& node, std::string& error);

template <class T>
DataNode ToData(const T& value)
{
    return ToData(ValueTypeOf<T>(), &value);
}

template <class T>
bool FromData(T& value, const DataNode& node, std::string& error)
{
    return FromData(ValueTypeOf<T>(), &value, node, error);
}

} // namespace Engine::Records
