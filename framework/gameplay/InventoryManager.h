#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <vector>

namespace Ovix
{

class Document;
class Objective;

/// The definitions of items, their categories and recipes.
class InventoryManager final : public Asset
{
public:
    std::vector<std::shared_ptr<Document>> documents;
    std::vector<std::shared_ptr<Objective>> objectives;

    /// The first with that ID, or none.
    std::shared_ptr<Document> GetDocument(int documentID) const;
    std::shared_ptr<Objective> GetObjective(int objectiveID) const;
    /// False unless players may be switched; then the objective's own flag, with a warning when there is none.
    bool ObjectiveIsPerPlayer(int objectiveID) const;

    static void Describe(TypeBuilder<InventoryManager>& type);
};

} // namespace Ovix
