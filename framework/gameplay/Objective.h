#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Vocabulary.h"
#include "framework/gameplay/ObjectiveState.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Texture;
}

namespace Ovix
{

/// A quest or task of the game, as the inventory manager defines it: its title, description, picture and the states
/// it may be in. Which state it is in while the game runs is kept by an ObjectiveInstance.
class Objective : public ITranslatable
{
public:
    int ID = 0;
    std::string title;
    int titleLineID = -1;
    std::string description;
    int descriptionLineID = -1;
    /// Each player keeps a state of their own; only while player switching is allowed.
    bool perPlayer = false;
    Ref<Engine::Texture> texture;
    std::vector<std::shared_ptr<ObjectiveState>> states = DefaultStates();
    /// A Complete state cannot be left.
    bool lockStateWhenComplete = true;
    /// A Fail state cannot be left.
    bool lockStateWhenFail = true;

    Objective() = default;
    /// The lowest ID that `idArray` leaves free.
    explicit Objective(const std::vector<int>& idArray);

    /// The first state with that ID, or none.
    std::shared_ptr<ObjectiveState> GetState(int stateID) const;
    int NumStates() const { return static_cast<int>(states.size()); }
    /// "(Untitled)" for an empty title, which is then stored.
    const std::string& Title();
    void SetTitle(std::string newTitle) { title = std::move(newTitle); }
    std::string GetTitle(int languageNumber) const;
    std::string GetDescription(int languageNumber) const;

    /// 0 is the title; any other index the description.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    Ovix_TextType GetTranslationType(int index) const;

    static void Describe(TypeBuilder<Objective>& type);

private:
    /// "Started" (Active, 0) and "Completed" (Complete, 1).
    static std::vector<std::shared_ptr<ObjectiveState>> DefaultStates();
};

} // namespace Ovix
