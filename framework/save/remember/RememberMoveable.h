#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// Keeps whether a movable object can be grabbed, where it stands, its place on a drag track, and the end of any timed
/// move running on it.
class RememberMoveable final : public Remember
{
public:
    Ovix_OnOff startState = Ovix_OnOff::On;

    void Awake() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberMoveable>& type);

private:
    /// Turns a draggable on or off, and puts the object on the matching layer also without one.
    void SetOn(bool on);

    bool loadedData = false;
};

} // namespace Ovix
