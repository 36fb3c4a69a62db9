/*
 * Finds which boxes may touch an area or a segment, using a grid of cells hashed into a fixed set
 * of buckets. Link enters an id in the bucket of each cell its box covers, and Unlink undoes this
 * from the cells stored then. Boxes over too many cells go to a separate list that queries walk as
 * well. Queries append ids to the caller's list, and a stamp per entry keeps an id from being
 * reported twice in one query.
 */
#include "engine/physics2d/BroadPhase2D.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

// Must stay a power of two, as Bucket masks the hash with bucketCount - 1.
constexpr std::size_t bucketCount = 4096;
/// A box over more cells than this is tested by every query rather than entered in each cell.
constexpr long long mostCells = 64;
/// A segment that crosses more cells than this is looked up by its box instead.
constexpr int mostSteps = 1024;

bool Touches(Rect a, Rect b)
{
    // Edges count, so boxes that merely meet are reported.
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

int CellOf(float coordinate)
{
    // Floor rather than truncation, so coordinates just below 0 fall in cell -1 and do not share
    // cell 0.
    return Math::FloorToInt(coordinate / BroadPhase2D::cellSize);
}

} // namespace

BroadPhase2D::BroadPhase2D() : buckets(bucketCount) {}

BroadPhase2D::Cells BroadPhase2D::CellsOf(Rect bounds)
{
    return {CellOf(bounds.x), CellOf(bounds.y), CellOf(bounds.XMax()), CellOf(bounds.YMax())};
}

std::vector<int>& BroadPhase2D::Bucket(long long x, long long y)
{
    // Counted in long long, as a cell at the edge of the int range would make an int loop wrap.
    const std::uint32_t hash = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
    // Distant cells can land in the same bucket, so a bucket's ids are candidates until Visit
    // tests their boxes.
    return buckets[hash & (bucketCount - 1)];
}

// The id is an index into entries. It must not be linked already, since Link overwrites the cells
// that Unlink needs.
void BroadPhase2D::Insert(int id, Rect bounds)
{
    if (std::size_t(id) >= entries.size())
        entries.resize(std::size_t(id) + 1);
    Entry& entry = entries[std::size_t(id)];
    entry.inUse = true;
    entry.bounds = bounds;
    Link(id);
}

void BroadPhase2D::Move(int id, Rect bounds)
{
    Entry& entry = entries[std::size_t(id)];
    const Cells cells = CellsOf(bounds);
    // A small move within the same cells needs new bounds but no change to the buckets.
    const bool same = !entry.oversized && cells.x0 == entry.cells.x0 && cells.y0 == entry.cells.y0 &&
                      cells.x1 == entry.cells.x1 && cells.y1 == entry.cells.y1;
    entry.bounds = bounds;
    if (same)
        return;
    // Has to come before Link: it finds the old buckets through the stored cells, which Link
    // replaces.
    Unlink(id);
    Link(id);
}

void BroadPhase2D::Remove(int id)
{
    if (std::size_t(id) >= entries.size() || !entries[std::size_t(id)].inUse)
        return;
    Unlink(id);
    entries[std::size_t(id)].inUse = false;
}

void BroadPhase2D::Link(int id)
{
    Entry& entry = entries[std::size_t(id)];
    entry.cells = CellsOf(entry.bounds);
    // A count that is not positive is treated like a large one, so the box is still found by
    // queries.
    entry.oversized = entry.cells.Count() > mostCells || entry.cells.Count() <= 0;
    if (entry.oversized)
    {
        oversized.push_back(id);
        return;
    }
    for (long long y = entry.cells.y0; y <= entry.cells.y1; ++y)
        for (long long x = entry.cells.x0; x <= entry.cells.x1; ++x)
        {
            std::vector<int>& bucket = Bucket(x, y);
            // Cells that share a bucket would enter the box twice.
            if (std::find(bucket.begin(), bucket.end(), id) == bucket.end())
                bucket.push_back(id);
        }
}

void BroadPhase2D::Unlink(int id)
{
    const Entry& entry = entries[std::size_t(id)];
    // Fills the gap with the last id, so order is not kept. Finding nothing is normal: cells that
    // share a bucket hold the id once, and the first drop removes it.
    const auto drop = [id](std::vector<int>& list) {
        const auto found = std::find(list.begin(), list.end(), id);
        if (found == list.end())
            return;
        *found = list.back();
        list.pop_back();
    };
    if (entry.oversized)
    {
        drop(oversized);
        return;
    }
    for (long long y = entry.cells.y0; y <= entry.cells.y1; ++y)
        for (long long x = entry.cells.x0; x <= entry.cells.x1; ++x)
            drop(Bucket(x, y));
}

