/*
 * Gives the ECS tests a fresh world, components of different kinds, and short ways to make
 * entities, change them under a lock and read them back. The hooks are static and would carry over
 * from one test to the next, so StartRun sets them again before it builds the world.
 */
#pragma once

#include "ecs/Ecs.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace Zorva::Ecs {

using testing::ElementsAre;
using testing::IsEmpty;

struct NumberComp : IComponent
{
    int value = 0;
};

struct ListComp : IComponent
{
    std::vector<int> values;
};

// Can be moved but not copied, because of the unique_ptr.
struct OwnerComp : IComponent
{
    std::unique_ptr<int> owned;
    std::shared_ptr<int> shared;
};

struct MarkComp : IComponent
{};

struct HookedComp : IComponent
{
    int value = 0;
};

/// What tests look at inside a world.
struct WorldInternals
{
    static Query& GetQuery(World& world, const ComponentMask& mask) { return world.GetQuery(mask); }
    static const ArchetypeMap& Archetypes(const World& world) { return world.archetypeMap; }
};

/// A fresh run with one world. The hooks of `HookedComp` note their calls and then do what the test asks for.
class EcsFixture : public testing::Test
{
protected:
    static World StartRun()
    {
        ResetStatics();
        Register();
        TypeManager::Register<NumberComp, ListComp, OwnerComp, MarkComp, HookedComp>();
        hookCalls.clear();
        onReset = onAssign = [] {};
        ComponentPool<HookedComp>::Reset = [](HookedComp& component) {
            // Noted first, so that a hook that throws still shows up in the list.
            hookCalls.push_back("reset " + std::to_string(component.value));
            onReset();
        };
        ComponentPool<HookedComp>::Assign = [](HookedComp& component, HookedComp value) {
            hookCalls.push_back("assign " + std::to_string(value.value));
            component = value;
            onAssign();
        };
        // The smallest capacity, so that the lists grow early.
        return World(4);
    }

    // Further components are added one at a time after the creation, so an unlocked world also
    // gets the archetypes in between, starting with NumberComp alone.
    template <class... Others>
    Entity Make(int number, Others... others)
    {
        const Entity entity = world.CreateEntity(NumberComp{.value = number});
        (entity.AddComponent(std::move(others)), ...);
        return entity;
    }

    /// In visiting order.
    static std::vector<int> Numbers(Filter filter)
    {
        std::vector<int> numbers;
        filter.For<NumberComp>([&](const NumberComp& number) { numbers.push_back(number.value); });
        return numbers;
    }

    // The unlock applies the changes, so what a hook throws comes out of there. The function
    // passed in must not throw itself, or the unlock is not reached.
    void WhileLocked(const std::function<void()>& changes)
    {
        world.LockComponentOperations();
        changes();
        world.UnlockComponentOperation();
    }

    static inline std::vector<std::string> hookCalls;
    static inline std::function<void()> onReset;
    static inline std::function<void()> onAssign;

    // Declared before the world, so it exists while StartRun runs and outlives the world.
    Testing::LogCapture log;
    World world = StartRun();
};

} // namespace Zorva::Ecs
