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

    /// Copies the value from a pool of the same type, which keeps its own. No hook runs. A type that cannot be copied
    /// is an `InvalidOperationError`.
    virtual void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther, int componentIdx) = 0;

    /// The three operations above in one call: appends the other pool's value and removes it there.
    virtual void MoveComponentFrom(IComponentPool& otherPool, int componentIdxAtOther) = 0;

    virtual bool HasResetHook() const = 0;
    virtual void RunResetHook(int idx) = 0;

    void SwapAndRemove(int idx)
    {
        RunResetHook(idx);
        SwapAndRemoveComponentMoved(idx);
    }

    /// The address of the type's id, which tells pools apart faster than their dynamic type does.
    const int* const typeKey;

protected:
    explicit IComponentPool(const int* typeKey) : typeKey(typeKey) {}
};

/// Changes whenever any type's reset hook does, so that archetypes may remember which of their pools have one.
inline constinit int resetHookRevision = 0;

/// Assign a plain function to it.
template <Component T>
class ResetHook
{
public:
    using Function = void (*)(T& component);

    ResetHook() = default;
    ResetHook(const ResetHook&) = delete;
    ResetHook& operator=(const ResetHook&) = delete;

    ResetHook& operator=(Function installed)
    {
        function = installed;
        ++resetHookRevision;
        return *this;
    }

    operator Function() const { return function; }

private:
    Function function = nullptr;
};

/// The values of one type in one archetype. Slot k belongs to the archetype's entity k.
template <Component T>
class ComponentPool final : public IComponentPool
{
public:
    using ResetFunction = ResetHook<T>;
    using AssignFunction = void (*)(T& component, T value);

    // The hooks serve every world. One may change the world, but its reference is good only until it does.

    /// Runs when a component is removed or its entity destroyed, but not when the whole world is dropped.
    static inline constinit ResetFunction Reset;
    /// Stores the value of a new component in place of a plain assignment. Moves and overwrites bypass it.
    static inline AssignFunction Assign = nullptr;

    ComponentPool() : IComponentPool(&ComponentInfo<T>::id), components(1) {}

    T& operator[](int i) const { return components[i]; }

    void SetNewComponent(int idx, T value)
    {
        if (Assign)
            Assign(components[idx], std::move(value));
        else
            components[idx] = std::move(value);
    }

    void SwapAndRemoveComponentMoved(int idx) override { FillWithLast(components[idx]); }
    void AddComponent() override { components.Add(); }

    void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther, int componentIdx) override
    {
        const ComponentPool& other = Cast(otherPool);
        if constexpr (std::is_copy_assignable_v<T>)
            components[componentIdx] = other[componentIdxAtOther];
        else
            ThrowUncopyable(typeid(T));
    }

    void MoveComponentFrom(IComponentPool& otherPool, int componentIdxAtOther) override
    {
        ComponentPool& other = Cast(otherPool);
        T& value = other[componentIdxAtOther];
        components.Add() = std::move(value);
        other.FillWithLast(value);
    }

    bool HasResetHook() const override { return Reset != nullptr; }

    void RunResetHook(int idx) override
    {
        if (Reset)
            Reset(components[idx]);
    }

    ECSChunkArray<T> components;

private:
    static ComponentPool& Cast(IComponentPool& pool)
    {
        if (pool.typeKey != &ComponentInfo<T>::id) [[unlikely]]
            ThrowWrongPool(typeid(T));
        return static_cast<ComponentPool&>(pool);
    }

    void FillWithLast(T& hole)
    {
        T& last = components[components.numberOfItems - 1];
        --components.numberOfItems;
        if (&hole != &last)
            hole = std::move(last);
        last = T();
    }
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
