#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

/// Keeps the playback of its object's sound. A sound that survives scene changes plays on undisturbed across an
/// ordinary one and is restored only when a game or a player switch is loaded; music is never changed by it.
class RememberSound final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    static void Describe(TypeBuilder<RememberSound>& type);
};

} // namespace Ovix
