/*
 * Keeps the run's one client in run-local state and hands it out by reference, which always has an
 * object behind it.
 */
#include "engine/services/GameServices.h"

#include "engine/core/RunLocal.h"
#include "engine/services/GameServicesClient.h"

namespace Engine
{

namespace
{

struct State
{
    std::unique_ptr<GameServicesClient> client = std::make_unique<OfflineGameServicesClient>();
};
RunLocal<State> state;

} // namespace

GameServicesClient& GameServices::Client()
{
    return *state->client;
}

void GameServices::SetClient(std::unique_ptr<GameServicesClient> client)
{
    // Destroys the previous client, so references taken from Client() earlier end here.
    state->client = client ? std::move(client) : std::make_unique<OfflineGameServicesClient>();
}

} // namespace Engine
