/*
 * Keeps one integer variable and a component's own number in step, by answering the event
 * manager's download and upload events.
 */
#include "framework/core/VariableLinkingExample.h"

#include "engine/core/Log.h"
#include "framework/core/EventManager.h"
#include "framework/core/GVar.h"

namespace Ovix
{

void VariableLinkingExample::OnEnable()
{
    Listen(EventManager::OnDownloadVariable, &VariableLinkingExample::OnDownload);
    Listen(EventManager::OnUploadVariable, &VariableLinkingExample::OnUpload);
}

// Copies the component's number into the variable: with the defaults, variable 0 receives 2. The
// event carries any variable, so other IDs are ignored.
void VariableLinkingExample::OnDownload(std::shared_ptr<GVar> variable, Ref<Variables>)
{
    if (!variable || variable->id != variableIDToSyncWith)
        return;
    variable->SetIntegerValue(myCustomInteger);
    Engine::Log::Info("DOWNLOADED : " + Text::FromInt(myCustomInteger), this);
}

// The opposite direction: the variable's value overwrites the component's number.
void VariableLinkingExample::OnUpload(std::shared_ptr<GVar> variable, Ref<Variables>)
{
    if (!variable || variable->id != variableIDToSyncWith)
        return;
    myCustomInteger = variable->val;
    Engine::Log::Info("UPLOADED : " + Text::FromInt(myCustomInteger), this);
}

void VariableLinkingExample::Describe(TypeBuilder<VariableLinkingExample>& type)
{
    type.Field("myCustomInteger", &VariableLinkingExample::myCustomInteger)
        .Field("variableIDToSyncWith", &VariableLinkingExample::variableIDToSyncWith);
}
ENGINE_REGISTER(VariableLinkingExample);

} // namespace Ovix
