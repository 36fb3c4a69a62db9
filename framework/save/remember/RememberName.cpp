/*
 * Saves the name the object has at that moment and gives it back on load.
 */
#include "framework/save/remember/RememberName.h"

#include "framework/save/remember/NameData.h"

namespace Ovix
{

std::string RememberName::SaveData()
{
    NameData data;
    data.newName = GetGameObject()->Name();
    return WriteRecord(data);
}

void RememberName::LoadData(const std::string& stringData)
{
    // An unreadable record leaves the present name alone; a readable one is applied as stored.
    if (const std::optional<NameData> data = ReadRecord<NameData>(stringData))
        GetGameObject()->SetName(data->newName);
}

void RememberName::Describe(TypeBuilder<RememberName>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberName);

} // namespace Ovix
