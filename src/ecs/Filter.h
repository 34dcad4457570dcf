#pragma once

#include "ecs/QueryCursor.h"
#include "ecs/World.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Zorva::Ecs {

/// Selects entities by the components they hold and lack, and by tag.
///
/// All filters write into one shared mask, which the next `Q` clears. So build and consume a filter in one chained
/// expression, and never keep one. A loop that is running is safe: its body may start filters of its own.
class Filter
{
public:
    /// Every operation on this one is a `NullReferenceError`.
    Filter() = default;

    /// Clears the mask. Tag 0 is no tag.
    Filter(World& world, ComponentMask& componentMask, int tag);

    template <Component... Components>
    Filter Include() const
    {
        (Mask().IncludeComponent(ComponentInfo<Components>::Id()), ...);
        return *this;
    }

    template <Component... Components>
    Filter Exclude() const
    {
        (Mask().ExcludeComponent(ComponentInfo<Components>::Id()), ...);
        return *this;
    }

    /// Includes the types and calls `body(Components&...)` or `body(Entity, Components&...)` for each entity, oldest
    /// archetype first. The world is locked meanwhile. Entities that the body creates are not visited, and those that
    /// it destroys still are.
    template <Component... Components, class Body>
    Filter For(Body&& body) const
    {
        if constexpr (sizeof...(Components) > 0)
            if (Mask().IsEmpty())
                return ForPlain<Components...>(body);
        Include<Components...>();
        Query& query = GetQuery();
        world->LockComponentOperations();
        try
        {
            if (tag == 0)
                VisitAll<Components...>(body, query);
            else
                for (QueryCursor run(query, tag); run.Next();)
                    Visit(body, *run.archetype, run.first, run.end - run.first,
                          &(*run.archetype->GetComponentPool<Components>())[run.first]...);
        }
        catch (...)
        {
            world->UnlockComponentOperation();
            throw;
        }
        world->UnlockComponentOperation();
        return *this;
    }

    /// Includes the type and refers to the first entity's component. The reference is empty if there is no entity.
    template <Component Component1>
    ComponentRef<Component1> Singleton() const
    {
        const auto [archetype, idx] = Include<Component1>().FindFirst();
        return {archetype ? archetype->template GetComponentPool<Component1>() : nullptr, idx};
    }

    int NumberOfEntities() const;
    bool IsEmpty() const { return FindFirst().archetype == nullptr; }

    /// This does not include C: do that first, or every selected entity is visited.
    template <Component C>
    void RemoveComponentAll() const
    {
        For([](Entity entity) { entity.RemoveComponent<C>(); });
    }

private:
    struct Place
    {
        const Archetype* archetype = nullptr;
        int idx = 0;
    };

    /// A loop over exactly a list of types, with no tag and nothing else in the mask. It finds the query through the
    /// slot of its list of types, which spares hashing and comparing the mask, and reaches small archetypes' values
    /// through the query.
    template <Component... Components, class Body>
    Filter ForPlain(Body& body) const
    {
        using Recent = RecentQuery<Components...>;
        World& filtered = Require(world, "the filter's world");
        ComponentMask& mask = Mask();
        if (Recent::worldSerial != filtered.serial) [[unlikely]]
            FindRecent<Components...>(filtered, mask);
        Query& query = *Recent::query;
        // The rest of the mask is empty, here as in the query.
        mask.includeComponentSet = query.componentMask.includeComponentSet;
        filtered.LockComponentOperations();
        try
        {
            VisitPlain<Components...>(body, query, std::index_sequence_for<Components...>());
        }
        catch (...)
        {
            filtered.UnlockComponentOperation();
            throw;
        }
        filtered.UnlockComponentOperation();
        return *this;
    }

    /// Takes what it needs by argument, so that the filter itself may stay in registers.
    template <Component... Components>
    [[gnu::noinline]] static void FindRecent(World& filtered, ComponentMask& mask)
    {
        using Recent = RecentQuery<Components...>;
        Query*& slot = filtered.QuerySlot(TypeListSlot<Components...>());
        if (!slot)
        {
            (mask.IncludeComponent(ComponentInfo<Components>::Id()), ...);
            slot = &filtered.GetQuery(mask);
        }
        Recent::query = slot;
        Recent::worldSerial = filtered.serial;
        int k = 0;
        ((Recent::ranks[k++] = RankOf(slot->componentMask.includeComponentSet, ComponentInfo<Components>::id)), ...);
    }

    /// The position of the id among those in the set, in ascending order.
    static int RankOf(const BitSet& set, int id);

    /// The query of a list of types in the world that last used it, which spares the look-up in the world's slots.
    /// Worlds are told apart by their serial numbers, which are never reused, unlike their addresses.
    template <Component... Components>
    struct RecentQuery
    {
        static inline constinit std::uint64_t worldSerial = 0;
        static inline constinit Query* query = nullptr;
        /// Of each type of the list among the query's included types.
        static inline constinit std::array<int, sizeof...(Components)> ranks{};

        template <std::size_t K>
        static int Rank()
        {
            if constexpr (sizeof...(Components) == 1)
                return 0;
            else
                return ranks[K];
        }
    };

    /// Each list of types has its own slot in every world, numbered from 0 in the order in which the run first needs
    /// one.
    template <Component... Components>
    static int TypeListSlot()
    {
        static const int slot = NextTypeListSlot();
        return slot;
    }

