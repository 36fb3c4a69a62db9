/*
 * Looks up a record's child by key with a linear scan; the first of duplicates wins.
 */
#include "engine/assets/DataNode.h"

namespace Engine
{

const DataNode* DataNode::Find(std::string_view childKey) const
{
    if (kind != Kind::Record)
        return nullptr;
    for (const DataNode& child : children)
    {
        if (child.key == childKey)
            return &child;
    }
    return nullptr;
}

} // namespace Engine
