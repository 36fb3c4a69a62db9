#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <vector>

namespace Ovix
{

class Hotspot;
class InvInstance;

/// Drives hotspots and items from buttons of its own in the GUI pass, in place of the built-in interaction flow.
class CustomInteractionSystemExample final : public Component
{
public:
    std::vector<Ref<Hotspot>> sceneHotspots;
    Ref<Hotspot> selectedHotspot;
    int hotspotIndex = -1;
    int inventoryItemIndex = -1;
    std::shared_ptr<InvInstance> selectedItem;

    void Start() override;
    void OnGUI() override;
    void SetNextHotspot();
    void SetNextInventoryItem();

    static void Describe(TypeBuilder<CustomInteractionSystemExample>& type);

private:
    class Column;
    void ShowHotspotGUI(Column& column);
    void ShowInventoryGUI(Column& column);
};

} // namespace Ovix
