/*
 * Checks the storage layers from the bottom up: chunked and doubling arrays, component pools,
 * moves of entities between archetypes, then bit sets, masks, type ids, queries and tags. The move
 * tests build a world with StartRun, put entities into chosen archetypes, change their components
 * directly or inside a query loop, and read every value back through the entity handles. Tests
 * that bring component types of their own register them first. Registration, tag numbers and the
 * stamp counter are static state that outlives a single world, so some tests reset it or compare
 * against a recorded value.
 */
#include "ecs/ComponentIdManager.h"
#include "ecs/EcsFixture.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace Zorva::Ecs {
namespace {

using Storage = EcsFixture;
using Registry = EcsFixture;

// No test registers this type, so each use of it has to end in an InvalidOperationError.
struct UnregisteredComp : IComponent
{};

// The number only makes the types distinct, so that a test can raise the count of registered types
// without writing each one out.
template <int>
struct FillerComp : IComponent
{};

/// Of 4 to 24 bytes, which the move of a row copies with its size built in.
template <int Ints>
struct PlainComp : IComponent
{
    // The braces zero the array, which is why a row with default values is expected to read 0 in
    // every place.
    std::array<int, Ints> values{};
};

// Two more than the four columns that the unrolled move covers, so 5 and 6 go past it. A higher
// number also needs the extra types in the Register call of the test that uses them.
constexpr int PlainTypes = 6;

// Grows for the whole program and is not reset, so a test must compare against a count that it
// took itself.
int stampsMade = 0;

/// Its default differs from one construction to the next, which tells where a row's value came from.
struct StampComp : IComponent
{
    // Runs only when the value is default constructed. A copy, by constructor or byte by byte,
    // keeps the stamp of its source and leaves the counter alone.
    int value = ++stampsMade;
};

/// Calls `visit` with `std::integral_constant<int, K>` for each K from 1 to `PlainTypes`.
template <class Visit>
void ForEachPlainType(Visit&& visit)
{
    // The sequence runs from 0 to 5, hence the K + 1. The fold over the comma visits the types in
    // ascending order, which callers may rely on to find the last one.
    [&]<int... K>(std::integer_sequence<int, K...>) {
        (visit(std::integral_constant<int, K + 1>()), ...);
    }(std::make_integer_sequence<int, PlainTypes>());
}

BitSet SetOf(std::initializer_list<int> ids)
{
    BitSet set;
    for (const int id : ids)
        set.SetBit(id);
    return set;
}

TEST_F(Storage, ChunksNeverMoveAndAreCheckedAgainstCapacity)
{
    // Asking for 1 item yields a whole chunk of 64. Indexes are checked against that capacity and
    // not against the number of items added, so 63 passes after a single Add.
    ECSChunkArray<int> array(1);
    const int* first = &array.Add();
    EXPECT_NO_THROW(array[63]);
    EXPECT_THROW(array[64], IndexError);
    EXPECT_THROW(array[-1], IndexError);

    // With the first item this makes 131, and each value equals its index. Two chunks hold 128, so
    // a third is needed and the capacity becomes 192.
    for (int i = 1; i <= 130; ++i)
        array.Add() = i;
    EXPECT_EQ(&array[0], first);
    EXPECT_EQ(array[130], 130);
    EXPECT_EQ(array.Capacity(), 192);
}

TEST_F(Storage, DynamicArrayDoublesAndHandsOldContentBack)
{
    ECSDynamicArray<int> array(32);
    // The 33rd Add exceeds the 32 places asked for and doubles them to 64.
    for (int i = 0; i < 33; ++i)
        array.Add() = i + 1;
    EXPECT_EQ(array.Capacity(), 64);
    EXPECT_THROW(array[64], IndexError);

    // Setting the count back clears nothing, so the next Add returns the first place with its old
    // value 1. Whoever reuses a place must overwrite it.
    array.numberOfItems = 0;
    EXPECT_EQ(array.Add(), 1);
    EXPECT_THROW(World(3), ArgumentError);
}

TEST_F(Storage, PoolFillsAHoleWithItsLastValue)
{
    ComponentPool<HookedComp> pool;
    for (int i = 0; i < 10; ++i)
        pool[i].value = i;
    // Row 3 is removed and row 9 is the last one. The hook sees the removed value 3 once, the 9
    // moves into the hole, and row 9 goes back to the default without a hook call of its own.
    pool.SwapAndRemove(3, 9);
    EXPECT_THAT(hookCalls, ElementsAre("reset 3"));
    EXPECT_EQ(pool[3].value, 9);
    EXPECT_EQ(pool[9].value, 0);
    // Here the removed row is itself the last, so nothing fills the hole, but the hook still runs
    // once and the row is still reset.
    pool.SwapAndRemove(8, 8);
    EXPECT_THAT(hookCalls, ElementsAre("reset 3", "reset 8"));
    EXPECT_EQ(pool[8].value, 0);

    // The arguments are the source pool, the source row and the target row: the 9 in row 3 is
    // copied to row 0.
    pool.CopyComponentData(pool, 3, 0);
    EXPECT_EQ(pool[0].value, 9);
    ComponentPool<NumberComp> otherType;
    EXPECT_THROW(pool.CopyComponentData(otherType, 0, 3), CastError);
}

TEST_F(Storage, CopyingAValueLeavesTheSourceWhole)
{
    ComponentPool<ListComp> from;
    ComponentPool<ListComp> to;
    from.components.Add().values = {1, 2, 3};
    to.components.Add();
    to.CopyComponentData(from, 0, 0);
    EXPECT_THAT(to[0].values, ElementsAre(1, 2, 3));
    EXPECT_THAT(from[0].values, ElementsAre(1, 2, 3));

    ComponentPool<OwnerComp> owners;
    owners.components.Add().owned = std::make_unique<int>(7);
    // A unique_ptr cannot be copied, so the pool has to refuse, and it must do so before it
    // touches the value that is already there.
    EXPECT_THROW(owners.CopyComponentData(owners, 0, 0), InvalidOperationError);
    EXPECT_EQ(*owners[0].owned, 7);
}

TEST_F(Storage, EveryWayIntoAnArchetypeGrowsAllOfItsColumnsTogether)
{
    // Each way moves entities with a plain and a non-plain column past two chunks of the target, and back. A value
    // whose archetype does not change stays where it is.
    using Way = std::function<void(World&, bool adding)>;
    const auto change = [](Entity entity, bool adding) {
        adding ? entity.AddComponent(MarkComp()) : entity.RemoveComponent<MarkComp>();
    };
    const std::vector<std::pair<const char*, Way>> ways = {
        {"one at a time",
         [&](World& world, bool adding) {
             std::vector<Entity> entities;
             // The entities are collected first and changed after the loop has ended, so each
             // change is carried out at once instead of being deferred.
             world.Q().Include<ListComp>().For([&](Entity entity) { entities.push_back(entity); });
             for (const Entity entity : entities)
                 change(entity, adding);
         }},
        {"a loop that changes each entity alike",
         [&](World& world, bool adding) {
             world.Q().Include<ListComp>().For([&](Entity entity) { change(entity, adding); });
         }},
        {"a loop that changes some of them, then one for the rest",
         [&](World& world, bool adding) {
             // Of the values 0 to 149 this loop changes the 100 that 3 does not divide. Its
             // changes are played back when it ends, so the second loop sees them and picks out
             // the other 50.
             world.Q().Include<ListComp>().For([&](Entity entity) {
                 if (entity.GetComponent<NumberComp>().value % 3 != 0)
                     change(entity, adding);
             });
             world.Q().Include<ListComp>().For([&](Entity entity) {
                 if (entity.HasComponent<MarkComp>() != adding)
                     change(entity, adding);
             });
         }},
    };
    // With 64 rows to a chunk this is 150, which leaves 22 rows in a third chunk.
    constexpr int Count = 2 * ChunkSize + 22;
    for (const auto& [name, way] : ways)
    {
        SCOPED_TRACE(name);
        World fresh = StartRun();
        // It holds only a number, so the loops over lists pass it by, while the others go through
        // its archetype on their way to gaining a list. Its address must survive that traffic.
        const Entity bystander = fresh.CreateEntity(NumberComp{.value = -1});
        const NumberComp* kept = &bystander.GetComponent<NumberComp>();
        for (int i = 0; i < Count; ++i)
            fresh.CreateEntity(NumberComp{.value = i}).AddComponent(ListComp{.values = {i}});

        // Adding has to come first, since the removal starts from the entities that the first pass
        // has marked.
        for (const bool adding : {true, false})
        {
            way(fresh, adding);
            std::vector<int> numbers;
            // Number and list were created equal, so a column that moved out of step with the
            // other shows up as a mismatch within one row.
            fresh.Q().Include<ListComp>().For<NumberComp, ListComp>(
                [&](Entity entity, NumberComp& number, const ListComp& list) {
                    EXPECT_EQ(entity.HasComponent<MarkComp>(), adding);
                    EXPECT_THAT(list.values, ElementsAre(number.value));
                    numbers.push_back(number.value);
                });
            // Moves fill holes with other rows, so the order of the visits says nothing. Sorted,
            // the numbers must be 0 to 149 with none lost or doubled.
            std::ranges::sort(numbers);
            ASSERT_EQ(std::ssize(numbers), Count);
            for (int i = 0; i < Count; ++i)
                EXPECT_EQ(numbers[static_cast<std::size_t>(i)], i);
            EXPECT_EQ(&bystander.GetComponent<NumberComp>(), kept);
        }
    }
}

TEST_F(Storage, AMoveOfOneRowKeepsEveryPlainColumnForEachCountOfThem)
{
    // The move of one row is unrolled for up to four plain columns. Each case moves the middle one of three entities,
    // so that the last fills its hole, to an archetype that holds one already, by adding a type that only the target
    // has or by removing the last plain one, which is dropped. Lists are carried along.
    TypeManager::Register<PlainComp<1>, PlainComp<2>, PlainComp<3>, PlainComp<4>, PlainComp<5>, PlainComp<6>>();
    // Seed 3, type 2, place 1 gives 321. Types stay at 6 or below and places at 5 or below, so no
    // two cells share a value and a misplaced one can be traced to its origin.
    const auto valueOf = [](int seed, int type, int place) { return seed == 0 ? 0 : 100 * seed + 10 * type + place; };
    const auto place = [&](World& world, const BitSet& set, int seed) {
        const Entity entity = world.CreateEntity();
        world.MoveToArchetype(entity.id, set);
        if (seed == 0)
            return entity;
        entity.GetComponent<ListComp>().values = {seed};
        ForEachPlainType([&](auto type) {
            if (entity.HasComponent<PlainComp<type()>>())
                for (int i = 0; int& value : entity.GetComponent<PlainComp<type()>>().values)
                    value = valueOf(seed, type(), i++);
        });
        return entity;
    };
    // Seed 0 stands for default values.
    const auto expectRow = [&](Entity entity, const BitSet& set, int seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Compares the whole set, so a component too many fails as well as a missing one. A failed
        // ASSERT leaves only this lambda, and the caller goes on until it checks HasFailure.
        ASSERT_TRUE(entity.world->GetEntityData(entity.id).archetype->componentBitSet.IsSame(set));
        EXPECT_EQ(entity.GetComponent<ListComp>().values, seed == 0 ? std::vector<int>() : std::vector{seed});
        ForEachPlainType([&](auto type) {
            if (!entity.HasComponent<PlainComp<type()>>())
                return;
            for (int i = 0; const int value : entity.GetComponent<PlainComp<type()>>().values)
                EXPECT_EQ(value, valueOf(seed, type(), i++)) << "in column " << type();
        });
    };

    for (int columns = 1; columns <= PlainTypes; ++columns)
        for (const bool adding : {true, false})
            for (const bool deferred : {false, true})
            {
                SCOPED_TRACE(testing::Message() << columns << " plain columns" << (adding ? ", adding" : ", removing")
                                                << (deferred ? " in a loop" : " at once"));
                World fresh = StartRun();
                BitSet source = SetOf({ComponentInfo<ListComp>::Id()});
                int lastPlain = 0;
                ForEachPlainType([&](auto type) {
                    // The types come in ascending order, so lastPlain ends as the id of the type
                    // numbered `columns`, the one that the removing case drops.
                    if (type() <= columns)
                        source.SetBit(lastPlain = ComponentInfo<PlainComp<type()>>::Id());
                });
                BitSet target = source;
                adding ? target.SetBit(ComponentInfo<MarkComp>::Id()) : target.ClearBit(lastPlain);
                // The order of creation sets the rows: the resident waits in the target, and the
                // next three take rows 0, 1 and 2 of the source, with the moved one in the middle.
                const Entity resident = place(fresh, target, 1);
                const Entity first = place(fresh, source, 2);
                const Entity moved = place(fresh, source, 3);
                const Entity last = place(fresh, source, 4);
                const auto move = [&] {
                    if (adding)
                        moved.AddComponent<MarkComp>();
                    else
                        ForEachPlainType([&](auto type) {
                            if (type() == columns)
                                moved.RemoveComponent<PlainComp<type()>>();
                        });
                };
                // All four entities have a list and are visited, but only one asks for a change.
                // It is played back after the loop, so the rows are checked only then.
                if (deferred)
                    fresh.Q().Include<ListComp>().For([&](Entity entity) {
                        if (entity == moved)
                            move();
                    });
                else
                    move();

                expectRow(resident, target, 1);
                expectRow(first, source, 2);
                expectRow(moved, target, 3);
                expectRow(last, source, 4);
                // The row that the move freed was left with default values.
                expectRow(place(fresh, source, 0), source, 0);
                if (HasFailure())
                    return;
            }
}

TEST_F(Storage, RowsThatRemovalsFreeGetCopiesOfOneDefaultMadeForAPlainType)
{
    // A type that may be copied byte by byte has one default, made with its first pool, which a removal copies into
    // the row that it frees without running the default constructor. Rows never used hold values of their own.
    TypeManager::Register<StampComp>();
    World fresh = StartRun();
    const BitSet set = SetOf({ComponentInfo<NumberComp>::Id(), ComponentInfo<StampComp>::Id()});
    const auto place = [&] {
        const Entity entity = fresh.CreateEntity();
        fresh.MoveToArchetype(entity.id, set);
        return entity;
    };
    std::vector<Entity> entities;
    for (int i = 0; i < 8; ++i)
        entities.push_back(place());
    const std::byte* plainDefault =
        fresh.GetEntityData(entities[0].id).archetype->GetComponentPool<StampComp>()->plainDefault;
    ASSERT_NE(plainDefault, nullptr);
    // Taken after the eight rows and the shared default exist, so any later construction would
    // show as a higher count.
    const int made = stampsMade;
    const int theDefault = reinterpret_cast<const StampComp*>(plainDefault)->value;

    // Eight rows shrink to three, which leaves rows 3 to 7 freed. The next five entities land on
    // exactly those.
    for (std::size_t i = 0; i < 5; ++i)
        entities[i].RemoveComponent<StampComp>();
    EXPECT_EQ(stampsMade, made);
    for (int row = 3; row < 8; ++row)
        EXPECT_EQ(place().GetComponent<StampComp>().value, theDefault) << "on freed row " << row;
    // Row 8 has never been used.
    EXPECT_GT(place().GetComponent<StampComp>().value, theDefault);
}

TEST_F(Storage, SetsAndMasksSpanAllWords)
{
    EXPECT_THAT(SetOf({40, 3, 127, 64}).Iterate(), ElementsAre(3, 40, 64, 127));
    EXPECT_EQ(SetOf({40, 3, 127}).NumberOfSetBits(), 3);
    EXPECT_THROW(SetOf({128}), IndexError);
    EXPECT_THROW(SetOf({-1}), IndexError);

    std::pair<int, int> place;
    // Words have 32 bits: 86 = 2 * 32 + 22, so the word comes first and the bit second.
    BitSet::GetIdx(86, place.first, place.second);
    EXPECT_EQ(place, std::pair(2, 22));

    // The first set must be present in full and nothing of the second may be. {1, 4} fails for
    // want of 100, and {1, 70, 100} fails because of 70.
    const ComponentMask mask{SetOf({1, 100}), SetOf({70})};
    EXPECT_TRUE(mask.IsCompatible(SetOf({1, 6, 100})));
    EXPECT_FALSE(mask.IsCompatible(SetOf({1, 4})));
    EXPECT_FALSE(mask.IsCompatible(SetOf({1, 70, 100})));
    EXPECT_TRUE(ComponentMask().IsCompatible({}));
}

TEST_F(Registry, IdsAreAssignedOncePerRunAndStayTheSame)
{
    const int id = ComponentInfo<ListComp>::id;
    const std::size_t types = TypeManager::GetComponentTypes().size();
    // The fixture already has a world, yet the log must hold a single line: a second world does
    // not assign the ids again.
    const World second;
    EXPECT_THAT(log.Lines(), ElementsAre("Number of Components:" + std::to_string(types)));

    // After the reset ListComp is registered behind another type, but its id has to stay what it
    // was.
    ResetStatics();
    TypeManager::Register<FillerComp<0>, ListComp>();
    World next;
    EXPECT_EQ(ComponentInfo<ListComp>::id, id);
    EXPECT_TRUE(next.CreateEntity(FillerComp<0>()).HasComponent<FillerComp<0>>());
    EXPECT_THROW(ComponentIdManager::GetComponentType(0), IndexError);
    EXPECT_THROW(ComponentIdManager::GetComponentType(ComponentIdManager::NumberOfComponents()), IndexError);
}

TEST_F(Registry, AnUnregisteredTypeIsNamedInTheError)
{
    const Entity entity = Make(1);
    EXPECT_THAT([&] { entity.AddComponent<UnregisteredComp>(); },
                testing::ThrowsMessage<InvalidOperationError>(testing::HasSubstr("UnregisteredComp")));
    EXPECT_THROW(entity.HasComponent<UnregisteredComp>(), InvalidOperationError);
    EXPECT_THROW(entity.GetComponent<UnregisteredComp>(), InvalidOperationError);
    EXPECT_THROW(world.Q().For<UnregisteredComp>([](UnregisteredComp&) {}), InvalidOperationError);
    // The loop that threw must not leave the world locked, or later changes would go on being
    // deferred.
    EXPECT_FALSE(world.IsLocked());
}

TEST_F(Registry, SetsWithOneHashGetTheirOwnArchetypesAndQueries)
{
    // Id 33 exists only in a program with many types.
    []<int... N>(std::integer_sequence<int, N...>) {
        TypeManager::Register<FillerComp<N>...>();
    }(std::make_integer_sequence<int, 28>());
    // Id 33 is bit 1 of the second word, just as id 1 is bit 1 of the first. The equal hashes are
    // the premise of this test: without them the checks below would say nothing about collisions.
    ASSERT_EQ(BitSet::Hash(SetOf({1})), BitSet::Hash(SetOf({33})));
    EXPECT_EQ(BitSetFactory::ComponentNumberOfSets(), 2);

    Archetype* low = &world.CreateArchetype(SetOf({1}));
    Archetype* high = &world.CreateArchetype(SetOf({33}));
    EXPECT_NE(low, high);
    // Asking again must find the same archetype, so a lookup has to compare the sets themselves
    // and not stop at the hash.
    EXPECT_EQ(&world.CreateArchetype(SetOf({1})), low);
    EXPECT_EQ(&world.CreateArchetype(SetOf({33})), high);
    EXPECT_THAT(WorldInternals::GetQuery(world, {SetOf({1})}).archetypes, ElementsAre(low));
    EXPECT_THAT(WorldInternals::GetQuery(world, {SetOf({33})}).archetypes, ElementsAre(high));
}

TEST_F(Registry, ArchetypesAndQueriesNameTheirTypes)
{
    // The mark is given before the list but named after it, so the order of the names does not
    // follow that of the arguments.
    const Entity entity = Make(1, MarkComp(), ListComp());
    EXPECT_EQ(world.GetEntityData(entity.id).archetype->ToString(), "NumberComp,ListComp,MarkComp,");

    ComponentMask mask;
    EXPECT_EQ(WorldInternals::GetQuery(world, mask).ToString(), "Comp() - Exclude()");
    // No loop is run: the builder writes its choices into the mask passed by pointer, which then
    // looks up the query.
    world.Q(0, &mask).Include<ListComp, NumberComp>().Exclude<MarkComp>();
    EXPECT_EQ(WorldInternals::GetQuery(world, mask).ToString(), "Comp(NumberComp,ListComp,) - Exclude(MarkComp,)");
}

TEST_F(Registry, TagsAreNumberedInOrderOfFirstUse)
{
    // A braced list is evaluated from left to right, which the expected numbers depend on. Upper
    // and lower case make different tags.
    EXPECT_THAT((std::vector{Tag::Hash("p"), Tag::Hash("P"), Tag::Hash("p"), Tag::Hash("")}), ElementsAre(1, 2, 1, 3));
    EXPECT_EQ(Tag::TagHashToTagName(2), "P");
    EXPECT_THROW(Tag::TagHashToTagName(0), KeyError);
    const char* noName = nullptr;
    EXPECT_THROW(Tag::Hash(noName), NullReferenceError);

    ResetStatics();
    // Must come before the next Hash call, which hands out number 1 again. "P" was 2 before the
    // reset and is now the first.
    EXPECT_THROW(Tag::TagHashToTagName(1), KeyError);
    EXPECT_EQ(Tag::Hash("P"), 1);
}

} // namespace
} // namespace Zorva::Ecs
