#include "framework/save/remember/RememberTrack.h"

#include "framework/moveables/DragTrack.h"
#include "framework/save/remember/TrackData.h"

#include <charconv>

namespace Ovix
{

namespace
{

std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start))
    {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

std::string RememberTrack::SaveData()
{
    TrackData data;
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
    const std::vector<std::string_view> parts = Split(data->enabledStates, '|');
    for (std::size_t i = 0; i < track->allTrackSnapData.size() && i < parts.size(); ++i)
    {
        const std::vector<std::string_view> pieces = Split(parts[i], ':');
        if (pieces.size() != 2)
            continue;
        const std::optional<int> id = ParseInt(pieces[0]);
        const std::optional<int> state = ParseInt(pieces[1]);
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
