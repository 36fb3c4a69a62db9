#pragma once

#include "framework/actions/save/SaveSlotChoice.h"
#include "framework/save/SelectiveLoad.h"

namespace Ovix
{

/// What "Save or load" does.
enum class SaveHandling
{
    LoadGame = 0,
    ContinueFromLastSave = 1,
    OverwriteExistingSave = 2,
    SaveNewGame = 3,
};

/// "Save or load": saves the game or loads one, and waits for the save system to say that it is done. A list that
/// loads a game stops; one that saves goes on.
class ActionSaveHandle : public Action
{
public:
    SaveHandling saveHandling = SaveHandling::LoadGame;
    SelectSaveType selectSaveType = SelectSaveType::Autosave;
    int saveIndex = 0;
    int saveIndexParameterID = -1;
    /// A global string variable that holds a custom label.
    int varID = 0;
    /// A global integer variable that holds a slot index.
    int slotVarID = 0;
    std::string menuName;
    /// A saves-list element whose scroll offset the slot index counts from.
    std::string elementName;
    bool updateLabel = false;
    bool customLabel = false;
    bool doSelectiveLoad = false;
    SelectiveLoad selectiveLoad;
    bool recievedCallback = false;

    ActionSaveHandle();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// A list that is killed or reset while this waits leaves no handler behind.
    void Reset(ActionList* actionList) override;
    /// Saves or loads, unless that was already asked for; the list does not wait for the answer.
    void Skip() override;
    ActionEnd End(const ActionSteps& actions) override;

    static std::shared_ptr<ActionSaveHandle> CreateNew_SaveNew(int customLabelGlobalStringVariableID = -1);
    static std::shared_ptr<ActionSaveHandle> CreateNew_SaveAutosave();
    static std::shared_ptr<ActionSaveHandle> CreateNew_LoadFromSlot(const std::string& menuName,
                                                                    const std::string& savesListElementName,
                                                                    int saveSlotIndex);
    static std::shared_ptr<ActionSaveHandle> CreateNew_LoadAutosave();
    static std::shared_ptr<ActionSaveHandle> CreateNew_ContinueLast();
    static std::shared_ptr<ActionSaveHandle> CreateNew_SaveInSlot(const std::string& menuName,
                                                                  const std::string& savesListElementName,
                                                                  int saveSlotIndex);

    static void Describe(TypeBuilder<ActionSaveHandle>& type);

private:
    bool IsLoad() const;
    /// Asks the save system; false when nothing was started, so no answer will come.
    bool Perform();
    bool PerformOnSlot(const std::string& label);
    void ListenForAnswer();
    void OnAnswer();

    int runtimeSaveIndex = 0;
    /// Ended when the answer comes, when the action finishes or is destroyed, so that no old handler fires.
    Engine::Subscriptions answer;
};

} // namespace Ovix
