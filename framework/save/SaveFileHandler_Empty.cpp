/*
 * Answers each request as if no slot existed: texts and lists come back empty, lookups give none
 * and writes do nothing. Delete alone reports success, and Save returns without calling
 * ReportToSaveSystem, so no outcome is announced from here.
 */
#include "framework/save/SaveFileHandler_Empty.h"

namespace Ovix
{

std::string SaveFileHandler_Empty::GetDefaultSaveLabel(int)
{
    return {};
}

void SaveFileHandler_Empty::DeleteAll(int) {}

bool SaveFileHandler_Empty::Delete(const SaveFile&)
{
    return true;
}

void SaveFileHandler_Empty::Save(const SaveFile&, const std::string&) {}

std::string SaveFileHandler_Empty::Load(const SaveFile&, bool)
{
    return {};
}

std::vector<SaveFile> SaveFileHandler_Empty::GatherSaveFiles(int)
{
    return {};
}

std::optional<SaveFile> SaveFileHandler_Empty::GetSaveFile(int, int)
{
    return std::nullopt;
}

std::vector<SaveFile> SaveFileHandler_Empty::GatherImportFiles(int, int, const std::string&, const std::string&)
{
    return {};
}

void SaveFileHandler_Empty::SaveScreenshot(const SaveFile&) {}

} // namespace Ovix
