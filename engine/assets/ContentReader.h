#pragma once

#include "engine/assets/DataNode.h"
#include "engine/core/TypeInfo.h"

#include <span>
#include <unordered_map>

namespace Engine
{

class GameObject;

/// Reads the data of one content file into instances through their field tables, as docs/content.md writes values.
/// Every fault is logged with the file, the place and what was expected, and the value concerned keeps its default.
/// References to objects wait for ResolveReferences, once the whole tree exists.
class ContentReader
{
public:
    explicit ContentReader(std::string file);
    ContentReader(const ContentReader&) = delete;

    /// Keys that are no field of the table are reported, except the reserved ones. Runs the table's after-read step.
    void ReadFields(const TypeInfo& type, void* instance, const DataNode& node,
                    std::span<const std::string_view> reserved = {});
    void ReadValue(const ValueType& type, void* value, const DataNode& node);

    /// Faults are placed at this object, and within it at a component's type (or nothing, for the object itself).
    /// Relative references count from it.
    void SetPlace(GameObject* at, std::string_view within = {});
    /// The place for a file without objects, such as an asset.
    void SetPlace(std::string_view within);
    /// Logs a fault at the current place, or below it at a key.
    void Fault(std::string_view what) const;
    void FaultAt(std::string_view key, std::string_view what) const;
    /// Logs a fault at a place given in full.
    void Report(std::string_view place, std::string_view what) const;

    /// Makes the object a target for "#id" when the node has a "$id".
    void Identify(const DataNode& node, Ref<Object> target);
    /// Sets the references that wait on the objects of these trees; an absent tree leaves only "#id" to resolve.
    void ResolveReferences(std::span<const Ref<GameObject>> roots);

    const std::string& File() const { return file; }

private:
    struct Step
    {
        std::string_view key;
        int index = -1;
    };

    struct Waiting
    {
        void* slot;
        ValueType::Target target;
        std::string text;
        Ref<GameObject> from;
        std::string place;
    };

    class NameIndex;

    std::string Place() const;
    void Expected(std::string_view what, const DataNode& node) const;
    bool ReadNumber(const DataNode& node, double& number) const;
    void ReadFloats(const ValueType& type, float* floats, const DataNode& node);
    void ReadEnum(const ValueType& type, void* value, const DataNode& node);
    void ReadColor(void* value, const DataNode& node);
    void ReadRotation(void* value, const DataNode& node);
    void ReadLayerMask(void* value, const DataNode& node);
    void ReadShared(const ValueType& type, void* value, const DataNode& node);
    void ReadReference(const ValueType& type, void* value, const DataNode& node);
    void ReadAssetInPlace(const ValueType& type, void* value, const DataNode& node);
    void ReadList(const ValueType& type, void* value, const DataNode& node);
    Ref<Object> Resolve(const Waiting& reference, const NameIndex& names, std::string& fault) const;

    std::string file;
    GameObject* object = nullptr;
    std::string_view part;
    std::vector<Step> steps;
    std::vector<Waiting> waiting;
    std::unordered_map<std::string, Ref<Object>> ids;
};

} // namespace Engine
