#include "ecs/Archetype.h"

#include "ecs/ComponentIdManager.h"

#include <algorithm>

namespace Zorva::Ecs {

namespace {

constexpr int InitialEntityCapacity = 32;

} // namespace

Edge::Edge(Archetype* from, Archetype& to) : from(from), to(&to)
{
    const auto plain = [](IComponentPool& source, IComponentPool& target) {
        return PlainColumn{&source, &target, &source.storage, &target.storage, source.plainDefault, source.elementSize};
    };
    for (const int id : to.componentIds)
    {
        // The types only in `to` need nothing: the caller writes their values where the defaults are.
        IComponentPool& target = *to.GetComponentPool(id);
        if (IComponentPool* source = from ? from->GetComponentPool(id) : nullptr)
        {
            if (source->plainDefault)
                plainCarried.push_back(plain(*source, target));
            else
                carried.push_back({source, &target});
        }
    }
    if (from)
        for (const int id : from->componentIds)
            if (!to.GetComponentPool(id))
            {
                IComponentPool& source = *from->GetComponentPool(id);
                if (source.plainDefault)
                    plainDropped.push_back(plain(source, source));
                else
                    dropped.push_back(&source);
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

void Archetype::Grow(int rows)
{
    while (rowCapacity < rows)
    {
        for (const auto& pool : componentPools)
            pool->AddChunk();
        rowCapacity += ChunkSize;
    }
}

std::string Archetype::ToString() const
{
    return ComponentIdManager::GetComponentNames(componentIds);
}

} // namespace Zorva::Ecs
