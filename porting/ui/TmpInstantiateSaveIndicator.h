#pragma once

#include "porting/core/Vocabulary.h"

namespace Engine
{
class RectTransform;
}

namespace Kestrum
{

/// Placed in scenes: makes the one save indicator of the run from its template on first use, and keeps it across
/// scene loads.
class TmpInstantiateSaveIndicator final : public Component
{
public:
    Ref<GameObject> _saveIndicatorTemplate;

    /// The run's indicator; none until a scene has made or found one.
    static Ref<Engine::RectTransform> Instance();

    void Awake() override;

    static void Describe(TypeBuilder<TmpInstantiateSaveIndicator>& type);
};

} // namespace Kestrum
