#pragma once

#include "framework/save/MainData.h"
#include "framework/save/PlayerData.h"

#include <memory>
#include <vector>

namespace Ovix
{

/// The record of a saved game: its global state and one record for each player, each kept at one address while
/// others are added, so that a caller may hold it.
struct SaveData
{
    MainData mainData;
    std::vector<std::shared_ptr<PlayerData>> playerData;

    static void Describe(TypeBuilder<SaveData>& type)
    {
        type.Field("mainData", &SaveData::mainData).Field("playerData", &SaveData::playerData);
    }
};

} // namespace Ovix
