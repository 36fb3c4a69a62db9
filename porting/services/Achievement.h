#pragma once

#include "porting/core/Vocabulary.h"

#include <string>

namespace Engine
{
class Texture;
}

namespace Kestrum
{

/// One achievement of the achievements asset: a framework objective, and its identifiers on the game services. It is
/// passed by value; what it shows is read from its objective on each call.
struct Achievement
{
    int _index = 0;
    /// The framework objective that is the achievement.
    int objectiveId = 0;
    std::string steamId;
    std::string googleId;
    std::string gameCenterId;

    Achievement() = default;
    explicit Achievement(int objectiveId) : objectiveId(objectiveId) {}

    void SetIndex(int index) { _index = index; }
    /// The objective's stored title without its prefix.
    std::string Name() const;
    std::string ObjectiveTitle() const;
    bool Achieved() const;
    /// In the current text language, without the prefix that marks an achievement; "" when the objective is missing.
    std::string GetTitle() const;
    std::string GetDescription() const;
    /// The objective's picture, whatever the state; none when the objective is missing.
    Ref<Engine::Texture> GetTexture(bool state) const;

    static void Describe(TypeBuilder<Achievement>& type);
};

} // namespace Kestrum
