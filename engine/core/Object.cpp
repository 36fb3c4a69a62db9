#include "engine/core/Object.h"

#include "engine/core/TypeInfo.h"

#include <cstdlib>
#include <cstring>

namespace Engine
{

namespace Detail
{

namespace
{

/// Handles index the table afresh on every use, so it may move when it grows. Free slots form a list through
/// `nextFree`.
struct SlotTable
{
    static constexpr std::uint32_t noSlot = 0;

    std::uint32_t capacity = 1;
    std::uint32_t used = 1;
    std::uint32_t freeHead = noSlot;
    std::uint32_t* nextFree = nullptr;
};

constinit ObjectSlot emptySlot[1] = {{nullptr, 0}};
constinit SlotTable table;

void Grow()
{
    const std::uint32_t capacity = table.capacity < 1024 ? 1024 : table.capacity * 2;
    auto* slots = static_cast<ObjectSlot*>(std::malloc(sizeof(ObjectSlot) * capacity));
    auto* nextFree = static_cast<std::uint32_t*>(std::malloc(sizeof(std::uint32_t) * capacity));
    if (!slots || !nextFree)
        std::abort();

    std::memcpy(slots, objectSlots, sizeof(ObjectSlot) * table.used);
    if (table.nextFree)
        std::memcpy(nextFree, table.nextFree, sizeof(std::uint32_t) * table.used);

    // The table lives as long as the process: objects made and destroyed during static destruction still resolve.
    if (objectSlots != emptySlot)
        std::free(objectSlots);
    std::free(table.nextFree);
    objectSlots = slots;
    table.nextFree = nextFree;
    table.capacity = capacity;
}

ObjectHandle TakeSlot(Object* object)
{
    std::uint32_t index = table.freeHead;
    if (index != SlotTable::noSlot)
        table.freeHead = table.nextFree[index];
    else
    {
        if (table.used == table.capacity)
            Grow();
        index = table.used++;
        // Generation 0 is left to handles that were never given out.
        objectSlots[index].generation = 1;
    }
    objectSlots[index].object = object;
    return {index, objectSlots[index].generation};
}

void FreeSlot(ObjectHandle handle)
{
    ObjectSlot& slot = objectSlots[handle.index];
    slot.object = nullptr;
    if (++slot.generation == 0)
        slot.generation = 1;
    table.nextFree[handle.index] = table.freeHead;
    table.freeHead = handle.index;
}

} // namespace

constinit ObjectSlot* objectSlots = emptySlot;

void ThrowAbsentRef()
{
    throw AbsentRef();
}

} // namespace Detail

Object::Object() : handle(Detail::TakeSlot(this)) {}

Object::~Object()
{
    if (handle.Resolve() == this)
        Detail::FreeSlot(handle);
}

void Object::Retire()
{
    if (handle.Resolve() == this)
        Detail::FreeSlot(handle);
}

const std::string& Object::Name() const
{
    return Type().name;
}

const TypeInfo& Object::Type() const
{
    return Detail::TypeOfInstance(typeid(*this));
}

} // namespace Engine
