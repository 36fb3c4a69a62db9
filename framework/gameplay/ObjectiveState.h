#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Ovix
{

enum class Ovix_TextType;

enum class ObjectiveStateType
{
    Active = 1,
    Complete = 2,
    Fail = 3,
};

/// Which objectives a list shows.
enum class ObjectiveDisplayType
{
    All = 0,
    ActiveOnly = 1,
    CompleteOnly = 2,
    FailedOnly = 3,
};

/// One named state of an objective: started, completed, failed, or a step between.
class ObjectiveState : public ITranslatable
{
public:
    int ID = 0;
    std::string label;
    int labelLineID = -1;
    std::string description;
    int descriptionLineID = -1;
    ObjectiveStateType stateType = ObjectiveStateType::Active;

    ObjectiveState() = default;
    ObjectiveState(int id, std::string label, ObjectiveStateType stateType);
    /// An Active state without a label, with the lowest ID that `idArray` leaves free.
    explicit ObjectiveState(const std::vector<int>& idArray);

    /// "(Untitled)" for an empty label, which is then stored.
    const std::string& Label();
    void SetLabel(std::string newLabel) { label = std::move(newLabel); }
    std::string GetLabel(int languageNumber) const;
    std::string GetDescription(int languageNumber) const;
    bool DisplayTypeMatches(ObjectiveDisplayType displayType) const;

    /// 0 is the label; any other index the description.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    Ovix_TextType GetTranslationType(int index) const;

    static void Describe(TypeBuilder<ObjectiveState>& type);
};

} // namespace Ovix
