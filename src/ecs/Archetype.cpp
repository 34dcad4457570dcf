#include "ecs/Archetype.h"

#include "ecs/ComponentIdManager.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Zorva::Ecs {

namespace {

constexpr int InitialEntityCapacity = 32;

/// Moves a value of `Size` bytes, or of `elementSize` bytes for size 0.
template <int Size>
void MovePlainRow(const Edge::Column& column, int idx)
{
    ChunkStorage& from = column.from->storage;
    ChunkStorage& to = column.to->storage;
    const int size = Size != 0 ? Size : column.from->elementSize;
    CheckedIndex(idx, from.numberOfItems);
    if (to.numberOfItems >= to.Capacity()) [[unlikely]]
        column.to->AddChunk();
    std::byte* value = from.Element(idx, size);
    std::byte* last = from.Element(--from.numberOfItems, size);
    std::memcpy(to.Element(to.numberOfItems++, size), value, static_cast<std::size_t>(size));
    if (value != last)
        std::memcpy(value, last, static_cast<std::size_t>(size));
    std::memcpy(last, column.from->plainDefault, static_cast<std::size_t>(size));
}

template <int... Sizes>
auto PlainRowMover(int size, std::integer_sequence<int, Sizes...>)
{
    void (*mover)(const Edge::Column&, int) = MovePlainRow<0>;
    ((size == Sizes ? mover = MovePlainRow<Sizes> : mover), ...);
    return mover;
}

/// The common sizes of small records.
using PlainSizes = std::integer_sequence<int, 1, 2, 4, 8, 12, 16, 20, 24, 28, 32, 40, 48, 64>;

} // namespace

Edge::Edge(Archetype* from, Archetype& to) : from(from), to(&to)
{
    for (const int id : to.componentIds)
        if (IComponentPool* source = from ? from->GetComponentPool(id) : nullptr)
        {
            if (source->plainDefault)
                plainCarried.push_back(
                    {source, to.GetComponentPool(id), PlainRowMover(source->elementSize, PlainSizes())});
            else
                carried.push_back({source, to.GetComponentPool(id)});
        }
        else
            added.push_back(to.GetComponentPool(id));
    if (from)
        for (const int id : from->componentIds)
            if (!to.GetComponentPool(id))
            {
                dropped.push_back(from->GetComponentPool(id));
                droppedSet.SetBit(id);
            }
}

Edge& Edges::To(Archetype* from, Archetype& to)
{
    if (recent && recent->to == &to)
        return *recent;
    const auto found = std::ranges::find(all, &to, &Edge::to);
    recent = found != all.end() ? found->get() : all.emplace_back(std::make_unique<Edge>(from, to)).get();
    return *recent;
}

Archetype::Archetype(const BitSet& componentBitSet)
    : componentBitSet(componentBitSet), entities(InitialEntityCapacity), componentIds(componentBitSet.Iterate())
{
    for (const int id : componentIds)
    {
        componentPools.push_back(ComponentIdManager::GetComponentPoolType(id)());
        At(poolsById, id) = componentPools.back().get();
    }
}

void Archetype::FindHookedComponents()
{
    hookedComponents.ClearAll();
    for (const int id : componentIds)
        if (GetComponentPool(id)->HasResetHook())
            hookedComponents.SetBit(id);
    hookRevisionSeen = resetHookRevision;
}

std::string Archetype::ToString() const
{
    return ComponentIdManager::GetComponentNames(componentIds);
}

} // namespace Zorva::Ecs
