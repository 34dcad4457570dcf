#pragma once

#include "ecs/Component.h"
#include "ecs/ECSChunkArray.h"

namespace Zorva::Ecs {

/// What the world needs in order to move and destroy components whose type it does not know.
class IComponentPool
{
public:
    IComponentPool(const IComponentPool&) = delete;
    IComponentPool& operator=(const IComponentPool&) = delete;
    virtual ~IComponentPool() = default;

    /// Fills the hole with the last value and leaves a default value in the last slot. No hook runs.
    virtual void SwapAndRemoveComponentMoved(int idx) = 0;

    /// Appends a slot for the caller to fill.
    virtual void AddComponent() = 0;

    /// Takes the value out of a pool of the same type, leaving that slot fit only for removal. No hook runs.
    virtual void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther, int componentIdx) = 0;

    virtual bool HasResetHook() const = 0;
    virtual void RunResetHook(int idx) = 0;

    void SwapAndRemove(int idx)
    {
        RunResetHook(idx);
        SwapAndRemoveComponentMoved(idx);
    }

protected:
    IComponentPool() = default;
};

/// The values of one type in one archetype. Slot k belongs to the archetype's entity k.
template <Component T>
class ComponentPool final : public IComponentPool
{
public:
    using ResetFunction = void (*)(T& component);
    using AssignFunction = void (*)(T& component, T value);

    // The hooks serve every world. One may change the world, but its reference is good only until it does.

    /// Runs when a component is removed or its entity destroyed, but not when the whole world is dropped.
    static inline ResetFunction Reset = nullptr;
    /// Stores the value of a new component in place of a plain assignment. Moves and overwrites bypass it.
    static inline AssignFunction Assign = nullptr;

    ComponentPool() : components(1) {}

    T& operator[](int i) const { return components[i]; }

    void SetNewComponent(int idx, T value)
    {
        if (Assign)
            Assign(components[idx], std::move(value));
        else
            components[idx] = std::move(value);
    }

    void SwapAndRemoveComponentMoved(int idx) override
    {
        T& hole = components[idx];
        T& last = components[components.numberOfItems - 1];
        --components.numberOfItems;
        if (&hole != &last)
            hole = std::move(last);
        last = T();
    }

    void AddComponent() override { components.Add(); }

    void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther, int componentIdx) override
    {
        if (typeid(otherPool) != typeid(ComponentPool)) [[unlikely]]
            throw CastError("the pools hold different component types");
        components[componentIdx] = std::move(static_cast<ComponentPool&>(otherPool)[componentIdxAtOther]);
    }

    bool HasResetHook() const override { return Reset != nullptr; }

    void RunResetHook(int idx) override
    {
        if (Reset)
            Reset(components[idx]);
    }

    ECSChunkArray<T> components;
};

/// Names a slot, not an entity: it reads whichever value is there when it is used.
template <Component Component1>
class ComponentRef
{
public:
    ComponentRef() = default;
    ComponentRef(ComponentPool<Component1>* pool1, int componentIdx1) : pool1(pool1), componentIdx1(componentIdx1) {}

    explicit operator bool() const { return pool1 != nullptr; }

    /// A `NullReferenceError` if the reference is empty.
    Component1& ref1() const { return Require(pool1, "the referenced component")[componentIdx1]; }

private:
    ComponentPool<Component1>* pool1 = nullptr;
    int componentIdx1 = 0;
};

} // namespace Zorva::Ecs
