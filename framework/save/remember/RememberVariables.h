#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

class Variables;

/// Keeps the values of the component variables on its object, and pushes them back to their links when loaded.
class RememberVariables final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    /// Whether the variables' values came from stored data, so that the variables leave their links alone at start.
    bool LoadedData() const { return loadedData; }
    /// The variables on this object, found on first use.
    Ref<Ovix::Variables> Variables();

    static void Describe(TypeBuilder<RememberVariables>& type);

private:
    bool loadedData = false;
    Ref<Ovix::Variables> variables;
};

} // namespace Ovix
