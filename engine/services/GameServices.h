#pragma once

#include <memory>

namespace Engine
{

class GameServicesClient;

/// The game-service client of the run. Each run begins with the offline client; a test or a port puts its own in place.
class GameServices
{
public:
    GameServices() = delete;

    static GameServicesClient& Client();
    /// None gives the offline client back.
    static void SetClient(std::unique_ptr<GameServicesClient> client);
};

} // namespace Engine