    static int NextTypeListSlot();

    /// Visits the archetypes in runs of a chunk, reading each archetype's count from the snapshot when it begins.
    template <Component... Components, class Body>
    static void VisitAll(Body& body, Query& query)
    {
        const int numberOfArchetypes = static_cast<int>(query.archetypes.size());
        if (numberOfArchetypes <= 1)
        {
            if (numberOfArchetypes == 1)
            {
                const Archetype& archetype = *query.archetypes[0];
                const int count = query.archetypeEntityNumberBuffer[0] = archetype.entities.numberOfItems;
                VisitArchetype<Components...>(body, archetype, count);
            }
            return;
        }
        for (int i = 0; i < numberOfArchetypes; ++i)
            query.archetypeEntityNumberBuffer[i] = query.archetypes[i]->entities.numberOfItems;
        // Each count is read when its archetype begins, since a nested loop over the same query renews them.
        for (int i = 0; i < numberOfArchetypes; ++i)
            VisitArchetype<Components...>(body, *query.archetypes[i], query.archetypeEntityNumberBuffer[i]);
    }

    /// The same for a plain loop, which finds the values of an archetype of one chunk through the query.
    template <Component... Components, class Body, std::size_t... K>
    static void VisitPlain(Body& body, Query& query, std::index_sequence<K...>)
    {
        using Recent = RecentQuery<Components...>;
        const int numberOfArchetypes = static_cast<int>(query.archetypes.size());
        if (numberOfArchetypes <= 1)
        {
            if (numberOfArchetypes == 1)
            {
                const Archetype& archetype = *query.archetypes[0];
                const int count = query.archetypeEntityNumberBuffer[0] = archetype.entities.numberOfItems;
                if (count <= ChunkSize) [[likely]]
                    Visit(body, archetype, 0, count,
                          reinterpret_cast<Components*>(query.FirstValue(0, Recent::template Rank<K>()))...);
                else
                    VisitArchetype<Components...>(body, archetype, count);
            }
            return;
        }
        for (int i = 0; i < numberOfArchetypes; ++i)
            query.archetypeEntityNumberBuffer[i] = query.archetypes[i]->entities.numberOfItems;
        for (int i = 0; i < numberOfArchetypes; ++i)
        {
            // The lists are read afresh, since the body may make archetypes.
            const Archetype& archetype = *query.archetypes[i];
            const int count = query.archetypeEntityNumberBuffer[i];
            if (count <= ChunkSize)
                Visit(body, archetype, 0, count,
                      reinterpret_cast<Components*>(query.FirstValue(i, Recent::template Rank<K>()))...);
            else
                VisitArchetype<Components...>(body, archetype, count);
        }
    }

    /// The types are known to be registered and in the archetype.
    template <Component... Components, class Body>
    static void VisitArchetype(Body& body, const Archetype& archetype, int count)
    {
        if (count <= ChunkSize) [[likely]]
            return Visit(body, archetype, 0, count, &(*archetype.PoolOf<Components>())[0]...);
        for (int first = 0; first < count; first += ChunkSize)
            Visit(body, archetype, first, std::min(ChunkSize, count - first),
                  &(*archetype.PoolOf<Components>())[first]...);
    }

    template <class Body, class... Components>
    static void Visit(Body& body, const Archetype& archetype, int first, int count, Components*... components)
    {
        for (int i = 0; i < count; ++i)
        {
            // The body may grow the entity list, so it gets a copy that is looked up afresh. Chunks never move.
            if constexpr (std::is_invocable_v<Body&, Entity, Components&...>)
            {
                // A body that changes its entity takes long enough that the processor reads the list too late
                // unasked. Asking past its end does no harm.
                __builtin_prefetch(reinterpret_cast<const void*>(
                    reinterpret_cast<std::uintptr_t>(archetype.entities.begin() + first + i) + EntitiesAhead));
                body(Entity(archetype.entities[first + i]), components[i]...);
            }
            else
                body(components[i]...);
        }
    }

    /// How far ahead of a loop over entities their list is fetched, in bytes.
    static constexpr std::uintptr_t EntitiesAhead = 1024;

    ComponentMask& Mask() const { return Require(componentMask, "the filter's mask"); }
    void IncludeTag() const;
    Query& GetQuery() const { return Require(world, "the filter's world").GetQuery(Mask()); }
    Place FindFirst() const;

    ComponentMask* componentMask = nullptr;
    World* world = nullptr;
    int tag = 0;
};

namespace FilterExtensions {

/// A start-up hook: forgets the shared mask.
void Init();

/// The mask of every filter that was started without one of its own.
inline constinit ComponentMask sharedMask;

} // namespace FilterExtensions

inline Filter World::Q(int tag, ComponentMask* componentMask)
{
    return {*this, componentMask ? *componentMask : FilterExtensions::sharedMask, tag};
}

inline Filter::Filter(World& world, ComponentMask& componentMask, int tag)
    : componentMask(&componentMask), world(&world), tag(tag)
{
    componentMask.excludeComponentSet.ClearAll();
    componentMask.includeComponentSet.ClearAll();
    if (tag != 0)
        IncludeTag();
}

} // namespace Zorva::Ecs
