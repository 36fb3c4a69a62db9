#pragma once

#include "framework/core/ConstantID.h"
#include "framework/save/Serializer.h"

#include <optional>
#include <string>
#include <string_view>

namespace Ovix
{

/// A designer's start state for something that a state component switches.
enum class Ovix_OnOff
{
    On = 0,
    Off = 1,
};

/// The base of every state component that turns its object's state into a saved text and back. Each kind writes a
/// record of its own, led by its constant ID and its save-prevented flag; when several share an object, each takes
/// from the texts stored under that ID only those that hold its own kind of record.
class Remember : public ConstantID
{
public:
    /// A prevented component keeps its state when its stored text is loaded.
    bool SavePrevented() const { return savePrevented; }
    void SetSavePrevented(bool value) { savePrevented = value; }

    bool IsStateComponent() const final { return true; }

    static void Describe(TypeBuilder<Remember>& type);

protected:
    /// The record's text, once its ID and flag are this component's.
    template <class T>
    std::string WriteRecord(T& record) const
    {
        record.objectID = GetConstantID();
        record.savePrevented = savePrevented;
        return Serializer::SaveScriptData(record);
    }

    /// The record to apply, or none: when the text holds no T (`loadedData`, when given, turns false), and when the
    /// record is prevented, whose flag this component takes. `loadedData` turns true for a record to apply.
    template <class T>
    std::optional<T> ReadRecord(std::string_view text, bool* loadedData = nullptr)
    {
        std::optional<T> record = Serializer::LoadScriptData<T>(text);
        if (!record)
        {
            if (loadedData)
                *loadedData = false;
            return std::nullopt;
        }
        savePrevented = record->savePrevented;
        if (savePrevented)
            return std::nullopt;
        if (loadedData)
            *loadedData = true;
        return record;
    }

private:
    bool savePrevented = false;
};

} // namespace Ovix
