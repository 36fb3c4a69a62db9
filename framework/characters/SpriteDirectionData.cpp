/*
 * Holds which facing directions a sprite has and picks the suffix for an angle. The flags and the
 * kind describe the set; CalcDirections derives from them an ordered list of suffixes, each with
 * the angle where its sector ends, and GetDirectionalSuffix reads only that list. Code that
 * changes a flag or the kind directly must therefore call CalcDirections before the next lookup.
 * SaveData and LoadData carry the flags as a string.
 */
#include "framework/characters/SpriteDirectionData.h"

#include <array>

namespace Ovix
{

namespace
{

// Ties a suffix and an angle to the flag that switches them on. Entries must stay in increasing
// angle, since sector ends are worked out between neighbours.
struct TableEntry
{
    std::string_view suffix;
    float angle;
    bool SpriteDirectionData::*flag;
};

/// In list order; angles in the camera's view.
constexpr std::array<TableEntry, 8> directionTable{{
    {"D", 0, &SpriteDirectionData::down},
    {"DL", 45, &SpriteDirectionData::downLeft},
    {"L", 90, &SpriteDirectionData::left},
    {"UL", 135, &SpriteDirectionData::upLeft},
    {"U", 180, &SpriteDirectionData::up},
    {"UR", 225, &SpriteDirectionData::upRight},
    {"R", 270, &SpriteDirectionData::right},
    {"DR", 315, &SpriteDirectionData::downRight},
}};

/// The order of the saved string.
constexpr std::array<bool SpriteDirectionData::*, 8> savedOrder{
    &SpriteDirectionData::down,    &SpriteDirectionData::left,     &SpriteDirectionData::right,
    &SpriteDirectionData::up,      &SpriteDirectionData::downLeft, &SpriteDirectionData::upLeft,
    &SpriteDirectionData::upRight, &SpriteDirectionData::downRight};

} // namespace

void SpriteDirectionData::SpriteDirection::Describe(TypeBuilder<SpriteDirection>& type)
{
    type.Field("suffix", &SpriteDirection::suffix)
        .Field("angle", &SpriteDirection::angle)
        .Field("maxAngle", &SpriteDirection::maxAngle);
}

SpriteDirectionData::SpriteDirectionData(bool doDirections, bool doDiagonals)
    : directions(!doDirections ? Directions::None
                 : doDiagonals ? Directions::Eight
                               : Directions::Four),
      isUpgraded(true)
{
    CalcDirections();
}

void SpriteDirectionData::CalcDirections()
{
    // The preset kinds overwrite the flags; Custom takes them as they are, so they must be set
    // before the call.
    switch (directions)
    {
    case Directions::Eight:
        for (const TableEntry& entry : directionTable)
            this->*entry.flag = true;
        break;
    case Directions::Four:
        down = left = right = up = true;
        downLeft = upLeft = upRight = downRight = false;
        break;
    case Directions::None:
        for (const TableEntry& entry : directionTable)
            this->*entry.flag = false;
        break;
    case Directions::Custom: break;
    }

    spriteDirections.clear();
    for (const TableEntry& entry : directionTable)
        if (this->*entry.flag)
            spriteDirections.push_back({std::string(entry.suffix), entry.angle, 0});
    // A single direction has no neighbour to share a boundary with; its maxAngle stays 0 and the
    // lookup does not use it.
    if (spriteDirections.size() < 2)
        return;

    // Each sector ends halfway to the next direction, and the last one's neighbour is the first.
    // Four directions end at 45, 135, 225 and 315.
    for (std::size_t i = 0; i < spriteDirections.size(); ++i)
    {
        const float angle = spriteDirections[i].angle;
        float nextAngle = spriteDirections[(i + 1) % spriteDirections.size()].angle;
        if (nextAngle < angle)
            nextAngle += 360;
        float maxAngle = (angle + nextAngle) / 2;
        // With just U and R, R ends at (270 + 540) / 2 = 405, stored as 45 and so below U's 225.
        // The lookup allows for such a wrapped end.
        if (maxAngle > 360)
            maxAngle -= 360;
        spriteDirections[i].maxAngle = maxAngle;
    }
}

void SpriteDirectionData::SetDirections(bool down, bool left, bool right, bool up, bool downLeft, bool upLeft,
                                        bool upRight, bool downRight)
{
    this->down = down;
    this->left = left;
    this->right = right;
    this->up = up;
    this->downLeft = downLeft;
    this->upLeft = upLeft;
    this->upRight = upRight;
    this->downRight = downRight;

    const bool cardinals = down && left && right && up;
    const bool diagonals = downLeft && upLeft && upRight && downRight;
    const bool anyDiagonal = downLeft || upLeft || upRight || downRight;
    // A mixed set, such as the four cardinals plus DL, stays Custom, so that CalcDirections keeps
    // its flags.
    directions = Directions::Custom;
    if (!down && !left && !right && !up && !anyDiagonal)
        directions = Directions::None;
    else if (cardinals && !anyDiagonal)
        directions = Directions::Four;
    else if (cardinals && diagonals)
        directions = Directions::Eight;
    CalcDirections();
}

// The view points into spriteDirections, so it holds only until the list is rebuilt.
std::string_view SpriteDirectionData::GetDirectionalSuffix(float angle) const
{
    if (spriteDirections.empty())
        return {};
    // Corrects by one turn at most: -45 becomes 315 and 405 becomes 45. Callers must stay within
    // -360 to 720.
    if (angle > 360)
        angle -= 360;
    else if (angle < 0)
        angle += 360;
    if (spriteDirections.size() == 1)
        return spriteDirections[0].suffix;

    const SpriteDirection& first = spriteDirections.front();
    for (std::size_t i = 0; i < spriteDirections.size(); ++i)
    {
        const SpriteDirection& entry = spriteDirections[i];
        if (i == spriteDirections.size() - 1)
        {
            // Past the last end the circle comes round to the first direction: with eight, 350 is
            // beyond 337.5 and gives D. The second test is for a wrapped end: with just U and R,
            // 300 is above R's 45 but not above 225 + 180, so it stays R.
            if (angle > entry.maxAngle && angle > first.maxAngle + 180)
                return first.suffix;
            return entry.suffix;
        }
        const SpriteDirection& next = spriteDirections[i + 1];
        // A next end smaller than this one has wrapped, so small angles belong to the next entry:
        // with just U and R, 30 gives R, not U.
        if (angle < next.maxAngle && next.maxAngle < entry.maxAngle)
            return next.suffix;
        if (angle <= entry.maxAngle)
            return entry.suffix;
    }
    return {};
}

std::string SpriteDirectionData::SaveData() const
{
    std::string data;
    // The four cardinals alone give 11110000. The kind is not written, as SetDirections works it
    // out from the flags.
    for (bool SpriteDirectionData::*flag : savedOrder)
        data += this->*flag ? '1' : '0';
    return data;
}

void SpriteDirectionData::LoadData(std::string_view data)
{
    // Data of another length leaves the set as it was.
    if (data.size() != savedOrder.size())
        return;
    bool flags[savedOrder.size()];
    for (std::size_t i = 0; i < savedOrder.size(); ++i)
        flags[i] = data[i] == '1';
    isUpgraded = true;
    // Passed by position, so savedOrder must keep the order of these parameters.
    SetDirections(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], flags[7]);
}

void SpriteDirectionData::Describe(TypeBuilder<SpriteDirectionData>& type)
{
    type.Field("directions", &SpriteDirectionData::directions)
        .Field("down", &SpriteDirectionData::down)
        .Field("left", &SpriteDirectionData::left)
        .Field("right", &SpriteDirectionData::right)
        .Field("up", &SpriteDirectionData::up)
        .Field("downLeft", &SpriteDirectionData::downLeft)
        .Field("upLeft", &SpriteDirectionData::upLeft)
        .Field("upRight", &SpriteDirectionData::upRight)
        .Field("downRight", &SpriteDirectionData::downRight)
        .Field("spriteDirections", &SpriteDirectionData::spriteDirections)
        .Field("isUpgraded", &SpriteDirectionData::isUpgraded)
        .AfterRead(&SpriteDirectionData::DirectionsFollowFlags);
}

// For an upgraded set the list that was read is replaced, and so are the flags unless the kind is
// Custom.
void SpriteDirectionData::DirectionsFollowFlags()
{
    // Content names the kind and the flags of a set; the directions in use follow from them. A set that is not
    // upgraded is remade from the character's own flags when it is first asked for.
    if (isUpgraded)
        CalcDirections();
}

} // namespace Ovix
