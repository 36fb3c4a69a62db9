#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A tree of plain data: what stands between the field tables and each written form.
struct DataNode
{
    enum class Kind
    {
        Null,
        Bool,
        /// `number` holds it exactly up to 2^53.
        Integer,
        /// A float: write the shortest text that reads back as the same float.
        Float,
        Double,
        String,
        List,
        Record,
    };

    /// Deeper trees are refused by every reader.
    static constexpr int maxDepth = 200;

    Kind kind = Kind::Null;
    /// 0 or 1 for a Bool.
    double number = 0;
    /// The name under which a record holds this node.
    std::string key;
    std::string text;
    /// In written order.
    std::vector<DataNode> children;

    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Float || kind == Kind::Double; }
    const DataNode* Find(std::string_view childKey) const;
};

} // namespace Engine
