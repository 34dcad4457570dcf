#include "ecs/World.h"

#include "base/Describe.h"
#include "ecs/ComponentIdManager.h"

#include <fmt/format.h>

#include <deque>

namespace Zorva::Ecs {

namespace {

constexpr int SlotsPerFreeIndex = 4;

constinit std::uint64_t worldsMade = 0;
/// Multiplying by it stirs every bit of a hash into the top ones.
constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;

/// A cell is never freed or reused, since a handle may look at it at any later time. That costs a pointer a level.
World*& NewCell(World* world)
{
    static auto& cells = *new std::deque<World*>();
    return cells.emplace_back(world);
}

} // namespace

World::World(int entityCapacity)
    : entityDataList(entityCapacity, entityCapacity / SlotsPerFreeIndex),
      entityCommandBuffer(*this),
      cell(NewCell(this)),
      serial(++worldsMade)
{
    ComponentIdManager::Init();
}

World::~World()
{
    cell = nullptr;
}

void World::UpdateQueries(Archetype& newArchetype)
{
    for (const auto& query : queries)
        if (query->componentMask.IsCompatible(newArchetype.componentBitSet))
            query->AddArchetype(newArchetype);
}

Query& World::GetQuery(const ComponentMask& componentMaskRef)
{
    const std::uint64_t mixed = std::hash<ComponentMask>()(componentMaskRef) * GoldenRatio;
    Query*& recent = recentQueries[mixed >> (64 - RecentQueryBits)];
    if (!recent || recent->componentMask != componentMaskRef) [[unlikely]]
    {
        const auto found = queryMap.find(componentMaskRef);
        recent = found != queryMap.end() ? found->second : &CreateQuery(componentMaskRef);
    }
    return *recent;
}

Query& World::CreateQuery(const ComponentMask& componentMask)
{
    Query& query = *queries.emplace_back(std::make_unique<Query>(componentMask));
    queryMap.emplace(componentMask, &query);
    for (const auto& archetype : archetypeMap.archetypes)
        if (componentMask.IsCompatible(archetype->componentBitSet))
            query.AddArchetype(*archetype);
    return query;
}

void World::AddInjection(const std::type_info& type, std::shared_ptr<void> value)
{
    if (!injections.emplace(type, std::move(value)).second)
        throw DuplicateKeyError(SimpleName(type) + " was injected twice");
}

void* World::FindInjection(const std::type_info& type) const
{
    const auto found = injections.find(type);
    return found != injections.end() ? found->second.get() : nullptr;
}

void World::ThrowMissingComponent(EntityId entity, int componentId)
{
    throw NullReferenceError(fmt::format("Entity {},{} has no {}", entity.idx, entity.generationId,
                                         SimpleName(*ComponentIdManager::GetComponentType(componentId).type)));
}

} // namespace Zorva::Ecs
