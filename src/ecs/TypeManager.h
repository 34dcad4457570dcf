#pragma once

#include "ecs/ComponentPool.h"
#include "ecs/OperationPools.h"

#include <memory>
#include <span>
#include <typeinfo>

namespace Zorva::Ecs {

/// Stands for one `ComponentPool<T>`: calling it makes an empty pool.
using ComponentPoolType = std::unique_ptr<IComponentPool> (*)();

/// What code that has only an id can do with a component type.
struct ComponentType
{
    const std::type_info* type;
    int* id;
    ComponentPoolType createPool;
    std::unique_ptr<IOperationPool> (*createAddOperationPool)();
};

/// Every component type of the program. The list only grows, so a type keeps its id from run to run of one process.
class TypeManager
{
public:
    /// Repeating a type is harmless. New ones get their ids when the next world is made. More types than a `BitSet`
    /// has room for are an `OverflowError`.
    template <Component... Types>
    static void Register()
    {
        (Add({&typeid(Types), &ComponentInfo<Types>::id, Create<IComponentPool, ComponentPool<Types>>,
              Create<IOperationPool, AddOperationPool<Types>>}),
         ...);
    }

    /// In registration order.
    static std::span<const ComponentType> GetComponentTypes();

private:
    template <class Interface, class Pool>
    static std::unique_ptr<Interface> Create()
    {
        // Spares the compiler a unique_ptr for each of the many pool types.
        return std::unique_ptr<Interface>(new Pool());
    }

    static void Add(const ComponentType& type);
};

} // namespace Zorva::Ecs
