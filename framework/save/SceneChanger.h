#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Every change of scene goes through here, by build index.
class SceneChanger final : public Component
{
public:
    bool isLoading = false;
    /// The build index of the scene before this one; -1 in the first.
    int previousSceneIndex = -1;

    /// Removes an object once the frame is over, so that what runs in this frame may still reach it.
    void ScheduleForDeletion(Ref<GameObject> object);

    static void Describe(TypeBuilder<SceneChanger>& type);
};

} // namespace Ovix
