#pragma once

#include "engine/core/TypeInfo.h"

#include <memory>

namespace Engine
{

class Director;
class PlayableBehaviour;

/// The designer data of one clip of a timeline track: listed in the track by its type's name and fields. It makes the
/// clip's behaviour for each play of a director.
///
///     "asset": {"type": "SpeechPlayableClip", "speechPlayableData": {"messageText": "Ahoy!"}}
class PlayableAsset : public Object
{
public:
    /// The clip's behaviour for this director, or none for a clip that only carries data for its track's mixer.
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(Director& owner);
    /// A name for tools and messages; empty to keep the clip's own.
    virtual std::string GetDisplayName() const { return {}; }

    static void Describe(TypeBuilder<PlayableAsset>& type);
};

} // namespace Engine
