#pragma once

#include "engine/render/Texture.h"
#include "framework/core/Vocabulary.h"

#include <string>

namespace Ovix
{

/// A save slot as the storage finds it: its ID and profile, label, files and screenshot.
struct SaveFile
{
    /// 0 is the autosave.
    int saveID = 0;
    int profileID = 0;
    std::string label;
    Ref<Engine::Texture> screenShot;
    /// The slot file's full path, or its preferences key.
    std::string fileName;
    std::string screenshotFilename;
    bool isAutoSave = false;
    /// A sort key: 200000000 minus the seconds given on construction when those are above 0, else 0.
    int updatedTime = 0;

    SaveFile() = default;
    SaveFile(int saveID, int profileID, std::string label, std::string fileName, bool isAutoSave,
             Ref<Engine::Texture> screenShot, std::string screenshotFilename, int updatedTime);

    /// Stores the label with the save escapes undone.
    void SetLabel(std::string_view text);
    /// The label with "|" and ":" escaped for a saved text.
    std::string GetSafeLabel() const;

    static void Describe(TypeBuilder<SaveFile>& type);
};

} // namespace Ovix
