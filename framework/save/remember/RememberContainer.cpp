/*
 * Turns a container's items into a text record and back. Saving takes the text that the collection
 * makes of itself; loading builds a fresh InvCollection and hands it over whole, so nothing is
 * merged with what the container held. Both directions reach the component through _Container().
 */
#include "framework/save/remember/RememberContainer.h"

#include "framework/gameplay/Container.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/save/remember/ContainerData.h"

namespace Ovix
{

namespace
{

/// What an emptied container stores: one empty slot, since an empty text reads as "keep the scene's items".
constexpr std::string_view emptyCollection = "-1:0:_";

/// An older save's parallel lists of item IDs and counts; a count that is missing is 1.
std::shared_ptr<InvCollection> ReadLinkedItems(std::string_view linkedIDs, std::string_view counts)
{
    // A list that cannot be read counts as empty. IDs 4 and 7 with the single count 2 give two of
    // item 4 and one of item 7.
    const std::vector<int> ids = ConstantID::StringToIntArray(linkedIDs).value_or(std::vector<int>{});
    const std::vector<int> amounts = ConstantID::StringToIntArray(counts).value_or(std::vector<int>{});
    InvCollection::Instances instances;
    instances.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        instances.push_back(std::make_shared<InvInstance>(ids[i], i < amounts.size() ? amounts[i] : 1));
    return std::make_shared<InvCollection>(instances);
}

} // namespace

std::string RememberContainer::SaveData()
{
    ContainerData data;
    if (const Ref<Container> own = _Container())
    {
        data.collectionData = own->GetInvCollection()->GetSaveData();
        if (data.collectionData.empty())
            data.collectionData = emptyCollection;
    }
    return WriteRecord(data);
}

void RememberContainer::LoadData(const std::string& stringData)
{
    const std::optional<ContainerData> data = ReadRecord<ContainerData>(stringData);
    const Ref<Container> own = _Container();
    if (!data || !own)
        return;
    // The older lists win when they are present. A record with neither text leaves the container's
    // present items alone.
    if (!data->_linkedIDs.empty())
        own->SetInvCollection(ReadLinkedItems(data->_linkedIDs, data->_counts));
    else if (!data->collectionData.empty())
        own->SetInvCollection(InvCollection::LoadData(data->collectionData));
}

Ref<Container> RememberContainer::_Container()
{
    // A failed search is not remembered, so the next call looks again.
    if (!container)
        container = GetGameObject()->GetComponent<Container>();
    return container;
}

void RememberContainer::Describe(TypeBuilder<RememberContainer>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberContainer);

} // namespace Ovix
