/*
 * Exercises entity handles, component storage and component hooks against a live world. Entities
 * and Hooks are the same fixture under two names, so the split merely groups the tests. Tests
 * change the world through handles, then read it back through queries or through hookCalls, where
 * the fixture's hooks record their runs in order.
 */
#include "ecs/EcsFixture.h"

namespace Zorva::Ecs {
namespace {

using Entities = EcsFixture;
using Hooks = EcsFixture;

TEST_F(Entities, SlotsAreReusedLastFreedFirstUnderANewGeneration)
{
    const Entity first = Make(1);
    const Entity second = world.CreateEntity();
    first.Destroy();
    second.Destroy();
    // Destroying twice must not free slot 1 twice, or both of the next two entities would receive
    // it. The free list is 0 then 1, so slot 1 returns first, then 0, and then a new slot 2.
    second.Destroy();

    EXPECT_EQ(world.CreateEntity().ToString(), "Entity 1,1");
    const Entity heir = Make(2);
    EXPECT_EQ(heir.ToString(), "Entity 0,1");
    EXPECT_EQ(world.CreateEntity().ToString(), "Entity 2,0");

    // The old handle names slot 0 under generation 0, while the heir holds generation 1. If the
    // added MarkComp got through, the query below would lose the heir.
    first.AddComponent<MarkComp>();
    first.RemoveComponent<NumberComp>();
    first.Destroy();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_NE(first, heir);
    EXPECT_THAT(Numbers(world.Q().Exclude<MarkComp>()), ElementsAre(2));
}

TEST_F(Entities, HandlesCompareAndHashWithoutTheirWorld)
{
    World other;
    EXPECT_EQ(world.CreateEntity(), other.CreateEntity());
    EXPECT_EQ(std::hash<Entity>()(Entity(&world, 3, 2)), 1189u);
    EXPECT_EQ(Entity::Null.ToString(), "Entity.Null");
    EXPECT_EQ(Entity().ToString(), "Entity - Undefined");
    EXPECT_THROW(Entity(&world, 1000, 0).IsAlive(), IndexError);
}

TEST_F(Entities, AHandleWithoutAWorldIsDeadAndFailsWhenUsed)
{
    // The temporary world dies at the end of this statement. Its end runs no reset hook, and the
    // handle must notice that the world is gone.
    const Entity outlived = World().CreateEntity(HookedComp());
    EXPECT_THAT(hookCalls, IsEmpty());
    for (const Entity entity : {Entity::Null, Entity(), outlived})
    {
        EXPECT_FALSE(entity.IsAlive());
        EXPECT_THROW(entity.Destroy(), NullReferenceError);
        EXPECT_THROW(entity.AddComponent<MarkComp>(), NullReferenceError);
        EXPECT_THROW(entity.HasComponent<MarkComp>(), NullReferenceError);
    }
}

TEST_F(Entities, ReadingAMissingComponentFails)
{
    EXPECT_THROW(Make(1).GetComponent<ListComp>(), NullReferenceError);
    EXPECT_THROW(world.CreateEntity().GetComponent<ListComp>(), NullReferenceError);
}

TEST_F(Entities, MoveOnlyValuesSurviveMovesAndAreReleasedWhenDropped)
{
    const auto shared = std::make_shared<int>();
    const Entity entity = Make(1, OwnerComp{.owned = std::make_unique<int>(7), .shared = shared}, MarkComp());
    entity.RemoveComponent<NumberComp>();
    EXPECT_EQ(*entity.GetComponent<OwnerComp>().owned, 7);
    // One count is the local pointer and the other is the component's, so the move between
    // archetypes left no extra copy.
    EXPECT_EQ(shared.use_count(), 2);

    WhileLocked([&] {
        // The old and the replacement component both hold the pointer. A final count of 1 means
        // that both were dropped.
        entity.AddComponent(OwnerComp{.shared = shared});
        entity.Destroy();
    });
    EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(Entities, AFreshEntityCanBePlacedByHandInsideALoop)
{
    Make(1);
    // The result 1, 2 shows that the body ran once: had the loop visited the entity it just
    // placed, it would have placed another.
    world.Q().For([&](Entity) {
        const Entity placed = world.CreateEntity();
        BitSet set;
        set.SetBit(ComponentInfo<NumberComp>::Id());
        set.SetBit(ComponentInfo<MarkComp>::Id());
        world.MoveToArchetype(placed.id, set);
        // Read after the move, because the move decides both the archetype and the index within
        // it.
        const EntityData& slot = world.GetEntityData(placed.id);
        slot.archetype->GetComponentPool<NumberComp>()->SetNewComponent(slot.archetypeIdx, {.value = 2});
        EXPECT_EQ(placed.GetComponent<NumberComp>().value, 2);
    });
    EXPECT_THAT(Numbers(world.Q()), ElementsAre(1, 2));
}

TEST_F(Hooks, RunOnlyWhenAComponentEntersOrLeaves)
{
    // The value 1 enters, and 2 overwrites it without a hook. Removing NumberComp moves the entity
    // without one too, and an entity created with its component runs no assign hook.
    const Entity entity = Make(0, HookedComp{.value = 1}, HookedComp{.value = 2}, MarkComp());
    entity.RemoveComponent<NumberComp>();
    entity.RemoveComponent<HookedComp>();
    world.CreateEntity(HookedComp{.value = 3}).Destroy();
    EXPECT_THAT(hookCalls, ElementsAre("assign 1", "reset 2", "reset 3"));
}

TEST_F(Hooks, OneInstalledLateServesExistingArchetypes)
{
    const ResetHook<HookedComp>::Function hook = ComponentPool<HookedComp>::Reset;
    ComponentPool<HookedComp>::Reset = nullptr;
    // This entity creates the archetype while no hook is set. The second one reuses it, so the
    // hook has to be looked up at the time of the call.
    world.CreateEntity(HookedComp{.value = 1}).Destroy();
    ComponentPool<HookedComp>::Reset = hook;
    world.CreateEntity(HookedComp{.value = 2}).Destroy();
    EXPECT_THAT(hookCalls, ElementsAre("reset 2"));
}

TEST_F(Hooks, AFailedResetLeavesTheEntityWhole)
{
    const Entity entity = Make(1, HookedComp{.value = 1});
    Make(2, HookedComp{.value = 2});
    onReset = [] { throw IoError("hook"); };
    EXPECT_THROW(entity.Destroy(), IoError);
    EXPECT_THROW(entity.RemoveComponent<HookedComp>(), IoError);
    EXPECT_TRUE(entity.HasComponent<HookedComp>());
    EXPECT_THAT(Numbers(world.Q().Include<HookedComp>()), ElementsAre(1, 2));

    onReset = [] {};
    hookCalls.clear();
    entity.Destroy();
    EXPECT_THAT(hookCalls, ElementsAre("reset 1"));
}

TEST_F(Hooks, AResetMayDestroyItsOwnEntityAndItsNeighbours)
{
    for (const bool byRemoval : {false, true})
    {
        const Entity neighbour = Make(1, HookedComp{.value = 1});
        const Entity survivor = Make(2, HookedComp{.value = 2});
        const Entity entity = Make(3, HookedComp{.value = 3});
        hookCalls.clear();
        // The hook runs again for the neighbour and asks to destroy entities whose reset is
        // already under way. Those nested requests must not run a hook twice, hence exactly two
        // calls.
        onReset = [&] {
            neighbour.Destroy();
            entity.Destroy();
            // This moves the slot list.
            for (int i = 0; i < 100; ++i)
                world.CreateEntity();
        };
        byRemoval ? entity.RemoveComponent<HookedComp>() : entity.Destroy();

        EXPECT_THAT(hookCalls, ElementsAre("reset 3", "reset 1"));
        EXPECT_THAT(Numbers(world.Q()), ElementsAre(2));
        EXPECT_EQ(survivor.GetComponent<HookedComp>().value, 2);
        survivor.Destroy();
    }
}

TEST_F(Hooks, AResetMayAddToItsOwnEntity)
{
    const Entity entity = Make(1, HookedComp());
    // MarkComp arrives while HookedComp is leaving. The entity must end up with the first and
    // without the second, after a single reset.
    onReset = [&] { entity.AddComponent<MarkComp>(); };
    entity.RemoveComponent<HookedComp>();
    EXPECT_THAT(Numbers(world.Q().Include<MarkComp>().Exclude<HookedComp>()), ElementsAre(1));
    EXPECT_THAT(hookCalls, ElementsAre("assign 0", "reset 0"));
}

} // namespace
} // namespace Zorva::Ecs
