/*
 * Records changes to entities while the world is locked and checks what the unlock makes of them.
 * Operations are combined per entity; then destroyed entities go first, those that change
 * archetype move next, and assign hooks run last. The hooks of HookedComp, noted by the fixture,
 * make this order visible and serve to fail or interfere at a chosen point. A filter loop holds
 * back the changes of its body in the same way until it ends.
 */
#include "ecs/EcsFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace Zorva::Ecs {
namespace {

using Playback = EcsFixture;

TEST_F(Playback, CombinesTheOperationsOfOneEntity)
{
    constexpr int Remove = -1;
    constexpr int Destroy = -2;
    struct Case
    {
        // Whether the entity starts out with a HookedComp of value 9.
        bool holdsNine;
        // A positive number is a value to add; the two constants stand for the other operations.
        std::vector<int> operations;
        // Empty when the entity ends up dead or without the component.
        std::optional<int> result;
        std::vector<std::string> hooks;
    };
    // With {1, 2} the assign hook gets the 1, and the 2 is written over it without a call. A value
    // for a component that is already there calls no hook, but {Remove, 1} calls assign, though
    // not reset. When the component does go, reset sees the stored 9, never the 1 recorded before
    // the removal.
    const Case cases[] = {
        {false, {1, 2}, 2, {"assign 1"}},
        {false, {1, Remove}, {}, {}},
        {false, {Remove}, {}, {}},
        {false, {1, Destroy}, {}, {}},
        {true, {1}, 1, {}},
        {true, {Remove, 1}, 1, {"assign 1"}},
        {true, {1, Remove}, {}, {"reset 9"}},
        {true, {Destroy, 1, Destroy}, {}, {"reset 9"}},
    };

    for (const Case& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        const Entity entity = test.holdsNine ? Make(0, HookedComp{.value = 9}) : Make(0);
        hookCalls.clear();
        WhileLocked([&] {
            for (const int operation : test.operations)
                if (operation == Remove)
                    entity.RemoveComponent<HookedComp>();
                else if (operation == Destroy)
                    entity.Destroy();
                else
                    entity.AddComponent(HookedComp{.value = operation});
        });

        const bool holds = entity.HasComponent<HookedComp>();
        EXPECT_EQ(holds ? std::optional(entity.GetComponent<HookedComp>().value) : std::nullopt, test.result);
        EXPECT_EQ(hookCalls, test.hooks);
    }
}

TEST_F(Playback, ABatchThatMovesAWholeArchetypeWritesEachEntityItsOwnValue)
{
    for (int i = 0; i < 150; ++i)
        Make(i);
    // A value that owns memory, written by place, and one that goes through its assign hook in recording order.
    world.Q().For<NumberComp>(
        [](Entity entity, const NumberComp& number) { entity.AddComponent(ListComp{.values = {number.value}}); });
    hookCalls.clear();
    world.Q().For<NumberComp>(
        [](Entity entity, const NumberComp& number) { entity.AddComponent(HookedComp{.value = number.value}); });

    std::vector<std::string> assigned;
    int visits = 0;
    world.Q().For<NumberComp, ListComp, HookedComp>([&](const NumberComp& number, ListComp& list, HookedComp& hooked) {
        EXPECT_EQ(list.values, std::vector{number.value});
        // Visits run in creation order, numbers 0 to 149, so the position of a visit is also the
        // number its assign hook must have noted.
        EXPECT_EQ(hooked.value, number.value);
        assigned.push_back("assign " + std::to_string(visits++));
    });
    EXPECT_EQ(visits, 150);
    EXPECT_EQ(hookCalls, assigned);
}

TEST_F(Playback, DestroysThenMovesThenWrites)
{
    const Entity gains = Make(0);
    const Entity loses = Make(0, HookedComp{.value = 2});
    const Entity dies = Make(0, HookedComp{.value = 3});
    hookCalls.clear();
    WhileLocked([&] {
        gains.AddComponent(HookedComp{.value = 1});
        loses.RemoveComponent<HookedComp>();
        dies.Destroy();
    });
    // The exact reverse of the recording, so playing the changes in recorded order would fail
    // here.
    EXPECT_THAT(hookCalls, ElementsAre("reset 3", "reset 2", "assign 1"));
}

TEST_F(Playback, MakesOnlyTheFinalArchetype)
{
    const Entity entity = world.CreateEntity();
    WhileLocked([&] {
        entity.AddComponent<NumberComp>();
        entity.AddComponent<MarkComp>();
    });
    // Playing the two additions one by one would have left an archetype with NumberComp alone as
    // well.
    ASSERT_EQ(WorldInternals::Archetypes(world).archetypes.size(), 1u);
    EXPECT_EQ(WorldInternals::Archetypes(world).archetypes[0]->ToString(), "NumberComp,MarkComp,");
}

TEST_F(Playback, AFailingHookDropsTheRestOfTheBatch)
{
    const Entity hooked = Make(1, HookedComp());
    const Entity later = Make(2);
    const auto changes = [&] {
        hooked.RemoveComponent<HookedComp>();
        later.AddComponent<MarkComp>();
    };
    onReset = [] { throw IoError("hook"); };
    EXPECT_THROW(WhileLocked(changes), IoError);
    EXPECT_FALSE(world.IsLocked());

    onReset = [] {};
    // A second batch shows that the dropped command is gone for good and does not come back with
    // the next unlock.
    WhileLocked([&] { later.AddComponent<ListComp>(); });
    EXPECT_TRUE(hooked.HasComponent<HookedComp>());
    EXPECT_FALSE(later.HasComponent<MarkComp>());
    EXPECT_TRUE(later.HasComponent<ListComp>());
}

TEST_F(Playback, AFailingHookLeavesTheEntitiesThatMovedTheirRecordedValues)
{
    // Reset hooks fail while entities move, assign hooks once all have moved.
    for (const bool inAssign : {false, true})
    {
        const Entity early = Make(1);
        const Entity hooked = inAssign ? Make(2) : Make(2, HookedComp());
        const Entity late = Make(3);
        hookCalls.clear();
        (inAssign ? onAssign : onReset) = [] { throw IoError("hook"); };
        EXPECT_THROW(WhileLocked([&] {
                         early.AddComponent(ListComp{.values = {5}});
                         if (inAssign)
                             hooked.AddComponent(HookedComp{.value = 1});
                         else
                             hooked.RemoveComponent<HookedComp>();
                         early.AddComponent(NumberComp{.value = 10});
                         late.AddComponent(ListComp{.values = {6}});
                     }),
                     IoError);
        onAssign = onReset = [] {};

        // This entity had moved before the hook failed, so both values recorded for it are
        // written, even the 10 that was recorded after the failing change.
        EXPECT_THAT(early.GetComponent<ListComp>().values, ElementsAre(5));
        EXPECT_EQ(early.GetComponent<NumberComp>().value, 10);
        // True either way: a failed reset leaves the component in place, and a failed assign comes
        // after the move.
        EXPECT_TRUE(hooked.HasComponent<HookedComp>());
        if (inAssign)
            EXPECT_THAT(late.GetComponent<ListComp>().values, ElementsAre(6));
        else
            EXPECT_FALSE(late.HasComponent<ListComp>());
        EXPECT_EQ(hookCalls.size(), 1u);
    }
}

TEST_F(Playback, AFailingHookTellsAnEntityFromTheDeadOneWhoseSlotItTook)
{
    const Entity hooked = Make(1, HookedComp());
    const Entity dead = Make(2);
    dead.Destroy();
    Entity reborn;
    onReset = [] { throw IoError("hook"); };
    EXPECT_THROW(WhileLocked([&] {
                     // Recorded through a handle that is already dead. The entity made next takes
                     // the same slot, so the index alone cannot tell whose change this is.
                     dead.AddComponent<MarkComp>();
                     reborn = Make(3);
                     hooked.RemoveComponent<HookedComp>();
                     reborn.AddComponent<MarkComp>();
                 }),
                 IoError);
    onReset = [] {};
    // Without the shared slot the test would prove nothing.
    ASSERT_EQ(reborn.id.idx, dead.id.idx);

    // It had yet to move, so it keeps the components of its archetype.
    EXPECT_FALSE(reborn.HasComponent<MarkComp>());
}

TEST_F(Playback, AHookMayRunALoopOfItsOwn)
{
    const Entity hooked = Make(0);
    for (int i = 0; i < 2000; ++i)
        Make(i);
    // Records 2001 changes while the outer batch is still being played. They must not disturb what
    // is left of it, such as the 7 for the NumberComp.
    onAssign = [&] { world.Q().For([](Entity entity) { entity.AddComponent<MarkComp>(); }); };
    WhileLocked([&] {
        hooked.AddComponent(HookedComp{.value = 1});
        hooked.AddComponent(NumberComp{.value = 7});
    });

    EXPECT_THAT(hookCalls, ElementsAre("assign 1"));
    EXPECT_EQ(world.Q().Include<MarkComp>().NumberOfEntities(), 2001);
    EXPECT_EQ(hooked.GetComponent<NumberComp>().value, 7);
}

TEST_F(Playback, AHookMayChangeAnEntityThatHasYetToMove)
{
    const Entity hooked = Make(1, HookedComp());
    const Entity later = Make(2);
    // When its turn comes, this entity already holds the MarkComp that the batch is to add. The
    // recorded list must arrive all the same.
    onReset = [&] { later.AddComponent<MarkComp>(); };
    WhileLocked([&] {
        hooked.RemoveComponent<HookedComp>();
        later.AddComponent<MarkComp>();
        later.AddComponent(ListComp{.values = {5}});
    });
    EXPECT_THAT(Numbers(world.Q().Include<MarkComp>()), ElementsAre(2));
    EXPECT_THAT(later.GetComponent<ListComp>().values, ElementsAre(5));
}

} // namespace
} // namespace Zorva::Ecs
