/*
 * Writes the on or off state of each snap region as an ID and a flag, and on load finds the region
 * by that ID rather than by its place in the list.
 */
#include "framework/save/remember/RememberTrack.h"

#include "framework/moveables/DragTrack.h"
#include "framework/save/remember/TrackData.h"

#include "engine/core/Text.h"

namespace Ovix
{

std::string RememberTrack::SaveData()
{
    TrackData data;
    // Region 4 enabled and region 7 disabled become 4:1|7:0| in the record.
    if (const Ref<DragTrack> track = GetGameObject()->GetComponent<DragTrack>())
        for (const TrackSnapData& region : track->allTrackSnapData)
            data.enabledStates += std::to_string(region.ID()) + ":" + (region.IsEnabled() ? "1" : "0") + "|";
    return WriteRecord(data);
}

void RememberTrack::LoadData(const std::string& stringData)
{
    const std::optional<TrackData> data = ReadRecord<TrackData>(stringData);
    const Ref<DragTrack> track = GetGameObject()->GetComponent<DragTrack>();
    if (!data || !track)
        return;
    const std::vector<std::string_view> parts = Engine::Text::Split(data->enabledStates, '|');
    for (std::size_t i = 0; i < track->allTrackSnapData.size() && i < parts.size(); ++i)
    {
        const std::vector<std::string_view> pieces = Engine::Text::Split(parts[i], ':');
        // A part that is not exactly an ID and a flag, such as an empty one after the closing bar,
        // is passed over without ending the loop.
        if (pieces.size() != 2)
            continue;
        const std::optional<int> id = Engine::Text::ParseInt(pieces[0]);
        const std::optional<int> state = Engine::Text::ParseInt(pieces[1]);
        // An ID that does not parse gives null here and the part is skipped. A flag that parses to
        // any number but 1 disables the region.
        TrackSnapData* region = id ? track->GetSnapData(*id) : nullptr;
        if (region && state)
            region->SetIsEnabled(*state == 1);
    }
}

void RememberTrack::Describe(TypeBuilder<RememberTrack>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberTrack);

} // namespace Ovix
