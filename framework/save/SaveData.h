#pragma once

#include "framework/save/MainData.h"
#include "framework/save/PlayerData.h"

#include <vector>

namespace Ovix
{

/// The record of a saved game: its global state and one record for each player.
struct SaveData
{
    MainData mainData;
    std::vector<PlayerData> playerData;

    static void Describe(TypeBuilder<SaveData>& type)
    {
        type.Field("mainData", &SaveData::mainData).Field("playerData", &SaveData::playerData);
    }
};

} // namespace Ovix
