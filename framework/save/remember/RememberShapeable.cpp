/*
 * Stores the active key and value of each shape group as two parallel lists, and hands them back
 * by position on load. Both directions walk the groups in list order, so that order is all that
 * ties a stored pair to its group.
 */
#include "framework/save/remember/RememberShapeable.h"

#include "framework/characters/Shapeable.h"
#include "framework/save/remember/ShapeableData.h"

namespace Ovix
{

std::string RememberShapeable::SaveData()
{
    ShapeableData data;
    if (const Ref<Shapeable> shapeable = GetGameObject()->GetComponent<Shapeable>())
    {
        std::vector<int> keys;
        std::vector<float> values;
        for (const ShapeGroup& group : shapeable->shapeGroups)
        {
            keys.push_back(group.GetActiveKeyID());
            values.push_back(group.GetActiveKeyValue());
        }
        data._activeKeyIDs = ArrayToString(keys);
        data._values = ArrayToString(values);
    }
    return WriteRecord(data);
}

void RememberShapeable::LoadData(const std::string& stringData)
{
    const std::optional<ShapeableData> data = ReadRecord<ShapeableData>(stringData);
    const Ref<Shapeable> shapeable = GetGameObject()->GetComponent<Shapeable>();
    if (!data || !shapeable)
        return;
    const std::vector<int> keys = StringToIntArray(data->_activeKeyIDs).value_or(std::vector<int>{});
    const std::vector<float> values = StringToFloatArray(data->_values).value_or(std::vector<float>{});
    std::vector<ShapeGroup>& groups = shapeable->shapeGroups;
    // The shortest list sets the limit: with 3 keys, 3 values and 2 groups, only the first 2 pairs
    // are applied. A list that cannot be parsed counts as empty, which makes the count 0 and
    // leaves the groups unchanged.
    const std::size_t count = std::min({keys.size(), values.size(), groups.size()});
    for (std::size_t i = 0; i < count; ++i)
        groups[i].SetActive(keys[i], values[i], 0, MoveMethod::Linear, nullptr);
}

void RememberShapeable::Describe(TypeBuilder<RememberShapeable>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberShapeable);

} // namespace Ovix
