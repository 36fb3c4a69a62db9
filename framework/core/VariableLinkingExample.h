#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>

namespace Ovix
{

class GVar;
class Variables;

/// Keeps a script-linked variable in step with a number of its own; a model for game code. The variable must be
/// linked to a custom script.
class VariableLinkingExample : public Component
{
public:
    int myCustomInteger = 2;
    int variableIDToSyncWith = 0;

    void OnEnable() override;

    static void Describe(TypeBuilder<VariableLinkingExample>& type);

private:
    void OnDownload(std::shared_ptr<GVar> variable, Ref<Variables> variables);
    void OnUpload(std::shared_ptr<GVar> variable, Ref<Variables> variables);
};

} // namespace Ovix
