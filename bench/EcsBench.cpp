/*
 * Measures what the entity component system costs when entities are iterated, created, changed and
 * read, next to a loop over plain arrays as the floor. SetUp registers the component types before
 * a benchmark builds its Level. Level brings the small archetypes, and Populate adds the 100,000
 * movers that most of the work is done on. Measure repeats the work and turns the passes into
 * items per second.
 */
#include "app/Packages.h"
#include "ecs/Ecs.h"
#include "support/TestRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

// Read each figure against the time for one item of floor/iterate, which is the work with no framework around it.

namespace Zorva::Ecs {
namespace {

constexpr int Population = 100'000;
// Variants 1 to 80 are used, which have to fit into the seven bits of VariantBits, so 127 is the
// limit.
constexpr int SmallArchetypes = 80;
constexpr int EntitiesPerSmallArchetype = 4;
constexpr int ScatteredArchetypes = 16;
constexpr float DeltaTime = 1.0f / 60;

struct PositionComp : IComponent
{
    float x = 0, y = 0, z = 0;
};

struct VelocityComp : IComponent
{
    float x = 1, y = 2, z = 3;
};

struct ThirdComp : IComponent
{
    int value = 0;
};

// Only one entity has this, so a query for it finds next to nothing to visit.
struct LonerComp : IComponent
{
    int value = 0;
};

/// Seven of these make 128 component sets.
template <int Bit>
struct VariantComp : IComponent
{
    int value = 0;
};
using VariantBits = std::make_integer_sequence<int, 7>;

template <int... Bits>
void RegisterTypes(std::integer_sequence<int, Bits...>)
{
    TypeManager::Register<PositionComp, VelocityComp, ThirdComp, LonerComp, VariantComp<Bits>...>();
}

// Adds one component for each bit that is set: variant 5 is binary 101 and adds VariantComp<0> and
// VariantComp<2>. Variant 0 adds nothing.
template <int... Bits>
void AddVariant(Entity entity, int variant, std::integer_sequence<int, Bits...>)
{
    ((variant >> Bits & 1 ? entity.AddComponent<VariantComp<Bits>>() : void()), ...);
}

void Integrate(PositionComp& position, const VelocityComp& velocity)
{
    position.x += velocity.x * DeltaTime;
    position.y += velocity.y * DeltaTime;
    position.z += velocity.z * DeltaTime;
}

/// A world with the small archetypes, which stand for the rest of a level.
struct Level
{
    Level()
    {
        // Counting from 1 leaves no entity without a component. Entities 0, 80, 160 and 240 share
        // variant 1.
        for (int i = 0; i < SmallArchetypes * EntitiesPerSmallArchetype; ++i)
            AddVariant(world.CreateEntity(), 1 + i % SmallArchetypes, VariantBits());
    }

    // With 16 archetypes mover 21 gets variant 21 % 16 = 5. Variant 0 keeps position and velocity
    // alone, so there are exactly 16 component sets.
    void Populate(int archetypes = 1)
    {
        for (int i = 0; i < Population; ++i)
        {
            const Entity entity = movers.emplace_back(world.CreateEntity());
            entity.AddComponent<PositionComp>();
            entity.AddComponent<VelocityComp>();
            if (archetypes > 1)
                AddVariant(entity, i % archetypes, VariantBits());
        }
    }

    World world;
    std::vector<Entity> movers;
};

template <class Work>
void Measure(benchmark::State& state, int items, Work work)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        work();
        // Makes the compiler assume that memory is read here, so it cannot drop the writes of a
        // pass.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * items);
}

void FloorIterate(benchmark::State& state)
{
    std::vector<PositionComp> positions(Population);
    std::vector<VelocityComp> velocities(Population);
    // Lets the arrays' addresses escape. Without that ClobberMemory would not cover them, and the
    // loop could be optimized away.
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    Measure(state, Population, [&] {
        for (std::size_t i = 0; i < positions.size(); ++i)
            Integrate(positions[i], velocities[i]);
    });
}

void Iterate(benchmark::State& state)
{
    Level level;
    level.Populate();
    Measure(state, Population, [&] {
        level.world.Q().For<PositionComp, VelocityComp>(
            [](PositionComp& position, const VelocityComp& velocity) { Integrate(position, velocity); });
    });
}

void CreateDestroy(benchmark::State& state)
{
    Level level;
    Measure(state, Population, [&] {
        level.Populate();
        for (const Entity entity : level.movers)
            entity.Destroy();
        // Without this the next pass would destroy the same entities again. The vector keeps its
        // capacity, so later passes need not grow it.
        level.movers.clear();
    });
}

void AddRemove(benchmark::State& state)
{
    Level level;
    level.Populate();
    // Every pass ends with the component sets it began with. One item is an addition and a removal
    // together.
    Measure(state, Population, [&] {
        for (const Entity entity : level.movers)
            entity.AddComponent(ThirdComp{.value = 1});
        for (const Entity entity : level.movers)
            entity.RemoveComponent<ThirdComp>();
    });
}

void AddRemoveDeferred(benchmark::State& state)
{
    Level level;
    level.Populate();
    Measure(state, Population, [&] {
        // The same changes as in AddRemove, but made from inside a running query. The second query
        // finds its entities by the component that the first one added.
        level.world.Q().Include<PositionComp>().For([](Entity entity) { entity.AddComponent(ThirdComp{.value = 1}); });
        level.world.Q().Include<ThirdComp>().For([](Entity entity) { entity.RemoveComponent<ThirdComp>(); });
    });
}

void RandomGet(benchmark::State& state)
{
    Level level;
    level.Populate(ScatteredArchetypes);
    // The generator has its default seed, so the shuffled order does not change from run to run.
    std::ranges::shuffle(level.movers, std::mt19937());
    Measure(state, Population, [&] {
        float sum = 0;
        for (const Entity entity : level.movers)
            sum += entity.GetComponent<PositionComp>().x;
        benchmark::DoNotOptimize(sum);
    });
}

void StartFilter(benchmark::State& state)
{
    Level level;
    level.Populate();
    level.world.CreateEntity(LonerComp());
    // Counts as one item, because the query itself is measured. Flipping the value between 0 and 1
    // gives it a write to do.
    Measure(state, 1, [&] { level.world.Q().For<LonerComp>([](LonerComp& loner) { loner.value ^= 1; }); });
}

void SetUp(const benchmark::State&)
{
    // Component types outlive the run that registers them, so ours get ids behind all of the game's.
    const Testing::TestRun game(App::RegisterPackages);
    RegisterTypes(VariantBits());
}

BENCHMARK(FloorIterate)->Name("floor/iterate");
BENCHMARK(Iterate)->Name("ecs/iterate")->Setup(SetUp);
BENCHMARK(CreateDestroy)->Name("ecs/create_destroy")->Setup(SetUp);
BENCHMARK(AddRemove)->Name("ecs/add_remove")->Setup(SetUp);
BENCHMARK(AddRemoveDeferred)->Name("ecs/add_remove_deferred")->Setup(SetUp);
BENCHMARK(RandomGet)->Name("ecs/random_get")->Setup(SetUp);
BENCHMARK(StartFilter)->Name("ecs/start_filter")->Setup(SetUp);

} // namespace
} // namespace Zorva::Ecs
