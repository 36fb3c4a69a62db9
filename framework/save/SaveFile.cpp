/*
 * Describes one save slot and turns its update time into a sort key. SetLabel and GetSafeLabel
 * convert the label on its way in and out, while the constructor keeps the label as given.
 */
#include "framework/save/SaveFile.h"

#include "framework/core/AdvGame.h"

namespace Ovix
{

namespace
{

/// Later slots sort first; a slot without a time sorts with the autosave.
constexpr int sortKeyBase = 200000000;

} // namespace

// The time is subtracted from the base, so newer slots get smaller keys: 1000 becomes 199999000
// and 2000 becomes 199998000. A time of 0 or less gives 0.
SaveFile::SaveFile(int saveID, int profileID, std::string label, std::string fileName, bool isAutoSave,
                   Ref<Engine::Texture> screenShot, std::string screenshotFilename, int updatedTime)
    : saveID(saveID), profileID(profileID), label(std::move(label)), screenShot(screenShot),
      fileName(std::move(fileName)), screenshotFilename(std::move(screenshotFilename)), isAutoSave(isAutoSave),
      updatedTime(updatedTime > 0 ? sortKeyBase - updatedTime : 0)
{}

void SaveFile::SetLabel(std::string_view text)
{
    label = AdvGame::PrepareStringForLoading(text);
}

std::string SaveFile::GetSafeLabel() const
{
    // The member keeps its plain text; only the returned copy is converted.
    return AdvGame::PrepareStringForSaving(label);
}

void SaveFile::Describe(TypeBuilder<SaveFile>& type)
{
    type.Field("saveID", &SaveFile::saveID)
        .Field("profileID", &SaveFile::profileID)
        .Field("label", &SaveFile::label)
        .Field("screenShot", &SaveFile::screenShot)
        .Field("fileName", &SaveFile::fileName)
        .Field("screenshotFilename", &SaveFile::screenshotFilename)
        .Field("isAutoSave", &SaveFile::isAutoSave)
        .Field("updatedTime", &SaveFile::updatedTime);
}

} // namespace Ovix