void BroadPhase2D::BeginQuery()
{
    // Raising the stamp marks all entries as unvisited without touching them.
    if (++stamp != 0)
        return;
    // The stamp wrapped: forget the old ones so that none matches by chance.
    for (Entry& entry : entries)
        entry.stamp = 0;
    stamp = 1;
}

void BroadPhase2D::Visit(int id, Rect area, std::vector<int>& found)
{
    Entry& entry = entries[std::size_t(id)];
    if (entry.stamp == stamp)
        return;
    // Stamped before the test, so a box that fails is not tested again from another cell.
    entry.stamp = stamp;
    if (Touches(entry.bounds, area))
        found.push_back(id);
}

void BroadPhase2D::VisitCell(long long x, long long y, Rect area, std::vector<int>& found)
{
    for (int id : Bucket(x, y))
        Visit(id, area, found);
}

void BroadPhase2D::Query(Rect area, std::vector<int>& found)
{
    BeginQuery();
    for (int id : oversized)
        Visit(id, area, found);
    const Cells cells = CellsOf(area);
    // Beyond as many cells as there are buckets, going through the entries directly is less work.
    // Oversized ones already visited are skipped by their stamp.
    if (cells.Count() <= 0 || cells.Count() > (long long)bucketCount)
    {
        for (std::size_t id = 0; id < entries.size(); ++id)
            if (entries[id].inUse)
                Visit(int(id), area, found);
        return;
    }
    for (long long y = cells.y0; y <= cells.y1; ++y)
        for (long long x = cells.x0; x <= cells.x1; ++x)
            VisitCell(x, y, area, found);
}

void BroadPhase2D::QuerySegment(Vector2 from, Vector2 to, std::vector<int>& found)
{
    const Rect area = Rect::FromCorners(glm::min(from, to), glm::max(from, to));
    long long x = CellOf(from.x);
    long long y = CellOf(from.y);
    const long long endX = CellOf(to.x);
    const long long endY = CellOf(to.y);
    // The sum is the number of cell steps: from (0, 0) to (3, 2) takes 5. Query begins its own
    // stamp, so this comes before BeginQuery.
    if (std::abs(endX - x) + std::abs(endY - y) > mostSteps)
    {
        Query(area, found);
        return;
    }
    BeginQuery();
    for (int id : oversized)
        Visit(id, area, found);
    // Walks the cells in the order that the segment crosses them.
    const Vector2 delta = to - from;
    const int stepX = delta.x < 0 ? -1 : 1;
    const int stepY = delta.y < 0 ? -1 : 1;
    const auto firstCrossing = [](float start, float change, long long cell, int step) {
        if (change == 0)
            return Math::infinity;
        // The edge ahead is the cell's far side when moving up and its near side when moving down.
        // The result is a fraction of the segment: starting a quarter into cell 0 and moving 2
        // cells gives 0.75 / 2 = 0.375.
        const float edge = float(cell + (step > 0 ? 1 : 0)) * cellSize;
        return (edge - start) / change;
    };
    float nextX = firstCrossing(from.x, delta.x, x, stepX);
    float nextY = firstCrossing(from.y, delta.y, y, stepY);
    // The fraction that one whole cell takes. Moving 2 cells it is 0.5, so the crossings fall at
    // 0.375 and 0.875.
    const float spanX = delta.x != 0 ? cellSize / std::fabs(delta.x) : Math::infinity;
    const float spanY = delta.y != 0 ? cellSize / std::fabs(delta.y) : Math::infinity;
    // The bound ends the walk even if rounding makes it miss the end cell.
    for (int steps = 0; steps <= 2 * mostSteps + 2; ++steps)
    {
        // Boxes are tested against the segment's bounding area, so a reported box need not meet
        // the segment itself.
        VisitCell(x, y, area, found);
        // A next crossing beyond 1 lies past the segment's end.
        if ((x == endX && y == endY) || std::min(nextX, nextY) > 1)
            return;
        // At an exact corner y goes first and x follows, so the walk passes through a side cell.
        if (nextX < nextY)
        {
            x += stepX;
            nextX += spanX;
        }
        else
        {
            y += stepY;
            nextY += spanY;
        }
    }
}

} // namespace Engine
