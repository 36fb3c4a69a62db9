#pragma once

#include "framework/core/GVar.h"

namespace Ovix
{

/// The run-time global variables by ID or label. Each operation does nothing, or answers none, without the
/// persistent RuntimeVariables.
class GlobalVariables
{
public:
    static std::vector<std::shared_ptr<GVar>> GetAllVars();
    /// With `synchronise`, the variable is first downloaded from its link.
    static std::shared_ptr<GVar> GetVariable(int id, bool synchronise = false);
    static std::shared_ptr<GVar> GetVariable(std::string_view name, bool synchronise = false);

    // An unknown ID warns and answers 0, false, "" or the zero vector.
    static int GetIntegerValue(int id, bool synchronise = true);
    static bool GetBooleanValue(int id, bool synchronise = true);
    static float GetFloatValue(int id, bool synchronise = true);
    static Vector3 GetVector3Value(int id, bool synchronise = true);
    /// The display text of any type.
    static std::string GetStringValue(int id, bool synchronise = true, int languageNumber = 0);
    /// The chosen label.
    static std::string GetPopupValue(int id, bool synchronise = true, int languageNumber = 0);

    // An unknown ID is passed over in silence. With `synchronise`, the variable is uploaded after the change.
    static void SetIntegerValue(int id, int value, bool synchronise = true);
    static void SetBooleanValue(int id, bool value, bool synchronise = true);
    /// Keeps the line ID.
    static void SetStringValue(int id, std::string value, bool synchronise = true);
    static void SetFloatValue(int id, float value, bool synchronise = true);
    static void SetVector3Value(int id, Vector3 value, bool synchronise = true);
    static void SetPopupValue(int id, int value, bool synchronise = true);

    /// Script-linked variables first, then the options once if any variable is linked to them.
    static void UploadAll();
    static void DownloadAll();
    static void BackupAll();
    /// Downloads every global, writes the options-linked ones into the active profile's options and stores them.
    static void StoreOptionsLinked();
};

} // namespace Ovix
