#pragma once

#include "engine/core/Rect.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine
{

/// Finds the boxes near a place without testing them all: a uniform grid of cells hashed into a fixed set of buckets.
/// A box larger than many cells is kept aside and tested by every query. Nothing allocates once the buckets have grown
/// to their size.
class BroadPhase2D
{
public:
    /// World units; of the order of the game's hotspots.
    static constexpr float cellSize = 2;

    BroadPhase2D();

    /// `id` is the caller's own small number; ids are reused after Remove.
    void Insert(int id, Rect bounds);
    void Move(int id, Rect bounds);
    void Remove(int id);
    Rect BoundsOf(int id) const { return entries[std::size_t(id)].bounds; }

    /// Appends each id whose box touches the area, once.
    void Query(Rect area, std::vector<int>& found);
    /// Appends each id whose box lies in a cell that the segment crosses, once.
    void QuerySegment(Vector2 from, Vector2 to, std::vector<int>& found);

private:
    struct Cells
    {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;

        /// Saturates well before the product could overflow.
        long long Count() const
        {
            constexpr long long most = 1ll << 24;
            const long long width = std::min((long long)x1 - x0 + 1, most);
            const long long height = std::min((long long)y1 - y0 + 1, most);
            return width <= 0 || height <= 0 ? 0 : width * height;
        }
    };

    struct Entry
    {
        Rect bounds;
        Cells cells;
        bool inUse = false;
        bool oversized = false;
        std::uint32_t stamp = 0;
    };

    static Cells CellsOf(Rect bounds);
    std::vector<int>& Bucket(long long x, long long y);
    void Link(int id);
    void Unlink(int id);
    void Visit(int id, Rect area, std::vector<int>& found);
    void VisitCell(long long x, long long y, Rect area, std::vector<int>& found);
    void BeginQuery();

    std::vector<Entry> entries;
    std::vector<std::vector<int>> buckets;
    std::vector<int> oversized;
    std::uint32_t stamp = 0;
};

} // namespace Engine
