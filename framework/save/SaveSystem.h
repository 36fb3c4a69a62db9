#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Saves and loads games and keeps the record of the game being played.
class SaveSystem final : public Component
{
public:
    int CurrentPlayerID() const { return currentPlayerID; }
    void SetCurrentPlayerID(int id) { currentPlayerID = id; }

    static void Describe(TypeBuilder<SaveSystem>& type);

private:
    int currentPlayerID = 0;
};

} // namespace Ovix
