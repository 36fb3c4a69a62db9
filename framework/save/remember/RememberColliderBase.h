#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// The base of the state components that keep whether their object's collider is enabled: its 3D collider when it
/// has one, else its 2D collider.
class RememberColliderBase : public Remember
{
public:
    Ovix_OnOff startState = Ovix_OnOff::On;

    static void Describe(TypeBuilder<RememberColliderBase>& type);

protected:
    /// False without a collider.
    bool ColliderIsOn() const;
    void SetColliderOn(bool isOn);

    /// The record's text, with whether the collider is on.
    template <class T>
    std::string WriteColliderRecord()
    {
        T data;
        data.isOn = ColliderIsOn();
        return WriteRecord(data);
    }

    template <class T>
    void ReadColliderRecord(std::string_view text)
    {
        if (const std::optional<T> data = ReadRecord<T>(text, &loadedData))
            SetColliderOn(data->isOn);
    }

    bool loadedData = false;
};

} // namespace Ovix
