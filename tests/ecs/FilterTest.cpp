/*
 * Checks what a filter visits and in which order, and how loops stand up to changes made while
 * they run. A filter selects archetypes through a mask and can narrow the choice by tag; For then
 * goes through them one after another. Entities created in a loop exist at once, while added
 * components and destruction wait for its end.
 */
#include "ecs/EcsFixture.h"
#include "support/AllocationCounter.h"

#include <numeric>

namespace Zorva::Ecs {
namespace {

using Filters = EcsFixture;

TEST_F(Filters, VisitOldestArchetypeFirstAndThenByIndex)
{
    EXPECT_TRUE(world.Q().Include<NumberComp>().IsEmpty());
    Make(1, MarkComp());
    Make(2, ListComp());
    const Entity first = Make(3);
    Make(4);
    Make(5);
    first.Destroy();

    // NumberComp alone is the oldest archetype, since the first Make passed through it. It held 3,
    // 4, 5; destroying 3 put the last entity in its place, hence 5, 4.
    EXPECT_THAT(Numbers(world.Q()), ElementsAre(5, 4, 1, 2));
    EXPECT_THAT(Numbers(world.Q().Exclude<MarkComp, ListComp>()), ElementsAre(5, 4));
    EXPECT_THAT(Numbers(world.Q().Include<MarkComp>().Exclude<MarkComp>()), IsEmpty());
}

TEST_F(Filters, AnEmptyFilterSeesStrippedEntitiesButNotFreshOnes)
{
    world.CreateEntity();
    Make(1).RemoveComponent<NumberComp>();
    // An entity that never had a component is not seen, but one that lost its last is.
    EXPECT_EQ(world.Q().NumberOfEntities(), 1);
}

TEST_F(Filters, EveryOperationHonoursTheTag)
{
    const int red = Tag::Hash("red");
    const int blue = Tag::Hash("blue");
    Make(0);
    Make(1, TagComp{.tagHash = blue});
    EXPECT_TRUE(world.Q(red).IsEmpty());
    EXPECT_FALSE(world.Q(red).Singleton<NumberComp>());

    for (int i = 2; i < 200; ++i)
        Make(i, MarkComp(), TagComp{.tagHash = i % 65 == 0 ? red : blue});
    EXPECT_THAT(Numbers(world.Q(red)), ElementsAre(65, 130, 195));
    EXPECT_EQ(world.Q(red).NumberOfEntities(), 3);
    EXPECT_FALSE(world.Q(red).IsEmpty());
    EXPECT_EQ(world.Q(red).Singleton<NumberComp>().ref1().value, 65);

    // Only blue entities lose the component. Removal may shift the others about, so their order is
    // left open below.
    world.Q(blue).RemoveComponentAll<MarkComp>();
    EXPECT_THAT(Numbers(world.Q().Include<MarkComp>()), testing::UnorderedElementsAre(65, 130, 195));
}

TEST_F(Filters, ASingletonNamesASlot)
{
    EXPECT_THROW(world.Q().Singleton<NumberComp>().ref1(), NullReferenceError);
    const Entity first = Make(1, MarkComp());
    Make(2, MarkComp());
    const auto singleton = world.Q().Singleton<NumberComp>();
    EXPECT_EQ(singleton.ref1().value, 1);
    first.Destroy();
    // The second entity has moved into the freed slot, and the singleton reads the slot, not the
    // entity.
    EXPECT_EQ(singleton.ref1().value, 2);
}

TEST_F(Filters, TheNextFilterTakesOverTheSharedMask)
{
    Make(1, MarkComp());
    Make(2, ListComp());
    ComponentMask own;
    const Filter shared = world.Q().Include<MarkComp>();
    const Filter separate = world.Q(0, &own).Include<MarkComp>();
    // Called only for its effect: filters without a mask of their own share one, which now asks
    // for ListComp.
    world.Q().Include<ListComp>();

    EXPECT_THAT(Numbers(shared), ElementsAre(2));
    EXPECT_THAT(Numbers(separate), ElementsAre(1));
    EXPECT_THROW(Filter().Include<MarkComp>(), NullReferenceError);
    EXPECT_THROW(Filter().For([](Entity) {}), NullReferenceError);
}

TEST_F(Filters, APlainLoopFindsTheQueryOfItsOwnWorldAndKeepsItsTypes)
{
    Make(1);
    Make(2, MarkComp());
    for (int round = 0; round < 3; ++round)
    {
        // Worlds made one after another may take each other's place in memory.
        World other(4);
        other.CreateEntity(NumberComp{.value = 10 + round});
        // Numbers runs the same loop code for both worlds in turn, so a query remembered from one
        // must not be used for the other.
        EXPECT_THAT(Numbers(other.Q()), ElementsAre(10 + round));
        EXPECT_THAT(Numbers(world.Q()), ElementsAre(1, 2));
        // The types of the loop join the filter, so the count covers only the entity with
        // MarkComp.
        EXPECT_EQ(world.Q().For<MarkComp>([](MarkComp&) {}).NumberOfEntities(), 1);
    }
}

TEST_F(Filters, APlainLoopReadsEachTypeOfItsListInAnyOrder)
{
    // One archetype of several chunks and one of less than a chunk.
    for (int i = 0; i < 150; ++i)
        Make(i, ListComp{.values = {i}});
    for (int i = 150; i < 160; ++i)
        Make(i, ListComp{.values = {i}}, MarkComp());

    std::vector<int> forwards;
    world.Q().For<NumberComp, ListComp>([&](NumberComp& number, ListComp& list) {
        EXPECT_EQ(list.values.at(0), number.value);
        forwards.push_back(number.value);
    });
    std::vector<int> backwards;
    world.Q().For<ListComp, NumberComp>([&](Entity entity, ListComp& list, NumberComp& number) {
        EXPECT_EQ(list.values.at(0), number.value);
        EXPECT_EQ(&entity.GetComponent<NumberComp>(), &number);
        backwards.push_back(number.value);
    });
    std::vector<int> all(160);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(forwards, all);
    EXPECT_EQ(backwards, all);
}

TEST_F(Filters, ANestedLoopOverTheSameTypesTakesItsOwnSnapshot)
{
    Make(1);
    Make(2);
    Make(3, MarkComp());
    std::vector<int> outer;
    std::vector<int> inner;
    world.Q().For<NumberComp>([&](Entity entity, NumberComp& number) {
        outer.push_back(number.value);
        if (outer.size() > 1)
            return;
        // A new entity in a visited archetype, and one in an archetype that is made now.
        world.CreateEntity(NumberComp{.value = 4});
        // AddComponent would wait for the end of the loop, so the entity is moved directly, by a
        // copy of the bits with ListComp added.
        BitSet set = world.GetEntityData(entity.id).componentBitSet;
        set.SetBit(ComponentInfo<ListComp>::Id());
        const Entity moved = world.CreateEntity(NumberComp{.value = 5});
        world.MoveToArchetype(moved.id, set);
        world.Q().For<NumberComp>([&](NumberComp& nested) { inner.push_back(nested.value); });
        entity.Destroy();
    });
    // The outer loop keeps to the entities there at its start; the inner one starts later and also
    // sees 4 and 5.
    EXPECT_THAT(outer, ElementsAre(1, 2, 3));
    EXPECT_THAT(inner, ElementsAre(1, 2, 4, 3, 5));
    // The destruction of 1 came after the loop: 1, 2, 4 became 4, 2, and the younger archetypes
    // with 3 and 5 follow.
    EXPECT_THAT(Numbers(world.Q()), ElementsAre(4, 2, 3, 5));
}

TEST_F(Filters, ABodyKeepsItsReferencesWhileItCreatesEntities)
{
    Make(1);
    Make(2);
    int visits = 0;
    world.Q().For<NumberComp>([&](const Entity& entity, NumberComp& number) {
        for (int i = 0; i < 500; ++i)
            Make(0);
        // Growing must not move components that are already stored, or the reference would dangle.
        EXPECT_EQ(&entity.GetComponent<NumberComp>(), &number);
        EXPECT_EQ(number.value, ++visits);
        // The new entities count at once, 502 after the first visit, yet the loop does not visit
        // them.
        EXPECT_EQ(world.Q().NumberOfEntities(), 2 + 500 * visits);
    });
    EXPECT_EQ(visits, 2);
}

TEST_F(Filters, AFailingBodyUnlocksAndItsChangesAreApplied)
{
    for (int i = 1; i <= 5; ++i)
        Make(i);
    const auto markUpToThird = [](Entity entity, const NumberComp& number) {
        entity.AddComponent<MarkComp>();
        if (number.value == 3)
            throw IoError("body");
    };
    EXPECT_THROW(world.Q().For<NumberComp>(markUpToThird), IoError);
    EXPECT_FALSE(world.IsLocked());
    // The change to 3 was recorded before the throw and still applies; 4 and 5 were never visited.
    EXPECT_THAT(Numbers(world.Q().Include<MarkComp>()), ElementsAre(1, 2, 3));
}

TEST_F(Filters, ASteadyFrameAllocatesNothing)
{
    for (int i = 0; i < 2000; ++i)
        Make(i, ListComp{.values = {i}}, TagComp{.tagHash = Tag::Hash("a tag with a long name")});
    // Takes off again what it adds, so that the second call repeats the work of the first.
    const auto frame = [&] {
        world.Q().For<NumberComp, ListComp>([](Entity entity, NumberComp&, ListComp&) {
            entity.AddComponent<MarkComp>();
            entity.AddComponent<OwnerComp>();
        });
        world.Q().Include<MarkComp>().RemoveComponentAll<MarkComp>();
        world.Q(Tag::Hash("a tag with a long name")).RemoveComponentAll<OwnerComp>();
        world.Q().Singleton<NumberComp>().ref1().value = world.Q().NumberOfEntities();
    };

    const Testing::AllocationCounter warmUp;
    frame();
    // Shows that the counter does see allocations, without which the zero below would mean
    // nothing.
    ASSERT_GT(warmUp.Count(), 0u);

    const Testing::AllocationCounter steady;
    frame();
    EXPECT_EQ(steady.Count(), 0u);
}

} // namespace
} // namespace Zorva::Ecs
