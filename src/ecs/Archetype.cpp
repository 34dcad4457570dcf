/*
 * Builds archetypes with one pool for each component type, and plans the moves between them. An
 * `Edge` sorts the types into carried and dropped, and into byte-copied and moved, so that a move
 * needs no lookups by type. Pools grow together with the table of their chunks, while facts about
 * reset hooks are found again when `resetHookRevision` has changed.
 */
#include "ecs/Archetype.h"

#include "ecs/ComponentIdManager.h"

#include <algorithm>
#include <bit>

namespace Zorva::Ecs {

namespace {

constexpr int InitialEntityCapacity = 32;

} // namespace

Edge::Edge(Archetype* from, Archetype& to) : from(from), to(&to)
{
    const auto place = [](const Archetype& archetype, int id) {
        // The ids and the pools share one order, so this position also indexes a row of
        // `ChunksOf`.
        return static_cast<int>(std::ranges::find(archetype.componentIds, id) - archetype.componentIds.begin());
    };
    const auto plainColumn = [&](IComponentPool& source, IComponentPool* target, int id) {
        return PlainColumn{
            place(*from, id), target ? place(to, id) : -1, source.plainDefault, source.elementSize, &source, target};
    };
    for (const int id : to.componentIds)
    {
        // The types only in `to` need nothing: the caller writes their values where the defaults are.
        IComponentPool& target = *to.GetComponentPool(id);
        if (IComponentPool* source = from ? from->GetComponentPool(id) : nullptr)
        {
            if (source->plainDefault)
                plain.push_back(plainColumn(*source, &target, id));
            else
                carried.push_back({source, &target});
        }
    }
    // Taken before the dropped columns are appended, as this count is the border between the two
    // halves of `plain`.
    plainCarriedCount = plain.size();
    if (from)
        for (const int id : from->componentIds)
            if (!to.GetComponentPool(id))
            {
                IComponentPool& source = *from->GetComponentPool(id);
                if (source.plainDefault)
                    plain.push_back(plainColumn(source, nullptr, id));
                else
                    dropped.push_back(&source);
                droppedSet.SetBit(id);
            }
    plainCount = plain.size();
    onlyPlain = carried.empty() && dropped.empty();
}

void Edge::FindDropsHooked() const
{
    // With a null `from` the dropped set is empty, and the short circuit keeps the pointer from
    // being followed.
    dropsHooked = !droppedSet.IsEmpty() && from->HookedComponents().AnyMatchingBits(droppedSet);
    hookRevisionSeen = resetHookRevision;
}

Edge& Edges::To(Archetype* from, Archetype& to)
{
    if (recent && recent->to == &to)
        return *recent;
    const auto found = std::ranges::find(all, &to, &Edge::to);
    // Each edge has its own allocation, so `recent` and the hints stay valid when the vector
    // grows.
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
    // Rounds the pool count up to a power of two: 5 pools give bit_width(4) = 3, a stride of 8.
    // The maximum keeps an empty set from wrapping below zero.
    chunkTableShift = std::bit_width(std::max<std::size_t>(componentPools.size(), 1) - 1);
    AddChunkRow(0);
}

void Archetype::AddChunkRow(std::size_t chunk)
{
    const std::size_t stride = std::size_t{1} << chunkTableShift;
    for (std::size_t i = 0; i < stride; ++i)
        chunkTable.push_back(i < componentPools.size() ? componentPools[i]->storage.Chunk(chunk) : nullptr);
}

void Archetype::FindHookedComponents()
{
    // A hook may have been set back to null, so old bits must go first.
    hookedComponents.ClearAll();
    for (const int id : componentIds)
        if (GetComponentPool(id)->HasResetHook())
            hookedComponents.SetBit(id);
    hookRevisionSeen = resetHookRevision;
}

void Archetype::Grow(int rows)
{
    while (rowCapacity < rows)
    {
        for (const auto& pool : componentPools)
            pool->AddChunk();
        // Runs once every pool has its new chunk and before the capacity rises, so that the old
        // capacity yields the new chunk's index. Appending may reallocate the table, which ends
        // pointers taken from `ChunksOf`.
        AddChunkRow(static_cast<std::size_t>(rowCapacity / ChunkSize));
        rowCapacity += ChunkSize;
    }
}

std::string Archetype::ToString() const
{
    return ComponentIdManager::GetComponentNames(componentIds);
}

} // namespace Zorva::Ecs
