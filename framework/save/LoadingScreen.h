#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Marks the scene that shows while another loads. It does nothing: the loading scene is known by the settings.
class LoadingScreen final : public Component
{
public:
    static void Describe(TypeBuilder<LoadingScreen>& type);
};

} // namespace Ovix
