/*
 * Saves a director's play state and time, plus its timeline asset and track bindings when the
 * flags ask for them. Loading goes in order of dependence: asset, bindings, time, then play or
 * stop. Bindings travel as constant IDs listed by track number, so they only make sense against a
 * timeline with the same track order.
 */
#include "framework/save/remember/RememberTimeline.h"

#include "framework/core/AssetLoader.h"
#include "framework/save/remember/TimelineData.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/timeline/Director.h"
#include "engine/timeline/TimelineAsset.h"

#include <fmt/format.h>

namespace Ovix
{

namespace
{

/// The constant ID of the scene object bound to each track, 0 for none or for a component, joined by ",".
std::string TrackObjects(const Engine::Director& director)
{
    // Three tracks with only the middle one bound to object 12 give 0,12,0. The zeros hold the
    // places, so that an entry's position is its track number.
    std::string text;
    for (int track = 0; track < director.playableAsset->TrackCount(); ++track)
    {
        int id = 0;
        if (const Ref<GameObject> bound = director.GetGenericBinding(track).As<GameObject>())
            if (const Ref<ConstantID> constantID = bound->GetComponent<ConstantID>())
                id = constantID->GetConstantID();
        if (track > 0)
            text += ',';
        text += std::to_string(id);
    }
    return text;
}

} // namespace

// A missing director comes back as null after the warning, so callers must test the result.
Ref<Engine::Director> RememberTimeline::Director() const
{
    const Ref<Engine::Director> director = GetGameObject()->GetComponent<Engine::Director>();
    if (!director)
        Engine::Log::WarningOnce(
            fmt::format("{}: RememberTimeline needs a Director on its object", GetGameObject()->Name()),
            GetGameObject());
    return director;
}

std::string RememberTimeline::SaveData()
{
    TimelineData data;
    const Ref<Engine::Director> director = Director();
    if (director)
    {
        data.isPlaying = director->State() == Engine::PlayState::Playing;
        data.currentTime = director->Time();
        // With no timeline there is neither an asset to identify nor a track to list; state and
        // time are saved all the same.
        if (director->playableAsset)
        {
            if (saveTimelineAsset)
                data.timelineAssetID = AssetLoader::GetAssetInstanceID(director->playableAsset);
            if (saveBindings)
                data.trackObjectData = TrackObjects(*director);
        }
    }
    return WriteRecord(data);
}

void RememberTimeline::LoadData(const std::string& stringData)
{
    const std::optional<TimelineData> data = ReadRecord<TimelineData>(stringData);
    const Ref<Engine::Director> director = Director();
    if (!data || !director)
        return;
    if (director->playableAsset)
    {
        if (saveTimelineAsset)
        {
            const Ref<Engine::TimelineAsset> timeline =
                AssetLoader::RetrieveAsset(director->playableAsset, data->timelineAssetID);
            // The director is stopped before its asset is swapped; when the retrieved asset is the
            // present one, neither happens.
            if (timeline != director->playableAsset)
            {
                director->Stop();
                director->playableAsset = timeline;
            }
        }
        // The text comes out empty for a timeline with no tracks, and the present bindings then
        // stay as they are.
        if (saveBindings && !data->trackObjectData.empty())
        {
            const std::vector<std::string_view> ids = Text::Split(data->trackObjectData, ',');
            for (std::size_t track = 0; track < ids.size(); ++track)
            {
                const std::optional<int> id = Text::ParseInt(ids[track]);
                // A 0 does not mean that the track was empty, since component bindings are written
                // as 0 too. The track therefore keeps its present binding instead of being
                // cleared.
                if (!id || *id == 0)
                    continue;
                if (const Ref<ConstantID> object = ConstantID::GetComponent(*id, GetGameObject()->GetScene(), true))
                    director->SetGenericBinding(static_cast<int>(track), object->GetGameObject());
            }
            // The tracks take their objects when the graph is built.
            director->Stop();
        }
    }
    // Comes after the asset and binding steps, which may stop the director, and before Play, so
    // that playback starts from the saved time.
    director->SetTime(data->currentTime);
    if (data->isPlaying)
        director->Play();
    else
    {
        director->Stop();
        if (evaluateWhenStopped)
            director->Evaluate();
    }
}

void RememberTimeline::Describe(TypeBuilder<RememberTimeline>& type)
{
    type.Base<Remember>()
        .Field("saveBindings", &RememberTimeline::saveBindings)
        .Field("saveTimelineAsset", &RememberTimeline::saveTimelineAsset)
        .Field("evaluateWhenStopped", &RememberTimeline::evaluateWhenStopped);
}
ENGINE_REGISTER(RememberTimeline);

} // namespace Ovix
