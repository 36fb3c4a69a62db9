#pragma once

#include "framework/core/Vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

/// Which of the eight directional animations a sprite character has, with the angular range of each, so that a
/// facing seen from the camera becomes a suffix ("D", "DL", "L" ... "DR") of its animation names.
class SpriteDirectionData
{
public:
    enum class Directions
    {
        None = 0,
        Four = 1,
        Eight = 2,
        Custom = 3,
    };

    /// One direction in use: its suffix, its angle and the upper bound of its range, in degrees.
    struct SpriteDirection
    {
        std::string suffix;
        float angle = 0;
        float maxAngle = 0;

        static void Describe(TypeBuilder<SpriteDirection>& type);
    };

    Directions directions = Directions::Four;
    bool down = true;
    bool left = true;
    bool right = true;
    bool up = true;
    bool downLeft = false;
    bool upLeft = false;
    bool upRight = false;
    bool downRight = false;
    /// In the fixed order of the direction table.
    std::vector<SpriteDirection> spriteDirections;
    bool isUpgraded = false;

    SpriteDirectionData() = default;
    SpriteDirectionData(bool doDirections, bool doDiagonals);

    /// Lists the flagged directions with their ranges, after setting the flags for Four, Eight or None.
    void CalcDirections();
    /// Stores the flags and names their kind.
    void SetDirections(bool down, bool left, bool right, bool up, bool downLeft, bool upLeft, bool upRight,
                       bool downRight);
    bool HasDirections() const { return !spriteDirections.empty(); }
    /// Empty when there are no directions.
    std::string_view GetDirectionalSuffix(float angle) const;
    /// Eight "1" or "0": down, left, right, up, down-left, up-left, up-right, down-right.
    std::string SaveData() const;
    /// Ignores anything that is not exactly eight characters long.
    void LoadData(std::string_view data);
    bool IsUpgraded() const { return isUpgraded; }
    const std::vector<SpriteDirection>& SpriteDirections() const { return spriteDirections; }

    static void Describe(TypeBuilder<SpriteDirectionData>& type);

private:
    void DirectionsFollowFlags();
};

} // namespace Ovix
