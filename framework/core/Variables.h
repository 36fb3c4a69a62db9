#pragma once

#include "framework/core/GVar.h"
#include "framework/core/ITranslatable.h"

namespace Ovix
{

enum class Ovix_TextType;

/// Variables that belong to one scene object. Each is downloaded from its link whenever it is looked up.
class Variables final : public Component, public ITranslatable
{
public:
    std::vector<std::shared_ptr<GVar>> vars;

    std::shared_ptr<GVar> GetVariable(int id);
    /// None when the variable has another type.
    std::shared_ptr<GVar> GetVariable(int id, VariableType type);
    std::shared_ptr<GVar> GetVariable(std::string_view name);
    std::shared_ptr<GVar> GetVariable(std::string_view name, VariableType type);

    void Start() override;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    Ovix_TextType GetTranslationType(int index) const;

    static void Describe(TypeBuilder<Variables>& type);
};

} // namespace Ovix
