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

    static void Describe(TypeBuilder<SceneChanger>& type);
};

} // namespace Ovix
