#include "framework/characters/PlayerPrefab.h"

#include "framework/characters/Player.h"

namespace Ovix
{

namespace
{

/// The first ID counted from 0 that `ids`, read once in their order, do not take: ascending IDs give the lowest free.
int FirstFreeID(const std::vector<int>& ids)
{
    int candidate = 0;
    for (const int id : ids)
        if (id == candidate)
            ++candidate;
    return candidate;
}

} // namespace

PlayerPrefab::PlayerPrefab(const std::vector<int>& idArray)
{
    if (idArray.empty())
    {
        isDefault = true;
        return;
    }
    ID = FirstFreeID(idArray);
}

void PlayerPrefab::Describe(TypeBuilder<PlayerPrefab>& type)
{
    type.Field("playerOb", &PlayerPrefab::playerOb)
        .Field("ID", &PlayerPrefab::ID)
        .Field("isDefault", &PlayerPrefab::isDefault)
        .Field("startingSceneIndex", &PlayerPrefab::startingSceneIndex)
        .Field("chooseSceneBy", &PlayerPrefab::chooseSceneBy)
        .Field("startingSceneName", &PlayerPrefab::startingSceneName)
        .Field("useSceneDefaultPlayerStart", &PlayerPrefab::useSceneDefaultPlayerStart)
        .Field("startingPlayerStartID", &PlayerPrefab::startingPlayerStartID);
}

} // namespace Ovix
