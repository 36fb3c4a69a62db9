#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

class Hotspot;

/// Keeps a non-player character: its hotspot's state, where it stands, and what the character records of itself,
/// its path among it.
class RememberNPC final : public Remember
{
public:
    Ovix_OnOff startState = Ovix_OnOff::On;

    void Awake() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberNPC>& type);

private:
    Ref<Hotspot> OwnHotspot();
    /// A hotspot state component on the object owns the hotspot's state instead.
    bool OwnsHotspotState() const;

    Ref<Hotspot> ownHotspot;
    bool loadedData = false;
};

} // namespace Ovix
