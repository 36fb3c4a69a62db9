#pragma once

#include "framework/core/GVar.h"
#include "framework/core/ITranslatable.h"
#include "framework/core/VarPreset.h"

namespace Ovix
{

enum class Ovix_TextType;

/// The variables of one scene, on its game-engine object. They have no links.
class LocalVariables final : public Component, public ITranslatable
{
public:
    std::vector<std::shared_ptr<GVar>> localVars;
    std::vector<VarPreset> varPresets;

    /// In the given component, or in the open scene's when none is given.
    static std::shared_ptr<GVar> GetVariable(int id, Ref<LocalVariables> localVariables = {});
    static std::shared_ptr<GVar> GetVariable(std::string_view name, Ref<LocalVariables> localVariables = {});

    // On the open scene's variables: a missing ID reads as 0, false, "" or the zero vector, and writes are ignored.
    static int GetIntegerValue(int id);
    static bool GetBooleanValue(int id);
    static std::string GetStringValue(int id, int languageNumber = 0);
    static float GetFloatValue(int id);
    static Vector3 GetVector3Value(int id);
    static std::string GetPopupValue(int id, int languageNumber = 0);
    static void SetIntegerValue(int id, int value);
    static void SetBooleanValue(int id, bool value);
    /// Keeps the line ID.
    static void SetStringValue(int id, std::string value);
    static void SetFloatValue(int id, float value);
    static void SetVector3Value(int id, Vector3 value);
    static void SetPopupValue(int id, int value);
    static std::vector<std::shared_ptr<GVar>> GetAllVars();

    /// Called when the scene's game-engine object initialises: builds the translations.
    void OnInitGameEngine();
    void BackupAllValues();

    void AssignFromPreset(const VarPreset& varPreset);
    void AssignFromPreset(int varPresetID);
    const VarPreset* GetPreset(int varPresetID) const;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    Ovix_TextType GetTranslationType(int index) const;

    static void Describe(TypeBuilder<LocalVariables>& type);
};

} // namespace Ovix
