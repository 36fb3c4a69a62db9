#pragma once

#include "porting/core/Vocabulary.h"

#include <optional>
#include <string>
#include <vector>

namespace Kestrum
{

class ITranslatableEnum;

/// Used while preparing a build: gathers the translatable enumerations on its object and writes the generated
/// translation table from their lines.
class TranslatableEnumAggregator final : public Component
{
public:
    /// Where the generated source goes.
    std::string _generatedFile;

    /// Takes the translatable enumerations on this object, in their order there.
    void CollectTranslatables();
    /// Writes the table of the enumerations collected.
    void GenerateScript();

    /// The generated source's text for `enums`.
    static std::string ScriptText(const std::vector<const ITranslatableEnum*>& enums);

    static void Describe(TypeBuilder<TranslatableEnumAggregator>& type);

private:
    /// None until collected.
    std::optional<std::vector<Ref<Component>>> _enums;
};

} // namespace Kestrum
